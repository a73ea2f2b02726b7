/*
 * Checks that the fixed material of the gap text agrees with itself: pieces, answers, base words,
 * grammatical parts, box positions and what goes to the learner record. The tests rebuild one kind
 * of data from another, such as the whole paragraph from pieces and answers or an answer from its
 * parts, and compare the two. Space tidying, sentence extraction and acceptance are tested on the
 * same gaps. The expected values are written out here, so a change to a word, a gap's order or a
 * box must be made in both places.
 */
#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_record.h"
#include "exercises/gap_text/gap_text_material.h"

#include "core/answer_text.h"
#include "exercises/possessive_drill/noun_table.h"

#include <QSet>
#include <QTest>

#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// The boxes read one after another; on screen a small gap stands between two boxes unless a
// piece carries its own space or opens with the punctuation that closes the phrase before it.
QString assembledText(const QStringList &gapTexts)
{
    // The gap texts are looked up by the box's index, so the list passed in needs an entry for all
    // the gaps, in gap order.
    QString text;
    for (const TextBoxPlace &box : textReadingOrder()) {
        const QString content
            = box.kind == TextBoxKind::Piece ? box.pieceText.toString() : gapTexts.at(box.index);
        // Without this the comma after "Budapesttől" in the paragraph would get a space before it.
        const bool joined = content.startsWith(u',') || content.startsWith(u'.');
        // The first box gets no space before it, and neither does one that follows a piece ending
        // in its own space, which would otherwise be doubled.
        if (!text.isEmpty() && !text.endsWith(u' ') && !joined)
            text += u' ';
        text += content;
    }
    return text;
}

// The small "a" after "Budapestre." is intended: it is how gap 13's answer is stored.
// solutionsSpellTheSentenceStart replaces it to get the text with correct capitals.
const QString Paragraph = u"A Kertész család nem messze lakik Budapesttől, a Duna mellett. Nekik "
                          u"szép nagy házuk van. A kertjükből és az erkélyükről szép kilátás van "
                          u"a Dunára. Van egy nagy fekete kutyájuk, a neve Bodri. Ő a család "
                          u"kedvence. Két autójuk van, egy nagy és egy kicsi. Kertész Lacinak, a "
                          u"nagy fiúnak van egy motorkerékpárja, ő azon jár be Budapestre. a "
                          u"kislányoknak csak biciklijük van. Az ő iskolájuk közel van a "
                          u"házukhoz. A földszinten van egy nagy nappalijuk, itt együtt lehetnek "
                          u"szabad idejükben. Két fürdőszobájuk van, mert nagy a család, és "
                          u"gyakran jönnek hozzájuk vendégek."_s;

} // namespace

class TestGapTextMaterial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersCompleteTheParagraph();
    void solutionsSpellTheSentenceStart();
    void baseAndDesignTexts();
    void onlyPiecesThreeAndTenEndInASpace();
    void boxesFormNineRowsOfTouchingBoxes();
    void acceptance_data();
    void acceptance();
    void spaceRunCollapse_data();
    void spaceRunCollapse();
    void collapseSpaceRunsInAVeryLongText();
    void sentenceAroundAGap_data();
    void sentenceAroundAGap();
    void answersRebuiltFromParts();
    void ownersOfTheGaps_data();
    void ownersOfTheGaps();
    void partsNameTheLexiconClass();
    void composedFromOtherParts_data();
    void composedFromOtherParts();
    void whatTheRecordKeeps_data();
    void whatTheRecordKeeps();
};

void TestGapTextMaterial::answersCompleteTheParagraph()
{
    QStringList answers;
    for (int gap = 0; gap < GapCount; ++gap)
        answers << gapAnswer(gap);
    // One comparison covers the answers, the pieces and their reading order; a swapped box or a
    // changed letter breaks it.
    QCOMPARE(assembledText(answers), Paragraph);
}

