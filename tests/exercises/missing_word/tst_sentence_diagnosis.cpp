#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/sentence_diagnosis.h"
#include "exercises/missing_word/sentence_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

QString key(FindingKind kind)
{
    return kind.key.toString();
}

// The answer as the window hands it to the judge: a pronoun item's opening box is empty.
Diagnosis diagnosisOf(int item, const QString &typed)
{
    MissingWordLists lists;
    fillLists(lists);
    return judgeSentenceAnswer(lists, item, typed, !isHintItem(item)).diagnosis;
}

QStringList wordsOf(QStringView sentence)
{
    QStringList words;
    for (const QStringView word : sentence.split(u' ', Qt::SkipEmptyParts)) {
        QStringView bare = word;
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
    void diagnosisTexts_data();
    void diagnosisTexts();
    void noDiagnosis_data();
    void noDiagnosis();
};

void TestSentenceDiagnosis::suffixItemsAgreeWithTheGenerator()
{
    for (const int index : HintItems) {
        const MissingWordItem &item = MissingWordItems[std::size_t(index)];
        const int person = personOfSuffixItem(index);
        QVERIFY2(person != 0, qPrintable(item.sentenceStart.toString()));
        const int row = lexiconRowOf(item.word);
        QString generated;
        if (row >= 0) {
            generated = generateAnswer(row, person);
        } else {
            const auto outside
                = std::find_if(NounsOutsideLexicon.begin(), NounsOutsideLexicon.end(),
                    [&](const SentenceNoun &n) { return n.noun == item.word; });
            QVERIFY2(outside != NounsOutsideLexicon.end(), qPrintable(item.word.toString()));
            generated = possessiveForm(outside->noun, outside->suffixClass, person);
        }
        QCOMPARE(generated, item.answer.toString());
    }
    for (const SentenceNoun &outside : NounsOutsideLexicon)
        QCOMPARE(lexiconRowOf(outside.noun), -1);
}

void TestSentenceDiagnosis::pronounCuesAgreeWithEachAnswer()
{
    for (int index = 0; index < ItemCount; ++index) {
        const PronounCue *cue = pronounCueOf(index);
        QCOMPARE(cue == nullptr, isHintItem(index));
        if (!cue)
            continue;
        const MissingWordItem &item = MissingWordItems[std::size_t(index)];
        QVERIFY2(wordsOf(item.sentenceEnd).contains(cue->word.toString()),
            qPrintable(cue->word.toString()));
        QCOMPARE(personOfPronoun(item.answer), cue->person);
        // Both third-person pronouns fit exactly the items with a third-person suffix.
        QCOMPARE(isPronounChoiceItem(index), cue->person == 3);
        const int row = lexiconRowOf(cue->noun);
        QVERIFY2(row >= 0, qPrintable(cue->noun.toString()));
        QCOMPARE(generateAnswer(row, cue->person), cue->word.toString());
    }
}

void TestSentenceDiagnosis::diagnosisTexts_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 Nekünk: harmony")
        << 0 << u"kertunk"_s << key(PossessiveKind::VowelHarmony)
        << u"Vowel harmony: \"kert\" takes front-vowel suffixes: \"ü\", not \"u\"."_s;
    QTest::newRow("0 Nekünk: person of Nekik")
        << 0 << u"kertjük"_s << key(PossessiveKind::OtherPerson)
        << u"That is the form for the 3rd person plural (their). The 1st person plural (our) is asked for here."_s;
    QTest::newRow("1 Önöknek: j") << 1 << u"programuk"_s << key(PossessiveKind::ThirdPersonJ)
                                  << u"\"program\" takes the 3rd person plural suffix with j."_s;
    QTest::newRow("2 Nektek: linking vowel")
        << 2 << u"könyvtárotok"_s << key(PossessiveKind::LinkingVowel)
        << u"Check the linking vowel: in the 2nd person plural \"könyvtár\" takes \"a\", not \"o\"."_s;
    QTest::newRow("29 Nektek: stem change")
        << 29 << u"dologotok"_s << key(PossessiveKind::StemChange)
        << u"The stem changes before this suffix: \"dolg-\", not \"dolog-\"."_s;
    QTest::newRow("28 Nekik: lengthening")
        << 28 << u"munkajuk"_s << key(PossessiveKind::Lengthening)
        << u"The final \"a\" of \"munka\" becomes \"á\" before the suffix."_s;
    QTest::newRow("30 vizsga: lengthening")
        << 30 << u"vizsgank"_s << key(PossessiveKind::Lengthening)
        << u"The final \"a\" of \"vizsga\" becomes \"á\" before the suffix."_s;
    QTest::newRow("30 vizsga: person")
        << 30 << u"vizsgájuk"_s << key(PossessiveKind::OtherPerson)
        << u"That is the form for the 3rd person plural (their). The 1st person plural (our) is asked for here."_s;
    QTest::newRow("31 Nekik: harmony")
        << 31 << u"titkárnőjuk"_s << key(PossessiveKind::VowelHarmony)
        << u"Vowel harmony: \"titkárnő\" takes front-vowel suffixes: \"ü\", not \"u\"."_s;
    QTest::newRow("32 Nektek: accents") << 32 << u"vendegetek"_s << key(SpellingKind::Accents)
                                        << u"Check the accents: \"é\", not \"e\"."_s;
    QTest::newRow("3 Nekik: capital letters")
        << 3 << u"Telefonjuk"_s << key(SpellingKind::CapitalLetters)
        << u"Check the capital letters: \"t\", not \"T\"."_s;
    QTest::newRow("9 Nekünk answered Nektek")
        << 9 << u"Nektek"_s << key(SentenceKind::PronounAgreement)
        << u"The pronoun must agree with the possessive suffix in the sentence: look at \"kedvünk\"."_s;
    QTest::newRow("9 small first letter, another person")
        << 9 << u" nektek"_s << key(SentenceKind::PronounAgreement)
        << u"The pronoun must agree with the possessive suffix in the sentence: look at \"kedvünk\"."_s;
    QTest::newRow("10 Nekik or Önöknek answered Nekünk")
        << 10 << u"Nekünk"_s << key(SentenceKind::PronounAgreement)
        << u"The pronoun must agree with the possessive suffix in the sentence: look at \"evőeszközük\"."_s;
    QTest::newRow("16 answered Nektek")
        << 16 << u"Nektek"_s << key(SentenceKind::PronounAgreement)
        << u"The pronoun must agree with the possessive suffix in the sentence: look at \"idejük\"."_s;
    QTest::newRow("18 Nekünk: accents") << 18 << u"Nekunk"_s << key(SpellingKind::Accents)
                                        << u"Check the accents: \"ü\", not \"u\"."_s;
    QTest::newRow("11 Önöknek: accents of a capital")
        << 11 << u"Onoknek"_s << key(SpellingKind::Accents)
        << u"Check the accents: \"Ö\", not \"O\"."_s;
    QTest::newRow("12 Nektek: capital letters")
        << 12 << u"NEKTEK"_s << key(SpellingKind::CapitalLetters)
        << u"Check the capital letters: \"e\", not \"E\"."_s;
}

