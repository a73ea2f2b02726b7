/*
 * Feeds wrong answers to judgeDrillAnswer and checks which rule each finding names, what it says
 * and which letters it marks. Two sources of answers are used: tables of typed forms written out
 * by hand, and nearMisses, which breaks one rule at a time in the expected form of a noun and
 * person. The generated misses run over the whole lexicon, while the tables fix the exact wording,
 * the order of several findings and the answers that get none. The order in which nearMisses
 * builds its list is part of the test, because it stands for the priority of the rules.
 */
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

// Needed for AnswerSpan to travel through the test data tables, where values are stored by
// meta-type. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(zumpo::AnswerSpan)

namespace
{

// The edits below are written out here, apart from the generator, so that the test does
// not agree with the code it checks.

QString lengthened(const QString &noun)
{
    // Only a final "a" or "e" changes: "iskola" gives "iskolá" and "lecke" gives "lecké", while
    // "autó" comes back as it is. Callers compare the result with the noun to learn whether there
    // was anything to lengthen.
    if (noun.endsWith(u'a'))
        return noun.chopped(1) + u'á';
    if (noun.endsWith(u'e'))
        return noun.chopped(1) + u'é';
    return noun;
}

const QStringList &suffixesOf(Person person)
{
    // Within each list the longer endings come before those they contain, "otok" before "tok" and
    // "juk" before "uk". split() depends on this order, since it remembers the first ending that
    // fits.
    static const QStringList p1{u"unk"_s, u"ünk"_s, u"nk"_s};
    static const QStringList p2{
        u"otok"_s, u"atok"_s, u"etek"_s, u"ötök"_s, u"tok"_s, u"tek"_s, u"tök"_s};
    static const QStringList p3{u"juk"_s, u"jük"_s, u"uk"_s, u"ük"_s};
    return person == 1 ? p1 : person == 2 ? p2 : p3;
}

QStringList otherHarmony(const QString &suffix)
{
    // Maps an ending to its counterparts of the other harmony. Back "otok" has two front partners,
    // because the front endings also differ in rounding. "nk" has no entry, as it holds no vowel,
    // so the lookup yields an empty list and no harmony miss is built.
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
    // Only the two back endings with a linking vowel can swap it. For others the lookup gives an
    // empty string, which the caller takes as "no such miss".
    static const QHash<QString, QString> swaps{{u"otok"_s, u"atok"_s}, {u"atok"_s, u"otok"_s}};
    return swaps.value(suffix);
}

// -etek and -ötök, -tek and -tök: both vowels of the front 2nd person go together.
QString otherRounding(const QString &suffix)
{
    static const QHash<QString, QString> swaps{
        {u"etek"_s, u"ötök"_s}, {u"ötök"_s, u"etek"_s}, {u"tek"_s, u"tök"_s}, {u"tök"_s, u"tek"_s}};
    return swaps.value(suffix);
}

QString withoutAccents(const QString &text)
{
    // Lower-case letters only; a character that is not a key is its own default and stays
    // unchanged. Each replacement is one character for one, so positions in the result still match
    // those in the input, which the accent check in nearMisses relies on.
    static const QHash<QChar, QChar> bases{{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'},
        {u'ö', u'o'}, {u'ő', u'o'}, {u'ú', u'u'}, {u'ü', u'u'}, {u'ű', u'u'}};
    QString plain = text;
    for (QChar &c : plain)
        c = bases.value(c, c);
    return plain;
}

QString personWords(Person person)
{
    // The quotation marks belong to the text, since the findings show the meaning in quotes. Any
    // person other than 1 or 2 counts as the third.
    return person == 1 ? u"\"our\""_s : person == 2 ? u"\"your (plural)\""_s : u"\"their\""_s;
}

QString letters(QChar right, QChar typed)
{
    // Builds the closing words shared by several findings: for 'á' and 'a' the result reads "á",
    // not "a", with the quotes included.
    return u'"' + QString(right) + u"\", not \""_s + QString(typed) + u'"';
}

// A wrong answer that breaks one chosen rule, together with the kind of finding it should lead to.
struct NearMiss {
    FindingKind kind;
    QString form;
    QString detail; // a part of the text the diagnosis must hold
};

// The expected form as stem and suffix, the stem checked against the noun where it can be.
std::pair<QString, QString> split(const QString &expected, const QString &noun, Person person)
{
    // Used when no ending leaves the plain or lengthened noun, which means that the stem itself
    // changes. "poharunk" for "pohár" fits "unk" with the stem "pohar" and then "nk" with
    // "poharu"; neither is the noun, so the first, "pohar" and "unk", is returned.
    std::pair<QString, QString> fallback;
    for (const QString &suffix : suffixesOf(person)) {
        if (!expected.endsWith(suffix))
            continue;
        const QString stem = expected.chopped(suffix.size());
        // A match with the noun outranks the length of the ending. For a noun ending in j, such as
        // "olaj" with "olajuk", the ending "juk" would leave "ola", but the search goes on to
        // "uk", which leaves the noun whole.
        if (stem == noun || stem == lengthened(noun))
            return {stem, suffix};
        if (fallback.second.isEmpty())
            fallback = {stem, suffix};
    }
    return fallback;
}

// Builds the wrong answers for one noun and person by changing a single feature of the expected
// form. The kinds are appended in the order in which the diagnosis is expected to prefer them,
// because the same form can arise under two kinds and the caller takes the first. A new kind must
// therefore be inserted at its place in that order, not simply at the end.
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
        // Keeps the regular stem where the noun has a special one: "pohár" gives "pohárunk"
        // instead of "poharunk". Lengthening is applied first, so "anya" in the third person gives
        // "anyájuk" instead of "anyjuk".
        if (stem != noun && stem != lengthened(noun)) {
            misses.append({PossessiveKind::StemChange, lengthened(noun) + suffix,
                u"\""_s + stem + u"-\", not \""_s + lengthened(noun) + u"-\""_s});
        }
        // The opposite slip, leaving the final vowel short: "iskola" gives "iskolank". The second
        // condition rules out nouns that lengthened() returns unchanged, for which this form would
        // be the right answer.
        if (stem == lengthened(noun) && stem != noun) {
            misses.append(
                {PossessiveKind::Lengthening, noun + suffix, u"becomes \""_s + stem.back() + u'"'});
        }
        // Where another accepted form has the other j, neither j is wrong as such.
        if (person == 3 && !severalForms) {
            // Toggles the j: "kertjük" loses it and becomes "kertük", "házuk" gains it and becomes
            // "házjuk". The detail names what the noun really takes, so it follows the right
            // ending and not the wrong one.
            const bool j = suffix.startsWith(u'j');
            misses.append({PossessiveKind::ThirdPersonJ, stem + (j ? suffix.mid(1) : u'j' + suffix),
                j ? u"with j."_s : u"without j."_s});
        }
        // "fotel" takes either harmony: no harmony can be named for it.
        const QStringList swapped = otherHarmony(suffix);
        const bool eitherHarmony = std::any_of(swapped.begin(), swapped.end(),
            [&](const QString &other) { return accepted(stem + other); });
        if (!eitherHarmony) {
            // Reads the harmony from the correct ending, since the message says which vowels the
            // noun takes. The letter "ü" is not "u" here, so "ünk" counts as front. "nk" would
            // count as front too, but it has no swapped forms, so the loop below does not run.
            const bool back
                = suffix.contains(u'u') || suffix.contains(u'o') || suffix.contains(u'a');
            for (const QString &other : swapped) {
                misses.append({PossessiveKind::VowelHarmony, stem + other,
                    back ? u"takes endings with back vowels"_s
                         : u"takes endings with front vowels"_s});
            }
        }
        const QString rounding = otherRounding(suffix);
        if (!rounding.isEmpty()) {
            // A four-letter ending, "etek" or "ötök", has its vowel on both sides of the t, and
            // the message must say so; "tek" and "tök" have just one. In either length the last
            // vowel is the second letter from the end, which is why size() - 2 serves both.
            const QString where = suffix.size() == 4 ? u" before and after the t"_s : QString();
            misses.append({PossessiveKind::Rounding, stem + rounding,
                u"\""_s + suffix.at(suffix.size() - 2) + u'"' + where + u", not \""_s
                    + rounding.at(rounding.size() - 2) + u'"'});
        }
        const QString linking = otherLinkingVowel(suffix);
        if (!linking.isEmpty()) {
            // For "házatok" this gives "házotok" and the detail: is "a", not "o". The first letter
            // of each ending is its linking vowel.
            misses.append({PossessiveKind::LinkingVowel, stem + linking,
                u"is "_s + letters(suffix.front(), linking.front())});
        }
    }
    // Stands outside the block above, so "öcs" is covered as well: its forms come whole from the
    // generator and need no splitting. Each noun and person gets two of these misses.
    for (Person other = 1; other <= 3; ++other) {
        if (other != person) {
            misses.append({PossessiveKind::OtherPerson, generateAnswer(row, other),
                u"That ending means "_s + personWords(other) + u"; "_s + personWords(person)
                    + u" is asked for here."_s});
        }
    }
    // The first accent of the noun only: an accent of the suffix may be its vowel harmony, and
    // a lengthened final vowel is named as such.
    const qsizetype nounLength = row == OcsRow ? 3 : split(expected, noun, person).first.size();
    QString plain = expected;
    for (qsizetype i = 0; i < nounLength; ++i) {
        const QString bare = withoutAccents(expected.sliced(i, 1));
        if (bare != expected.sliced(i, 1)) {
            plain.replace(i, 1, bare);
            break;
        }
    }
    // Finds the letter that lost its accent, to name it in the detail: "fürdőkádunk" becomes
    // "furdőkádunk" and differs first at position 1, "ü" against "u". A stem without accents
    // leaves both strings equal, and then no miss is added.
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

