/*
 * Checks the fixed table of 33 gap sentences and the functions that work on it: filling the
 * working lists, collapsing spaces, correcting a first letter, judging an answer, naming the
 * solution, building the log line and describing an item for the record. The first tests go
 * through the table and hold it to its own rules, such as composed letters and which indexes
 * belong to which kind of item. The later ones are pairs of a row table and a short test body that
 * calls one function per row. No state passes between tests, since lists are built afresh wherever
 * they are needed.
 */
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/sentence_judge.h"
#include "exercises/missing_word/sentence_record.h"

#include <QSet>
#include <QTest>

using namespace zumpo;
using namespace Qt::Literals::StringLiterals;

// A slot whose name ends in _data fills the rows for the slot named before it, and Qt Test runs
// that slot once per row. The pairing goes by name alone, so both must be renamed together.
class TestMissingWordMaterial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsStartEmptyAndFillCompletely();
    void refillRestoresAnsweredItems();
    void textsAreCleanAndComposed();
    void itemKindsMatchIndexSets();
    void pronounAnswersAndChoiceItems();
    void sentenceRestsEndTheSentence();
    void drawRanges();
    void chosenItems_data();
    void chosenItems();

    void collapsedSpaces_data();
    void collapsedSpaces();
    void collapsesALongTextInOnePass();
    void capitalizedFirst_data();
    void capitalizedFirst();
    void answerCheck_data();
    void answerCheck();
    void solutionText_data();
    void solutionText();
    void logLine_data();
    void logLine();
    void whatTheRecordKeeps_data();
    void whatTheRecordKeeps();
    void everyItemUsesARule();
};

namespace
{

// The escapes spell the composed letters, one code unit each. The table is held to the same form,
// so plain comparison with these constants works.
const QString Nekunk = u"Nek\u00FCnk"_s;
const QString Onoknek = u"\u00D6n\u00F6knek"_s;

// Each call returns separate lists, so a test may empty or change its copy without touching
// another test's.
MissingWordLists filled()
{
    MissingWordLists lists;
    fillLists(lists);
    return lists;
}

// Written out here rather than taken from the rules, so that isHintItem has something independent
// to be compared with. Two blocks of eight make 16 items: 0 to 7 in the standard range and 25 to
// 32 beyond it. The 17 indexes between them, 8 to 24, ask for a pronoun.
bool isSuffixItem(int i)
{
    return (i >= 0 && i <= 7) || (i >= 25 && i <= 32);
}

} // namespace