void TestSentenceDiagnosis::diagnosisTexts()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const Diagnosis diagnosis = diagnosisOf(item, typed);
    QCOMPARE(diagnosis.size(), 1);
    QCOMPARE(diagnosis.constFirst().text, text);
    QCOMPARE(diagnosis.constFirst().kind.key, kind);
}

void TestSentenceDiagnosis::noDiagnosis_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::newRow("suffix item, accepted") << 0 << u"kertünk"_s;
    QTest::newRow("suffix item, empty") << 0 << u" "_s;
    QTest::newRow("suffix item, two mistakes") << 0 << u"kertuk"_s;
    QTest::newRow("suffix item, stem letter") << 7 << u"lekásotok"_s;
    QTest::newRow("pronoun, small first letter only") << 9 << u"nekünk"_s;
    QTest::newRow("pronoun, either of two") << 10 << u"Önöknek"_s;
    QTest::newRow("pronoun, other person and accents") << 12 << u"Nekunk"_s;
    QTest::newRow("pronoun, not a plural pronoun") << 9 << u"Neked"_s;
    QTest::newRow("pronoun, empty") << 9 << QString();
    QTest::newRow("no such item") << 33 << u"kertünk"_s;
}

void TestSentenceDiagnosis::noDiagnosis()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    const Diagnosis diagnosis = diagnosisOf(item, typed);
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

QTEST_GUILESS_MAIN(TestSentenceDiagnosis)
#include "tst_sentence_diagnosis.moc"
