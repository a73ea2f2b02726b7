/*
 * Checks the drill's possessive answers for the three plural owners (persons 1, 2 and 3) against
 * Hungarian forms written out by hand. A noun is first turned into its lexicon row, and row and
 * person then go to the generator, the acceptance check or the solution text, whose results must
 * agree with one another. Two stem steps, lengthening the final vowel and then changing the stem,
 * are also tested by themselves, without a suffix. Besides the fixed examples, sweeps cover the
 * whole lexicon and the table of stem changes, and the last test repeats calls in a chosen order
 * to show that an answer does not depend on the one before it.
 */
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

class TestPossessiveGenerator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its data function by name: the slot name plus "_data". Renaming
    // one of the two alone leaves the test without its rows, and its QFETCH calls then fail.
    void workedExamples_data();
    void workedExamples();
    void edgeCases_data();
    void edgeCases();
    void finalVowelLengthening_data();
    void finalVowelLengthening();
    void stemChangeIsByWholeNoun();
    void stemChangeTableNamesLexiconNouns();
    void acceptance_data();
    void acceptance();
    void solutionTexts_data();
    void solutionTexts();
    void everyItemHasItsOwnAnswer();
    void noSuffixLeaksFromAnEarlierItem();
};

// One row per noun, with the three forms in person order, because the test reads the list by
// person. Values must be streamed in the order in which the columns are added.
void TestPossessiveGenerator::workedExamples_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("ház, class 21")
        << u"ház"_s << QStringList{u"házunk"_s, u"házatok"_s, u"házuk"_s};
    QTest::newRow("ablak, class 11")
        << u"ablak"_s << QStringList{u"ablakunk"_s, u"ablakotok"_s, u"ablakuk"_s};
    QTest::newRow("család, class 12")
        << u"család"_s << QStringList{u"családunk"_s, u"családotok"_s, u"családjuk"_s};
    QTest::newRow("fürdőkád, class 22")
        << u"fürdőkád"_s << QStringList{u"fürdőkádunk"_s, u"fürdőkádatok"_s, u"fürdőkádjuk"_s};
    QTest::newRow("autó, class 13")
        << u"autó"_s << QStringList{u"autónk"_s, u"autótok"_s, u"autójuk"_s};
    QTest::newRow("iskola, a to á")
        << u"iskola"_s << QStringList{u"iskolánk"_s, u"iskolátok"_s, u"iskolájuk"_s};
    QTest::newRow("munka, by last letter")
        << u"munka"_s << QStringList{u"munkánk"_s, u"munkátok"_s, u"munkájuk"_s};
    // The two stem steps meet in this noun. Persons 1 and 2 use the lengthened stem, anyá + nk and
    // anyá + tok, while person 3 puts the shortened any in its place before juk.
    QTest::newRow("anya, lengthened then shortened")
        << u"anya"_s << QStringList{u"anyánk"_s, u"anyátok"_s, u"anyjuk"_s};
    QTest::newRow("ajtó, third-person stem")
        << u"ajtó"_s << QStringList{u"ajtónk"_s, u"ajtótok"_s, u"ajtajuk"_s};
    // The reverse of ajtó above: here persons 1 and 2 have the changed stem, ut, and person 3
    // keeps út. A stem change therefore has to be looked up by person as well as by noun.
    QTest::newRow("út, persons 1 and 2")
        << u"út"_s << QStringList{u"utunk"_s, u"utatok"_s, u"útjuk"_s};
    QTest::newRow("pohár, shortened")
        << u"pohár"_s << QStringList{u"poharunk"_s, u"poharatok"_s, u"poharuk"_s};
    QTest::newRow("dolog, dropped vowel")
        << u"dolog"_s << QStringList{u"dolgunk"_s, u"dolgotok"_s, u"dolguk"_s};
    QTest::newRow("nyugalom, dropped vowel")
        << u"nyugalom"_s << QStringList{u"nyugalmunk"_s, u"nyugalmatok"_s, u"nyugalmuk"_s};
    QTest::newRow("vendég, class 31")
        << u"vendég"_s << QStringList{u"vendégünk"_s, u"vendégetek"_s, u"vendégük"_s};
    QTest::newRow("kert, class 32")
        << u"kert"_s << QStringList{u"kertünk"_s, u"kertetek"_s, u"kertjük"_s};
    QTest::newRow("kenyér, shortened")
        << u"kenyér"_s << QStringList{u"kenyerünk"_s, u"kenyeretek"_s, u"kenyerük"_s};
    QTest::newRow("étterem, dropped vowel")
        << u"étterem"_s << QStringList{u"éttermünk"_s, u"éttermetek"_s, u"éttermük"_s};
    QTest::newRow("bicikli, class 33")
        << u"bicikli"_s << QStringList{u"biciklink"_s, u"biciklitek"_s, u"biciklijük"_s};
    QTest::newRow("lecke, e to é")
        << u"lecke"_s << QStringList{u"leckénk"_s, u"leckétek"_s, u"leckéjük"_s};
    QTest::newRow("gyümölcs, class 41")
        << u"gyümölcs"_s << QStringList{u"gyümölcsünk"_s, u"gyümölcsötök"_s, u"gyümölcsük"_s};
    QTest::newRow("sofőr, class 42")
        << u"sofőr"_s << QStringList{u"sofőrünk"_s, u"sofőrötök"_s, u"sofőrjük"_s};
    QTest::newRow("tükör, dropped vowel")
        << u"tükör"_s << QStringList{u"tükrünk"_s, u"tükrötök"_s, u"tükrük"_s};
    QTest::newRow("rendelő, class 43")
        << u"rendelő"_s << QStringList{u"rendelőnk"_s, u"rendelőtök"_s, u"rendelőjük"_s};
    QTest::newRow("idő, third-person stem")
        << u"idő"_s << QStringList{u"időnk"_s, u"időtök"_s, u"idejük"_s};
    // None of the three forms is the bare noun plus an ordinary ending: persons 1 and 2 put an é
    // after öcs, and person 3 doubles the cs, written ccs.
    QTest::newRow("öcs, special forms")
        << u"öcs"_s << QStringList{u"öcsénk"_s, u"öcsétek"_s, u"öccsük"_s};
}

