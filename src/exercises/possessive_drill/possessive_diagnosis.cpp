#include "exercises/possessive_drill/possessive_diagnosis.h"

#include "core/spelling_rules.h"
#include "exercises/possessive_drill/noun_table.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

bool validPerson(Person person)
{
    return person >= 1 && person <= 3;
}

std::size_t slot(Person person)
{
    return std::size_t(person - 1);
}

// Every suffix the class table selects for each person, gathered from the table itself.
const std::array<QList<QStringView>, 3> &suffixesOfPersons()
{
    static const std::array<QList<QStringView>, 3> columns = [] {
        std::array<QList<QStringView>, 3> found;
        for (int suffixClass = 10; suffixClass < 100; ++suffixClass) {
            const Suffixes suffixes = selectSuffixes(suffixClass);
            for (std::size_t p = 0; p < 3; ++p) {
                const QStringView suffix = suffixes.forPerson[p];
                if (!suffix.isNull() && !found[p].contains(suffix))
                    found[p].append(suffix);
            }
        }
        return found;
    }();
    return columns;
}

bool isBackVowel(QChar c)
{
    return c == u'a' || c == u'o' || c == u'u';
}

bool isFrontVowel(QChar c)
{
    return c == u'e' || c == u'ö' || c == u'ü';
}

bool isVowel(QChar c)
{
    return isBackVowel(c) || isFrontVowel(c);
}

enum class Harmony { None, Back, Front };

Harmony harmonyOf(QStringView suffix)
{
    for (const QChar c : suffix) {
        if (isBackVowel(c))
            return Harmony::Back;
        if (isFrontVowel(c))
            return Harmony::Front;
    }
    return Harmony::None;
}

QChar firstVowel(QStringView suffix)
{
    for (const QChar c : suffix) {
        if (isVowel(c))
            return c;
    }
    return QChar();
}

// "a" and "o": the different vowels of a suffix, in order.
QString vowelsOf(QStringView suffix)
{
    QString vowels;
    for (const QChar c : suffix) {
        if (isVowel(c) && !vowels.contains(c))
            vowels.append(c);
    }
    QString text;
    for (const QChar c : vowels) {
        if (!text.isEmpty())
            text.append(u" and "_s);
        text.append(u'"' + QString(c) + u'"');
    }
    return text;
}

bool beginsWithVowel(QStringView suffix)
{
    return !suffix.isEmpty() && isVowel(suffix.front());
}

bool hasJ(QStringView suffix)
{
    return suffix.startsWith(u'j');
}

// Another suffix of the same person for the same kind of stem, of the other harmony.
bool isHarmonyCounterpart(QStringView target, QStringView other)
{
    const Harmony a = harmonyOf(target);
    const Harmony b = harmonyOf(other);
    return a != Harmony::None && b != Harmony::None && a != b
        && beginsWithVowel(target) == beginsWithVowel(other) && hasJ(target) == hasJ(other);
}

// Same harmony, both with a linking vowel, but another one: -otok and -atok, -etek and -ötök.
bool isLinkingCounterpart(QStringView target, QStringView other)
{
    return target != other && beginsWithVowel(target) && beginsWithVowel(other)
        && harmonyOf(target) == harmonyOf(other) && target.size() == other.size();
}