// Three gaps open a sentence, but gaps 2 and 9 are stored with their capital already, so the
// solution differs from the stored answer in gap 13 alone.
void TestGapTextMaterial::solutionsSpellTheSentenceStart()
{
    QStringList solutions;
    QList<int> sentenceStarts;
    for (int gap = 0; gap < GapCount; ++gap) {
        solutions << gapSolution(gap, gapAnswer(gap));
        if (opensSentence(gap))
            sentenceStarts << gap;
    }
    QCOMPARE(sentenceStarts, QList<int>({2, 9, 13}));
    QString expected = Paragraph;
    // The words before the gap are part of the search text, so the replacement hits this sentence
    // start and no other "a".
    expected.replace(u"Budapestre. a kislányoknak"_s, u"Budapestre. A kislányoknak"_s);
    QCOMPARE(assembledText(solutions), expected);
    QCOMPARE(gapSolution(13, gapAnswer(13)), u"A kislányoknak"_s);
}

void TestGapTextMaterial::baseAndDesignTexts()
{
    for (int gap = 0; gap < GapCount; ++gap) {
        // The gap number is the failure message here, since an empty base word would print nothing
        // useful.
        QVERIFY2(!baseWord(gap).isEmpty(), qPrintable(QString::number(gap)));
        // A gap that still holds its base word is never accepted.
        QVERIFY2(!judgeGapAnswer(gap, gapAnswer(gap), baseWord(gap)).accepted,
            qPrintable(baseWord(gap)));
        // The design text is tested separately because in gap 13 it is not the base word: it
        // begins with a capital.
        QVERIFY2(!judgeGapAnswer(gap, gapAnswer(gap), designText(gap)).accepted,
            qPrintable(designText(gap)));
        // Gap 13 is the single exception, "A kislányok" against "a kislányok"; the two are pinned
        // below.
        if (gap != 13)
            QCOMPARE(designText(gap), baseWord(gap));
    }
    QCOMPARE(baseWord(0), u"Budapest"_s);
    QCOMPARE(baseWord(13), u"a kislányok"_s);
    QCOMPARE(designText(13), u"A kislányok"_s);
    QCOMPARE(baseWord(19), u"fürdőszoba"_s);
}

// assembledText adds a space between boxes unless the text so far already ends in one, so the
// pieces that bring their own have to be known exactly.
void TestGapTextMaterial::onlyPiecesThreeAndTenEndInASpace()
{
    QCOMPARE(pieceText(3), u"van. "_s);
    QCOMPARE(pieceText(10), u"van, egy nagy és egy kicsi. "_s);
    for (int piece = 0; piece < PieceCount; ++piece) {
        const QString text = pieceText(piece);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(piece)));
        // A leading space would come on top of the one added between boxes and show as two.
        QVERIFY2(!text.startsWith(u' '), qPrintable(text));
        QCOMPARE(text.endsWith(u' '), piece == 3 || piece == 10);
    }
}

void TestGapTextMaterial::boxesFormNineRowsOfTouchingBoxes()
{
    const auto &boxes = textReadingOrder();
    // The next index expected of each kind. Together with the totals at the end, they prove that
    // no box is missing, repeated or out of order.
    int nextGap = 0;
    int nextPiece = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TextBoxPlace &box = boxes.at(i);
        // The position in the reading order serves as the failure message for the checks on this
        // box.
        const QByteArray where = QByteArray::number(qsizetype(i));
        // Pieces and gaps each read in index order.
        if (box.kind == TextBoxKind::Gap)
            QCOMPARE(box.index, nextGap++);
        else
            QCOMPARE(box.index, nextPiece++);
        QVERIFY2(box.row >= 1 && box.row <= TextRowCount, where);
        // 9210 is the right limit for a box in the units of the layout; a wider word must not push
        // the row past it.
        QVERIFY2(box.left + box.width <= 9210, where);
        // A box opens a row when it is the first of all or its row differs from the one before.
        // Rows may rise by one step only, and a row starts at 120, with no left neighbour to
        // compare.
        if (i == 0 || boxes.at(i - 1).row != box.row) {
            QVERIFY2(i == 0 || boxes.at(i - 1).row == box.row - 1, where);
            QCOMPARE(box.left, 120);
            continue;
        }
        // Neighbours in a row share their border line: one pixel of overlap.
        const TextBoxPlace &before = boxes.at(i - 1);
        // Fifteen units make that pixel. A box at 120 with width 900 ends at 1020, so its
        // neighbour has to start at 1005.
        QCOMPARE(box.left, before.left + before.width - 15);
    }
    QCOMPARE(nextGap, GapCount);
    QCOMPARE(nextPiece, PieceCount);
    // The tops of the first and last rows fix the height of the block: 3840 units over eight
    // steps, which is 480 a row if the rows are evenly spaced.
    QCOMPARE(boxes.front().top(), 1080);
    QCOMPARE(boxes.back().row, 9);
    QCOMPARE(boxes.back().top(), 4920);
}