void TestPossessiveGenerator::workedExamples()
{
    QFETCH(QString, noun);
    QFETCH(QStringList, forms);
    const int row = lexiconRowOf(noun);
    // A negative row means that the noun is not in the lexicon. The check ends the test here,
    // before the row is used to generate anything.
    QVERIFY(row >= 0);
    for (int person = 1; person <= 3; ++person) {
        // Persons count from 1 and the list from 0, so person 2 of ház reads index 1, házatok.
        const QString expected = forms.at(person - 1);
        QCOMPARE(generateAnswer(row, person), expected);
        // Generating and accepting are separate calls, so a form the drill itself gives could
        // still be refused as an answer. This ties the two together for each example.
        QVERIFY(isAnswerAccepted(row, person, expected));
    }
}

// One person per row, for nouns where a neighbouring rule could easily give another form. Forms
// that differ between persons, such as utunk and útjuk, get a row for each.
void TestPossessiveGenerator::edgeCases_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kávé keeps é") << u"kávé"_s << 1 << u"kávénk"_s;
    QTest::newRow("büfé keeps é") << u"büfé"_s << 2 << u"büfétek"_s;
    QTest::newRow("taxi keeps i") << u"taxi"_s << 3 << u"taxijuk"_s;
    QTest::newRow("terem") << u"terem"_s << 1 << u"termünk"_s;
    QTest::newRow("étterem") << u"étterem"_s << 1 << u"éttermünk"_s;
    QTest::newRow("út, person 3") << u"út"_s << 3 << u"útjuk"_s;
    QTest::newRow("út, person 1") << u"út"_s << 1 << u"utunk"_s;
    QTest::newRow("híd, person 3") << u"híd"_s << 3 << u"hídjuk"_s;
    QTest::newRow("híd, person 1") << u"híd"_s << 1 << u"hidunk"_s;
    QTest::newRow("anya, person 2") << u"anya"_s << 2 << u"anyátok"_s;
    QTest::newRow("anya, person 3") << u"anya"_s << 3 << u"anyjuk"_s;
    QTest::newRow("apa, person 2") << u"apa"_s << 2 << u"apátok"_s;
    QTest::newRow("apa, person 3") << u"apa"_s << 3 << u"apjuk"_s;
    QTest::newRow("barát, code 1219 reads as class 12") << u"barát"_s << 3 << u"barátjuk"_s;
    QTest::newRow("levél, shortened") << u"levél"_s << 2 << u"leveletek"_s;
    QTest::newRow("víz, shortened") << u"víz"_s << 3 << u"vizük"_s;
    QTest::newRow("fotel, person 1") << u"fotel"_s << 1 << u"fotelunk"_s;
    QTest::newRow("fotel, person 2") << u"fotel"_s << 2 << u"fotelotok"_s;
    QTest::newRow("fotel, person 3") << u"fotel"_s << 3 << u"foteljuk"_s;
    QTest::newRow("virág, person 1") << u"virág"_s << 1 << u"virágunk"_s;
    QTest::newRow("virág, person 2") << u"virág"_s << 2 << u"virágotok"_s;
    // The generator has to settle on one form, here the one without j. The form with j, virágjuk,
    // is accepted as well, which the acceptance rows test; the same goes for kar and pulóver in
    // person 3.
    QTest::newRow("virág, person 3") << u"virág"_s << 3 << u"viráguk"_s;
    QTest::newRow("kar, person 3") << u"kar"_s << 3 << u"karuk"_s;
    QTest::newRow("pulóver, person 1") << u"pulóver"_s << 1 << u"pulóverünk"_s;
    QTest::newRow("pulóver, person 2") << u"pulóver"_s << 2 << u"pulóveretek"_s;
    QTest::newRow("pulóver, person 3") << u"pulóver"_s << 3 << u"pulóverük"_s;
    QTest::newRow("narancslé, person 1") << u"narancslé"_s << 1 << u"narancslénk"_s;
    QTest::newRow("narancslé, person 3") << u"narancslé"_s << 3 << u"narancsléjük"_s;
}

