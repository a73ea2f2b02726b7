/*
 * Builds the forms of a noun with several owners by carrying a Stem of views through vowel
 * lengthening, a stem change that may replace it, and a suffix picked by class and person.
 * composeAnswer() joins the pieces, and falls back on listed forms where the class selects no
 * suffix. acceptedForms() puts a listed set in place of the generated form, and both the answer
 * check and the solution text read its result. The functions keep no state between calls, so they
 * can be called in any order.
 */
#include "exercises/possessive_drill/possessive_generator.h"

#include "exercises/possessive_drill/noun_table.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QString Stem::toString() const
{
    QString text;
    text.reserve(size());
    text.append(kept);
    if (!lengthened.isNull())
        text.append(lengthened);
    return text;
}

QString personWords(Person person)
{
    switch (person) {
    case 1:
        return u"1st person plural"_s;
    case 2:
        return u"2nd person plural"_s;
    case 3:
        return u"3rd person plural"_s;
    default:
        return QString();
    }
}

Stem lengthenFinalVowel(QStringView noun)
{
    // back() needs at least one character, so an empty noun leaves before it is called.
    if (noun.isEmpty())
        return Stem{noun, QChar()};
    const QChar last = noun.back();
    // The new vowel is held beside the shortened view: "apa" becomes "ap" plus "á". The view still
    // points into the caller's text, which must outlive the Stem.
    if (last == u'a')
        return Stem{noun.chopped(1), QChar(u'á')};
    if (last == u'e')
        return Stem{noun.chopped(1), QChar(u'é')};
    return Stem{noun, QChar()};
}

namespace
{
constexpr std::array<bool, 3> P3{false, false, true};
constexpr std::array<bool, 3> P12{true, true, false};
constexpr std::array<bool, 3> P123{true, true, true};
} // namespace

// The plural in nounPluralForms() follows the person 1 flag, and possessedPluralForms() looks
// nouns up here for persons 1 and 3, so a flag edited for one answer changes those forms too.
const std::array<StemChange, 22> StemChangeTable{{
    {u"ajtó", u"ajta", P3},
    {u"pohár", u"pohar", P123},
    {u"kanál", u"kanal", P123},
    {u"anya", u"any", P3},
    {u"apa", u"ap", P3},
    {u"nyugalom", u"nyugalm", P123},
    {u"terem", u"term", P123},
    {u"étterem", u"étterm", P123},
    {u"út", u"ut", P12},
    {u"híd", u"hid", P12},
    {u"idő", u"ide", P3},
    {u"tükör", u"tükr", P123},
    {u"dolog", u"dolg", P123},
    {u"torok", u"tork", P123},
    {u"gyomor", u"gyomr", P123},
    {u"cukor", u"cukr", P123},
    {u"kenyér", u"kenyer", P123},
    {u"kéz", u"kez", P123},
    {u"név", u"nev", P123},
    {u"levél", u"level", P123},
    {u"tér", u"ter", P123},
    {u"víz", u"viz", P123},
}};

Stem applyStemChange(QStringView noun, Person person, const Stem &stem)
{
    for (const StemChange &change : StemChangeTable) {
        if (change.noun != noun)
            continue;
        // The table's stem drops the lengthened vowel as well: "apa" arrives as "apá" and leaves
        // as "ap" for person 3, but stays "apá" for persons 1 and 2. The range test comes first
        // because person - 1 is used as an index.
        if (person >= 1 && person <= 3 && change.persons[std::size_t(person - 1)])
            return Stem{change.stem, QChar()};
        return stem;
    }
    return stem;
}

Suffixes selectSuffixes(int suffixClass)
{
    // The tens digit goes with the vowel of the 2nd person's ending: 1 has o, 2 has a, 3 has e, 4
    // has ö. Classes whose endings join without a linking vowel, such as 13 or 43, start with a
    // consonant in every slot.
    switch (suffixClass) {
    case 11:
        return {{u"unk", u"otok", u"uk"}};
    case 12:
        return {{u"unk", u"otok", u"juk"}};
    case 15:
        return {{u"unk", u"otok", QStringView()}};
    case 21:
        return {{u"unk", u"atok", u"uk"}};
    case 22:
        return {{u"unk", u"atok", u"juk"}};
    case 13:
    case 14:
    case 17:
        return {{u"nk", u"tok", u"juk"}};
    case 31:
        return {{u"ünk", u"etek", u"ük"}};
    case 32:
        return {{u"ünk", u"etek", u"jük"}};
    case 41:
        return {{u"ünk", u"ötök", u"ük"}};
    case 42:
        return {{u"ünk", u"ötök", u"jük"}};
    case 33:
    case 34:
        return {{u"nk", u"tek", u"jük"}};
    case 43:
        return {{u"nk", u"tök", u"jük"}};
    default:
        // 55 ("öcs") and 65 ("fotel", "pulóver"): their answers are special forms.
        return {};
    }
}