// The rows separate what is forgiven, outer spaces, doubled spaces and the Unicode form of an
// accent, from what is not, a wrong accent or a wrong capital.
void TestGapTextMaterial::acceptance_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the answer") << 1 << u"házuk"_s << true;
    QTest::newRow("outer spaces") << 1 << u"  házuk "_s << true;
    // "a" followed by the combining acute U+0301 looks like "á" but is two code points, so a plain
    // string comparison would reject it.
    QTest::newRow("decomposed accent") << 1 << u"ha\u0301zuk"_s << true;
    QTest::newRow("missing accent") << 1 << u"hazuk"_s << false;
    QTest::newRow("short o for long o") << 0 << u"Budapesttol"_s << false;
    QTest::newRow("o with umlaut for double acute") << 0 << u"Budapesttöl"_s << false;
    QTest::newRow("capital name in small letters") << 0 << u"budapesttől"_s << false;
    // Gap 2 opens a sentence too, but its capital is required; gap 13 is the one that takes both
    // spellings.
    QTest::newRow("sentence start in small letters") << 2 << u"a kertjükből"_s << false;
    QTest::newRow("name in small letters") << 9 << u"kertész Lacinak"_s << false;
    QTest::newRow("capital inside a sentence") << 4 << u"A Dunára"_s << false;
    QTest::newRow("gap 13 as stored") << 13 << u"a kislányoknak"_s << true;
    QTest::newRow("gap 13 spelt as a sentence start") << 13 << u"A kislányoknak"_s << true;
    // The allowance in gap 13 covers the first letter and nothing after it.
    QTest::newRow("gap 13 with a second capital") << 13 << u"A Kislányoknak"_s << false;
    QTest::newRow("gap 13 capital and missing accent") << 13 << u"A kislanyoknak"_s << false;
    // The run of spaces shrinks to one before the check, as the gap then shows it.
    QTest::newRow("inner space doubled") << 10 << u"a nagy  fiúnak"_s << true;
}

void TestGapTextMaterial::acceptance()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // As the gap holds it: the judge tidies it before the check.
    QCOMPARE(judgeGapAnswer(gap, gapAnswer(gap), typed).accepted, accepted);
}

// A caret of -1 marks text that needs no edit; single spaces, even at the ends, are left alone.
void TestGapTextMaterial::spaceRunCollapse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<int>("caret"); // after the single space of the last run, as retyping leaves it
    QTest::newRow("no run") << u" a nagy fiúnak "_s << u" a nagy fiúnak "_s << -1;
    QTest::newRow("one run") << u"a  nagy"_s << u"a nagy"_s << 2;
    // The result up to the last single space is "a", space, "nagy", space: 1 + 1 + 4 + 1 = 7, the
    // caret expected.
    QTest::newRow("several runs") << u"a   nagy    fiúnak"_s << u"a nagy fiúnak"_s << 7;
    // Outer runs shrink to one space and are not removed, so the text in the box keeps a space at
    // both ends.
    QTest::newRow("outer runs") << u"  házuk   "_s << u" házuk "_s << 7;
    QTest::newRow("spaces only") << u"     "_s << u" "_s << 1;
    QTest::newRow("two spaces between single ones") << u"a b  c d"_s << u"a b c d"_s << 4;
    QTest::newRow("empty") << QString() << QString() << -1;
}