void TestPossessiveGenerator::edgeCases()
{
    QFETCH(QString, noun);
    QFETCH(int, person);
    QFETCH(QString, expected);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    QCOMPARE(generateAnswer(row, person), expected);
}

// Only a final a or e changes, to á or é. A noun that ends in another vowel, in an é that is
// already long or in a consonant must come back as it was.
void TestPossessiveGenerator::finalVowelLengthening_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("stem");
    QTest::newRow("munka, class 13") << u"munka"_s << u"munká"_s;
    QTest::newRow("iskola") << u"iskola"_s << u"iskolá"_s;
    QTest::newRow("lecke") << u"lecke"_s << u"lecké"_s;
    QTest::newRow("anya") << u"anya"_s << u"anyá"_s;
    QTest::newRow("kávé") << u"kávé"_s << u"kávé"_s;
    QTest::newRow("taxi") << u"taxi"_s << u"taxi"_s;
    QTest::newRow("idő") << u"idő"_s << u"idő"_s;
    QTest::newRow("ház") << u"ház"_s << u"ház"_s;
}

void TestPossessiveGenerator::finalVowelLengthening()
{
    QFETCH(QString, noun);
    QFETCH(QString, stem);
    QCOMPARE(lengthenFinalVowel(noun).toString(), stem);
}

void TestPossessiveGenerator::stemChangeIsByWholeNoun()
{
    // Takes the steps in the order the stem change expects: the lengthened stem goes in as the
    // fallback and comes back when no entry fits the noun and person. The noun itself is passed
    // too, because the lookup goes by the whole noun and not by the stem.
    const auto changed = [](const QString &noun, Person person) {
        return applyStemChange(noun, person, lengthenFinalVowel(noun)).toString();
    };
    // Both nouns need entries of their own: the entry for terem does not reach étterem through its
    // ending.
    QCOMPARE(changed(u"terem"_s, 1), u"term"_s);
    QCOMPARE(changed(u"étterem"_s, 1), u"étterm"_s);
    // A person not in the entry keeps the lengthened stem.
    QCOMPARE(changed(u"anya"_s, 1), u"anyá"_s);
    // The entry replaces the lengthened stem and does not build on it: anyá goes in and any comes
    // out, without the á.
    QCOMPARE(changed(u"anya"_s, 3), u"any"_s);
    QCOMPARE(changed(u"út"_s, 3), u"út"_s);
    // Not in the table at all, even when a table noun ends the same way.
    QCOMPARE(changed(u"vörösbor"_s, 1), u"vörösbor"_s);
    QCOMPARE(changed(u"tanárnő"_s, 3), u"tanárnő"_s);
}