    // Drops the edits that happen to give a right answer, as these would be accepted and have no
    // diagnosis. Duplicates stay in the list, since their order carries the priority of the kinds.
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
    void marks_data();
    void marks();
    void marksAreTheEditsOfEveryNearMiss();
    void decomposedLettersAreComposedFirst();
};

void TestPossessiveDiagnosis::everyItemNamesTheRuleItsNearMissesBreak()
{
    // The keys are views and not copies, so the characters of the kind keys have to outlive this
    // hash.
    QHash<QStringView, int> checked;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person) {
            const QList<NearMiss> misses = nearMisses(row, person);
            // Worked case: dropping the first accent of "iskolánk" gives "iskolank", which is also
            // the lengthening miss. Lengthening was appended earlier, so it is the kind expected
            // for both entries. The search cannot fail, because the entry itself is in the list.
            for (const NearMiss &miss : misses) {
                // An answer that fits several rules is named by the first of them.
                const NearMiss &first = *std::find_if(misses.begin(), misses.end(),
                    [&](const NearMiss &m) { return m.form == miss.form; });
                const Judgement judgement = judgeDrillAnswer(row, person, miss.form);
                // Names the item in the failure message. It is kept in a variable because
                // constData() points into it and must stay valid for the checks that follow.
                const QByteArray where = (nounTableRows().at(std::size_t(row)).nounView().toString()
                    + u", person "_s + QString::number(person) + u": "_s + miss.form)
                                             .toUtf8();
                QVERIFY2(!judgement.accepted, where.constData());
                QVERIFY2(!judgement.diagnosis.isEmpty(), where.constData());
                // Only the first finding is compared, as it is the one with priority. The check
                // for an empty diagnosis above has to come first, since constFirst() needs an
                // element.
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
    // Guards against a kind that no noun produces: the loop above would then pass without having
    // tested that rule at all.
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
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("texts");
    // Turns the kinds into their string keys, so that a table cell is a plain QStringList and a
    // failed comparison prints readable names. Kinds and texts run in parallel: the first text
    // belongs to the first kind.
    const auto row = [](const char *name, const QString &noun, Person person, const QString &typed,
                         std::initializer_list<FindingKind> kinds, const QStringList &texts) {
        QStringList keys;
        for (const FindingKind kind : kinds)
            keys << kind.key.toString();
        QTest::newRow(name) << noun << person << typed << keys << texts;
    };
    namespace K = PossessiveKind;
    namespace S = SpellingKind;
    // The two openings hold %1 for the noun; each row fills it in and adds the letters concerned.
    // The harmony named is that of the noun, so a back-vowel noun with a front ending gets
    // backVowels.
    const QString backVowels
        = u"Vowel harmony: \"%1\" takes endings with back vowels (a, o, u): "_s;
    const QString frontVowels
        = u"Vowel harmony: \"%1\" takes endings with front vowels (e, ö, ü): "_s;
    // One row or more for every kind, in the order in which they are named.
    row("pohárunk: stem change before accents", u"pohár"_s, 1, u"pohárunk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"pohar-\", not \"pohár-\"."_s});
    row("kenyérünk: stem change", u"kenyér"_s, 1, u"kenyérünk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"kenyer-\", not \"kenyér-\"."_s});
    row("útunk: stem of persons 1 and 2", u"út"_s, 1, u"útunk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"ut-\", not \"út-\"."_s});
    row("anyájuk: missed stem change, lengthened", u"anya"_s, 3, u"anyájuk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"any-\", not \"anyá-\"."_s});
    row("anyajuk: the noun as it stands", u"anya"_s, 3, u"anyajuk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"any-\", not \"anya-\"."_s});
    row("időjük: stem of person 3", u"idő"_s, 3, u"időjük"_s, {K::StemChange},
        {u"The noun changes before this ending: \"ide-\", not \"idő-\"."_s});
    row("öcsünk: öcs with the regular ending", u"öcs"_s, 1, u"öcsünk"_s, {K::StemChange},
        {u"The noun changes before this ending: \"öcsé-\", not \"öcs-\"."_s});
    row("iskolank: lengthening before accents", u"iskola"_s, 1, u"iskolank"_s, {K::Lengthening},
        {u"The final \"a\" of \"iskola\" becomes \"á\" before an ending."_s});
    row("lecketek: e to é", u"lecke"_s, 2, u"lecketek"_s, {K::Lengthening},
        {u"The final \"e\" of \"lecke\" becomes \"é\" before an ending."_s});
    row("kertük: j missing", u"kert"_s, 3, u"kertük"_s, {K::ThirdPersonJ},
        {u"\"kert\" takes the \"their\" ending with j."_s});
    row("autóuk: j missing after a vowel", u"autó"_s, 3, u"autóuk"_s, {K::ThirdPersonJ},
        {u"\"autó\" takes the \"their\" ending with j."_s});
    row("házjuk: j too many", u"ház"_s, 3, u"házjuk"_s, {K::ThirdPersonJ},
        {u"\"ház\" takes the \"their\" ending without j."_s});
    row("házünk: harmony before accents", u"ház"_s, 1, u"házünk"_s, {K::VowelHarmony},
        {backVowels.arg(u"ház") + u"\"u\", not \"ü\"."_s});
    row("házetek: harmony of person 2, vowel by vowel", u"ház"_s, 2, u"házetek"_s,
        {K::VowelHarmony},
        {backVowels.arg(u"ház") + u"\"a\" before the t and \"o\" after it, not \"e\"."_s});
    row("kertunk: front harmony", u"kert"_s, 1, u"kertunk"_s, {K::VowelHarmony},
        {frontVowels.arg(u"kert") + u"\"ü\", not \"u\"."_s});
    row("biciklitok: front by its class", u"bicikli"_s, 2, u"biciklitok"_s, {K::VowelHarmony},
        {frontVowels.arg(u"bicikli") + u"\"e\", not \"o\"."_s});
    row("igazgatójük: back by its class", u"igazgató"_s, 3, u"igazgatójük"_s, {K::VowelHarmony},
        {backVowels.arg(u"igazgató") + u"\"u\", not \"ü\"."_s});
    row("virágük: harmony beside two accepted forms", u"virág"_s, 3, u"virágük"_s,
        {K::VowelHarmony}, {backVowels.arg(u"virág") + u"\"u\", not \"ü\"."_s});
    row("kenyerunk: harmony, also accents", u"kenyér"_s, 1, u"kenyerunk"_s, {K::VowelHarmony},
        {frontVowels.arg(u"kenyér") + u"\"ü\", not \"u\"."_s});
    row("vendégötök: rounding, unrounded last vowel", u"vendég"_s, 2, u"vendégötök"_s,
        {K::Rounding},
        {u"The last vowel of \"vendég\" is \"é\", not said with rounded lips, so the ending has \"e\" before and after the t, not \"ö\"."_s});
    row("sofőretek: rounding, rounded last vowel", u"sofőr"_s, 2, u"sofőretek"_s, {K::Rounding},
        {u"The last vowel of \"sofőr\" is \"ő\", said with rounded lips, so the ending has \"ö\" before and after the t, not \"e\"."_s});
    row("cipőtek: rounding after a final vowel", u"cipő"_s, 2, u"cipőtek"_s, {K::Rounding},
        {u"The last vowel of \"cipő\" is \"ő\", said with rounded lips, so the ending has \"ö\", not \"e\"."_s});
    row("fülötök: rounding of a noun that keeps -etek", u"fül"_s, 2, u"fülötök"_s, {K::Rounding},
        {u"Although the last vowel of \"fül\" is \"ü\", this noun takes an ending with \"e\" before and after the t, not \"ö\"."_s});
    row("házotok: linking vowel", u"ház"_s, 2, u"házotok"_s, {K::LinkingVowel},
        {u"The linking vowel (the vowel that joins \"ház\" to -tok) is \"a\", not \"o\"."_s});
    row("háztok: linking vowel left out", u"ház"_s, 2, u"háztok"_s, {K::LinkingVowelMissing},
        {u"\"ház\" ends in a consonant, so a linking vowel (a vowel that joins it to the ending) comes before -tok."_s});
    row("kerttek: linking vowel left out, front", u"kert"_s, 2, u"kerttek"_s,
        {K::LinkingVowelMissing},
        {u"\"kert\" ends in a consonant, so a linking vowel (a vowel that joins it to the ending) comes before -tek."_s});
    row("autóunk: linking vowel after a final vowel", u"autó"_s, 1, u"autóunk"_s,
        {K::LinkingVowelExtra},
        {u"\"autó\" ends in a vowel, so no linking vowel (no extra vowel) comes before the ending."_s});
    row("autóotok: linking vowel after a final vowel", u"autó"_s, 2, u"autóotok"_s,
        {K::LinkingVowelExtra},
        {u"\"autó\" ends in a vowel, so no linking vowel (no extra vowel) comes before the ending."_s});
    row("házatok under 1a: person", u"ház"_s, 1, u"házatok"_s, {K::OtherPerson},
        {u"That ending means \"your (plural)\"; \"our\" is asked for here."_s});
    row("házunk under 1c: person", u"ház"_s, 3, u"házunk"_s, {K::OtherPerson},
        {u"That ending means \"our\"; \"their\" is asked for here."_s});
    row("öccsük: person of a special form", u"öcs"_s, 2, u"öccsük"_s, {K::OtherPerson},
        {u"That ending means \"their\"; \"your (plural)\" is asked for here."_s});
    row("háza: one owner, the same person", u"ház"_s, 3, u"háza"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"his or her\"; several owners, \"their\", are asked for here."_s});
    row("házam: one owner, another person", u"ház"_s, 3, u"házam"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"my\"; several owners, \"their\", are asked for here."_s});
    row("házad: one owner", u"ház"_s, 3, u"házad"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"your\"; several owners, \"their\", are asked for here."_s});
    row("kertje: one owner with j", u"kert"_s, 3, u"kertje"_s, {K::OwnerNumber},
        {u"That ending is for one owner, \"his or her\"; several owners, \"their\", are asked for here."_s});
    row("házaink: several things", u"ház"_s, 1, u"házaink"_s, {K::SeveralThings},
        {u"The \"i\" in that ending means several things owned; one thing is asked for here."_s});
    row("házaik: several things", u"ház"_s, 3, u"házaik"_s, {K::SeveralThings},
        {u"The \"i\" in that ending means several things owned; one thing is asked for here."_s});
    row("házak: the noun's plural", u"ház"_s, 3, u"házak"_s, {K::NounPlural},
        {u"That is the plural of \"ház\", with no owner; the ending for \"their\" is asked for here."_s});
    row("kertek: the noun's plural", u"kert"_s, 1, u"kertek"_s, {K::NounPlural},
        {u"That is the plural of \"kert\", with no owner; the ending for \"our\" is asked for here."_s});
    row("ház: the bare noun", u"ház"_s, 1, u"ház"_s, {K::BareNoun},
        {u"The ending for \"our\" is missing after \"ház\"."_s});
    row("kerdünk: a letter of the noun", u"kert"_s, 1, u"kerdünk"_s, {S::Letter},
        {u"Check the spelling of \"kert\": a letter is wrong."_s});
    row("kretünk: two letters of the noun swapped", u"kert"_s, 1, u"kretünk"_s, {S::Letter},
        {u"Check the spelling of \"kert\": two letters are swapped."_s});
    row("poherunk: a letter of a changed stem", u"pohár"_s, 1, u"poherunk"_s, {S::Letter},
        {u"Check the spelling of \"pohar-\": a letter is wrong."_s});
    // The space is reported as a mistake here because it stands inside the word; spaces around an
    // answer are ignored, as a row of noDiagnosis_data shows.
    row("ház unk: a space inside the word", u"ház"_s, 1, u"ház unk"_s, {S::Space},
        {u"Write the word without the space inside it."_s});
    row("hazunk: accents", u"ház"_s, 1, u"hazunk"_s, {S::Accents},
        {u"Check the accents: \"á\", not \"a\"."_s});
    row("furdokadunk: the first of several accents", u"fürdőkád"_s, 1, u"furdokadunk"_s,
        {S::Accents}, {u"Check the accents: \"ü\", not \"u\"."_s});
    row("öcsenk: accents of a special form", u"öcs"_s, 1, u"öcsenk"_s, {S::Accents},
        {u"Check the accents: \"é\", not \"e\"."_s});
    row("Házunk: capital letters", u"ház"_s, 1, u"Házunk"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"h\", not \"H\"."_s});
    row("HÁZUNK: capital letters", u"ház"_s, 1, u"HÁZUNK"_s, {S::CapitalLetters},
        {u"Check the capital letters: \"h\", not \"H\"."_s});
    // Two or three mistakes, each named, in the order of the kinds; accents only for the
    // letters no other rule explains.
    row("pohárünk: stem change and harmony, not accents", u"pohár"_s, 1, u"pohárünk"_s,
        {K::StemChange, K::VowelHarmony},
        {u"The noun changes before this ending: \"pohar-\", not \"pohár-\"."_s,
            backVowels.arg(u"pohár") + u"\"u\", not \"ü\"."_s});
    row("útünk: stem change and harmony", u"út"_s, 1, u"útünk"_s, {K::StemChange, K::VowelHarmony},
        {u"The noun changes before this ending: \"ut-\", not \"út-\"."_s,
            backVowels.arg(u"út") + u"\"u\", not \"ü\"."_s});
    row("lakasünk: harmony and accents", u"lakás"_s, 1, u"lakasünk"_s,
        {K::VowelHarmony, S::Accents},
        {backVowels.arg(u"lakás") + u"\"u\", not \"ü\"."_s,
            u"Check the accents: \"á\", not \"a\"."_s});
    row("munkajük: lengthening and harmony", u"munka"_s, 3, u"munkajük"_s,
        {K::Lengthening, K::VowelHarmony},
        {u"The final \"a\" of \"munka\" becomes \"á\" before an ending."_s,
            backVowels.arg(u"munka") + u"\"u\", not \"ü\"."_s});
    row("iskolajuk under 1a: lengthening and person", u"iskola"_s, 1, u"iskolajuk"_s,
        {K::Lengthening, K::OtherPerson},
        {u"The final \"a\" of \"iskola\" becomes \"á\" before an ending."_s,
            u"That ending means \"their\"; \"our\" is asked for here."_s});
    // Three findings from one answer. The stem keeps its "á", the linking vowel is "o" instead of
    // "a", and the ending is that of person 2. The linking vowel is therefore judged against the
    // person actually typed, since the form asked for, "poharunk", has no such vowel before -tok.
    row("pohárotok under 1a: stem change and person", u"pohár"_s, 1, u"pohárotok"_s,
        {K::StemChange, K::LinkingVowel, K::OtherPerson},
        {u"The noun changes before this ending: \"pohar-\", not \"pohár-\"."_s,
            u"The linking vowel (the vowel that joins \"pohár\" to -tok) is \"a\", not \"o\"."_s,
            u"That ending means \"your (plural)\"; \"our\" is asked for here."_s});
    row("Házünk: harmony and capital letters", u"ház"_s, 1, u"Házünk"_s,
        {K::VowelHarmony, S::CapitalLetters},
        {backVowels.arg(u"ház") + u"\"u\", not \"ü\"."_s,
            u"Check the capital letters: \"h\", not \"H\"."_s});
    row("kertuk: j and harmony", u"kert"_s, 3, u"kertuk"_s, {K::ThirdPersonJ, K::VowelHarmony},
        {u"\"kert\" takes the \"their\" ending with j."_s,
            frontVowels.arg(u"kert") + u"\"ü\", not \"u\"."_s});
    row("háztek: harmony and the linking vowel", u"ház"_s, 2, u"háztek"_s,
        {K::VowelHarmony, K::LinkingVowelMissing},
        {backVowels.arg(u"ház") + u"\"o\", not \"e\"."_s,
            u"\"ház\" ends in a consonant, so a linking vowel (a vowel that joins it to the ending) comes before -tek."_s});
}

