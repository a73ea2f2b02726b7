// A text box as a screen reader reads it: its text whole, its context as its description
// whenever it is asked, and a new accessible object when it is announced anew.

#include "ui/text_box.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

QAccessibleInterface *faceOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { removeAllWindows(); }

    void readsItsTextWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a short word") << u"ház"_s;
        QTest::newRow("a noun after its space") << u" ház"_s;
        QTest::newRow("words with accents") << u"a kislányoknak"_s;
        QTest::newRow("one letter") << u"ő"_s;
        QTest::newRow("empty") << QString();
    }

    void readsItsTextWhole()
    {
        // A reader joins the attribute runs of the text and reads what they cover: with a run
        // for each character it read "há" for "ház".
        QFETCH(QString, text);
        TextBox box;
        box.setText(text);
        QAccessibleTextInterface *read = faceOf(&box)->textInterface();
        QVERIFY(read);
        const int count = read->characterCount();
        QCOMPARE(count, text.size());
        QCOMPARE(read->text(0, count), text);
        QCOMPARE(faceOf(&box)->text(QAccessible::Value), text);
        for (int offset = 0; offset < count; ++offset) {
            int start = -1;
            int end = -1;
            read->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, count);
        }
        // The line at the caret, asked where a reader asks for it: at the last character.
        int start = -1;
        int end = -1;
        const QString line
            = read->textAtOffset(qMax(0, count - 1), QAccessible::LineBoundary, &start, &end);
        QCOMPARE(line, text);
    }

    void editsThroughTheTextInterface()
    {
        TextBox box;
        box.setText(u"ház"_s);
        QAccessibleInterface *face = faceOf(&box);
        QVERIFY(face->state().editable);
        face->editableTextInterface()->insertText(3, u"uk"_s);
        QCOMPARE(box.text(), u"házuk"_s);
        face->editableTextInterface()->replaceText(0, 3, u"kert"_s);
        QCOMPARE(box.text(), u"kertuk"_s);
        box.setReadOnly(true);
        QVERIFY(face->state().readOnly);
        QVERIFY(!face->state().editable);
        face->editableTextInterface()->deleteText(0, 2);
        QCOMPARE(box.text(), u"kertuk"_s);
    }

    void describesItsContextWhenAsked()
    {
        TextBox box;
        box.setAccessibleName(u"Answer"_s);
        QCOMPARE(faceOf(&box)->text(QAccessible::Description), QString());
        QString context = u"ház, 1st person plural"_s;
        box.setSpokenContext([&context] { return context; });
        QCOMPARE(faceOf(&box)->text(QAccessible::Description), context);
        // A new context is there the next time a reader asks, with nothing told.
        context = u"kert, 3rd person plural"_s;
        QCOMPARE(faceOf(&box)->text(QAccessible::Description), context);
        QCOMPARE(faceOf(&box)->text(QAccessible::Name), u"Answer"_s);
    }

    void announcedAnewAsANewObject()
    {
        QWidget window;
        auto *box = new TextBox(&window);
        auto *other = new TextBox(&window);
        box->setAccessibleName(u"Answer"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());

        // Many times in a row, with nothing else made between: a reader would take an object
        // that came back with the old id for the old one, and say nothing.
        QSet<QAccessible::Id> seen{QAccessible::uniqueId(faceOf(box))};
        for (int i = 0; i < 5; ++i) {
            box->setText(u"ház %1"_s.arg(i));
            box->reannounce();
            const QAccessible::Id id = QAccessible::uniqueId(faceOf(box));
            QVERIFY2(!seen.contains(id), qPrintable(u"id %1 again"_s.arg(id)));
            seen.insert(id);
            QCOMPARE(faceOf(box)->object(), box);
            QCOMPARE(faceOf(box)->text(QAccessible::Name), u"Answer"_s);
            QCOMPARE(faceOf(box)->text(QAccessible::Value), u"ház %1"_s.arg(i));
        }
        // A box without the focus stays as it is: the learner is elsewhere.
        const QAccessible::Id id = QAccessible::uniqueId(faceOf(other));
        other->reannounce();
        QCOMPARE(QAccessible::uniqueId(faceOf(other)), id);
    }
};

QTEST_MAIN(TestTextBox)
#include "tst_text_box.moc"