// The first form of an entry has extra weight: composeAnswer() returns it when the class has no
// suffix, and possessiveRuleKeys() judges the stem by it. The count must equal the number of views
// filled in, since acceptedFormsOf() cuts its span there.
const std::array<AcceptedForms, 11> AcceptedAlternatives{{
    {81, 1, 2, {u"fotelunk", u"fotelünk"}},
    {81, 2, 2, {u"fotelotok", u"foteletek"}},
    {81, 3, 2, {u"foteljuk", u"foteljük"}},
    {77, 3, 2, {u"viráguk", u"virágjuk"}},
    {82, 3, 2, {u"karuk", u"karjuk"}},
    // The class gives "pulóver" no suffix; it takes the front-vowel forms.
    {109, 1, 1, {u"pulóverünk", QStringView()}},
    {109, 2, 1, {u"pulóveretek", QStringView()}},
    {109, 3, 2, {u"pulóverük", u"pulóverjük"}},
    // The rule gives the spoken forms; the written standard keeps the v of "leve".
    {161, 1, 2, {u"narancslénk", u"narancslevünk"}},
    {161, 2, 2, {u"narancslétek", u"narancslevetek"}},
    {161, 3, 2, {u"narancsléjük", u"narancslevük"}},
}};

std::span<const QStringView> acceptedFormsOf(int row, Person person)
{
    for (const AcceptedForms &entry : AcceptedAlternatives) {
        if (entry.row == row && entry.person == person)
            return std::span<const QStringView>(entry.forms.data(), std::size_t(entry.count));
    }
    return {};
}

const std::array<SpecialForm, 3> OcsForms{{
    {u"öcsé", u"nk", u"ünk"},
    {u"öcsé", u"tek", u"ötök"},
    {u"öccs", u"ük", u"ük"},
}};

QString composeAnswer(int row, Person person, const Stem &stem, const Suffixes &suffixes)
{
    // This row is settled before the suffix is looked at: its class selects none and it has no
    // listed alternatives, so the steps below would return the bare stem.
    if (row == OcsRow) {
        const SpecialForm &form = OcsForms[person == 1 ? 0 : person == 2 ? 1 : 2];
        return form.stem.toString() + form.ending;
    }
    const QStringView suffix
        = person >= 1 && person <= 3 ? suffixes.forPerson[std::size_t(person - 1)] : QStringView();
    if (suffix.isNull()) {
        // No suffix of this class: never an earlier item's, but the item's own first form.
        const std::span<const QStringView> forms = acceptedFormsOf(row, person);
        return forms.empty() ? stem.toString() : forms.front().toString();
    }
    QString answer;
    answer.reserve(stem.size() + suffix.size());
    answer.append(stem.kept);
    if (!stem.lengthened.isNull())
        answer.append(stem.lengthened);
    answer.append(suffix);
    return answer;
}

QString generateAnswer(int row, Person person)
{
    // An empty string stands for a row outside the lexicon; the test must precede the table
    // access.
    if (row < 0 || row >= NounRowCount)
        return QString();
    const NounEntry &entry = nounTableRows()[std::size_t(row)];
    return possessiveForm(entry.nounView(), suffixClass(entry.morphCode), person, row);
}

QString possessiveForm(QStringView noun, int nounClass, Person person, int row)
{
    Stem stem = lengthenFinalVowel(noun);
    // The lookup uses the dictionary noun, not the lengthened stem, and has to follow the
    // lengthening because it may discard it. With class 13, "apa" gives "apánk" for person 1 and
    // "apjuk" for person 3.
    stem = applyStemChange(noun, person, stem);
    const Suffixes suffixes = selectSuffixes(nounClass);
    return composeAnswer(row, person, stem, suffixes);
}

QStringList acceptedForms(int row, Person person)
{
    QStringList forms;
    for (const QStringView form : acceptedFormsOf(row, person))
        forms.append(form.toString());
    // The generated form is added only when nothing is listed, so an alternative set has to
    // contain the rule's own form if that is to count.
    if (forms.isEmpty())
        forms.append(generateAnswer(row, person));
    return forms;
}

bool isAnswerAccepted(int row, Person person, QStringView answer)
{
    // The comparison is exact, capitals and accents included, so the answer must be normalised
    // beforehand.
    return acceptedForms(row, person).contains(answer);
}

QString solutionText(int row, Person person)
{
    return acceptedForms(row, person).join(u'/');
}

} // namespace zumpo
