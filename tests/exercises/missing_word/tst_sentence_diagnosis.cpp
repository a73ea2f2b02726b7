/*
 * Checks the feedback on wrong answers in a missing-word exercise from two sides: the item tables
 * are compared with the possessive generator, and typed answers are sent through the judge to see
 * which findings come back. The slots that judge answers read the diagnosis: its kinds, its
 * wording, and whether a text gives the solution away. Two slots take their cases from data
 * tables, while the others loop over the items themselves, so a new item is covered there without
 * a new row. The table checks matter to the rest, because the expected texts quote nouns, endings
 * and persons that the tables supply.
 */
#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/sentence_diagnosis.h"
#include "exercises/missing_word/sentence_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// Kinds are compared as key strings so that a list of them fits in a QStringList, which Qt Test
// can store in a data column and print on a mismatch.
QString key(FindingKind kind)
{
    return kind.key.toString();
}

// The answer as the window hands it to the judge: a pronoun item's opening box is empty.
Diagnosis diagnosisOf(int item, const QString &typed)
{
    // The lists are built anew for each call, so no row can depend on what an earlier one left
    // behind. The last argument is true for a pronoun item and false for a suffix item.
    MissingWordLists lists;
    fillLists(lists);
    return judgeSentenceAnswer(lists, item, typed, !isHintItem(item)).diagnosis;
}

// Splits a sentence into bare words so that a cue can be matched as a whole word and not as part
// of a longer one. Full stops and question marks are stripped from the end of a word; other
// punctuation, such as a comma, stays attached and would make a match fail.
QStringList wordsOf(QStringView sentence)
{
    QStringList words;
    for (const QStringView word : sentence.split(u' ', Qt::SkipEmptyParts)) {
        QStringView bare = word;
        // The emptiness test has to come first: a word made of nothing but dots is chopped down to
        // nothing, and back() may not be called on an empty view.
        while (!bare.isEmpty() && (bare.back() == u'.' || bare.back() == u'?'))
            bare.chop(1);
        words.append(bare.toString());
    }
    return words;
}

} // namespace

class TestSentenceDiagnosis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void suffixItemsAgreeWithTheGenerator();
    void pronounCuesAgreeWithEachAnswer();
    void everyWrongPronounIsNamed();
    void onoknekIsTheFormalYou();
    // Qt Test pairs a slot with its table by name, so the _data suffix must follow the name of the
    // slot it feeds.
    void diagnosisTexts_data();
    void diagnosisTexts();
    void noDiagnosis_data();
    void noDiagnosis();
};

// Ties the stored answer of each suffix item to the form built from its noun and person, so that
// the answer key and the rules behind the diagnosis cannot drift apart.
void TestSentenceDiagnosis::suffixItemsAgreeWithTheGenerator()
{
    for (const int index : HintItems) {
        const MissingWordItem &item = MissingWordItems[std::size_t(index)];
        // Zero means that no person was found for the item, and the generator must not be called
        // with it.
        const int person = personOfSuffixItem(index);
        QVERIFY2(person != 0, qPrintable(item.sentenceStart.toString()));
        const int row = lexiconRowOf(item.word);
        QString generated;
        if (row >= 0) {
            generated = generateAnswer(row, person);
        } else {
            // A negative row means the noun is not in the lexicon. It then needs an entry here
            // that supplies the suffix class, which possessiveForm() takes in place of a row.
            const auto outside
                = std::find_if(NounsOutsideLexicon.begin(), NounsOutsideLexicon.end(),
                    [&](const SentenceNoun &n) { return n.noun == item.word; });
            QVERIFY2(outside != NounsOutsideLexicon.end(), qPrintable(item.word.toString()));
            generated = possessiveForm(outside->noun, outside->suffixClass, person);
        }
        QCOMPARE(generated, item.answer.toString());
    }
    // The two noun sources must not overlap. The loop above looks in the lexicon first, so an
    // entry present in both would never be used from this table.
    for (const SentenceNoun &outside : NounsOutsideLexicon)
        QCOMPARE(lexiconRowOf(outside.noun), -1);
}

