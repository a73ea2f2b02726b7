/*
 * Checks the key filter on a real line edit, from the key press to the text that appears. Before
 * each test init builds a new box with the filter installed, and cleanup deletes it, so no text or
 * undo history passes from one test to the next. The tests cover typing, selection, undo, the edit
 * signal and the clipboard.
 */
#include "text_entry/hungarian_key_filter.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace zumpo;

class TestHungarianKeyFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typingInsertsLetters_data();
    void typingInsertsLetters();
    void replacesSelection();
    void backspaceAndUndoStillWork();
    void editSignalSeesMappedText();
    void pasteIsNotMapped();

private:
    QLineEdit *m_box = nullptr;
};

void TestHungarianKeyFilter::init()
{
    m_box = new QLineEdit;
    HungarianKeyFilter::install(m_box);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    m_box->setFocus();
}

void TestHungarianKeyFilter::cleanup()
{
    // The box has no parent that would delete it, so it has to go here.
    delete m_box;
    m_box = nullptr;
}

void TestHungarianKeyFilter::typingInsertsLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("apostrophe") << QStringLiteral("h'z") << QStringLiteral("h\u00E1z");
    QTest::newRow("quotation mark") << QStringLiteral("\"gi") << QStringLiteral("\u00C1gi");
    QTest::newRow("zero and right parenthesis")
        << QStringLiteral("0)") << QStringLiteral("\u00F6\u00D6");
    // Only the closing parenthesis is mapped: "(x)" keeps its first two characters and ends in Ö.
    QTest::newRow("left parenthesis stays") << QStringLiteral("(x)") << QStringLiteral("(x\u00D6");
    QTest::newRow("a whole word") << QStringLiteral("gy-m0lcs-nk")
                                  << QStringLiteral("gy\u00FCm\u00F6lcs\u00FCnk");
    QTest::newRow("all small letters") << QStringLiteral(
        "';`\\[-0]=") << QStringLiteral("\u00E1\u00E9\u00ED\u0171\u0151\u00FC\u00F6\u00FA\u00F3");
    QTest::newRow("all capitals") << QStringLiteral(
        "\":~|{_)}+") << QStringLiteral("\u00C1\u00C9\u00CD\u0170\u0150\u00DC\u00D6\u00DA\u00D3");
    // This letter is outside ASCII, so typeText sends it as a hand-made event; the filter has to
    // let it through unchanged.
    QTest::newRow("Hungarian letter typed directly")
        << QStringLiteral("\u0151") << QStringLiteral("\u0151");
}

void TestHungarianKeyFilter::typingInsertsLetters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    zumpo::testing::typeText(m_box, typed);
    QCOMPARE(m_box->text(), shown);
}

void TestHungarianKeyFilter::replacesSelection()
{
    m_box->setText(QStringLiteral("haz"));
    // Selects the "a" of "haz". The mapped á must take its place, not stand beside it, and the
    // cursor ends behind it, at position 2.
    m_box->setSelection(1, 1);
    QTest::keyClicks(m_box, QStringLiteral("'"));
    QCOMPARE(m_box->text(), QStringLiteral("h\u00E1z"));
    QCOMPARE(m_box->cursorPosition(), 2);
}

void TestHungarianKeyFilter::backspaceAndUndoStillWork()
{
    QTest::keyClicks(m_box, QStringLiteral("k;s"));
    QCOMPARE(m_box->text(), QStringLiteral("k\u00E9s"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("k\u00E9"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("k"));
    m_box->undo();
    // How many edits one undo takes back is left to QLineEdit, so only the start is compared: "ké"
    // and "kés" both pass.
    QVERIFY(m_box->text().startsWith(QStringLiteral("k\u00E9")));
}

void TestHungarianKeyFilter::editSignalSeesMappedText()
{
    QSignalSpy edited(m_box, &QLineEdit::textEdited);
    QTest::keyClicks(m_box, QStringLiteral("]"));
    // One signal that already carries ú shows that the raw bracket was never put in first and
    // corrected afterwards.
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("\u00FA"));
}

void TestHungarianKeyFilter::pasteIsNotMapped()
{
    QApplication::clipboard()->setText(QStringLiteral("a'b;0"));
    // Pasted text arrives without a key press for each character, so the apostrophe, semicolon and
    // zero stay as they are.
    m_box->paste();
    QCOMPARE(m_box->text(), QStringLiteral("a'b;0"));
}

QTEST_MAIN(TestHungarianKeyFilter)
#include "tst_hungarian_key_filter.moc"
