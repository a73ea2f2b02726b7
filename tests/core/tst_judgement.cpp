/*
 * Checks how a wrong answer is compared with the right forms and how its mistakes are shown.
 * editScript yields single edits against the nearest form, and editMarks yields the places to
 * mark. joinedSpans sorts and merges such places, and markedAnswer does the same for the places of
 * all findings in a diagnosis. The marked answer is then put into words or HTML. Separately,
 * explainsBetter chooses between two sets of mistakes by their weight and then by their order.
 */
#include "core/judgement.h"
#include "core/marked_answer.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

// Lets a list of spans be a table column, which the Spans columns below rely on.
Q_DECLARE_METATYPE(zumpo::AnswerSpan)

namespace
{

using Spans = QList<AnswerSpan>;

// Marks letters that are there in the answer. Positions count from 0, so letters(3, 2) covers the
// fourth and fifth letters.
AnswerSpan letters(qsizetype start, qsizetype length = 1)
{
    return AnswerSpan{start, length};
}

// A span of length 0 marks a place between letters, just before the given index. An index equal to
// the answer's length means the end, as missing(3) does for "ház".
AnswerSpan missing(qsizetype before)
{
    return AnswerSpan{before, 0};
}

// Kinds by their place in an order, as a set of mistakes.
MistakeSet kinds(std::initializer_list<int> places)
{
    // Each place sets one bit, so kinds({0, 3}) is 1 + 8 = 9, and neither order nor repetition in
    // the list matters. The 1 is converted before the shift so that the shift is done in
    // MistakeSet's own type.
    MistakeSet set = 0;
    for (const int place : places)
        set |= MistakeSet(1) << place;
    return set;
}

} // namespace

class TestJudgement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editMarks_data();
    void editMarks();
    void nearestOfSeveralForms();
    void editScriptTypes();
    void joinedSpans();
    void explanationsInTheirOrder_data();
    void explanationsInTheirOrder();
    void markedAnswerIsTheUnionOfTheFindings();
    void markedAnswerInWords_data();
    void markedAnswerInWords();
    void markedAnswerHtmlEscapesTheTypedText();
};

void TestJudgement::editMarks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("form");
    QTest::addColumn<Spans>("spans");
    QTest::newRow("one letter for another") << u"házünk"_s << u"házunk"_s << Spans{letters(3)};
    QTest::newRow("a letter missing: the place between")
        << u"háztok"_s << u"házatok"_s << Spans{missing(3)};
    QTest::newRow("a letter too many") << u"házjuk"_s << u"házuk"_s << Spans{letters(3)};
    QTest::newRow("the first letter") << u"Házunk"_s << u"házunk"_s << Spans{letters(0)};
    QTest::newRow("the last letter") << u"házunj"_s << u"házunk"_s << Spans{letters(5)};
    QTest::newRow("two places apart")
        << u"hazünk"_s << u"házunk"_s << Spans{letters(1), letters(3)};
    // Taking out either n of "kertünnk" gives the form. The tie goes to the right one, at 6 and
    // not at 5.
    QTest::newRow("a doubled letter: the right one of the two")
        << u"kertünnk"_s << u"kertünk"_s << Spans{letters(6)};
    // Only touching letters share a span. In "házetek" the t at 4 is right, so the wrong letters
    // at 3 and 5 stay two spans.
    QTest::newRow("neighbours joined")
        << u"házetek"_s << u"házatok"_s << Spans{letters(3), letters(5)};
    // Two different edits meet here, one letter changed and one too many, yet the marks at 3 and 4
    // become a single span of length 2.
    QTest::newRow("two letters side by side")
        << u"házaink"_s << u"házunk"_s << Spans{letters(3, 2)};
    // The letter changed, then what is missing after it: not the other way round.
    QTest::newRow("a changed letter and a missing one")
        << u"háza"_s << u"házuk"_s << Spans{letters(3), missing(4)};
    // Three letters are missing at the same place, but a place is marked once, however many
    // letters belong there.
    QTest::newRow("several letters missing at one place")
        << u"ház"_s << u"házunk"_s << Spans{missing(3)};
    QTest::newRow("the same") << u"házunk"_s << u"házunk"_s << Spans{};
    QTest::newRow("nothing typed") << QString() << u"házunk"_s << Spans{missing(0)};
}

void TestJudgement::editMarks()
{
    QFETCH(QString, answer);
    QFETCH(QString, form);
    QFETCH(Spans, spans);
    QCOMPARE(zumpo::editMarks(answer, {form}), spans);
}