// -uk and -juk, -ük and -jük.
bool isJCounterpart(QStringView target, QStringView other)
{
    return (hasJ(other) && !hasJ(target) && other.sliced(1) == target)
        || (hasJ(target) && !hasJ(other) && target.sliced(1) == other);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// What every rule reads of one item and answer, worked out once.
struct PossessiveContext {
    const PossessiveItem &item;
    const QString &answer;
    const QStringList &accepted;
    Stem dictionaryStem;
    Stem stem;
    QString stemText;
    QString nounText; // the noun in quotes
    // The suffixes the table gives the asked person, for any class.
    const QList<QStringView> &column;
    // The accepted forms that are the stem with a suffix of the table: the rules undo one step.
    QList<QStringView> targets;
    // Accepted forms of both harmonies ("fotel"): no harmony can be named.
    bool mixedHarmony = false;

    PossessiveContext(const PossessiveItem &item, const QString &answer)
        : item(item),
          answer(answer),
          accepted(item.forms[slot(item.person)]),
          dictionaryStem(lengthenFinalVowel(item.noun)),
          stem(applyStemChange(item.noun, item.person, dictionaryStem)),
          stemText(stem.toString()),
          nounText(quoted(item.noun.toString())),
          column(suffixesOfPersons()[slot(item.person)])
    {
        for (const QString &form : accepted) {
            if (!form.startsWith(stemText))
                continue;
            const QStringView rest = QStringView(form).sliced(stemText.size());
            for (const QStringView suffix : column) {
                if (suffix == rest && !targets.contains(suffix))
                    targets.append(suffix);
            }
        }
        for (const QStringView target : targets)
            mixedHarmony = mixedHarmony || harmonyOf(target) != harmonyOf(targets.front());
    }

    // The answer is form, which the item does not accept: the mistake is named so.
    bool is(const QString &form) const { return form == answer && !accepted.contains(form); }

    Diagnosis named(FindingKind kind, const QString &text) const
    {
        return {Finding{kind, text, differingSpan(answer, accepted)}};
    }
};

Diagnosis stemChange(const PossessiveContext &c)
{
    const QString dictionaryText = c.dictionaryStem.toString();
    if (dictionaryText == c.stemText)
        return {};
    for (const QStringView target : c.targets) {
        if (c.is(dictionaryText + target)) {
            return c.named(PossessiveKind::StemChange,
                u"The stem changes before this suffix: "_s + quoted(c.stemText + u'-') + u", not "_s
                    + quoted(dictionaryText + u'-') + u'.');
        }
    }
    return {};
}

Diagnosis lengthening(const PossessiveContext &c)
{
    if (c.stem.lengthened.isNull())
        return {};
    const QChar last = c.item.noun.back();
    for (const QStringView target : c.targets) {
        if (c.is(c.stem.kept.toString() + last + target)) {
            return c.named(PossessiveKind::Lengthening,
                u"The final "_s + quoted(QString(last)) + u" of "_s + c.nounText + u" becomes "_s
                    + quoted(QString(c.stem.lengthened)) + u" before the suffix."_s);
        }
    }
    return {};
}

Diagnosis thirdPersonJ(const PossessiveContext &c)
{
    // With two accepted forms one of them may have the other j ("narancslevük").
    if (c.item.person != 3 || c.accepted.size() != 1)
        return {};
    for (const QStringView target : c.targets) {
        for (const QStringView other : c.column) {
            if (isJCounterpart(target, other) && c.is(c.stemText + other)) {
                return c.named(PossessiveKind::ThirdPersonJ,
                    c.nounText + u" takes the 3rd person plural suffix "_s
                        + (hasJ(target) ? u"with j."_s : u"without j."_s));
            }
        }
    }
    return {};
}

Diagnosis vowelHarmony(const PossessiveContext &c)
{
    if (c.mixedHarmony)
        return {};
    for (const QStringView target : c.targets) {
        for (const QStringView other : c.column) {
            if (isHarmonyCounterpart(target, other) && c.is(c.stemText + other)) {
                return c.named(PossessiveKind::VowelHarmony,
                    u"Vowel harmony: "_s + c.nounText + u" takes "_s
                        + (harmonyOf(target) == Harmony::Back ? u"back"_s : u"front"_s)
                        + u"-vowel suffixes: "_s + vowelsOf(target) + u", not "_s + vowelsOf(other)
                        + u'.');
            }
        }
    }
    return {};
}

Diagnosis linkingVowel(const PossessiveContext &c)
{
    for (const QStringView target : c.targets) {
        for (const QStringView other : c.column) {
            if (isLinkingCounterpart(target, other) && c.is(c.stemText + other)) {
                return c.named(PossessiveKind::LinkingVowel,
                    u"Check the linking vowel: in the 2nd person plural "_s + c.nounText
                        + u" takes "_s + quoted(QString(firstVowel(target))) + u", not "_s
                        + quoted(QString(firstVowel(other))) + u'.');
            }
        }
    }
    return {};
}

Diagnosis otherPerson(const PossessiveContext &c)
{
    for (Person other = 1; other <= 3; ++other) {
        if (other == c.item.person)
            continue;
        for (const QString &form : c.item.forms[slot(other)]) {
            if (c.is(form)) {
                return c.named(PossessiveKind::OtherPerson,
                    u"That is the form for the "_s + personName(other) + u". The "_s
                        + personName(c.item.person) + u" is asked for here."_s);
            }
        }
    }
    return {};
}

// The order in which mistakes are named.
constexpr std::array<DiagnosisRule<PossessiveContext>, 8> PossessiveRules{
    stemChange,
    lengthening,
    thirdPersonJ,
    vowelHarmony,
    linkingVowel,
    otherPerson,
    accentsRule<PossessiveContext>,
    capitalLettersRule<PossessiveContext>,
};

} // namespace

QString personName(Person person)
{
    switch (person) {
    case 1:
        return personWords(person) + u" (our)"_s;
    case 2:
        return personWords(person) + u" (your, of several of you)"_s;
    case 3:
        return personWords(person) + u" (their)"_s;
    default:
        return QString();
    }
}

PossessiveItem drillItem(int row, Person person)
{
    PossessiveItem item;
    if (row < 0 || row >= NounRowCount)
        return item;
    const NounEntry &entry = nounTableRows()[std::size_t(row)];
    item.noun = entry.nounView();
    item.suffixClass = suffixClass(entry.morphCode);
    item.person = person;
    for (Person p = 1; p <= 3; ++p)
        item.forms[slot(p)] = acceptedForms(row, p);
    return item;
}

Diagnosis diagnosePossessive(const PossessiveItem &item, const QString &answer)
{
    if (!validPerson(item.person) || item.noun.isEmpty() || answer.isEmpty())
        return {};
    return firstExplanation(PossessiveRules, PossessiveContext(item, answer));
}

} // namespace zumpo