void TestGapTextMaterial::spaceRunCollapse()
{
    QFETCH(QString, text);
    QFETCH(QString, collapsed);
    QFETCH(int, caret);
    const SpaceRunEdit edit = collapseSpaceRuns(text);
    // An edit of length 0 means nothing to replace, and the result comparison is skipped.
    if (caret < 0) {
        QCOMPARE(edit.length, 0);
        return;
    }
    QString applied = text;
    // A single replacement has to deal with all the runs at once, including the text between them.
    applied.replace(edit.start, edit.length, edit.replacement);
    QCOMPARE(applied, collapsed);
    // The replaced stretch must end with the last run's space, so that a caret set to the end of
    // the edit lands there and not at the end of the text.
    QCOMPARE(edit.start + edit.replacement.size(), qsizetype(caret));
}

// The four characters "ő", space, space, space repeated 25000 times give 100000, and one edit must
// bring them down to 50000.
void TestGapTextMaterial::collapseSpaceRunsInAVeryLongText()
{
    QString text;
    QString expected;
    for (int i = 0; i < 25000; ++i) {
        text += u"ő   "_s;
        expected += u"ő "_s;
    }
    QCOMPARE(text.size(), 100000);
    const SpaceRunEdit edit = collapseSpaceRuns(text);
    QCOMPARE(text.replace(edit.start, edit.length, edit.replacement), expected);
}

// Sentences are cut out across box borders: the gap asked about is replaced by the marker "gap",
// and the other gaps show the text the caller supplies for them.
void TestGapTextMaterial::sentenceAroundAGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QStringList>("gapTexts"); // empty: the base words
    QTest::addColumn<QString>("sentence");
    QTest::newRow("the first sentence, ended inside a piece")
        << 0 << QStringList() << u"A Kertész család nem messze lakik gap, a Duna mellett."_s;
    QTest::newRow("begun inside a piece") << 1 << QStringList() << u"Nekik szép nagy gap van."_s;
    QTest::newRow("the gap opens it, two more gaps follow")
        << 2 << QStringList() << u"gap és az erkély szép kilátás van a Duna."_s;
    // The sentence begins in gap 9 and also takes in gaps 11 and 12, so neighbouring gaps on both
    // sides are filled in, here with base words.
    QTest::newRow("a comma after the gap before")
        << 10 << QStringList()
        << u"Kertész Laci, gap van egy motorkerékpár, ő az jár be Budapestre."_s;
    QTest::newRow("after a piece that ends a sentence")
        << 13 << QStringList() << u"gap csak bicikli van."_s;
    QTest::newRow("on to the last row")
        << 19 << QStringList()
        << u"Két gap van, mert nagy a család, és gyakran jönnek hozzájuk vendégek."_s;
    QStringList answered;
    for (int i = 0; i < GapCount; ++i)
        answered << gapAnswer(i);
    // The supplied texts replace the base words of the other gaps, while gap 3 itself still shows
    // the marker and not its answer.
    QTest::newRow("the other gaps as the learner filled them")
        << 3 << answered << u"A kertjükből és gap szép kilátás van a Dunára."_s;
    QStringList stopped = answered;
    // Sentence ends are looked for in the pieces alone. If typed text counted too, the sentence of
    // gap 2 would break off after "erkély.".
    stopped[3] = u"az erkély. Van"_s;
    QTest::newRow("a full stop typed in a gap ends no sentence")
        << 2 << stopped << u"gap és az erkély. Van szép kilátás van a Dunára."_s;
}

void TestGapTextMaterial::sentenceAroundAGap()
{
    QFETCH(int, gap);
    QFETCH(QStringList, gapTexts);
    QFETCH(QString, sentence);
    // An empty list selects the base words, which keeps most rows short. The list is captured by
    // reference, which is enough because the lambda is used within this test.
    const auto textOf
        = [&gapTexts](int i) { return gapTexts.isEmpty() ? baseWord(i) : gapTexts.at(i); };
    QCOMPARE(sentenceAround(gap, textOf, u"gap"_s), sentence);
}

