#include "exercises/possessive_drill/possessive_forms.h"

#include "exercises/possessive_drill/noun_table.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

PersonSuffixes selectSingularPossessorSuffixes(int suffixClass)
{
    // The linking vowel of -om/-am/-em/-öm is the one of the class's -otok/-atok/-etek/-ötök;
    // the j of -ja/-je goes with the j of -juk/-jük.
    switch (suffixClass) {
    case 11:
        return {{{{u"om"}, {u"od"}, {u"a"}}}};
    case 12:
        return {{{{u"om"}, {u"od"}, {u"ja"}}}};
    case 15:
        // "virág", "kar": the 3rd person takes -a and -ja, as the drill takes -uk and -juk.
        return {{{{u"om"}, {u"od"}, {u"a", u"ja"}}}};
    case 21:
        return {{{{u"am"}, {u"ad"}, {u"a"}}}};
    case 22:
        return {{{{u"am"}, {u"ad"}, {u"ja"}}}};
    case 13:
    case 14:
    case 17:
        return {{{{u"m"}, {u"d"}, {u"ja"}}}};
    case 31:
        return {{{{u"em"}, {u"ed"}, {u"e"}}}};
    case 32:
        return {{{{u"em"}, {u"ed"}, {u"je"}}}};
    case 41:
        return {{{{u"öm"}, {u"öd"}, {u"e"}}}};
    case 42:
        return {{{{u"öm"}, {u"öd"}, {u"je"}}}};
    case 33:
    case 34:
    case 43:
        return {{{{u"m"}, {u"d"}, {u"je"}}}};
    default:
        // 55 ("öcs") and 65 ("fotel", "pulóver"): RowFormsTable lists their forms.
        return {};
    }
}

SuffixPair selectPluralSuffix(int suffixClass)
{
    switch (suffixClass) {
    case 11:
    case 12:
    case 15:
        return {u"ok"};
    case 21:
    case 22:
        return {u"ak"};
    case 31:
    case 32:
        return {u"ek"};
    case 41:
    case 42:
        return {u"ök"};
    case 13:
    case 14:
    case 17:
    case 33:
    case 34:
    case 43:
        return {u"k"};
    default:
        return {};
    }
}

PersonSuffixes selectPossessedPluralSuffixes(int suffixClass)
{
    // The -i- of several things follows the 3rd person's -a/-e/-ja/-je: háza, házai; kertje,
    // kertjei. Its vowel is a or e only, also after ö (gyümölcse, gyümölcseink).
    switch (suffixClass) {
    case 11:
    case 21:
        return {{{{u"aink"}, {u"aitok"}, {u"aik"}}}};
    case 12:
    case 22:
        return {{{{u"jaink"}, {u"jaitok"}, {u"jaik"}}}};
    case 15:
        return {{{{u"aink", u"jaink"}, {u"aitok", u"jaitok"}, {u"aik", u"jaik"}}}};
    case 31:
    case 41:
        return {{{{u"eink"}, {u"eitek"}, {u"eik"}}}};
    case 32:
    case 42:
        return {{{{u"jeink"}, {u"jeitek"}, {u"jeik"}}}};
    case 13:
    case 14:
    case 17:
        return {{{{u"ink"}, {u"itok"}, {u"ik"}}}};
    case 33:
    case 34:
    case 43:
        return {{{{u"ink"}, {u"itek"}, {u"ik"}}}};
    default:
        return {};
    }
}

namespace
{

constexpr RowForms singular(int row, Person person, QStringView a, QStringView b = {})
{
    return {row, FormSet::SingularPossessor, person, b.isNull() ? 1 : 2, {a, b}};
}

constexpr RowForms plural(int row, QStringView a, QStringView b = {})
{
    return {row, FormSet::NounPlural, 0, b.isNull() ? 1 : 2, {a, b}};
}

constexpr RowForms several(int row, Person person, QStringView a, QStringView b = {})
{
    return {row, FormSet::PossessedPlural, person, b.isNull() ? 1 : 2, {a, b}};
}

constexpr int BaratRow = 12;
constexpr int FotelRow = 81;
constexpr int PuloverRow = 109;
constexpr int NarancsleRow = 161;

} // namespace