void TestMissingWordMaterial::listsStartEmptyAndFillCompletely()
{
    MissingWordLists lists;
    for (int i = 0; i < ItemCount; ++i) {
        // isNull is stricter than isEmpty: it holds for a string that was never given a value, but
        // not for one set to empty text.
        QVERIFY(lists.sentenceStartList[std::size_t(i)].isNull());
        // An empty rest is also how an answered item looks, so lists that were never filled have
        // nothing left to draw.
        QVERIFY(lists.sentenceEndList[std::size_t(i)].isEmpty());
        QVERIFY(lists.answerList[std::size_t(i)].isEmpty());
    }
    fillLists(lists);
    for (int i = 0; i < ItemCount; ++i) {
        const MissingWordItem &item = MissingWordItems[std::size_t(i)];
        // The table's texts are turned into QString because QCOMPARE wants both sides to be of one
        // type.
        QCOMPARE(lists.sentenceStartList[std::size_t(i)], item.sentenceStart.toString());
        QCOMPARE(lists.wordList[std::size_t(i)], item.word.toString());
        QCOMPARE(lists.sentenceEndList[std::size_t(i)], item.sentenceEnd.toString());
        QCOMPARE(lists.answerList[std::size_t(i)], item.answer.toString());
        // Every item can be drawn after a fill.
        QVERIFY2(!lists.sentenceEndList[std::size_t(i)].isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(!lists.answerList[std::size_t(i)].isEmpty());
    }
}

void TestMissingWordMaterial::refillRestoresAnsweredItems()
{
    MissingWordLists lists = filled();
    // Emptying the rest is what an accepted answer does to an item. This does it to the 17 even
    // indexes, 0 to 32.
    for (std::size_t i = 0; i < std::size_t(ItemCount); i += 2)
        lists.sentenceEndList[i].clear();
    // Item 32 was just emptied and now holds a foreign text. A refill that only repaired empty
    // entries would leave it, so the comparison below shows that every rest is written again.
    lists.sentenceEndList[32] = u"changed"_s;
    fillLists(lists);
    const MissingWordLists fresh = filled();
    QCOMPARE(lists.sentenceEndList, fresh.sentenceEndList);
    QCOMPARE(lists.sentenceStartList, fresh.sentenceStartList);
}

void TestMissingWordMaterial::textsAreCleanAndComposed()
{
    for (int i = 0; i < ItemCount; ++i) {
        const MissingWordItem &item = MissingWordItems[std::size_t(i)];
        for (const QStringView text :
            {item.sentenceStart, item.word, item.sentenceEnd, item.answer}) {
            const QString s = text.toString();
            // The bytes are kept in a named variable because QVERIFY2 gets only a pointer to them,
            // which must stay valid until the message is printed.
            const QByteArray where = QByteArray::number(i) + ": " + s.toUtf8();
            // Typed answers are judged in composed form, where ü is one character and not u with a
            // combining mark. A decomposed table text would never equal a right answer.
            QVERIFY2(s.normalized(QString::NormalizationForm_C) == s, where.constData());
            // The single spaces between opening, answer and rest are added when the line is put
            // together, so a space stored at an edge would show up twice in the log.
            QVERIFY2(s == s.trimmed(), where.constData());
            QVERIFY2(!s.contains(u"  "_s), where.constData());
        }
    }
}

void TestMissingWordMaterial::itemKindsMatchIndexSets()
{
    // The loop below tests membership only. The size also shows up an index entered twice.
    QCOMPARE(HintItems.size(), std::size_t(16));
    for (int i = 0; i < ItemCount; ++i) {
        const MissingWordItem &item = MissingWordItems[std::size_t(i)];
        const QByteArray where = QByteArray::number(i);
        QCOMPARE(isHintItem(i), isSuffixItem(i));
        if (isSuffixItem(i)) {
            QVERIFY2(!item.sentenceStart.isEmpty() && !item.word.isEmpty(), where.constData());
            // The possessive form is written in small letters; the opening names the possessor.
            QVERIFY2(item.answer.at(0).isLower(), where.constData());
            // Two letters are as much as every pair shares for certain, because the stem may
            // change after them: "dolog" becomes "dolgotok", which agrees in "do" and then parts.
            QVERIFY2(item.answer.left(2) == item.word.left(2), where.constData());
            // The first word of the opening, so "Nekünk nincs" gives "Nekünk".
            const QString possessor = item.sentenceStart.toString().section(u' ', 0, 0);
            QVERIFY2(QSet<QString>({Nekunk, u"Nektek"_s, u"Nekik"_s, Onoknek}).contains(possessor),
                where.constData());
        } else {
            // The gap stands at the start of the sentence here, so there is no opening and no
            // noun, and the answer needs a capital.
            QVERIFY2(item.sentenceStart.isEmpty() && item.word.isEmpty(), where.constData());
            QVERIFY2(item.answer.at(0).isUpper(), where.constData());
        }
    }
}

void TestMissingWordMaterial::pronounAnswersAndChoiceItems()
{
    // The loop below looks at 8 to 24 only. This check catches a choice index that has strayed
    // among the suffix items, where that loop would not see it.
    for (const int i : PronounChoiceItems)
        QVERIFY(!isSuffixItem(i));
    for (int i = 8; i <= 24; ++i) {
        const QString answer = MissingWordItems[std::size_t(i)].answer.toString();
        QVERIFY2(QSet<QString>({Nekunk, u"Nektek"_s, u"Nekik"_s, Onoknek}).contains(answer),
            qPrintable(answer));
        // Third person plural: the sentence takes either pronoun, and only then.
        const bool thirdPerson = answer == u"Nekik" || answer == Onoknek;
        // Compared as two truth values, so it fails both for a third person item left out of the
        // choice set and for another person put into it.
        QCOMPARE(isPronounChoiceItem(i), thirdPerson);
    }
}

void TestMissingWordMaterial::sentenceRestsEndTheSentence()
{
    // Counts the rests that are a punctuation mark alone. They matter because the log line and the
    // record join them without a space, unlike a rest that begins with a word.
    int bare = 0;
    for (const MissingWordItem &item : MissingWordItems) {
        QVERIFY(item.sentenceEnd.endsWith(u'.') || item.sentenceEnd.endsWith(u'?'));
        if (item.sentenceEnd.size() == 1)
            ++bare;
    }
    QCOMPARE(bare, 6); // items 0, 3, 4, 5, 26, 27
}

void TestMissingWordMaterial::drawRanges()
{
    QCOMPARE(StandardRange.low, 0);
    QCOMPARE(StandardRange.high, 15);
    // Both ends belong to the range, so 0 to 15 makes 16 items, and loops over a range need <= for
    // the upper end.
    QCOMPARE(StandardRange.size(), 16);
    QCOMPARE(ExtendedRange.low, 0);
    QCOMPARE(ExtendedRange.high, 32);
    QCOMPARE(ExtendedRange.size(), ItemCount);
    int suffixItems = 0;
    for (int i = StandardRange.low; i <= StandardRange.high; ++i)
        suffixItems += isSuffixItem(i) ? 1 : 0;
    // The standard set is half and half: items 0 to 7 ask for a suffix, 8 to 15 for a pronoun.
    QCOMPARE(suffixItems, 8);
}

// The fill test compares the lists with the table, so a slip in the table itself would pass there.
// These rows spell the texts out a second time and would catch it.
void TestMissingWordMaterial::chosenItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("answer");
    // The same noun or opening with different possessors, stem changes and the long accents.
    QTest::newRow("kert, ours") << 0 << u"Nekünk nincs"_s << u"kert"_s << u"."_s << u"kertünk"_s;
    QTest::newRow("kert, yours (polite)")
        << 27 << u"Önöknek nincs"_s << u"kert"_s << u"?"_s << u"kertjük"_s;
    QTest::newRow("vendég, ours") << 6 << u"Nekünk sok"_s << u"vendég"_s << u"van."_s
                                  << u"vendégünk"_s;
    QTest::newRow("vendég, yours")
        << 32 << u"Nektek hány"_s << u"vendég"_s << u"van?"_s << u"vendégetek"_s;
    QTest::newRow("Nekünk nincs again")
        << 25 << u"Nekünk nincs"_s << u"szükség"_s << u"tolmácsra."_s << u"szükségünk"_s;
    QTest::newRow("Önöknek nincs first")
        << 5 << u"Önöknek nincs"_s << u"boríték"_s << u"?"_s << u"borítékjuk"_s;
    QTest::newRow("dolog drops its vowel")
        << 29 << u"Nektek is sok"_s << u"dolog"_s << u"van?"_s << u"dolgotok"_s;
    QTest::newRow("munka lengthens")
        << 28 << u"Nekik érdekes"_s << u"munka"_s << u"van."_s << u"munkájuk"_s;
    QTest::newRow("double acute o")
        << 31 << u"Nekik remek"_s << u"titkárnő"_s << u"van."_s << u"titkárnőjük"_s;
    // Pronoun items have neither opening nor noun. The null strings given here compare equal to
    // empty ones.
    QTest::newRow("first pronoun item")
        << 8 << QString() << QString() << u"is van kutyátok?"_s << u"Nektek"_s;
    QTest::newRow("pronoun item with ő")
        << 10 << QString() << QString() << u"nincs evőeszközük."_s << u"Nekik"_s;
    QTest::newRow("last pronoun item")
        << 24 << QString() << QString() << u"sok jó könyvük van."_s << u"Nekik"_s;
}