void TestPossessiveDiagnosis::diagnosisTexts()
{
    QFETCH(QString, noun);
    QFETCH(Person, person);
    QFETCH(QString, typed);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, texts);
    const int row = lexiconRowOf(noun);
    // Stops at a noun missing from the lexicon, before its negative row reaches the judge.
    QVERIFY(row >= 0);
    const Judgement judgement = judgeDrillAnswer(row, person, typed);
    QVERIFY(!judgement.accepted);
    QStringList namedKinds;
    QStringList namedTexts;
    for (const Finding &finding : judgement.diagnosis) {
        namedKinds << finding.kind.key.toString();
        // A finding may quote a stem such as "pohar-" or single letters, but the learner still has
        // to build the answer, so no accepted form may occur in its text.
        namedTexts << finding.text;
        // Never the whole expected form.
        for (const QString &form : acceptedForms(row, person))
            QVERIFY2(!finding.text.contains(form), qPrintable(finding.text));
    }
    // Whole lists are compared, so an additional finding, a lacking one or a different order fails
    // as well.
    QCOMPARE(namedKinds, kinds);
    QCOMPARE(namedTexts, texts);
}

void TestPossessiveDiagnosis::noDiagnosis_data()
{
    // The values of a row are streamed in the order of these columns and must have exactly their
    // types; a bare 1 fits the second column because Person is an int.
    QTest::addColumn<QString>("noun");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("typed");
    QTest::newRow("accepted") << u"ház"_s << 1 << u"házunk"_s;
    QTest::newRow("accepted, outer spaces") << u"ház"_s << 1 << u"  házunk "_s;
    QTest::newRow("accepted alternative, j") << u"virág"_s << 3 << u"virágjuk"_s;
    QTest::newRow("accepted alternative, harmony") << u"fotel"_s << 1 << u"fotelünk"_s;
    QTest::newRow("empty") << u"ház"_s << 1 << QString();
    QTest::newRow("spaces only") << u"ház"_s << 1 << u"   "_s;
    // From here on the answers are wrong but fit no rule closely enough, and silence is expected
    // rather than a misleading hint. One wrong letter in the noun is still named, as for
    // "kerdünk"; two, as in "gézunk", are not.
    QTest::newRow("two letters of the noun wrong") << u"ház"_s << 1 << u"gézunk"_s;
    QTest::newRow("a letter of the ending wrong") << u"ház"_s << 1 << u"házank"_s;
    QTest::newRow("a letter before the noun") << u"ház"_s << 1 << u"xházunk"_s;
    QTest::newRow("another word") << u"ház"_s << 1 << u"kertünk"_s;
    // The capital, the unchanged stem, the space and the harmony make four mistakes. Up to three
    // are named one by one in diagnosisTexts_data; with this many the diagnosis stays empty.
    QTest::newRow("four mistakes") << u"pohár"_s << 1 << u"Pohár ünk"_s;
    QTest::newRow("j where the other accepted form has none")
        << u"narancslé"_s << 3 << u"narancsléük"_s;
    QTest::newRow("no harmony for a noun that takes both") << u"fotel"_s << 1 << u"fotelönk"_s;
    QTest::newRow("the noun's case ending") << u"ház"_s << 1 << u"házban"_s;
}