void TestPossessiveGenerator::stemChangeTableNamesLexiconNouns()
{
    QSet<QString> nouns;
    // Each entry must name a noun of the lexicon, and no noun may come twice. The set alone would
    // hide a second entry, so the duplicate is looked for before the insert.
    for (const StemChange &change : StemChangeTable) {
        const QString noun = change.noun.toString();
        QVERIFY2(lexiconRowOf(noun) >= 0, qPrintable(noun));
        QVERIFY2(!nouns.contains(noun), qPrintable(noun));
        nouns.insert(noun);
    }
    // The codes say the same from another side: the fourth digit marks a stem that drops or
    // shortens a vowel (5, 2, 3) or changes in the third person (4), and the second digit 7
    // marks "anya" and "apa", whose third person is shortened.
    QSet<QString> coded;
    for (const NounEntry &entry : nounTableRows()) {
        const int lastDigit = entry.morphCode % 10;
        // Dividing by 100 drops the last two digits, and the remainder by 10 then keeps the second
        // digit of a four-digit code: 1219 gives 12, then 2. Its last digit is 9, so barát is not
        // counted as a noun with a changing stem.
        const int endingDigit = entry.morphCode / 100 % 10;
        // Code 5555 ends in 5 and would pass the range test, so it is excluded by its whole value.
        // Its second digit is 5, so the other condition does not bring it back in.
        if ((lastDigit >= 2 && lastDigit <= 5 && entry.morphCode != 5555) || endingDigit == 7)
            coded.insert(entry.nounView().toString());
    }
    // Comparing whole sets checks both directions: a table entry whose code does not mark a change
    // fails, and so does a marked noun that has no entry.
    QCOMPARE(nouns, coded);
}