// Ties the grammatical parts to the stored answers. The diagnosis relies on those parts, so a
// wrong one would name the wrong mistake.
void TestGapTextMaterial::answersRebuiltFromParts()
{
    for (int gap = 0; gap < GapCount; ++gap) {
        const QString rebuilt = composeGapAnswer(gapParts(gap));
        QCOMPARE(rebuilt, gapAnswer(gap));
        // Every answer the gap accepts comes from the parts: the answer, and its capital form
        // where the gap opens a sentence.
        QStringList fromParts{rebuilt};
        if (opensSentence(gap))
            fromParts << gapSolution(gap, rebuilt);
        const QStringList accepted = gapAcceptedForms(gap, gapAnswer(gap));
        // Compared as sets because gaps 2 and 9 add the same string twice: their solution equals
        // their answer.
        QCOMPARE(QSet<QString>(accepted.cbegin(), accepted.cend()),
            QSet<QString>(fromParts.cbegin(), fromParts.cend()));
    }
}

// The four groups hold 5, 1, 3 and 11 gaps, which makes all 20; a new gap has to be added to one
// of them.
void TestGapTextMaterial::ownersOfTheGaps_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("person"); // 0: no owner
    QTest::addColumn<bool>("severalOwners");
    QTest::addColumn<bool>("severalThings");
    for (const int gap : {0, 4, 9, 10, 12})
        QTest::addRow("%d, no owner: %s", gap, qPrintable(gapAnswer(gap)))
            << gap << 0 << false << false;
    // The noun is plural here although nobody owns it, so the number of things must not be read as
    // a number of owners.
    QTest::newRow("13, no owner, several girls") << 13 << 0 << false << true;
    for (const int gap : {6, 7, 11})
        QTest::addRow("%d, one owner: %s", gap, qPrintable(gapAnswer(gap)))
            << gap << 3 << false << false;
    for (const int gap : {1, 2, 3, 5, 8, 14, 15, 16, 17, 18, 19})
        QTest::addRow("%d, their: %s", gap, qPrintable(gapAnswer(gap)))
            << gap << 3 << true << false;
}

void TestGapTextMaterial::ownersOfTheGaps()
{
    QFETCH(int, gap);
    QFETCH(int, person);
    QFETCH(bool, severalOwners);
    QFETCH(bool, severalThings);
    const GapParts &parts = gapParts(gap);
    QCOMPARE(parts.possessorPerson, person);
    // Compared as true or false, so a gap without an owner has to carry a number other than plural
    // as well.
    QCOMPARE(parts.possessorNumber == GrammaticalNumber::Plural, severalOwners);
    QCOMPARE(parts.nounNumber == GrammaticalNumber::Plural, severalThings);
    // The base word shows the noun: the parts take it from there, endings and all.
    QVERIFY2(baseWord(gap).contains(parts.base), qPrintable(baseWord(gap)));
}

// A suffix class is present exactly when the noun has an owner's ending or a plural; a case ending
// alone, as in "Budapesttől", needs none.
void TestGapTextMaterial::partsNameTheLexiconClass()
{
    for (int gap = 0; gap < GapCount; ++gap) {
        const GapParts &parts = gapParts(gap);
        // Negative when the base is not in the noun table. For such a word the class is checked
        // for being present but has nothing to be compared with.
        const int row = lexiconRowOf(parts.base);
        const bool formed
            = parts.possessorPerson != 0 || parts.nounNumber == GrammaticalNumber::Plural;
        QVERIFY2(formed == (parts.suffixClass != 0), qPrintable(gapAnswer(gap)));
        // For a noun in the table the class must be the one its own table row gives, so the two
        // sources cannot drift apart.
        if (row >= 0 && formed)
            QCOMPARE(
                parts.suffixClass, suffixClass(nounTableRows().at(std::size_t(row)).morphCode));
    }
}