void TestPossessiveDiagnosis::noDiagnosis()
{
    QFETCH(QString, noun);
    QFETCH(Person, person);
    QFETCH(QString, typed);
    const int row = lexiconRowOf(noun);
    QVERIFY(row >= 0);
    const Diagnosis diagnosis = judgeDrillAnswer(row, person, typed).diagnosis;
    // value(0) yields a default Finding for an empty list, so the message can be built even when
    // there is nothing to report.
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

void TestPossessiveDiagnosis::marks_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<AnswerSpan>>("marks");
    using Marks = QList<AnswerSpan>;
    // Written out here: the letters that differ from the nearest accepted form.
    QTest::newRow("kertunk: the u") << u"kert"_s << 1 << u"kertunk"_s << Marks{{4, 1}};
    QTest::newRow("háztok: the place of the missing a")
        << u"ház"_s << 2 << u"háztok"_s << Marks{{3, 0}};
    QTest::newRow("házjuk: the j") << u"ház"_s << 3 << u"házjuk"_s << Marks{{3, 1}};
    QTest::newRow("pohárünk: two letters, two findings")
        << u"pohár"_s << 1 << u"pohárünk"_s << Marks{{3, 1}, {5, 1}};
    QTest::newRow("vendégötök: both vowels")
        << u"vendég"_s << 2 << u"vendégötök"_s << Marks{{6, 1}, {8, 1}};
    // Against "házunk", the "a" at 3 stands where "u" should be, and "nk" is missing after it, at
    // 4. The replaced letter and the gap stay two marks although they touch.
    QTest::newRow("háza: a letter and what is missing after it")
        << u"ház"_s << 1 << u"háza"_s << Marks{{3, 1}, {4, 0}};
    QTest::newRow("ház: the end") << u"ház"_s << 1 << u"ház"_s << Marks{{3, 0}};
    QTest::newRow("ház unk: the space") << u"ház"_s << 1 << u"ház unk"_s << Marks{{3, 1}};
    QTest::newRow("Házünk: the capital and the ü")
        << u"ház"_s << 1 << u"Házünk"_s << Marks{{0, 1}, {3, 1}};
    QTest::newRow("kretünk: the swapped pair") << u"kert"_s << 1 << u"kretünk"_s << Marks{{1, 2}};
    // Against "virágjuk" only the "ü" at 6 differs. A form without j would differ in two letters,
    // so the marks follow the closer one.
    QTest::newRow("virágjük: against the nearer of two forms")
        << u"virág"_s << 3 << u"virágjük"_s << Marks{{6, 1}};
}