// Right and wrong answers stand side by side, so that a check that is too generous fails as surely
// as one that is too strict. Several wrong rows are real forms of the same noun for another
// person.
void TestPossessiveGenerator::acceptance_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fotel 2, back vowel") << u"fotel"_s << 2 << u"fotelotok"_s << true;
    QTest::newRow("fotel 2, front vowel") << u"fotel"_s << 2 << u"foteletek"_s << true;
    QTest::newRow("fotel 2, wrong vowel") << u"fotel"_s << 2 << u"fotelatok"_s << false;
    QTest::newRow("fotel 1, front vowel") << u"fotel"_s << 1 << u"fotelünk"_s << true;
    // The same word is right for person 3, in the next row. Alternatives belong to one person and
    // must not be pooled for the noun.
    QTest::newRow("fotel 1, other person's form") << u"fotel"_s << 1 << u"foteljük"_s << false;
    QTest::newRow("fotel 3, front vowel") << u"fotel"_s << 3 << u"foteljük"_s << true;
    QTest::newRow("virág 1") << u"virág"_s << 1 << u"virágunk"_s << true;
    // A second form is allowed noun by noun and person by person: virág has one with j in person
    // 3, but none with a front vowel in person 1.
    QTest::newRow("virág 1, no alternative") << u"virág"_s << 1 << u"virágünk"_s << false;
    QTest::newRow("virág 3, without j") << u"virág"_s << 3 << u"viráguk"_s << true;
    QTest::newRow("virág 3, with j") << u"virág"_s << 3 << u"virágjuk"_s << true;
    QTest::newRow("virág 2, third-person form") << u"virág"_s << 2 << u"viráguk"_s << false;
    QTest::newRow("kar 3, without j") << u"kar"_s << 3 << u"karuk"_s << true;
    QTest::newRow("kar 3, with j") << u"kar"_s << 3 << u"karjuk"_s << true;
    QTest::newRow("kar 3, no suffix") << u"kar"_s << 3 << u"kar"_s << false;
    QTest::newRow("kar 1") << u"kar"_s << 1 << u"karunk"_s << true;
    QTest::newRow("pulóver 3, without j") << u"pulóver"_s << 3 << u"pulóverük"_s << true;
    QTest::newRow("pulóver 3, with j") << u"pulóver"_s << 3 << u"pulóverjük"_s << true;
    QTest::newRow("pulóver 1, front vowel") << u"pulóver"_s << 1 << u"pulóverünk"_s << true;
    QTest::newRow("pulóver 1, back vowel") << u"pulóver"_s << 1 << u"pulóverunk"_s << false;
    QTest::newRow("pulóver 2, back vowel") << u"pulóver"_s << 2 << u"pulóverotok"_s << false;
    QTest::newRow("narancslé 1, rule form") << u"narancslé"_s << 1 << u"narancslénk"_s << true;
    // The alternative changes the stem as well as the ending, narancslev + ünk, so it cannot be
    // reached by swapping the suffix on narancslé.
    QTest::newRow("narancslé 1, standard") << u"narancslé"_s << 1 << u"narancslevünk"_s << true;
    QTest::newRow("narancslé 2, standard") << u"narancslé"_s << 2 << u"narancslevetek"_s << true;
    QTest::newRow("narancslé 3, standard") << u"narancslé"_s << 3 << u"narancslevük"_s << true;
    QTest::newRow("narancslé 3, other person")
        << u"narancslé"_s << 3 << u"narancslevünk"_s << false;
    QTest::newRow("outer spaces") << u"ház"_s << 1 << u"  házunk "_s << true;
    QTest::newRow("the noun's leading space") << u"ház"_s << 1 << u" házunk"_s << true;
    // Only spaces at the ends are forgiven. One inside the word splits stem from ending and makes
    // the answer wrong.
    QTest::newRow("inner space") << u"ház"_s << 1 << u"ház unk"_s << false;
    QTest::newRow("capital") << u"ház"_s << 1 << u"Házunk"_s << false;
    QTest::newRow("accent missing") << u"ház"_s << 1 << u"hazunk"_s << false;
    QTest::newRow("o for ö") << u"tükör"_s << 2 << u"tükrotök"_s << false;
    // The letter is typed as o followed by the combining double acute, two code units where the
    // stored form has the single ő. It can match only after the two are composed.
    QTest::newRow("ő composed of o and accent") << u"idő"_s << 1 << u"ido\u030Bnk"_s << true;
    // The same with u and a combining diaeresis, this time against the second form, fotelünk, so
    // the composed text has to reach the alternatives too.
    QTest::newRow("ü composed, alternative") << u"fotel"_s << 1 << u"fotelu\u0308nk"_s << true;
    // QString() is a null string, not just an empty one; it must be judged wrong like any other
    // answer without letters.
    QTest::newRow("empty") << u"ház"_s << 1 << QString() << false;
    QTest::newRow("only spaces") << u"ház"_s << 1 << u"   "_s << false;
    QTest::newRow("the noun alone") << u"ház"_s << 1 << u"ház"_s << false;
}

void TestPossessiveGenerator::acceptance()
{
    QFETCH(QString, noun);
    QFETCH(int, person);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    // As the answer box holds it: the drill's judge tidies it before the check.
    QCOMPARE(judgeDrillAnswer(row, person, answer).accepted, accepted);
}

// Forms are joined by a slash, with the generator's own form first. A noun with a single form for
// that person shows it alone, without a slash.
void TestPossessiveGenerator::solutionTexts_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("solution");
    QTest::newRow("ház") << u"ház"_s << 1 << u"házunk"_s;
    QTest::newRow("öcs") << u"öcs"_s << 3 << u"öccsük"_s;
    QTest::newRow("fotel 1") << u"fotel"_s << 1 << u"fotelunk/fotelünk"_s;
    QTest::newRow("fotel 2") << u"fotel"_s << 2 << u"fotelotok/foteletek"_s;
    QTest::newRow("fotel 3") << u"fotel"_s << 3 << u"foteljuk/foteljük"_s;
    QTest::newRow("virág 1") << u"virág"_s << 1 << u"virágunk"_s;
    QTest::newRow("virág 3") << u"virág"_s << 3 << u"viráguk/virágjuk"_s;
    QTest::newRow("kar 3") << u"kar"_s << 3 << u"karuk/karjuk"_s;
    QTest::newRow("pulóver 1") << u"pulóver"_s << 1 << u"pulóverünk"_s;
    QTest::newRow("pulóver 2") << u"pulóver"_s << 2 << u"pulóveretek"_s;
    QTest::newRow("pulóver 3") << u"pulóver"_s << 3 << u"pulóverük/pulóverjük"_s;
    QTest::newRow("narancslé 1") << u"narancslé"_s << 1 << u"narancslénk/narancslevünk"_s;
    QTest::newRow("narancslé 2") << u"narancslé"_s << 2 << u"narancslétek/narancslevetek"_s;
    QTest::newRow("narancslé 3") << u"narancslé"_s << 3 << u"narancsléjük/narancslevük"_s;
}