void TestSentenceDiagnosis::pronounCuesAgreeWithEachAnswer()
{
    for (int index = 0; index < ItemCount; ++index) {
        const PronounCue *cue = pronounCueOf(index);
        // An item has a cue exactly when it is not a suffix item; a missing cue and a superfluous
        // one both fail here.
        QCOMPARE(cue == nullptr, isHintItem(index));
        if (!cue)
            continue;
        const MissingWordItem &item = MissingWordItems[std::size_t(index)];
        // The cue is the possessed noun the learner reads after the gap, so it must stand in the
        // sentence in just this form. A cue left behind after a rewording of the sentence fails
        // here.
        QVERIFY2(wordsOf(item.sentenceEnd).contains(cue->word.toString()),
            qPrintable(cue->word.toString()));
        QCOMPARE(personOfPronoun(item.answer), cue->person);
        // Both third-person pronouns fit exactly the items with a third-person suffix.
        QCOMPARE(isPronounChoiceItem(index), cue->person == 3);
        // Unlike the suffix items, a cue noun has no fallback table, so it must be in the lexicon.
        // Generating its form then proves that noun, person and cue word belong together.
        const int row = lexiconRowOf(cue->noun);
        QVERIFY2(row >= 0, qPrintable(cue->noun.toString()));
        QCOMPARE(generateAnswer(row, cue->person), cue->word.toString());
    }
}

// Every pronoun item answered with every other pronoun a learner reaches for, written out
// here: each wrong one is named by the kind that fits it.
void TestSentenceDiagnosis::everyWrongPronounIsNamed()
{
    // Each pronoun is paired with the one kind that must be among its findings, whichever item it
    // is typed for. The two misspellings count as a letter mistake even where the item wants a
    // different pronoun.
    const QList<std::pair<QString, FindingKind>> pronouns{
        {u"Nekünk"_s, SentenceKind::PronounAgreement},
        {u"Nektek"_s, SentenceKind::PronounAgreement},
        {u"Nekik"_s, SentenceKind::PronounAgreement},
        {u"Önöknek"_s, SentenceKind::PronounAgreement},
        {u"Neketek"_s, SpellingKind::Letter},
        {u"Nekiek"_s, SpellingKind::Letter},
        {u"Nekem"_s, SentenceKind::PronounNumber},
        {u"Neked"_s, SentenceKind::PronounNumber},
        {u"Neki"_s, SentenceKind::PronounNumber},
        {u"Önnek"_s, SentenceKind::PronounNumber},
        {u"Mi"_s, SentenceKind::PronounCase},
        {u"Ti"_s, SentenceKind::PronounCase},
        {u"Ők"_s, SentenceKind::PronounCase},
        {u"Önök"_s, SentenceKind::PronounCase},
    };
    MissingWordLists lists;
    fillLists(lists);
    bool checked = false;
    for (int index = 0; index < ItemCount; ++index) {
        if (isHintItem(index))
            continue;
        const QString answer = MissingWordItems[std::size_t(index)].answer.toString();
        for (const auto &[typed, kind] : pronouns) {
            const SentenceJudgement judgement = judgeSentenceAnswer(lists, index, typed, true);
            // Skips the right answer, and also the second pronoun where an item takes two, so the
            // table needs no exceptions per item.
            if (judgement.accepted)
                continue;
            const QString where = u"%1 %2"_s.arg(index).arg(typed);
            QStringList keys;
            for (const Finding &finding : judgement.diagnosis) {
                keys << key(finding.kind);
                // A hint that quoted the stored answer would solve the item for the learner.
                QVERIFY2(
                    !finding.text.contains(answer), qPrintable(where + u": "_s + finding.text));
            }
            // Looks for the expected kind among the findings and does not ask for it alone,
            // because one answer can be wrong in several ways: Nekem for item 8 has both the wrong
            // number and the wrong person.
            QVERIFY2(keys.contains(key(kind)), qPrintable(where + u": "_s + keys.join(u' ')));
            checked = true;
        }
    }
    // Fails if the loops skipped everything, which would otherwise pass without having tested
    // anything.
    QVERIFY(checked);
}