void TestGapTextMaterial::composedFromOtherParts_data()
{
    // What a changed part gives: the material for naming a mistake in a gap.
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("severalOwners");
    QTest::addColumn<bool>("severalThings");
    QTest::addColumn<QString>("composed");
    QTest::newRow("our house") << 1 << 1 << true << false << u"házunk"_s;
    QTest::newRow("his/her house to") << 16 << 3 << false << false << u"a házához"_s;
    QTest::newRow("their houses to") << 16 << 3 << true << true << u"a házaikhoz"_s;
    // The stem depends on the person: "idő" stays whole before "nk" but becomes "idej-" for "his
    // or her" in the next row.
    QTest::newRow("time, our") << 18 << 1 << true << false << u"időnkben"_s;
    QTest::newRow("time, his/her") << 18 << 3 << false << false << u"idejében"_s;
    // Person 0 with several things gives the plain plural, with the same class that the owner's
    // ending uses.
    QTest::newRow("bicycles without owner") << 14 << 0 << false << true << u"biciklik"_s;
    QTest::newRow("a name of theirs") << 6 << 3 << true << false << u"a nevük"_s;
    QTest::newRow("favourite outside the lexicon, their")
        << 7 << 3 << true << false << u"kedvencük"_s;
    QTest::newRow("bathrooms outside the lexicon, their")
        << 19 << 3 << true << true << u"fürdőszobáik"_s;
    // An empty result is how composeGapAnswer declines a combination. The caller has to test for
    // it before showing or comparing the form.
    QTest::newRow("a girl's, one owner, several things: not built")
        << 13 << 3 << false << true << QString();
}

void TestGapTextMaterial::composedFromOtherParts()
{
    QFETCH(int, gap);
    QFETCH(int, person);
    QFETCH(bool, severalOwners);
    QFETCH(bool, severalThings);
    QFETCH(QString, composed);
    // A copy, so the changes below do not reach the parts the other tests read.
    GapParts parts = gapParts(gap);
    parts.possessorPerson = person;
    parts.possessorNumber = severalOwners ? GrammaticalNumber::Plural : GrammaticalNumber::Singular;
    parts.nounNumber = severalThings ? GrammaticalNumber::Plural : GrammaticalNumber::Singular;
    // A form with an owner's ending or a plural needs a class other than 0; one that the gap
    // already has is kept.
    if (person != 0 || severalThings)
        parts.suffixClass = parts.suffixClass != 0 ? parts.suffixClass : 11;
    QCOMPARE(composeGapAnswer(parts), composed);
}

// The order of the rule keys is part of the expectation, as the lists are compared element by
// element.
void TestGapTextMaterial::whatTheRecordKeeps_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("rules");
    // This key appears in the rows with several owners and is absent from those with one owner.
    const QString other = u"other-person"_s;
    QTest::newRow("no owner: a name with its case ending")
        << 0 << u"Budapesttől"_s << QStringList();
    QTest::newRow("no owner: the noun's plural") << 13 << u"a kislányoknak"_s << QStringList();
    QTest::newRow("their house") << 1 << u"házuk"_s << QStringList{u"j"_s, u"harmony"_s, other};
    QTest::newRow("their house, with a case ending")
        << 16 << u"a házukhoz"_s << QStringList{u"j"_s, u"harmony"_s, other};
    QTest::newRow("their time: the stem changes")
        << 18 << u"idejükben"_s << QStringList{u"stem-change"_s, u"j"_s, u"harmony"_s, other};
    QTest::newRow("their school: the final a lengthens")
        << 15 << u"iskolájuk"_s << QStringList{u"lengthening"_s, u"j"_s, u"harmony"_s, other};
    QTest::newRow("one owner: its name")
        << 6 << u"a neve"_s << QStringList{u"stem-change"_s, u"j"_s, u"harmony"_s};
    QTest::newRow("one owner: a motorbike")
        << 11 << u"egy motorkerékpárja"_s << QStringList{u"j"_s, u"harmony"_s};
}

void TestGapTextMaterial::whatTheRecordKeeps()
{
    QFETCH(int, gap);
    QFETCH(QString, answer);
    QFETCH(QStringList, rules);
    // The record counts gaps from 1, so gap 16 is stored as item 17.
    QCOMPARE(gapRecordItem(gap), (RecordItem{answer, gap + 1, 0}));
    QCOMPARE(gapRuleKeys(gap), rules);
}

QTEST_GUILESS_MAIN(TestGapTextMaterial)
#include "tst_gap_text_material.moc"
