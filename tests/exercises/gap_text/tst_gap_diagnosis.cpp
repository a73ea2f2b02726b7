/*
 * Feeds typed gap answers to the judge and checks which named mistakes come back and the English
 * sentence that goes with them. One table lists wrong answers with the finding kinds and texts
 * they must give, in order; a second lists input whose diagnosis must stay empty. Both go through
 * diagnosisOf, which judges against the gap's stored answer. The last test uses no table: it puts
 * possessive endings on the gaps without a possessor and demands that no possessor finding
 * appears.
 */
#include "core/spelling_rules.h"
#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// The gap's text as the window hands it to the judge.
Diagnosis diagnosisOf(int gap, const QString &typed)
{
    // The stored answer is passed as the expected one, and the verdict is dropped, so these tests
    // say nothing about acceptance.
    return judgeGapAnswer(gap, gapAnswer(gap), typed).diagnosis;
}

// Kinds travel through the test table as strings, so a failed comparison prints a readable key.
QString key(FindingKind kind)
{
    return kind.key.toString();
}

} // namespace

class TestGapDiagnosis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void diagnosisTexts_data();
    void diagnosisTexts();
    void noDiagnosis_data();
    void noDiagnosis();
    void noPossessorKindWithoutAPossessor();
};

// The kinds and texts of a row are parallel lists in the order the judge reports them; the same
// findings in another order fail.
void TestGapDiagnosis::diagnosisTexts_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("texts");
    // Lets a row name its kinds as constants; they become key strings here because the column
    // holds a QStringList.
    const auto row = [](const char *name, int gap, const QString &typed,
                         std::initializer_list<FindingKind> kinds, const QStringList &texts) {
        QStringList keys;
        for (const FindingKind kind : kinds)
            keys << key(kind);
        QTest::newRow(name) << gap << typed << keys << texts;
    };
    namespace K = PossessiveKind;
    namespace S = SpellingKind;
    // The word put in for %1 is the base noun and not the typed or changed stem: gap 18 speaks of
    // "idő" although its answer begins with "idej-". The row then appends the vowel pair.
    const QString front = u"Vowel harmony: \"%1\" takes endings with front vowels (e, ö, ü): "_s;
    const QString back = u"Vowel harmony: \"%1\" takes endings with back vowels (a, o, u): "_s;
    // The possessive gaps, named as the drill names them.
    row("6 a néve: stem change", 6, u"a néve"_s, {K::StemChange},
        {u"The noun changes before this ending: \"nev-\", not \"név-\"."_s});
    // A missing accent where the base meets its ending is reported as lengthening; the same slip
    // inside the stem, "hazuk" for "házuk", is an accents finding further down.
    row("15 iskolajuk: lengthening, as in exercise 1", 15, u"iskolajuk"_s, {K::Lengthening},
        {u"The final \"a\" of \"iskola\" becomes \"á\" before an ending."_s});
    row("1 házjuk: j", 1, u"házjuk"_s, {K::ThirdPersonJ},
        {u"\"ház\" takes the \"their\" ending without j."_s});
    row("11 motorkerékpára: the j of one owner", 11, u"egy motorkerékpára"_s, {K::ThirdPersonJ},
        {u"\"motorkerékpár\" takes the \"his or her\" ending with j."_s});
    row("1 házük: harmony, not accents", 1, u"házük"_s, {K::VowelHarmony},
        {back.arg(u"ház") + u"\"u\", not \"ü\"."_s});
    row("5 kutyájük: harmony", 5, u"kutyájük"_s, {K::VowelHarmony},
        {back.arg(u"kutya") + u"\"u\", not \"ü\"."_s});
    // The owner's ending "uk" is right here, so the vowel quoted is the first wrong one, in the
    // case ending.
    row("16 a házukhöz: harmony of the case ending", 16, u"a házukhöz"_s, {K::VowelHarmony},
        {back.arg(u"ház") + u"\"o\", not \"ö\"."_s});
    // The leading space is deliberate input: outer spaces must not change the finding.
    row("18 idejukben: harmony", 18, u" idejukben"_s, {K::VowelHarmony},
        {front.arg(u"idő") + u"\"ü\", not \"u\"."_s});
    row("7 kedvenca: harmony of one owner's ending", 7, u"kedvenca"_s, {K::VowelHarmony},
        {front.arg(u"kedvenc") + u"\"e\", not \"a\"."_s});
    row("1 házunk: another person", 1, u"házunk"_s, {K::OtherPerson},
        {u"That ending means \"our\"; \"their\" is asked for here."_s});
    row("6 a nevem: another person of one owner", 6, u"a nevem"_s, {K::OtherPerson},
        {u"That ending means \"my\"; \"his or her\" is asked for here."_s});
    row("1 háza: one owner", 1, u"háza"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"his or her\"; several owners, \"their\", are asked for here."_s});
    row("6 a nevük: several owners where one is asked", 6, u"a nevük"_s, {K::OwnerNumber},
        {u"That ending is for several owners, \"their\"; one owner, \"his or her\", is asked for here."_s});
    row("1 házak: the noun's plural", 1, u"házak"_s, {K::NounPlural},
        {u"That is the plural of \"ház\", with no owner; the ending for \"their\" is asked for here."_s});
    row("1 ház: the base word", 1, u"ház"_s, {K::BareNoun},
        {u"The ending for \"their\" is missing after \"ház\"."_s});
    // With the case ending present, the owner's ending is the one thing missing and can be named.
    // "a ház" in the same gap lacks both and gets no diagnosis, as noDiagnosis_data lists.
    row("16 a házhoz: the case ending without the owner's", 16, u"a házhoz"_s, {K::BareNoun},
        {u"The ending for \"their\" is missing after \"ház\"."_s});
    // The text quotes the base word, not the answer "házuk", so the learner still has to form it.
    row("1 gázuk: a letter", 1, u"gázuk"_s, {S::Letter},
        {u"Check the spelling of \"ház\": a letter is wrong."_s});
    row("1 ház uk: a space", 1, u"ház uk"_s, {S::Space},
        {u"Write the word without the space inside it."_s});
    // The gaps without a possessor: only what their parts have.
    row("4 a Dunara: lengthening before the case ending", 4, u"a Dunara"_s, {K::Lengthening},
        {u"The final \"a\" of \"Duna\" becomes \"á\" before an ending."_s});
    // "ó" for "ő" is the back-vowel form of the ending, hence harmony. Plain "o" in the same
    // place, two groups down, counts as an accent mistake.
    row("0 Budapesttól: harmony of the case ending", 0, u"Budapesttól"_s, {K::VowelHarmony},
        {front.arg(u"Budapest") + u"\"ő\", not \"ó\"."_s});
    row("9 Lacinek: harmony of a name", 9, u"Kertész Lacinek"_s, {K::VowelHarmony},
        {back.arg(u"Laci") + u"\"a\", not \"e\"."_s});
    row("12 azen: harmony", 12, u"azen"_s, {K::VowelHarmony},
        {back.arg(u"az") + u"\"o\", not \"e\"."_s});
    row("13 a kislányoknek: harmony", 13, u"a kislányoknek"_s, {K::VowelHarmony},
        {back.arg(u"kislány") + u"\"a\", not \"e\"."_s});
    // The spelling rules.
    row("1 házuk: accents", 1, u"hazuk"_s, {S::Accents},
        {u"Check the accents: \"á\", not \"a\"."_s});
    row("0 double acute", 0, u"Budapesttol"_s, {S::Accents},
        {u"Check the accents: \"ő\", not \"o\"."_s});
    // Gap 13 accepts both "a" and "A" at its start, so the capital must not add a second finding
    // beside the accent.
    row("13 accents, the capital A right too", 13, u"A kislanyoknak"_s, {S::Accents},
        {u"Check the accents: \"á\", not \"a\"."_s});
    row("9 accents of the word before", 9, u"Kertesz Lacinak"_s, {S::Accents},
        {u"Check the accents: \"é\", not \"e\"."_s});
    row("0 a name with a small letter", 0, u"budapesttől"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"B\", not \"b\"."_s});
    row("2 opening a sentence", 2, u"a kertjükből"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"A\", not \"a\"."_s});
    // Many letters differ in case, but one pair is quoted: the first wrong one, "K". The leading
    // "A" is passed over because it is accepted.
    row("13 the capital A is accepted, the rest not", 13, u"A KISLÁNYOKNAK"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"k\", not \"K\"."_s});
    // Two kinds of mistake in one word give two findings, accents before capital letters.
    row("1 Hazuk: accents and capital letters", 1, u"Hazuk"_s, {S::Accents, S::CapitalLetters},
        {u"Check the accents: \"á\", not \"a\"."_s,
            u"Check the capital letters: \"h\", not \"H\"."_s});
    // Both endings have the wrong vowel, yet one finding is expected, quoting the first pair, "u"
    // and "ü", and not the later "o" and "ö".
    row("16 a házükhöz: one harmony for both endings", 16, u"a házükhöz"_s, {K::VowelHarmony},
        {back.arg(u"ház") + u"\"u\", not \"ü\"."_s});
}