// An Önöknek item answered with another person's form, one owner's or the bare word: where a
// text speaks of "their", it says that Önök, the formal "you", takes it.
void TestSentenceDiagnosis::onoknekIsTheFormalYou()
{
    bool checked = false;
    for (const int index : HintItems) {
        const MissingWordItem &item = MissingWordItems[std::size_t(index)];
        // Picks the items by their opening pronoun, since the person number alone does not tell
        // Önöknek from Nekik: both are 3.
        if (!item.sentenceStart.startsWith(u"Önöknek"))
            continue;
        const int row = lexiconRowOf(item.word);
        QVERIFY(row >= 0);
        // Person 3 is the right answer here, so the wrong ones are persons 1 and 2, the bare noun,
        // and the one-owner forms of person 3 added below.
        QStringList wrong{generateAnswer(row, 1), generateAnswer(row, 2), item.word.toString()};
        wrong << singularPossessorForms(row, 3);
        for (const QString &typed : std::as_const(wrong)) {
            const Diagnosis diagnosis = diagnosisOf(index, typed);
            QVERIFY2(!diagnosis.isEmpty(), qPrintable(typed));
            for (const Finding &finding : diagnosis) {
                // A text that does not quote "their" is free of the condition, but each answer
                // must still produce at least one finding.
                if (finding.text.contains(u"\"their\""_s))
                    QVERIFY2(finding.text.contains(u"Önök, the formal \"you\""_s),
                        qPrintable(finding.text));
            }
            checked = true;
        }
    }
    QVERIFY(checked);
}