const std::array<RowForms, 31> RowFormsTable{{
    // "barát": barátja, but barátai. The j of the 3rd person stays out of several things
    // (digit 4 of its code, 9, marks this noun).
    several(BaratRow, 1, u"barátaink"),
    several(BaratRow, 2, u"barátaitok"),
    several(BaratRow, 3, u"barátaik"),
    // "fotel" takes back and front suffixes alike, as the drill takes fotelunk and fotelünk;
    // the 3rd person has j, as in foteljuk.
    singular(FotelRow, 1, u"fotelom", u"fotelem"),
    singular(FotelRow, 2, u"fotelod", u"foteled"),
    singular(FotelRow, 3, u"fotelja", u"fotelje"),
    plural(FotelRow, u"fotelok", u"fotelek"),
    several(FotelRow, 1, u"foteljaink", u"foteljeink"),
    several(FotelRow, 2, u"foteljaitok", u"foteljeitek"),
    several(FotelRow, 3, u"foteljaik", u"foteljeik"),
    // "pulóver" takes the front suffixes; its 3rd person has and lacks the j (pulóverük,
    // pulóverjük).
    singular(PuloverRow, 1, u"pulóverem"),
    singular(PuloverRow, 2, u"pulóvered"),
    singular(PuloverRow, 3, u"pulóvere", u"pulóverje"),
    plural(PuloverRow, u"pulóverek"),
    several(PuloverRow, 1, u"pulóvereink", u"pulóverjeink"),
    several(PuloverRow, 2, u"pulóvereitek", u"pulóverjeitek"),
    several(PuloverRow, 3, u"pulóvereik", u"pulóverjeik"),
    // "narancslé": the spoken forms of its class first, as the drill takes narancslénk; then
    // the written standard, which keeps the v of "leve".
    singular(NarancsleRow, 1, u"narancslém", u"narancslevem"),
    singular(NarancsleRow, 2, u"narancsléd", u"narancsleved"),
    singular(NarancsleRow, 3, u"narancsléje", u"narancsleve"),
    plural(NarancsleRow, u"narancslék", u"narancslevek"),
    several(NarancsleRow, 1, u"narancsléink", u"narancsleveink"),
    several(NarancsleRow, 2, u"narancsléitek", u"narancsleveitek"),
    several(NarancsleRow, 3, u"narancsléik", u"narancsleveik"),
    // "öcs": é before the suffixes of persons 1 and 2, a double cs before the 3rd person's,
    // as in its special forms öcsénk, öcsétek, öccsük.
    singular(OcsRow, 1, u"öcsém"),
    singular(OcsRow, 2, u"öcséd"),
    singular(OcsRow, 3, u"öccse"),
    plural(OcsRow, u"öcsök"),
    several(OcsRow, 1, u"öcséink"),
    several(OcsRow, 2, u"öcséitek"),
    several(OcsRow, 3, u"öccseik"),
}};

namespace
{

bool validPerson(Person person)
{
    return person >= 1 && person <= 3;
}

const RowForms *rowFormsOf(int row, FormSet set, Person person)
{
    for (const RowForms &entry : RowFormsTable) {
        if (entry.row == row && entry.set == set && entry.person == person)
            return &entry;
    }
    return nullptr;
}

QStringList listed(const RowForms &entry)
{
    QStringList forms;
    for (int i = 0; i < entry.count; ++i)
        forms.append(entry.forms[std::size_t(i)].toString());
    return forms;
}

QStringList withSuffixes(const Stem &stem, const SuffixPair &suffixes, QStringView infix = {})
{
    QStringList forms;
    for (const QStringView suffix : {suffixes.first, suffixes.second}) {
        if (suffix.isNull())
            continue;
        forms.append(stem.toString() + infix + suffix);
    }
    return forms;
}

// The stem of several things possessed. It is the 3rd person's (háza, házai; útja, útjai),
// except that a change made for the 3rd person alone belongs to the single thing: ajtaja but
// ajtói, anyja but anyái, ideje but idői.
Stem possessedPluralStem(QStringView noun)
{
    const Stem dictionary = lengthenFinalVowel(noun);
    const Stem first = applyStemChange(noun, 1, dictionary);
    if (first.toString() == dictionary.toString())
        return dictionary;
    return applyStemChange(noun, 3, dictionary);
}

const NounEntry *lexiconEntry(int row)
{
    if (row < 0 || row >= NounRowCount)
        return nullptr;
    return &nounTableRows()[std::size_t(row)];
}

} // namespace

QStringList singularPossessorForms(QStringView noun, int suffixClass, Person person)
{
    if (noun.isEmpty() || !validPerson(person))
        return {};
    const Stem stem = applyStemChange(noun, person, lengthenFinalVowel(noun));
    return withSuffixes(
        stem, selectSingularPossessorSuffixes(suffixClass).forPerson[std::size_t(person - 1)]);
}

QStringList singularPossessorForms(int row, Person person)
{
    const NounEntry *entry = lexiconEntry(row);
    if (entry == nullptr || !validPerson(person))
        return {};
    if (const RowForms *forms = rowFormsOf(row, FormSet::SingularPossessor, person))
        return listed(*forms);
    return singularPossessorForms(entry->nounView(), suffixClass(entry->morphCode), person);
}

QStringList nounPluralForms(QStringView noun, int suffixClass)
{
    if (noun.isEmpty())
        return {};
    // The plural takes the stem of the 1st person: utak, poharak, tükrök, but ajtók, idők.
    const Stem stem = applyStemChange(noun, 1, lengthenFinalVowel(noun));
    return withSuffixes(stem, selectPluralSuffix(suffixClass));
}

QStringList nounPluralForms(int row)
{
    const NounEntry *entry = lexiconEntry(row);
    if (entry == nullptr)
        return {};
    if (const RowForms *forms = rowFormsOf(row, FormSet::NounPlural, 0))
        return listed(*forms);
    return nounPluralForms(entry->nounView(), suffixClass(entry->morphCode));
}

QStringList possessedPluralForms(QStringView noun, int suffixClass, Person person)
{
    if (noun.isEmpty() || !validPerson(person))
        return {};
    const SuffixPair suffixes
        = selectPossessedPluralSuffixes(suffixClass).forPerson[std::size_t(person - 1)];
    // After a final i the -i- of several things needs a j: biciklijeink, taxijaink.
    QStringView infix;
    if (noun.back() == u'i' && suffixes.first.startsWith(u'i'))
        infix = suffixClass / 10 <= 2 ? u"ja" : u"je";
    return withSuffixes(possessedPluralStem(noun), suffixes, infix);
}

QStringList possessedPluralForms(int row, Person person)
{
    const NounEntry *entry = lexiconEntry(row);
    if (entry == nullptr || !validPerson(person))
        return {};
    if (const RowForms *forms = rowFormsOf(row, FormSet::PossessedPlural, person))
        return listed(*forms);
    return possessedPluralForms(entry->nounView(), suffixClass(entry->morphCode), person);
}

} // namespace zumpo