void TestGapDiagnosis::diagnosisTexts()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, texts);
    QStringList namedKinds;
    QStringList namedTexts;
    for (const Finding &finding : diagnosisOf(gap, typed)) {
        namedKinds << key(finding.kind);
        namedTexts << finding.text;
        // A finding may name a letter or a stem, but a text that held the whole answer would give
        // it away.
        QVERIFY2(!finding.text.contains(gapAnswer(gap)), qPrintable(finding.text));
    }
    // Kinds are compared before texts, so a wrong classification is reported as such and not as a
    // difference in wording.
    QCOMPARE(namedKinds, kinds);
    QCOMPARE(namedTexts, texts);
}

// An empty diagnosis does not mean accepted: right answers, empty input and mistakes that have no
// finding all belong in this table.
void TestGapDiagnosis::noDiagnosis_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::newRow("accepted") << 1 << u"házuk"_s;
    QTest::newRow("accepted with a capital, opening a sentence") << 13 << u"A kislányoknak "_s;
    QTest::newRow("empty") << 1 << QString();
    QTest::newRow("the base word and no case ending") << 16 << u"a ház"_s;
    // Gap 0 has no possessor, so its bare base word must not be told that an owner's ending is
    // missing, as "ház" is in gap 1.
    QTest::newRow("a name's base word") << 0 << u"Budapest"_s;
    QTest::newRow("the article left out") << 16 << u"házukhoz"_s;
    QTest::newRow("no space after the article") << 16 << u"aházukhoz"_s;
    QTest::newRow("another case ending") << 16 << u"a házukban"_s;
    // The double space shrinks to one before judging, which leaves the accepted answer "a neve".
    QTest::newRow("two inner spaces") << 6 << u"a  neve"_s;
}

