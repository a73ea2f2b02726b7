#include "core/spelling_rules.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QHash>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// The edits below are written out here, apart from the generator, so that the test does
// not agree with the code it checks.

QString lengthened(const QString &noun)
{
    if (noun.endsWith(u'a'))
        return noun.chopped(1) + u'á';
    if (noun.endsWith(u'e'))
        return noun.chopped(1) + u'é';
    return noun;
}

const QStringList &suffixesOf(Person person)
{
    static const QStringList p1{u"unk"_s, u"ünk"_s, u"nk"_s};
    static const QStringList p2{
        u"otok"_s, u"atok"_s, u"etek"_s, u"ötök"_s, u"tok"_s, u"tek"_s, u"tök"_s};
    static const QStringList p3{u"juk"_s, u"jük"_s, u"uk"_s, u"ük"_s};
    return person == 1 ? p1 : person == 2 ? p2 : p3;
}

QStringList otherHarmony(const QString &suffix)
{
    static const QHash<QString, QStringList> swaps{
        {u"unk"_s, {u"ünk"_s}},
        {u"ünk"_s, {u"unk"_s}},
        {u"otok"_s, {u"etek"_s, u"ötök"_s}},
        {u"atok"_s, {u"etek"_s, u"ötök"_s}},
        {u"etek"_s, {u"otok"_s, u"atok"_s}},
        {u"ötök"_s, {u"otok"_s, u"atok"_s}},
        {u"tok"_s, {u"tek"_s, u"tök"_s}},
        {u"tek"_s, {u"tok"_s}},
        {u"tök"_s, {u"tok"_s}},
        {u"uk"_s, {u"ük"_s}},
        {u"ük"_s, {u"uk"_s}},
        {u"juk"_s, {u"jük"_s}},
        {u"jük"_s, {u"juk"_s}},
    };
    return swaps.value(suffix);
}

QString otherLinkingVowel(const QString &suffix)
{
    static const QHash<QString, QString> swaps{{u"otok"_s, u"atok"_s}, {u"atok"_s, u"otok"_s},
        {u"etek"_s, u"ötök"_s}, {u"ötök"_s, u"etek"_s}};
    return swaps.value(suffix);
}