void TestMissingWordMaterial::chosenItems()
{
    QFETCH(int, index);
    QFETCH(QString, start);
    QFETCH(QString, word);
    QFETCH(QString, end);
    QFETCH(QString, answer);
    const MissingWordLists lists = filled();
    const std::size_t i = std::size_t(index);
    QCOMPARE(lists.sentenceStartList[i], start);
    QCOMPARE(lists.wordList[i], word);
    QCOMPARE(lists.sentenceEndList[i], end);
    QCOMPARE(lists.answerList[i], answer);
}

// The rows pin one rule: each occurrence of the search text becomes a single space, and this goes
// on until none is left. Outer runs shrink to one space but are not trimmed away.
void TestMissingWordMaterial::collapsedSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing to do") << u" kertünk"_s << u"  "_s << u" kertünk"_s;
    QTest::newRow("inner run") << u"kert   ünk"_s << u"  "_s << u"kert ünk"_s;
    QTest::newRow("outer runs") << u"    kertünk  "_s << u"  "_s << u" kertünk "_s;
    QTest::newRow("several runs") << u"a  b     c  "_s << u"  "_s << u"a b c "_s;
    QTest::newRow("only spaces") << u"       "_s << u"  "_s << u" "_s;
    QTest::newRow("empty box") << QString() << u"  "_s << QString();
    QTest::newRow("other spaces stay") << u"a\u00A0\u00A0b"_s << u"  "_s << u"a\u00A0\u00A0b"_s;
    // Each step turns three spaces into one, so six become four and then two, where the search no
    // longer matches. The result therefore keeps two spaces.
    QTest::newRow("search of three spaces") << u"a      b"_s << u"   "_s << u"a  b"_s;
    // A replacement can complete a new match with the letter before it: "xxx " becomes "xx ", then
    // "x ", then a single space.
    QTest::newRow("replacement makes a new match") << u"xxx "_s << u"x "_s << u" "_s;
    // The match at the front gives " aa-", the next one " a ". The space put in first is not
    // touched again.
    QTest::newRow("first occurrence first") << u"a-aa-"_s << u"a-"_s << u" a "_s;
    // Here the replacement equals the search text, so repeating until nothing matches would never
    // end. The text has to come back unchanged.
    QTest::newRow("single space search") << u"a  b"_s << u" "_s << u"a  b"_s;
    // An empty search text matches at every position, so this too must return the text as it is.
    QTest::newRow("empty search") << u"a  b"_s << QString() << u"a  b"_s;
}