void TestJudgement::nearestOfSeveralForms()
{
    // "foteljuk" or "foteljük": the marks against the form it is nearer.
    QCOMPARE(zumpo::editMarks(u"fotelkük", QStringList{u"foteljuk"_s, u"foteljük"_s}),
        Spans{letters(5)});
    // The counterpart of the check above: now "foteljuk" is one edit away and "foteljük" two, so
    // the choice follows the distance and not the order of the forms.
    QCOMPARE(zumpo::editMarks(u"fotelkuk", QStringList{u"foteljuk"_s, u"foteljük"_s}),
        Spans{letters(5)});
    // Equally near: the first form.
    QCOMPARE(
        zumpo::editMarks(u"fotelök", QStringList{u"fotelek"_s, u"fotelak"_s}), Spans{letters(5)});
    // The script holds the edits against the chosen form alone, not those against every form in
    // the list.
    QCOMPARE(zumpo::editScript(u"fotelök", QStringList{u"fotelek"_s, u"fotelak"_s}).size(), 1);
    // With no form to compare with, there is nothing to mark.
    QVERIFY(zumpo::editMarks(u"ház", QStringList{}).isEmpty());
}

void TestJudgement::editScriptTypes()
{
    // Changing z to á and a to z and dropping the last k takes 3 edits. Putting in á, dropping a
    // and dropping a k also takes 3, but without a substitution, so the count of 2 below proves
    // which script wins.
    const QList<AnswerEdit> edits = editScript(u"hzaunkk", {u"házunk"_s});
    // z for á, a for z... the fewest edits, and of equal scripts the most substitutions.
    QCOMPARE(edits.size(), 3);
    int substituted = 0;
    for (const AnswerEdit &edit : edits)
        substituted += edit.type == AnswerEdit::Type::Substituted ? 1 : 0;
    QCOMPARE(substituted, 2);
    const QList<AnswerEdit> extra = editScript(u"házjuk", {u"házuk"_s});
    QCOMPARE(extra.size(), 1);
    QCOMPARE(extra.front().type, AnswerEdit::Type::Extra);
    const QList<AnswerEdit> gap = editScript(u"háztok", {u"házatok"_s});
    QCOMPARE(gap.size(), 1);
    QCOMPARE(gap.front().type, AnswerEdit::Type::Missing);
    // The position counts in the answer, not in the form: the missing letter belongs before the t,
    // which is at 3 in "háztok".
    QCOMPARE(gap.front().at, 3);
}

void TestJudgement::joinedSpans()
{
    // The spans come unsorted and with 3 given twice. The result is in order, the duplicate is
    // gone, and 3 and 4 have become one span of length 2.
    QCOMPARE(zumpo::joinedSpans({letters(4), letters(3), missing(6), letters(3)}),
        (Spans{letters(3, 2), missing(6)}));
    // A missing letter at the edge of marked letters stays a place of its own.
    QCOMPARE(zumpo::joinedSpans({letters(3), missing(4)}), (Spans{letters(3), missing(4)}));
    QCOMPARE(zumpo::joinedSpans({missing(2), missing(2)}), Spans{missing(2)});
}

void TestJudgement::explanationsInTheirOrder_data()
{
    QTest::addColumn<MistakeSet>("a");
    QTest::addColumn<MistakeSet>("b");
    QTest::addColumn<bool>("aBetter");
    // The smaller number of mistakes wins first, so one mistake at place 9 beats two at 1 and 4,
    // although 1 comes earlier.
    QTest::newRow("two mistakes, not one") << kinds({1, 4}) << kinds({9}) << false;
    QTest::newRow("one mistake, not two") << kinds({15}) << kinds({0, 3}) << true;
    QTest::newRow("an earlier kind builds the same") << kinds({3}) << kinds({15}) << true;
    QTest::newRow("a later kind builds the same") << kinds({15}) << kinds({3}) << false;
    // Place 1 is in both sets and drops out. Of the rest, 4 comes before 9, so the second set is
    // better.
    QTest::newRow("the first difference decides") << kinds({1, 9}) << kinds({1, 4}) << false;
    // The comparison is strict: a set is never better than its equal.
    QTest::newRow("equal: not better") << kinds({2, 5}) << kinds({2, 5}) << false;
}

void TestJudgement::explanationsInTheirOrder()
{
    QFETCH(MistakeSet, a);
    QFETCH(MistakeSet, b);
    QFETCH(bool, aBetter);
    QCOMPARE(explainsBetter(a, b), aBetter);
    // Weighed one for each mistake, the same.
    QCOMPARE(explainsBetter(a, mistakeCount(a), b, mistakeCount(b)), aBetter);
    // Weighed first: the accent rule weighs one for each of its letters, so that a grammar
    // rule is named for a letter it explains (pohárünk: the stem change and harmony, not two
    // accents), and two mistakes never outweigh the accents of two letters.
    QCOMPARE(explainsBetter(kinds({0, 3}), 2, kinds({15}), 2), true);
    QCOMPARE(explainsBetter(kinds({15}), 2, kinds({3, 15}), 2), false);
    // The lower weight wins, 2 against 3, although the second set holds the earlier place 7.
    QCOMPARE(explainsBetter(kinds({15}), 2, kinds({7, 13, 15}), 3), true);
}