QString withoutAccents(const QString &text)
{
    static const QHash<QChar, QChar> bases{{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'},
        {u'ö', u'o'}, {u'ő', u'o'}, {u'ú', u'u'}, {u'ü', u'u'}, {u'ű', u'u'}};
    QString plain = text;
    for (QChar &c : plain)
        c = bases.value(c, c);
    return plain;
}

QString personWords(Person person)
{
    return person == 1 ? u"1st person plural (our)"_s
        : person == 2  ? u"2nd person plural (your, of several of you)"_s
                       : u"3rd person plural (their)"_s;
}

QString letters(QChar right, QChar typed)
{
    return u'"' + QString(right) + u"\", not \""_s + QString(typed) + u'"';
}

struct NearMiss {
    FindingKind kind;
    QString form;
    QString detail; // a part of the text the diagnosis must hold
};

// The expected form as stem and suffix, the stem checked against the noun where it can be.
std::pair<QString, QString> split(const QString &expected, const QString &noun, Person person)
{
    std::pair<QString, QString> fallback;
    for (const QString &suffix : suffixesOf(person)) {
        if (!expected.endsWith(suffix))
            continue;
        const QString stem = expected.chopped(suffix.size());
        if (stem == noun || stem == lengthened(noun))
            return {stem, suffix};
        if (fallback.second.isEmpty())
            fallback = {stem, suffix};
    }
    return fallback;
}

QList<NearMiss> nearMisses(int row, Person person)
{
    const QString noun = nounTableRows().at(std::size_t(row)).nounView().toString();
    const QString expected = generateAnswer(row, person);
    const bool severalForms = acceptedFormsOf(row, person).size() > 1;
    const auto accepted = [&](const QString &form) { return isAnswerAccepted(row, person, form); };
    QList<NearMiss> misses;
    // The special forms of "öcs" are not a stem with a suffix.
    if (row != OcsRow) {
        const auto [stem, suffix] = split(expected, noun, person);
        if (stem != noun && stem != lengthened(noun)) {
            misses.append({PossessiveKind::StemChange, lengthened(noun) + suffix,
                u"\""_s + stem + u"-\", not \""_s + lengthened(noun) + u"-\""_s});
        }
        if (stem == lengthened(noun) && stem != noun) {
            misses.append(
                {PossessiveKind::Lengthening, noun + suffix, u"becomes \""_s + stem.back() + u'"'});
        }
        // Where another accepted form has the other j, neither j is wrong as such.
        if (person == 3 && !severalForms) {
            const bool j = suffix.startsWith(u'j');
            misses.append({PossessiveKind::ThirdPersonJ, stem + (j ? suffix.mid(1) : u'j' + suffix),
                j ? u"with j."_s : u"without j."_s});
        }
        // "fotel" takes either harmony: no harmony can be named for it.
        const QStringList swapped = otherHarmony(suffix);
        const bool eitherHarmony = std::any_of(swapped.begin(), swapped.end(),
            [&](const QString &other) { return accepted(stem + other); });
        if (!eitherHarmony) {
            const bool back
                = suffix.contains(u'u') || suffix.contains(u'o') || suffix.contains(u'a');
            for (const QString &other : swapped) {
                misses.append({PossessiveKind::VowelHarmony, stem + other,
                    back ? u"takes back-vowel suffixes"_s : u"takes front-vowel suffixes"_s});
            }
        }
        const QString linking = otherLinkingVowel(suffix);
        if (!linking.isEmpty()) {
            misses.append({PossessiveKind::LinkingVowel, stem + linking,
                u"takes "_s + letters(suffix.front(), linking.front())});
        }
    }
    for (Person other = 1; other <= 3; ++other) {
        if (other != person) {
            misses.append({PossessiveKind::OtherPerson, generateAnswer(row, other),
                u"That is the form for the "_s + personWords(other) + u". The "_s
                    + personWords(person) + u" is asked for here."_s});
        }
    }
    const QString plain = withoutAccents(expected);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) != expected.at(i)) {
            misses.append({SpellingKind::Accents, plain,
                u"Check the accents: "_s + letters(expected.at(i), plain.at(i))});
            break;
        }
    }
    const QString capital = expected.at(0).toUpper() + expected.mid(1);
    misses.append({SpellingKind::CapitalLetters, capital,
        u"Check the capital letters: "_s + letters(expected.at(0), capital.at(0))});

    QList<NearMiss> kept;
    for (const NearMiss &miss : misses) {
        if (miss.form != expected && !accepted(miss.form))
            kept.append(miss);
    }
    return kept;
}

} // namespace

class TestPossessiveDiagnosis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyItemNamesTheRuleItsNearMissesBreak();
    void diagnosisTexts_data();
    void diagnosisTexts();
    void noDiagnosis_data();
    void noDiagnosis();
    void decomposedLettersAreComposedFirst();
};

void TestPossessiveDiagnosis::everyItemNamesTheRuleItsNearMissesBreak()
{
    QHash<QStringView, int> checked;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person) {
            const QList<NearMiss> misses = nearMisses(row, person);
            for (const NearMiss &miss : misses) {
                // An answer that fits several rules is named by the first of them.
                const NearMiss &first = *std::find_if(misses.begin(), misses.end(),
                    [&](const NearMiss &m) { return m.form == miss.form; });
                const Judgement judgement = judgeDrillAnswer(row, person, miss.form);
                const QByteArray where = (nounTableRows().at(std::size_t(row)).nounView().toString()
                    + u", person "_s + QString::number(person) + u": "_s + miss.form)
                                             .toUtf8();
                QVERIFY2(!judgement.accepted, where.constData());
                QVERIFY2(!judgement.diagnosis.isEmpty(), where.constData());
                const Finding &finding = judgement.diagnosis.constFirst();
                QVERIFY2(finding.kind == first.kind, where.constData());
                QVERIFY2(finding.text.contains(first.detail),
                    QByteArray(where + " -> " + finding.text.toUtf8()).constData());
                ++checked[first.kind.key];
            }
        }
    }
    // The forms of the two other persons of every item, each named as such: the three
    // persons of an item never share a form.
    QCOMPARE(checked.value(PossessiveKind::OtherPerson.key), NounRowCount * 3 * 2);
    for (const FindingKind kind :
        {PossessiveKind::StemChange, PossessiveKind::Lengthening, PossessiveKind::ThirdPersonJ,
            PossessiveKind::VowelHarmony, PossessiveKind::LinkingVowel, PossessiveKind::OtherPerson,
            SpellingKind::Accents, SpellingKind::CapitalLetters})
        QVERIFY2(checked.value(kind.key) > 0, qPrintable(kind.key.toString()));
}