void TestMissingWordMaterial::collapsedSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, result);
    // The namespace is needed: inside the class the plain name means the test slot itself. The
    // other slots named after the function they test do the same.
    QCOMPARE(zumpo::collapsedSpaces(text, search), result);
}

void TestMissingWordMaterial::collapsesALongTextInOnePass()
{
    QString text;
    QString expected;
    while (text.size() < 100000) {
        // Each round adds 3 letters and 997 spaces, so 100 rounds reach 100000 characters and
        // leave 400 expected ones. Replacing pair by pair takes 99600 steps, which would be slow
        // if each began again at the front. Only the result is compared; slowness would show in
        // the running time.
        text += u"k\u00E9t" + QString(997, u' ');
        expected += u"k\u00E9t ";
    }
    QCOMPARE(zumpo::collapsedSpaces(text, u"  "), expected);
}

// The text is trimmed first, then its first character is raised. wasSmall reports only a change of
// that letter, so trimming alone leaves it false, and so does a character without a capital form.
void TestMissingWordMaterial::capitalizedFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("wasSmall");
    QTest::newRow("small letter") << u" nektek"_s << u"Nektek"_s << true;
    QTest::newRow("capital already") << u"Nektek  "_s << u"Nektek"_s << false;
    QTest::newRow("small ö") << u"\u00F6n\u00F6knek"_s << u"\u00D6n\u00F6knek"_s << true;
    QTest::newRow("small ő") << u"\u0151"_s << u"\u0150"_s << true;
    QTest::newRow("small ű") << u"\u0171r"_s << u"\u0170r"_s << true;
    QTest::newRow("capital Ö") << u"\u00D6n\u00F6knek"_s << u"\u00D6n\u00F6knek"_s << false;
    QTest::newRow("empty box") << u" "_s << QString() << false;
    QTest::newRow("digit has no capital") << u"1nek"_s << u"1nek"_s << false;
    QTest::newRow("only the first letter") << u"nEKIK"_s << u"NEKIK"_s << true;
}