void TestJudgement::markedAnswerIsTheUnionOfTheFindings()
{
    // The findings overlap on purpose: letter 3 is in two of them, the second lists its letters
    // out of order, and letters 0 and 1 touch across two findings. The marks below must come out
    // sorted, joined and without repeats.
    const Diagnosis diagnosis{
        Finding{FindingKind{u"first"}, u"One."_s, {letters(0)}},
        Finding{FindingKind{u"second"}, u"Two."_s, {letters(3), letters(1)}},
        Finding{FindingKind{u"third"}, u"Three."_s, {letters(3), missing(6)}},
    };
    const MarkedAnswer marked = markedAnswer(u"Hazünk"_s, diagnosis);
    QCOMPARE(marked.text, u"Hazünk"_s);
    QCOMPARE(marked.spans, (Spans{letters(0, 2), letters(3), missing(6)}));
    QCOMPARE(diagnosisText(diagnosis), u"One.\nTwo.\nThree."_s);
    // The result counts as empty when nothing is marked, even though a text was given.
    QVERIFY(markedAnswer(u"ház"_s, {}).isEmpty());
}

void TestJudgement::markedAnswerInWords_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<QString>("words");
    QTest::newRow("a letter") << u"kertunk"_s << Spans{letters(4)}
                              << u"In kertunk: the \"u\" after \"kert\"."_s;
    // Nothing stands before the first letter, so it is located by what follows it.
    QTest::newRow("the first letter")
        << u"Házunk"_s << Spans{letters(0)} << u"In Házunk: the \"H\" before \"ázunk\"."_s;
    // A missing letter has no character to show, so a no-break space is put at its place in the
    // quoted answer.
    QTest::newRow("a missing letter")
        << u"háztok"_s << Spans{missing(3)}
        << u"In ház\u00A0tok: something missing between \"ház\" and \"tok\"."_s;
    QTest::newRow("missing at the end")
        << u"ház"_s << Spans{missing(3)} << u"In ház\u00A0: something missing after \"ház\"."_s;
    QTest::newRow("a space") << u"ház unk"_s << Spans{letters(3)}
                             << u"In ház unk: the space after \"ház\"."_s;
    QTest::newRow("two places")
        << u"pohárünk"_s << Spans{letters(3), letters(5)}
        << u"In pohárünk: the \"á\" after \"poh\" and the \"ü\" after \"pohár\"."_s;
    QTest::newRow("three places")
        << u"Pohárünk"_s << Spans{letters(0), letters(3), letters(5)}
        << u"In Pohárünk: the \"P\" before \"ohárünk\", the \"á\" after \"Poh\" and the \"ü\" after \"Pohár\"."_s;
    // The position counts in the whole answer, but the description starts at the word's own
    // beginning: the ö at 8 is placed after "házukh", without the "a " before it.
    QTest::newRow("in the second word")
        << u"a házukhöz"_s << Spans{letters(8)} << u"In a házukhöz: the \"ö\" after \"házukh\"."_s;
    // When the marks cover the whole word, no letters are left to locate them by, so the word
    // itself is named.
    QTest::newRow("a whole word") << u"Mi"_s << Spans{letters(0, 2)} << u"In Mi: all of \"Mi\"."_s;
    QTest::newRow("nothing marked") << u"ház"_s << Spans{} << QString();
}

void TestJudgement::markedAnswerInWords()
{
    QFETCH(QString, answer);
    QFETCH(Spans, spans);
    QFETCH(QString, words);
    QCOMPARE(markedAnswerWords(MarkedAnswer{answer, spans}), words);
}

void TestJudgement::markedAnswerHtmlEscapesTheTypedText()
{
    QCOMPARE(markedAnswerHtml(MarkedAnswer{u"kertunk"_s, {letters(4)}}),
        u"In kert<u><b>u</b></u>nk: the &quot;u&quot; after &quot;kert&quot;."_s);
    // In HTML the gap is the entity &nbsp; inside the marking tags, where the plain words have the
    // no-break space character.
    QCOMPARE(markedAnswerHtml(MarkedAnswer{u"háztok"_s, {missing(3)}}),
        u"In ház<u><b>&nbsp;</b></u>tok: something missing between &quot;ház&quot; and &quot;tok&quot;."_s);
    // What the learner typed is never taken for markup.
    const QString html = markedAnswerHtml(MarkedAnswer{u"<b>&ház"_s, {letters(0)}});
    // The marked letter is itself a "<", so it must be escaped inside the tags while the tags
    // around it stay real.
    QVERIFY(html.startsWith(u"In <u><b>&lt;</b></u>b&gt;&amp;ház: "_s));
    // The marking writes a <b> of its own, followed here by &lt;. Only the typed text could give
    // <b> followed by &h, so this finds an unescaped answer and nothing else.
    QVERIFY(!html.contains(u"<b>&h"_s));
    QCOMPARE(markedAnswerHtml(MarkedAnswer{u"ház"_s, {}}), QString());
}

QTEST_GUILESS_MAIN(TestJudgement)
#include "tst_judgement.moc"