void TestPossessiveDiagnosis::diagnosisTexts_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const QString &noun, Person person, const QString &typed,
                         FindingKind kind, const QString &text) {
        QTest::newRow(name) << noun << person << typed << kind.key.toString() << text;
    };
    namespace K = PossessiveKind;
    namespace S = SpellingKind;
    row("pohárunk: stem change before accents", u"pohár"_s, 1, u"pohárunk"_s, K::StemChange,
        u"The stem changes before this suffix: \"pohar-\", not \"pohár-\"."_s);
    row("kenyérünk: stem change", u"kenyér"_s, 1, u"kenyérünk"_s, K::StemChange,
        u"The stem changes before this suffix: \"kenyer-\", not \"kenyér-\"."_s);
    row("útunk: stem of persons 1 and 2", u"út"_s, 1, u"útunk"_s, K::StemChange,
        u"The stem changes before this suffix: \"ut-\", not \"út-\"."_s);
    row("anyájuk: missed stem change, lengthened", u"anya"_s, 3, u"anyájuk"_s, K::StemChange,
        u"The stem changes before this suffix: \"any-\", not \"anyá-\"."_s);
    row("időjük: stem of person 3", u"idő"_s, 3, u"időjük"_s, K::StemChange,
        u"The stem changes before this suffix: \"ide-\", not \"idő-\"."_s);
    row("iskolank: lengthening before accents", u"iskola"_s, 1, u"iskolank"_s, K::Lengthening,
        u"The final \"a\" of \"iskola\" becomes \"á\" before the suffix."_s);
    row("lecketek: e to é", u"lecke"_s, 2, u"lecketek"_s, K::Lengthening,
        u"The final \"e\" of \"lecke\" becomes \"é\" before the suffix."_s);
    row("kertük: j missing", u"kert"_s, 3, u"kertük"_s, K::ThirdPersonJ,
        u"\"kert\" takes the 3rd person plural suffix with j."_s);
    row("házjuk: j too many", u"ház"_s, 3, u"házjuk"_s, K::ThirdPersonJ,
        u"\"ház\" takes the 3rd person plural suffix without j."_s);
    row("házünk: harmony before accents", u"ház"_s, 1, u"házünk"_s, K::VowelHarmony,
        u"Vowel harmony: \"ház\" takes back-vowel suffixes: \"u\", not \"ü\"."_s);
    row("házetek: harmony of person 2", u"ház"_s, 2, u"házetek"_s, K::VowelHarmony,
        u"Vowel harmony: \"ház\" takes back-vowel suffixes: \"a\" and \"o\", not \"e\"."_s);
    row("biciklitok: front by its class", u"bicikli"_s, 2, u"biciklitok"_s, K::VowelHarmony,
        u"Vowel harmony: \"bicikli\" takes front-vowel suffixes: \"e\", not \"o\"."_s);
    row("igazgatójük: back by its class", u"igazgató"_s, 3, u"igazgatójük"_s, K::VowelHarmony,
        u"Vowel harmony: \"igazgató\" takes back-vowel suffixes: \"u\", not \"ü\"."_s);
    row("virágük: harmony beside two accepted forms", u"virág"_s, 3, u"virágük"_s, K::VowelHarmony,
        u"Vowel harmony: \"virág\" takes back-vowel suffixes: \"u\", not \"ü\"."_s);
    row("kenyerunk: harmony, also accents", u"kenyér"_s, 1, u"kenyerunk"_s, K::VowelHarmony,
        u"Vowel harmony: \"kenyér\" takes front-vowel suffixes: \"ü\", not \"u\"."_s);
    row("házotok: linking vowel", u"ház"_s, 2, u"házotok"_s, K::LinkingVowel,
        u"Check the linking vowel: in the 2nd person plural \"ház\" takes \"a\", not \"o\"."_s);
    row("gyümölcsetek: linking vowel", u"gyümölcs"_s, 2, u"gyümölcsetek"_s, K::LinkingVowel,
        u"Check the linking vowel: in the 2nd person plural \"gyümölcs\" takes \"ö\", not \"e\"."_s);
    row("házunk under 1c: person", u"ház"_s, 3, u"házunk"_s, K::OtherPerson,
        u"That is the form for the 1st person plural (our). The 3rd person plural (their) is asked for here."_s);
    row("öccsük: person of a special form", u"öcs"_s, 2, u"öccsük"_s, K::OtherPerson,
        u"That is the form for the 3rd person plural (their). The 2nd person plural (your, of several of you) is asked for here."_s);
    row("hazunk: accents", u"ház"_s, 1, u"hazunk"_s, S::Accents,
        u"Check the accents: \"á\", not \"a\"."_s);
    row("furdokadunk: the first of several accents", u"fürdőkád"_s, 1, u"furdokadunk"_s, S::Accents,
        u"Check the accents: \"ü\", not \"u\"."_s);
    row("öcsenk: accents of a special form", u"öcs"_s, 1, u"öcsenk"_s, S::Accents,
        u"Check the accents: \"é\", not \"e\"."_s);
    row("Házunk: capital letters", u"ház"_s, 1, u"Házunk"_s, S::CapitalLetters,
        u"Check the capital letters: \"h\", not \"H\"."_s);
    row("HÁZUNK: capital letters", u"ház"_s, 1, u"HÁZUNK"_s, S::CapitalLetters,
        u"Check the capital letters: \"h\", not \"H\"."_s);
}