void TestGapDiagnosis::noDiagnosis()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    const Diagnosis diagnosis = diagnosisOf(gap, typed);
    // value(0) gives a default finding when the list is empty, so the failure message can be built
    // even in the passing case.
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

// Lengthening and vowel harmony are left out of the forbidden kinds because these gaps can show
// them too, as "a Dunara" and "azen" do.
void TestGapDiagnosis::noPossessorKindWithoutAPossessor()
{
    // Answers a learner may give where no owner belongs: the drill's endings on the base.
    const QList<FindingKind> possessorKinds{PossessiveKind::StemChange,
        PossessiveKind::ThirdPersonJ, PossessiveKind::Rounding, PossessiveKind::LinkingVowel,
        PossessiveKind::LinkingVowelMissing, PossessiveKind::LinkingVowelExtra,
        PossessiveKind::OtherPerson, PossessiveKind::OwnerNumber, PossessiveKind::SeveralThings,
        PossessiveKind::NounPlural, PossessiveKind::BareNoun};
    // The empty last entry tries the base itself. Fifteen endings, with and without the case
    // ending, make 30 typed texts for a gap.
    const QStringList endings{u"unk"_s, u"ünk"_s, u"uk"_s, u"ük"_s, u"juk"_s, u"jük"_s, u"atok"_s,
        u"etek"_s, u"a"_s, u"e"_s, u"ja"_s, u"je"_s, u"ok"_s, u"ek"_s, QString()};
    // Counted so that the test cannot pass by skipping all gaps, should the material ever give
    // them possessors.
    int withoutPossessor = 0;
    for (int gap = 0; gap < GapCount; ++gap) {
        const GapParts &parts = gapParts(gap);
        if (parts.possessorPerson != 0)
            continue;
        ++withoutPossessor;
        // The words before the base, as the answer has them: "a ", "Kertész ".
        const QString answer = gapAnswer(gap);
        // With no space in the answer lastIndexOf gives -1, so the prefix has length 0. For "a
        // kislányoknak" the space is at 1 and the prefix is the two characters "a ".
        const QString before = answer.first(answer.lastIndexOf(u' ') + 1);
        for (const QString &ending : endings) {
            // Plain joining without any stem change, so "Duna" and "uk" give "Dunauk"; the text
            // need not be a real word.
            const QString word = parts.base.toString() + ending;
            for (const QString &typed :
                QStringList{before + word, before + word + parts.caseEnding.toString()}) {
                for (const Finding &finding : diagnosisOf(gap, typed))
                    QVERIFY2(!possessorKinds.contains(finding.kind),
                        qPrintable(typed + u": "_s + finding.text));
            }
        }
    }
    // Budapesttől, a Dunára, Kertész Lacinak, a nagy fiúnak, azon, a kislányoknak.
    QCOMPARE(withoutPossessor, 6);
}

// Starts without a GUI application, so the code tested here must not need a window or a font.
QTEST_GUILESS_MAIN(TestGapDiagnosis)
#include "tst_gap_diagnosis.moc"
