// The wrong-answer box as the Qt message service shows it: the findings one to a line, then
// the answer with its marked letters underlined and in bold, the typed text escaped, and for
// a screen reader the same as plain text, where the words carry the place of the marks.

#include "core/marked_answer.h"
#include "ui/message_service.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

QString plainTextOf(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutMarksTheTextStaysPlain();
    void markedAnswerIsRichTextAndEscaped_data();
    void markedAnswerIsRichTextAndEscaped();
    void theBoxShowsItAndAScreenReaderReadsPlainWords();
};

void TestMessageBox::withoutMarksTheTextStaysPlain()
{
    const QString text = u"Check the accents: \"á\", not \"a\"."_s;
    QCOMPARE(informativeLabelText(text, MarkedAnswer{}), text);
    QCOMPARE(informativeLabelText(QString(), MarkedAnswer{}), QString());
}

void TestMessageBox::markedAnswerIsRichTextAndEscaped_data()
{
    QTest::addColumn<QString>("findings");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<AnswerSpan>>("spans");
    QTest::newRow("one finding") << u"Vowel harmony: …"_s << u"kertunk"_s
                                 << QList<AnswerSpan>{{4, 1}};
    QTest::newRow("two findings, a missing letter")
        << u"First.\nSecond."_s << u"háztok"_s << QList<AnswerSpan>{{0, 1}, {3, 0}};
    QTest::newRow("markup typed by the learner")
        << u"Check the capital letters: \"h\", not \"H\"."_s << u"<b>Ház</b> & <i>"_s
        << QList<AnswerSpan>{{3, 1}};
}

void TestMessageBox::markedAnswerIsRichTextAndEscaped()
{
    QFETCH(QString, findings);
    QFETCH(QString, answer);
    QFETCH(QList<AnswerSpan>, spans);
    const MarkedAnswer marked{answer, spans};
    const QString html = informativeLabelText(findings, marked);
    QVERIFY(Qt::mightBeRichText(html));
    // The marks underlined and bold, never by colour alone.
    QVERIFY(html.contains(u"<u><b>"_s));
    QVERIFY(!html.contains(u"color"_s));
    // As plain text: every finding on its line, then the answer and the words, nothing of the
    // typed text lost or taken for markup.
    QCOMPARE(plainTextOf(html),
        findings + u'\n' + markedAnswerWords(marked).replace(QChar(0x00A0), u' '));
}

void TestMessageBox::theBoxShowsItAndAScreenReaderReadsPlainWords()
{
    QtMessageService service;
    const MarkedAnswer marked{u"Kertunk"_s, {{0, 1}, {4, 1}}};
    const QString findings = u"Vowel harmony.\nCheck the capital letters: \"k\", not \"K\"."_s;
    QString labelText;
    QString spoken;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>(u"qt_msgbox_informativelabel"_s);
        QVERIFY(label);
        labelText = label->text();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        spoken = accessible->text(QAccessible::Name);
        box->accept();
    });
    QVERIFY(service.showMessage(
        nullptr, u"Title"_s, u"Sorry."_s, MessageIcon::Exclamation, findings, marked));
    QCOMPARE(labelText, informativeLabelText(findings, marked));
    QCOMPARE(spoken,
        findings + u"\nIn Kertunk: the \"K\" before \"ertunk\" and the \"u\" after \"Kert\"."_s);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