void TestPossessiveDiagnosis::diagnosisTexts()
{
    QFETCH(QString, noun);
    QFETCH(Person, person);
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    const Diagnosis diagnosis = judgeDrillAnswer(row, person, typed).diagnosis;
    QCOMPARE(diagnosis.size(), 1);
    QCOMPARE(diagnosis.constFirst().text, text);
    QCOMPARE(diagnosis.constFirst().kind.key, kind);
    // Never the whole expected form.
    for (const QString &form : acceptedForms(row, person))
        QVERIFY(!diagnosis.constFirst().text.contains(form));
}

void TestPossessiveDiagnosis::noDiagnosis_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("typed");
    QTest::newRow("accepted") << u"ház"_s << 1 << u"házunk"_s;
    QTest::newRow("accepted, outer spaces") << u"ház"_s << 1 << u"  házunk "_s;
    QTest::newRow("accepted alternative, j") << u"virág"_s << 3 << u"virágjuk"_s;
    QTest::newRow("accepted alternative, harmony") << u"fotel"_s << 1 << u"fotelünk"_s;
    QTest::newRow("empty") << u"ház"_s << 1 << QString();
    QTest::newRow("spaces only") << u"ház"_s << 1 << u"   "_s;
    QTest::newRow("one consonant in the stem") << u"ház"_s << 1 << u"gázunk"_s;
    QTest::newRow("another vowel in the stem") << u"ház"_s << 1 << u"hézunk"_s;
    QTest::newRow("o for a in the stem") << u"iskola"_s << 1 << u"iskulánk"_s;
    QTest::newRow("the noun alone") << u"ház"_s << 1 << u"ház"_s;
    QTest::newRow("person and lengthening") << u"iskola"_s << 1 << u"iskolajuk"_s;
    QTest::newRow("person and j") << u"kert"_s << 1 << u"kertük"_s;
    QTest::newRow("person and stem change") << u"pohár"_s << 1 << u"pohárotok"_s;
    QTest::newRow("capital and harmony") << u"ház"_s << 1 << u"Házünk"_s;
    QTest::newRow("stem change and lengthening") << u"anya"_s << 3 << u"anyajuk"_s;
    QTest::newRow("j where the other accepted form has none")
        << u"narancslé"_s << 3 << u"narancsléük"_s;
}

void TestPossessiveDiagnosis::noDiagnosis()
{
    QFETCH(QString, noun);
    QFETCH(Person, person);
    QFETCH(QString, typed);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    const Diagnosis diagnosis = judgeDrillAnswer(row, person, typed).diagnosis;
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

void TestPossessiveDiagnosis::decomposedLettersAreComposedFirst()
{
    // "a" with a combining acute is "á": the acceptance sees them alike, so does the diagnosis.
    const int row = lexiconRowOf(u"ház"_s);
    const Judgement composed = judgeDrillAnswer(row, 1, u"ha\u0301zunk"_s);
    QVERIFY(composed.accepted);
    QVERIFY(composed.diagnosis.isEmpty());
    const Judgement harmony = judgeDrillAnswer(row, 1, u" ha\u0301zu\u0308nk"_s);
    QVERIFY(!harmony.accepted);
    QCOMPARE(harmony.diagnosis.size(), 1);
    QVERIFY(harmony.diagnosis.constFirst().kind == PossessiveKind::VowelHarmony);
}

QTEST_GUILESS_MAIN(TestPossessiveDiagnosis)
#include "tst_possessive_diagnosis.moc"