void TestSentenceDiagnosis::diagnosisTexts_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("texts");
    // Takes the kinds as FindingKind values and stores their keys, so a mistyped kind fails to
    // compile instead of becoming a wrong string. The number that opens a row name repeats the
    // item index.
    const auto row = [](const char *name, int item, const QString &typed,
                         std::initializer_list<FindingKind> kinds, const QStringList &texts) {
        QStringList keys;
        for (const FindingKind kind : kinds)
            keys << key(kind);
        QTest::newRow(name) << item << typed << keys << texts;
    };
    namespace K = PossessiveKind;
    namespace S = SpellingKind;
    namespace P = SentenceKind;
    // The noun goes in at %1, and each row appends its own vowel pair, such as "ü", not "u".
    const QString front = u"Vowel harmony: \"%1\" takes endings with front vowels (e, ö, ü): "_s;
    const QString back = u"Vowel harmony: \"%1\" takes endings with back vowels (a, o, u): "_s;
    const QString formal = u"\"their\" (Önök, the formal \"you\", takes it)"_s;
    // The suffix items: every possessive kind, the opening pronoun giving the person.
    row("29 Nektek: stem change", 29, u"dologotok"_s, {K::StemChange},
        {u"The noun changes before this ending: \"dolg-\", not \"dolog-\"."_s});
    row("28 Nekik: lengthening", 28, u"munkajuk"_s, {K::Lengthening},
        {u"The final \"a\" of \"munka\" becomes \"á\" before an ending."_s});
    // Shows that a noun without a lexicon row gets the same explanation as munka in the row
    // before.
    row("30 vizsga, outside the lexicon: lengthening", 30, u"vizsgank"_s, {K::Lengthening},
        {u"The final \"a\" of \"vizsga\" becomes \"á\" before an ending."_s});
    row("3 Nekik: j", 3, u"telefonuk"_s, {K::ThirdPersonJ},
        {u"\"telefon\" takes the \"their\" ending with j."_s});
    row("1 Önöknek: j", 1, u"programuk"_s, {K::ThirdPersonJ},
        {u"\"program\" takes the "_s + formal + u" ending with j."_s});
    row("0 Nekünk: harmony", 0, u"kertunk"_s, {K::VowelHarmony},
        {front.arg(u"kert") + u"\"ü\", not \"u\"."_s});
    row("31 Nekik: harmony", 31, u"titkárnőjuk"_s, {K::VowelHarmony},
        {front.arg(u"titkárnő") + u"\"ü\", not \"u\"."_s});
    row("32 Nektek: rounding", 32, u"vendégötök"_s, {K::Rounding},
        {u"The last vowel of \"vendég\" is \"é\", not said with rounded lips, so the ending has \"e\" before and after the t, not \"ö\"."_s});
    row("2 Nektek: linking vowel", 2, u"könyvtárotok"_s, {K::LinkingVowel},
        {u"The linking vowel (the vowel that joins \"könyvtár\" to -tok) is \"a\", not \"o\"."_s});
    row("7 Nektek: linking vowel left out", 7, u"lakástok"_s, {K::LinkingVowelMissing},
        {u"\"lakás\" ends in a consonant, so a linking vowel (a vowel that joins it to the ending) comes before -tok."_s});
    row("30 Nekünk: linking vowel after a final vowel", 30, u"vizsgáunk"_s, {K::LinkingVowelExtra},
        {u"\"vizsga\" ends in a vowel, so no linking vowel (no extra vowel) comes before the ending."_s});
    row("0 Nekünk: person of Nekik", 0, u"kertjük"_s, {K::OtherPerson},
        {u"That ending means \"their\"; \"our\" is asked for here."_s});
    row("30 vizsga: person", 30, u"vizsgájuk"_s, {K::OtherPerson},
        {u"That ending means \"their\"; \"our\" is asked for here."_s});
    row("1 Önöknek: the you of Nektek", 1, u"programotok"_s, {K::OtherPerson},
        {u"That ending means \"your (plural)\"; "_s + formal + u" is asked for here."_s});
    row("27 Önöknek: the you of Nektek, front", 27, u"kertetek"_s, {K::OtherPerson},
        {u"That ending means \"your (plural)\"; "_s + formal + u" is asked for here."_s});
    row("6 Nekünk: one owner", 6, u"vendégem"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"my\"; several owners, \"our\", are asked for here."_s});
    row("6 Nekünk: several things", 6, u"vendégeink"_s, {K::SeveralThings},
        {u"The \"i\" in that ending means several things owned; one thing is asked for here."_s});
    row("6 Nekünk: the noun's plural", 6, u"vendégek"_s, {K::NounPlural},
        {u"That is the plural of \"vendég\", with no owner; the ending for \"our\" is asked for here."_s});
    row("0 Nekünk: the word as it stands", 0, u"kert"_s, {K::BareNoun},
        {u"The ending for \"our\" is missing after \"kert\"."_s});
    row("1 Önöknek: the word as it stands", 1, u"program"_s, {K::BareNoun},
        {u"The ending for "_s + formal + u" is missing after \"program\"."_s});
    row("7 Nektek: a letter of the noun", 7, u"lekásotok"_s, {S::Letter},
        {u"Check the spelling of \"lakás\": a letter is wrong."_s});
    // A space within the word is a mistake of its own, while the rest of the answer is right.
    row("0 Nekünk: a space inside", 0, u"kert ünk"_s, {S::Space},
        {u"Write the word without the space inside it."_s});
    // Two accents are missing from vendégetek's first two syllables at most in appearance, but one
    // letter pair is what the text names.
    row("32 Nektek: accents", 32, u"vendegetek"_s, {S::Accents},
        {u"Check the accents: \"é\", not \"e\"."_s});
    row("3 Nekik: capital letters", 3, u"Telefonjuk"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"t\", not \"T\"."_s});
    // Both findings are expected because u differs from ü in two ways here: it breaks vowel
    // harmony, and the missing accent on the noun's é remains after that is explained.
    row("6 vendegunk: harmony and accents, not accents alone", 6, u"vendegunk"_s,
        {K::VowelHarmony, S::Accents},
        {front.arg(u"vendég") + u"\"ü\", not \"u\"."_s, u"Check the accents: \"é\", not \"e\"."_s});
    row("25 szukségunk: harmony and accents", 25, u"szukségunk"_s, {K::VowelHarmony, S::Accents},
        {front.arg(u"szükség") + u"\"ü\", not \"u\"."_s,
            u"Check the accents: \"ü\", not \"u\"."_s});
    row("28 munkajük: lengthening and harmony", 28, u"munkajük"_s,
        {K::Lengthening, K::VowelHarmony},
        {u"The final \"a\" of \"munka\" becomes \"á\" before an ending."_s,
            back.arg(u"munka") + u"\"u\", not \"ü\"."_s});
    // Traced step by step: kertuk lacks the j of the "their" ending, its u should be ü, and the
    // resulting kertjük still means "their" where kertünk, "our", is wanted.
    row("0 kertuk: three mistakes", 0, u"kertuk"_s,
        {K::ThirdPersonJ, K::VowelHarmony, K::OtherPerson},
        {u"\"kert\" takes the \"their\" ending with j."_s,
            front.arg(u"kert") + u"\"ü\", not \"u\"."_s,
            u"That ending means \"their\"; \"our\" is asked for here."_s});
    // The pronoun items.
    row("9 Nekünk answered Mi", 9, u"Mi"_s, {P::PronounCase},
        {u"The sentence needs the \"to whom\" form of the pronoun (with \"nek\"), not \"Mi\"."_s});
    // The first letter is raised before the text is built, so the message quotes Ők although ők
    // was typed.
    row("10 Nekik answered ők, its capital made", 10, u"ők"_s, {P::PronounCase},
        {u"The sentence needs the \"to whom\" form of the pronoun (with \"nek\"), not \"Ők\"."_s});
    // Number is the sole finding because Nekem and kedvünk are both first person. The same pronoun
    // for item 8, whose cue is second person, gets an agreement finding as well.
    row("9 Nekünk answered Nekem", 9, u"Nekem"_s, {P::PronounNumber},
        {u"\"Nekem\" is for one person; \"kedvünk\" has the ending for several, \"our\"."_s});
    row("15 Önöknek answered Önnek", 15, u"Önnek"_s, {P::PronounNumber},
        {u"\"Önnek\" is for one person; \"bélyegük\" has the ending for several, \"their\"."_s});
    row("9 Nekünk answered Nektek", 9, u"Nektek"_s, {P::PronounAgreement},
        {u"The pronoun must match the owner in \"kedvünk\": look at its ending."_s});
    // Neither the leading space nor the small first letter is reported; the wrong person is what
    // remains.
    row("9 small first letter, another person", 9, u" nektek"_s, {P::PronounAgreement},
        {u"The pronoun must match the owner in \"kedvünk\": look at its ending."_s});
    row("10 Nekik or Önöknek answered Nekünk", 10, u"Nekünk"_s, {P::PronounAgreement},
        {u"The pronoun must match the owner in \"evőeszközük\": look at its ending."_s});
    row("16 answered Nektek: the formal you", 16, u"Nektek"_s, {P::PronounAgreement},
        {u"The pronoun must match the owner in \"idejük\": look at its ending, the \"their\" one, which Önök, the formal \"you\", takes too."_s});
    // Taking the e out of Nekiek gives Nekik, one of the accepted pronouns. The text points at the
    // letter by what precedes it and so avoids spelling out the answer.
    row("10 Nekiek: the extra letter", 10, u"Nekiek"_s, {S::Letter},
        {u"One letter is too many: the \"e\" after \"Neki\"."_s});
    row("8 Neketek: the extra letter", 8, u"Neketek"_s, {S::Letter},
        {u"One letter is too many: the \"e\" after \"Nek\"."_s});
    row("18 Nekünk: accents", 18, u"Nekunk"_s, {S::Accents},
        {u"Check the accents: \"ü\", not \"u\"."_s});
    row("11 Önöknek: accents of a capital", 11, u"Onoknek"_s, {S::Accents},
        {u"Check the accents: \"Ö\", not \"O\"."_s});
    // Several letters have the wrong case, but the text names the first that differs: N is right
    // as a capital, so it is the E after it.
    row("12 Nektek: capital letters", 12, u"NEKTEK"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"e\", not \"E\"."_s});
    row("8 Nektek answered Nekem: one person, another person", 8, u"Nekem"_s,
        {P::PronounNumber, P::PronounAgreement},
        {u"\"Nekem\" is for one person; \"kutyátok\" has the ending for several, \"your (plural)\"."_s,
            u"The pronoun must match the owner in \"kutyátok\": look at its ending."_s});
    // Nekunk is recognised as Nekünk without its accent, which makes it first person against a
    // second-person cue. The accent is reported after that.
    row("12 Nektek answered Nekunk: another person and accents", 12, u"Nekunk"_s,
        {P::PronounAgreement, S::Accents},
        {u"The pronoun must match the owner in \"igazgatótok\": look at its ending."_s,
            u"Check the accents: \"ü\", not \"u\"."_s});
    // Te differs from Nekünk in all three respects: it is not the "to whom" form, it is singular,
    // and it is second person. The findings are expected in that order.
    row("9 Nekünk answered Te: three mistakes", 9, u"Te"_s,
        {P::PronounCase, P::PronounNumber, P::PronounAgreement},
        {u"The sentence needs the \"to whom\" form of the pronoun (with \"nek\"), not \"Te\"."_s,
            u"\"Te\" is for one person; \"kedvünk\" has the ending for several, \"our\"."_s,
            u"The pronoun must match the owner in \"kedvünk\": look at its ending."_s});
}

