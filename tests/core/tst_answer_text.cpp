/*
 * Checks two text steps with Qt Test tables. normalizedAnswer is compared with the text it should
 * return: outer spaces removed, combining marks composed, everything else kept. Runs of spaces
 * take two calls: collapseSpaceRuns describes the change as a start and a length in the given
 * text, and applySpaceRunEdit builds the shown text from that same text and the edit.
 */
#include "core/answer_text.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

class TestAnswerText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slot ending in _data first to fill a table, then the slot of the same name
    // once for each row, so the two names must stay paired.
    void normalizedAnswer_data();
    void normalizedAnswer();
    void spaceRunEdit_data();
    void spaceRunEdit();
};

void TestAnswerText::normalizedAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("checked");
    QTest::newRow("as typed") << u"házunk"_s << u"házunk"_s;
    QTest::newRow("the noun's leading space") << u" házunk"_s << u"házunk"_s;
    QTest::newRow("outer spaces") << u"   házunk  "_s << u"házunk"_s;
    QTest::newRow("inner spaces stay") << u" ház  unk "_s << u"ház  unk"_s;
    // Only the space character is trimmed, as the boxes treat it; a tab is a wrong letter.
    QTest::newRow("a tab stays") << u"\tházunk"_s << u"\tházunk"_s;
    QTest::newRow("a no-break space stays") << u"\u00A0házunk"_s << u"\u00A0házunk"_s;
    QTest::newRow("a combining acute composes") << u"ha\u0301zunk"_s << u"házunk"_s;
    QTest::newRow("a combining diaeresis composes") << u"kertu\u0308nk"_s << u"kertünk"_s;
    QTest::newRow("a double acute composes") << u"ido\u030Bnk"_s << u"időnk"_s;
    QTest::newRow("a capital composes") << u"O\u0308no\u0308knek"_s << u"Önöknek"_s;
    QTest::newRow("a combining mark after spaces") << u"  a\u0301 "_s << u"á"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << u"    "_s << QString();
}

void TestAnswerText::normalizedAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, checked);
    // The namespace is spelled out because the bare name would find this member function, which
    // takes no arguments.
    QCOMPARE(zumpo::normalizedAnswer(typed), checked);
}

void TestAnswerText::spaceRunEdit_data()
{
    QTest::addColumn<QString>("text");
    // Rows must supply exactly the column's type, hence qsizetype(0) below instead of a plain int.
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no run") << u"a kert"_s << qsizetype(0) << qsizetype(0) << u"a kert"_s;
    QTest::newRow("one run") << u"a  kert"_s << qsizetype(1) << qsizetype(2) << u"a kert"_s;
    QTest::newRow("runs at both ends")
        << u"  a kert   "_s << qsizetype(0) << qsizetype(11) << u" a kert "_s;
    // One edit spans from the first run to the end of the last: the runs are at 1-2 and 7-9, so it
    // starts at 1 and has length 9, with "nagy" inside it.
    QTest::newRow("two runs, one edit")
        << u"a  nagy   fiúnak"_s << qsizetype(1) << qsizetype(9) << u"a nagy fiúnak"_s;
}

void TestAnswerText::spaceRunEdit()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    QFETCH(QString, shown);
    const SpaceRunEdit edit = collapseSpaceRuns(text);
    QCOMPARE(edit.start, start);
    QCOMPARE(edit.length, length);
    QCOMPARE(applySpaceRunEdit(text, edit), shown);
}

QTEST_GUILESS_MAIN(TestAnswerText)
#include "tst_answer_text.moc"
