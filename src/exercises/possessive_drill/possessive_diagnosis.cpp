#include "exercises/possessive_drill/possessive_diagnosis.h"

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

struct Candidate {
    QString form;
    AnswerDiagnosis diagnosis;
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

QStringList acceptedForms(int row, Person person)
{
    QStringList forms;
    for (const QStringView form : acceptedFormsOf(row, person))
        forms.append(form.toString());
    if (forms.isEmpty())
        forms.append(generateAnswer(row, person));
    return forms;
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

std::optional<AnswerDiagnosis> diagnosePossessive(const PossessiveItem &item, const QString &typed)
{
    if (!validPerson(item.person) || item.noun.isEmpty())
        return std::nullopt;
    const QString answer = diagnosedAnswer(typed);
    const QStringList &accepted = item.forms[slot(item.person)];
    if (answer.isEmpty() || accepted.contains(answer))
        return std::nullopt;

    const QStringView noun = item.noun;
    const Stem dictionaryStem = lengthenFinalVowel(noun);
    const Stem stem = applyStemChange(noun, item.person, dictionaryStem);
    const QString stemText = stem.toString();
    const QList<QStringView> &column = suffixesOfPersons()[slot(item.person)];

    // The accepted forms that are the stem with a suffix of the table: the rules undo one step.
    QList<QStringView> targets;
    for (const QString &form : accepted) {
        if (!form.startsWith(stemText))
            continue;
        const QStringView rest = QStringView(form).sliced(stemText.size());
        for (const QStringView suffix : column) {
            if (suffix == rest && !targets.contains(suffix))
                targets.append(suffix);
        }
    }
    bool mixedHarmony = false;
    for (const QStringView target : targets)
        mixedHarmony = mixedHarmony || harmonyOf(target) != harmonyOf(targets.front());

    QList<Candidate> candidates;
    const auto add = [&](const QString &form, DiagnosisKind kind, const QString &text) {
        candidates.append(Candidate{form, AnswerDiagnosis{kind, text}});
    };
    const QString nounText = quoted(noun.toString());
    const QString dictionaryText = dictionaryStem.toString();
    if (dictionaryText != stemText) {
        for (const QStringView target : targets) {
            add(QString(dictionaryText + target), DiagnosisKind::StemChange,
                QString(u"The stem changes before this suffix: "_s
                    + quoted(QString(stemText + u'-')) + u", not "_s
                    + quoted(QString(dictionaryText + u'-')) + u'.'));
        }
    }
    if (!stem.lengthened.isNull()) {
        for (const QStringView target : targets) {
            add(QString(stem.kept.toString() + noun.back() + target), DiagnosisKind::Lengthening,
                QString(u"The final "_s + quoted(QString(noun.back())) + u" of "_s + nounText
                    + u" becomes "_s + quoted(QString(stem.lengthened))
                    + u" before the suffix."_s));
        }
    }
    // With two accepted forms one of them may have the other j ("narancslevük").
    if (item.person == 3 && accepted.size() == 1) {
        for (const QStringView target : targets) {
            for (const QStringView other : column) {
                if (!isJCounterpart(target, other))
                    continue;
                add(QString(stemText + other), DiagnosisKind::ThirdPersonJ,
                    QString(nounText + u" takes the 3rd person plural suffix "_s
                        + (hasJ(target) ? u"with j."_s : u"without j."_s)));
            }
        }
    }
    if (!mixedHarmony) {
        for (const QStringView target : targets) {
            for (const QStringView other : column) {
                if (!isHarmonyCounterpart(target, other))
                    continue;
                add(QString(stemText + other), DiagnosisKind::VowelHarmony,
                    QString(u"Vowel harmony: "_s + nounText + u" takes "_s
                        + (harmonyOf(target) == Harmony::Back ? u"back"_s : u"front"_s)
                        + u"-vowel suffixes: "_s + vowelsOf(target) + u", not "_s + vowelsOf(other)
                        + u'.'));
            }
        }
    }
    for (const QStringView target : targets) {
        for (const QStringView other : column) {
            if (!isLinkingCounterpart(target, other))
                continue;
            add(QString(stemText + other), DiagnosisKind::LinkingVowel,
                QString(u"Check the linking vowel: in the 2nd person plural "_s + nounText
                    + u" takes "_s + quoted(QString(firstVowel(target))) + u", not "_s
                    + quoted(QString(firstVowel(other))) + u'.'));
        }
    }
    for (Person other = 1; other <= 3; ++other) {
        if (other == item.person)
            continue;
        for (const QString &form : item.forms[slot(other)]) {
            add(QString(form), DiagnosisKind::OtherPerson,
                QString(u"That is the form for the "_s + personName(other) + u". The "_s
                    + personName(item.person) + u" is asked for here."_s));
        }
    }

    for (const Candidate &candidate : candidates) {
        if (candidate.form == answer && !accepted.contains(candidate.form))
            return candidate.diagnosis;
    }
    return diagnoseSpelling(answer, accepted);
}

std::optional<AnswerDiagnosis> diagnoseDrillAnswer(int row, Person person, const QString &typed)
{
    if (row < 0 || row >= NounRowCount || !validPerson(person))
        return std::nullopt;
    return diagnosePossessive(drillItem(row, person), typed);
}

} // namespace zumpo