void TestMissingWordMaterial::capitalizedFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, wasSmall);
    const CapitalizedText corrected = zumpo::capitalizedFirst(text);
    QCOMPARE(corrected.text, result);
    QCOMPARE(corrected.wasSmall, wasSmall);
}

// The rows separate what is forgiven from what is not. Outer spaces and decomposed accents are
// forgiven; a capital, an inner space or a lost accent is not.
void TestMissingWordMaterial::answerCheck_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("correct");
    QTest::newRow("0 right") << 0 << u"kertünk"_s << true;
    QTest::newRow("0 trailing spaces") << 0 << u" kertünk   "_s << true;
    QTest::newRow("0 capital") << 0 << u"Kertünk"_s << false;
    QTest::newRow("0 inner space") << 0 << u"kert ünk"_s << false;
    QTest::newRow("0 without accent") << 0 << u"kertunk"_s << false;
    QTest::newRow("0 decomposed ü") << 0 << u"kertu\u0308nk"_s << true;
    QTest::newRow("8 right") << 8 << u"Nektek"_s << true;
    QTest::newRow("8 other pronoun") << 8 << u"Nekik"_s << false;
    QTest::newRow("10 Nekik") << 10 << u"Nekik"_s << true;
    QTest::newRow("10 Önöknek") << 10 << u"\u00D6n\u00F6knek"_s << true;
    // On a choice item both third person pronouns count, whichever of them the table lists.
    QTest::newRow("11 Nekik though listed Önöknek") << 11 << u"Nekik"_s << true;
    QTest::newRow("24 decomposed Ö") << 24 << u"O\u0308n\u00F6knek"_s << true;
    QTest::newRow("10 Nektek") << 10 << u"Nektek"_s << false;
    // The text shown as the solution of a choice item is not itself an answer.
    QTest::newRow("10 both") << 10 << u"Nekik/\u00D6n\u00F6knek"_s << false;
    QTest::newRow("9 Nekik") << 9 << u"Nekik"_s << false;
    // The last index is 32, so 33 is the first one outside the lists. It has to be judged as not
    // correct rather than looked up.
    QTest::newRow("index out of range") << 33 << u"Nekik"_s << false;
}

// The last argument stays false for pronoun rows as well, so no first letter is raised here and
// those rows have to bring their own capital.
void TestMissingWordMaterial::answerCheck()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(bool, correct);
    // As the answer box holds it behind an opening: trimmed and composed, nothing more.
    QCOMPARE(judgeSentenceAnswer(filled(), index, answer, false).accepted, correct);
}

void TestMissingWordMaterial::solutionText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("solution");
    QTest::newRow("suffix item") << 29 << true << u"dolgotok"_s;
    QTest::newRow("pronoun item") << 9 << true << u"Nekünk"_s;
    // Item 16 takes two answers, so both are named, joined by a slash, and not just the one in the
    // table.
    QTest::newRow("choice item") << 16 << true << u"Nekik/\u00D6n\u00F6knek"_s;
    QTest::newRow("lists not filled") << 0 << false << QString();
}

void TestMissingWordMaterial::solutionText()
{
    QFETCH(int, index);
    QFETCH(bool, fill);
    QFETCH(QString, solution);
    const MissingWordLists lists = fill ? filled() : MissingWordLists();
    QCOMPARE(zumpo::solutionText(lists, index), solution);
}