void TestPossessiveDiagnosis::marks()
{
    QFETCH(QString, noun);
    QFETCH(Person, person);
    QFETCH(QString, typed);
    QFETCH(QList<AnswerSpan>, marks);
    const int row = lexiconRowOf(noun);
    const Judgement judgement = judgeDrillAnswer(row, person, typed);
    QVERIFY(!judgement.diagnosis.isEmpty());
    // The spans of all findings are merged by markedAnswer before the comparison. judgement.answer
    // is passed instead of the typed text, because the spans refer to the answer as the judge
    // holds it.
    QCOMPARE(markedAnswer(judgement.answer, judgement.diagnosis).spans, marks);
}

void TestPossessiveDiagnosis::marksAreTheEditsOfEveryNearMiss()
{
    // Every finding's marks lie in the answer, and together they are exactly the letters that
    // differ from the nearest accepted form: none lost, none added.
    int checked = 0;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person) {
            const QStringList accepted = acceptedForms(row, person);
            for (const NearMiss &miss : nearMisses(row, person)) {
                const Judgement judgement = judgeDrillAnswer(row, person, miss.form);
                for (const Finding &finding : judgement.diagnosis) {
                    for (const AnswerSpan span : finding.spans)
                        QVERIFY(span.start >= 0 && span.start + span.length <= miss.form.size());
                }
                // editMarks works from the answer and the accepted forms alone, without the
                // findings, so it gives an independent view of which letters are wrong. Equality
                // fails both when a finding leaves a wrong letter unmarked and when it marks a
                // right one.
                QCOMPARE(markedAnswer(judgement.answer, judgement.diagnosis).spans,
                    editMarks(judgement.answer, accepted));
                ++checked;
            }
        }
    }
    // Requires more than one miss on average for each noun and person, 657 with 219 rows, so that
    // the test cannot pass on nearly empty lists.
    QVERIFY(checked > NounRowCount * 3);
}

void TestPossessiveDiagnosis::decomposedLettersAreComposedFirst()
{
    // "a" with a combining acute is "á": the acceptance sees them alike, so does the diagnosis.
    const int row = lexiconRowOf(u"ház"_s);
    // The escapes are combining marks that join the letter before them, so the string is one unit
    // longer than "házunk". It must be accepted with no accent finding.
    const Judgement composed = judgeDrillAnswer(row, 1, u"ha\u0301zunk"_s);
    QVERIFY(composed.accepted);
    QVERIFY(composed.diagnosis.isEmpty());
    // Composed and trimmed, this is "házünk". Exactly one finding is expected: the combining dots
    // on the "u" have to be read as the letter "ü", a harmony mistake, and neither they nor the
    // leading space may add a finding of their own.
    const Judgement harmony = judgeDrillAnswer(row, 1, u" ha\u0301zu\u0308nk"_s);
    QVERIFY(!harmony.accepted);
    QCOMPARE(harmony.diagnosis.size(), 1);
    QVERIFY(harmony.diagnosis.constFirst().kind == PossessiveKind::VowelHarmony);
}

QTEST_GUILESS_MAIN(TestPossessiveDiagnosis)
#include "tst_possessive_diagnosis.moc"