void TestSentenceDiagnosis::diagnosisTexts()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, texts);
    const Diagnosis diagnosis = diagnosisOf(item, typed);
    QStringList namedKinds;
    QStringList namedTexts;
    for (const Finding &finding : diagnosis) {
        namedKinds << key(finding.kind);
        namedTexts << finding.text;
        // Never the whole answer, nor either pronoun of a choice item.
        QVERIFY2(!finding.text.contains(MissingWordItems[std::size_t(item)].answer),
            qPrintable(finding.text));
        if (isPronounChoiceItem(item)) {
            // The match is on the whole pronoun, so a text may still mention Önök when it explains
            // the formal "you".
            for (const QStringView pronoun : AcceptedChoicePronouns)
                QVERIFY2(!finding.text.contains(pronoun), qPrintable(finding.text));
        }
    }
    // Comparing whole lists makes order and number of findings part of the contract. The kinds
    // come first, so a wrong classification shows up before a difference in wording.
    QCOMPARE(namedKinds, kinds);
    QCOMPARE(namedTexts, texts);
}

// Answers that must stay without a finding: accepted ones, blank ones, and ones too far from the
// answer for an explanation to fit.
void TestSentenceDiagnosis::noDiagnosis_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::newRow("suffix item, accepted") << 0 << u"kertünk"_s;
    QTest::newRow("suffix item, empty") << 0 << u" "_s;
    // The u alone would be a harmony mistake, as in kertunk, but with the extra k no explanation
    // is given.
    QTest::newRow("suffix item, not explained") << 0 << u"kertunkk"_s;
    QTest::newRow("suffix item, another noun") << 0 << u"házunk"_s;
    QTest::newRow("pronoun, small first letter only") << 9 << u"nekünk"_s;
    QTest::newRow("pronoun, either of two") << 10 << u"Önöknek"_s;
    QTest::newRow("pronoun, not a pronoun") << 9 << u"Kedvünk"_s;
    QTest::newRow("pronoun, two words") << 9 << u"Nekünk van"_s;
    // One surplus letter is explained, as with Nekiek; two are not.
    QTest::newRow("pronoun, two letters too many") << 9 << u"Nekünkkk"_s;
    QTest::newRow("pronoun, empty") << 9 << QString();
    // An index with no item behind it must come back with an empty diagnosis. It reaches both
    // isHintItem() and the judge, so both have to cope with it.
    QTest::newRow("no such item") << 33 << u"kertünk"_s;
}

void TestSentenceDiagnosis::noDiagnosis()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    const Diagnosis diagnosis = diagnosisOf(item, typed);
    // value(0) yields a default finding when the list is empty, so building the message does not
    // depend on there being an entry; at(0) would.
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

// The tests need no window, so this main sets up a core application without the GUI part.
QTEST_GUILESS_MAIN(TestSentenceDiagnosis)
#include "tst_sentence_diagnosis.moc"