void TestMissingWordMaterial::logLine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    // The answer is trimmed and set between single spaces, but a rest that is only a mark follows
    // directly: "Nekünk nincs", " kertünk" and "." give "Nekünk nincs kertünk."
    QTest::newRow("bare full stop") << 0 << u" kertünk"_s << u"Nekünk nincs kertünk."_s;
    QTest::newRow("bare question mark")
        << 26 << u"erkélyetek  "_s << u"Nektek is van erkélyetek?"_s;
    QTest::newRow("longer rest") << 25 << u"szükségünk"_s
                                 << u"Nekünk nincs szükségünk tolmácsra."_s;
    QTest::newRow("van.") << 1 << u"programjuk"_s << u"Önöknek jó programjuk van."_s;
    // The space after the opening is written even when the opening is empty, so lines of pronoun
    // items begin with a space.
    QTest::newRow("pronoun item") << 8 << u"Nektek"_s << u" Nektek is van kutyátok?"_s;
    // The table lists "Nekik" for item 10. The line shows what the learner wrote, not the listed
    // answer.
    QTest::newRow("learner's own pronoun")
        << 10 << u"\u00D6n\u00F6knek"_s << u" Önöknek nincs evőeszközük."_s;
}

void TestMissingWordMaterial::logLine()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    const MissingWordLists lists = filled();
    const std::size_t i = std::size_t(index);
    QCOMPARE(zumpo::logLine(lists.sentenceStartList[i], answer, lists.sentenceEndList[i]), line);
}

void TestMissingWordMaterial::whatTheRecordKeeps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("rules");
    // The noun stands before the gap mark as a stem. The record counts items from 1, so index 0
    // has number 1.
    QTest::newRow("suffix item, full stop after the gap")
        << 0 << u"Nekünk nincs kert___."_s << 1 << QStringList{u"harmony"_s, u"other-person"_s};
    QTest::newRow("Önöknek asks for the 3rd person")
        << 27 << u"Önöknek nincs kert___?"_s << 28
        << QStringList{u"j"_s, u"harmony"_s, u"other-person"_s};
    QTest::newRow("the noun outside the lexicon")
        << 30 << u"Nekünk két nehéz vizsga___ van."_s << 31
        << QStringList{u"lengthening"_s, u"other-person"_s};
    QTest::newRow("the stem of dolog changes")
        << 29 << u"Nektek is sok dolog___ van?"_s << 30
        << QStringList{u"stem-change"_s, u"harmony"_s, u"linking-vowel"_s, u"other-person"_s};
    QTest::newRow("pronoun item") << 8 << u"___ is van kutyátok?"_s << 9
                                  << QStringList{u"pronoun-agreement"_s};
}

void TestMissingWordMaterial::whatTheRecordKeeps()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QStringList, rules);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(sentenceRecordItem(index), (RecordItem{text, number, 0}));
    // Lists are equal only with the same order, so the sequence of the rule keys is fixed here
    // too.
    QCOMPARE(sentenceRuleKeys(index), rules);
}

void TestMissingWordMaterial::everyItemUsesARule()
{
    for (int i = 0; i < ItemCount; ++i) {
        const QStringList rules = sentenceRuleKeys(i);
        QVERIFY2(!rules.isEmpty(), qPrintable(QString::number(i)));
        // Pronoun agreement belongs to exactly the items without a suffix to add, so its presence
        // must mirror the item's kind.
        QCOMPARE(rules.contains(u"pronoun-agreement"_s), !isSuffixItem(i));
        // A key absent from the kind order would have no place there, so a new rule must be
        // entered in both.
        for (const QString &rule : rules)
            QVERIFY(sentenceKindOrder().contains(rule));
    }
}

// The tests need an event-less core application and no window. The include after it brings in the
// meta-object code, required because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestMissingWordMaterial)
#include "tst_missing_word_material.moc"