void TestPossessiveGenerator::solutionTexts()
{
    QFETCH(QString, noun);
    QFETCH(int, person);
    QFETCH(QString, solution);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    QCOMPARE(solutionText(row, person), solution);
    // Every form the solution shows is accepted, and the expected answer comes first.
    const QStringList forms = solution.split(u'/');
    // Splitting a text that has no slash gives a list of one, so first() has an element here and
    // nouns with a single form go through the same checks.
    QCOMPARE(forms.first(), generateAnswer(row, person));
    for (const QString &form : forms)
        QVERIFY2(isAnswerAccepted(row, person, form), qPrintable(form));
}

void TestPossessiveGenerator::everyItemHasItsOwnAnswer()
{
    // Over the whole lexicon: the answer carries a suffix, is accepted, and the solution
    // starts with it.
    for (int row = 0; row < NounRowCount; ++row) {
        // NounRowCount sets the range of the loop and at() checks each index against the table
        // itself, so a count larger than the table does not read past its end.
        const QString noun = nounTableRows().at(std::size_t(row)).nounView().toString();
        for (int person = 1; person <= 3; ++person) {
            const QString answer = generateAnswer(row, person);
            // Built before the checks so that a failure names the noun, the person and the answer;
            // in a sweep without data rows nothing else would tell which item failed.
            const QString where = u"%1, person %2: %3"_s.arg(noun).arg(person).arg(answer);
            // Holds even where the stem loses a letter: dolog has five letters, its stem dolg
            // four, and dolguk six. An answer no longer than the noun has therefore lost its
            // ending.
            QVERIFY2(answer.size() > noun.size(), qPrintable(where));
            // The endings of all three persons close with k, as in házunk, házatok and házuk, so
            // one test serves them all.
            QVERIFY2(answer.endsWith(u'k'), qPrintable(where));
            QVERIFY2(isAnswerAccepted(row, person, answer), qPrintable(where));
            QVERIFY2(solutionText(row, person).split(u'/').first() == answer, qPrintable(where));
        }
    }
}

void TestPossessiveGenerator::noSuffixLeaksFromAnEarlierItem()
{
    // The items whose class selects no suffix give the same answer whatever came before.
    const int fotel = lexiconRowOf(u"fotel"_s);
    const int virag = lexiconRowOf(u"virág"_s);
    const int pulover = lexiconRowOf(u"pulóver"_s);
    // The four nouns take different endings, for person 1 -unk, -nk after i, -nk after ő and -ünk,
    // so a leftover from any of them could show up in the answer that follows.
    for (const QString &before : {u"ház"_s, u"bicikli"_s, u"rendelő"_s, u"kert"_s}) {
        for (int person = 1; person <= 3; ++person) {
            (void)generateAnswer(lexiconRowOf(before), person);
            // The extra parentheses around the expected value are needed: the preprocessor would
            // otherwise split the macro's arguments at the commas inside the braces.
            QCOMPARE(generateAnswer(fotel, person),
                (QStringList{u"fotelunk"_s, u"fotelotok"_s, u"foteljuk"_s}.at(person - 1)));
        }
        (void)generateAnswer(lexiconRowOf(before), 3);
        // The call just before asks for the same person, so a leftover would be a plausible
        // ending: after kert it would be jük, and virág would no longer give viráguk.
        QCOMPARE(generateAnswer(virag, 3), u"viráguk"_s);
        (void)generateAnswer(lexiconRowOf(before), 1);
        QCOMPARE(generateAnswer(pulover, 1), u"pulóverünk"_s);
    }
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPossessiveGenerator)
#include "tst_possessive_generator.moc"
