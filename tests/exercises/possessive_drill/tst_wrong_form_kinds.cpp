// Over the 657 drill items (219 rows, 3 persons): which wrong answer each kind of mistake
// builds, by string edits written here, and for which items a kind cannot be told apart. A
// kind applies to an item where one of its strings differs from every accepted form and from
// every string of an earlier kind; the earlier kind would be named for it. The kinds, in the
// order in which they are named:
//   1 stem change not made        2 final a/e not lengthened    3 j of the 3rd person
//   4 vowel harmony               5 -etek/-ötök, -tek/-tök      6 -otok/-atok
//   7 linking vowel left out      8 linking vowel put in        9 another plural person
//  10 one owner's form           11 several things possessed   12 the noun's plural
//  13 the bare noun              14 a letter of the noun       15 a space inside the word
//  16 accents                    17 capital letters
// Every string of its own is then judged: the diagnosis must name that kind and nothing else,
// and its text must be true of the answer. The same for a sample of two mistakes at once. The
// test prints the table (run it with -v1 or read the CTest log) and pins the items where a
// kind cannot apply, so that a change of the tables shows here.

#include "core/spelling_rules.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QRegularExpression>

#include <QMap>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

constexpr int KindCount = 17;

bool isVowel(QChar c)
{
    return QStringView(u"aáeéiíoóöőuúüű").contains(c);
}

bool isFrontClass(int suffixClass)
{
    const int vowels = suffixClass / 10;
    return vowels == 3 || vowels == 4;
}

QStringList acceptedOf(int row, Person person)
{
    QStringList forms;
    for (const QStringView form : acceptedFormsOf(row, person))
        forms << form.toString();
    if (forms.isEmpty())
        forms << generateAnswer(row, person);
    return forms;
}

// The suffixes the class table has for a person, over every class.
QStringList suffixColumn(Person person)
{
    QStringList column;
    for (int suffixClass = 10; suffixClass < 100; ++suffixClass) {
        const QStringView suffix = selectSuffixes(suffixClass).forPerson[std::size_t(person - 1)];
        if (!suffix.isNull() && !column.contains(suffix.toString()))
            column << suffix.toString();
    }
    return column;
}

const QMap<QString, QStringList> HarmonySwaps{
    {u"unk"_s, {u"ünk"_s}},
    {u"ünk"_s, {u"unk"_s}},
    {u"uk"_s, {u"ük"_s}},
    {u"ük"_s, {u"uk"_s}},
    {u"juk"_s, {u"jük"_s}},
    {u"jük"_s, {u"juk"_s}},
    {u"otok"_s, {u"etek"_s, u"ötök"_s}},
    {u"atok"_s, {u"etek"_s, u"ötök"_s}},
    {u"etek"_s, {u"otok"_s, u"atok"_s}},
    {u"ötök"_s, {u"otok"_s, u"atok"_s}},
    {u"tok"_s, {u"tek"_s, u"tök"_s}},
    {u"tek"_s, {u"tok"_s}},
    {u"tök"_s, {u"tok"_s}},
};

struct Item {
    int row = 0;
    Person person = 1;
    QString noun;
    QStringList accepted;
    QString stem; // the stem the asked person takes
    std::array<QStringList, KindCount> built; // kind k at k - 1
    // The strings of kinds 1 to 8 as stem and suffix, for two of them at once.
    std::array<QList<std::pair<QString, QString>>, 8> pieces;
};

Item buildItem(int row, Person person)
{
    Item item;
    item.row = row;
    item.person = person;
    const NounEntry &entry = nounTableRows().at(std::size_t(row));
    item.noun = entry.nounView().toString();
    const int nounClass = suffixClass(entry.morphCode);
    item.accepted = acceptedOf(row, person);

    const Stem dictionary = lengthenFinalVowel(item.noun);
    const Stem stem = applyStemChange(item.noun, person, dictionary);
    const QString stemText = stem.toString();
    item.stem = stemText;
    // The accepted forms that are this stem and a suffix of the table.
    QStringList targets;
    const QStringList column = suffixColumn(person);
    for (const QString &form : std::as_const(item.accepted)) {
        const QString rest = form.mid(stemText.size());
        if (form.startsWith(stemText) && column.contains(rest) && !targets.contains(rest))
            targets << rest;
    }
    const auto add = [&item](int kind, const QString &form) {
        QStringList &forms = item.built[std::size_t(kind - 1)];
        if (!forms.contains(form))
            forms << form;
    };
    const auto addPieces = [&item, &add](int kind, const QString &stem, const QString &suffix) {
        add(kind, stem + suffix);
        item.pieces[std::size_t(kind - 1)].append({stem, suffix});
    };
    for (const QString &target : std::as_const(targets)) {
        if (dictionary.toString() != stemText)
            addPieces(1, dictionary.toString(), target);
        if (!stem.lengthened.isNull())
            addPieces(2, stem.kept + item.noun.back(), target);
        if (person == 3)
            addPieces(3, stemText, target.startsWith(u'j') ? target.mid(1) : u'j' + target);
        for (const QString &other : HarmonySwaps.value(target))
            addPieces(4, stemText, other);
        if (person == 2) {
            static const QMap<QString, QString> rounding{{u"etek"_s, u"ötök"_s},
                {u"ötök"_s, u"etek"_s}, {u"tek"_s, u"tök"_s}, {u"tök"_s, u"tek"_s}};
            static const QMap<QString, QString> backLinking{
                {u"otok"_s, u"atok"_s}, {u"atok"_s, u"otok"_s}};
            if (rounding.contains(target))
                addPieces(5, stemText, rounding.value(target));
            if (backLinking.contains(target))
                addPieces(6, stemText, backLinking.value(target));
            if (isVowel(target.front()) && !isVowel(stemText.back()))
                addPieces(7, stemText, target.mid(1));
        }
        if (person != 3 && !isVowel(target.front()) && isVowel(stemText.back())) {
            // -nk becomes -unk/-ünk, -tok/-tek/-tök become -otok/-etek/-ötök.
            const QString linking
                = person == 1 ? (isFrontClass(nounClass) ? u"ü"_s : u"u"_s) : target.mid(1, 1);
            addPieces(8, stemText, linking + target);
        }
    }
    // öcs with the endings of its vowels, as gyümölcs takes them: its stem change missed.
    if (row == OcsRow) {
        static const QStringList regular{u"ünk"_s, u"ötök"_s, u"ük"_s};
        add(1, item.noun + regular.at(person - 1));
    }
    for (Person other = 1; other <= 3; ++other) {
        if (other == person)
            continue;
        for (const QString &form : acceptedOf(row, other))
            add(9, form);
    }
    for (const Person owner : {person, person % 3 + 1, (person + 1) % 3 + 1}) {
        for (const QString &form : singularPossessorForms(row, owner))
            add(10, form);
    }
    for (const QString &form : possessedPluralForms(row, person))
        add(11, form);
    for (const QString &form : nounPluralForms(row))
        add(12, form);
    add(13, item.noun);
    // The spelling kinds, on the first accepted form: a letter of the noun changed, two of
    // its letters swapped, a space between the stem and the ending, one accent left out, a
    // capital first letter.
    const QString right = item.accepted.constFirst();
    const qsizetype stemLength = row == OcsRow ? 3 : std::min(stemText.size(), right.size() - 1);
    QString wrongLetter = right;
    wrongLetter[0] = wrongLetter.at(0) == u'x' ? u'z' : u'x';
    add(14, wrongLetter);
    if (stemLength >= 3 && right.at(1) != right.at(2)) {
        QString swapped = right;
        std::swap(swapped[1], swapped[2]);
        add(14, swapped);
    }
    add(15, right.first(stemLength) + u' ' + right.sliced(stemLength));
    static const QString accented = u"áéíóöőúüű"_s;
    static const QString plain = u"aeiooouuu"_s;
    for (qsizetype i = 0; i < right.size(); ++i) {
        const qsizetype at = accented.indexOf(right.at(i));
        if (at >= 0) {
            QString stripped = right;
            stripped[i] = plain.at(at);
            add(16, stripped);
        }
    }
    add(17, right.at(0).toUpper() + right.sliced(1));
    return item;
}

QList<Item> allItems()
{
    QList<Item> items;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person)
            items << buildItem(row, person);
    }
    return items;
}

// Why a string of a kind is no mistake of its own: it is accepted, or an earlier kind builds it.
QString lostTo(const Item &item, int kind, const QString &form)
{
    if (item.accepted.contains(form))
        return u"an accepted form"_s;
    for (int earlier = 1; earlier < kind; ++earlier) {
        if (item.built[std::size_t(earlier - 1)].contains(form))
            return u"kind %1's string"_s.arg(earlier);
    }
    return {};
}

// The keys of the findings of a diagnosis, in order.
QStringList keysOf(const Diagnosis &diagnosis)
{
    QStringList keys;
    for (const Finding &finding : diagnosis)
        keys << finding.kind.key.toString();
    return keys;
}

QString keyOf(int kind)
{
    return PossessiveKindOrder.at(std::size_t(kind - 1)).key.toString();
}

const QString Vowels = u"aáeéiíoóöőuúüű"_s;

// A letter without accent or capital.
QChar bare(QChar c)
{
    static const QString accented = u"áéíóöőúüű"_s;
    static const QString plain = u"aeiooouuu"_s;
    const QChar small = c.toLower();
    const qsizetype at = accented.indexOf(small);
    return at < 0 ? small : plain.at(at);
}

// How many letters of answer begin like word, one letter allowed to differ.
qsizetype nearPrefix(const QString &answer, const QString &word)
{
    qsizetype length = 0;
    bool differed = false;
    while (length < answer.size() && length < word.size()) {
        if (bare(answer.at(length)) != bare(word.at(length))) {
            if (differed)
                break;
            differed = true;
        }
        ++length;
    }
    return length;
}

// The part of an answer after the noun, as the item's stem or the noun begins it.
QString endingOf(const Item &item, const QString &answer)
{
    return answer.sliced(std::max(nearPrefix(answer, item.stem), nearPrefix(answer, item.noun)));
}

// What a finding's text says that the answer can be checked against, checked: empty when
// the text is true of the answer, else what is false.
QString falseClaim(const Item &item, const QString &typedAnswer, const Finding &finding)
{
    const QString &text = finding.text;
    for (const QString &form : item.accepted) {
        if (text.contains(form))
            return u"names the accepted form "_s + form;
    }
    // The grammar speaks of the letters, whatever the spaces and capitals are.
    const QString answer = QString(typedAnswer).remove(u' ').toLower();
    // What the learner is said to have written ('not "X"') is in the answer.
    static const QRegularExpression typed(u", not \"([^\"]+)\""_s);
    for (auto it = typed.globalMatch(text); it.hasNext();) {
        QString written = it.next().captured(1);
        if (written.endsWith(u'-'))
            written.chop(1);
        if (!typedAnswer.contains(written) && !answer.contains(written.toLower()))
            return u"says \""_s + written + u"\" was written"_s;
    }
    const QString ending = endingOf(item, answer);
    const QString key = finding.kind.key.toString();
    if (key == PossessiveKind::ThirdPersonJ.key) {
        if (text.endsWith(u"with j."_s) == ending.startsWith(u'j'))
            return u"the j of "_s + ending;
    } else if (key == PossessiveKind::LinkingVowelMissing.key) {
        if (!text.endsWith(u"before -"_s + ending + u'.') || Vowels.contains(ending.front()))
            return u"no linking vowel in "_s + ending;
    } else if (key == PossessiveKind::LinkingVowelExtra.key) {
        if (ending.isEmpty() || !Vowels.contains(ending.front()))
            return u"no vowel before "_s + ending;
    } else if (key == PossessiveKind::OtherPerson.key) {
        const bool our = text.startsWith(u"That ending means \"our\""_s);
        const bool their = text.startsWith(u"That ending means \"their\""_s);
        const bool ours = answer.endsWith(u"nk"_s);
        const bool theirs = answer.endsWith(u"uk"_s) || answer.endsWith(u"ük"_s);
        if (our != ours || their != theirs)
            return u"the person of "_s + ending;
    } else if (key == PossessiveKind::OwnerNumber.key) {
        static const QRegularExpression oneOwner(u"(m|d|a|e|ja|je)$"_s);
        if (!oneOwner.match(answer).hasMatch())
            return u"one owner in "_s + ending;
    } else if (key == PossessiveKind::SeveralThings.key) {
        if (!ending.contains(u'i'))
            return u"no i in "_s + ending;
    } else if (key == PossessiveKind::NounPlural.key) {
        if (!answer.endsWith(u'k') || !text.contains(u"plural of \""_s + item.noun + u'"'))
            return u"not the plural"_s;
    } else if (key == PossessiveKind::BareNoun.key) {
        if (answer.size() != item.noun.size() || nearPrefix(answer, item.noun) != answer.size())
            return u"not the bare noun"_s;
    } else if (key == SpellingKind::Space.key) {
        if (!typedAnswer.contains(u' '))
            return u"no space"_s;
    } else if (key == SpellingKind::CapitalLetters.key) {
        if (typedAnswer == typedAnswer.toLower())
            return u"no capital"_s;
    }
    return {};
}

// The answer as a learner who follows a rounding text alone writes it next: the vowel named
// wrong becomes, all through the ending, the one named right.
QString followedRounding(const Item &item, const QString &answer, const QString &text)
{
    static const QRegularExpression said(u"\"(.)\"( before and after the t)?, not \"(.)\"\\.$"_s);
    const QRegularExpressionMatch match = said.match(text);
    if (!match.hasMatch())
        return {};
    const QString ending = endingOf(item, answer);
    return answer.chopped(ending.size())
        + QString(ending).replace(match.captured(3), match.captured(1));
}

struct KindFigures {
    int itemsBuilt = 0; // items for which the kind builds any string
    int itemsApplied = 0; // items with a string of its own
    int itemsNamed = 0; // items each of whose own strings is named by the kind alone
    int stringsBuilt = 0;
    int stringsOwn = 0;
    QStringList lost; // "noun p: form = why", every string that is not its own
    QStringList notApplied; // items built for, but with no string of its own
    QStringList leftWithout; // own strings that get no diagnosis
    QStringList namedOtherwise; // own strings named by other kinds: "noun p: form -> keys"
    QStringList falseTexts; // "noun p: form: what is false"
};

KindFigures figuresOf(const QList<Item> &items, int kind)
{
    KindFigures figures;
    for (const Item &item : items) {
        const QStringList &forms = item.built[std::size_t(kind - 1)];
        if (forms.isEmpty())
            continue;
        ++figures.itemsBuilt;
        bool own = false;
        bool named = true;
        for (const QString &form : forms) {
            ++figures.stringsBuilt;
            const QString where = u"%1 %2: %3"_s.arg(item.noun).arg(item.person).arg(form);
            const QString why = lostTo(item, kind, form);
            if (!why.isEmpty()) {
                figures.lost << where + u" = "_s + why;
                continue;
            }
            ++figures.stringsOwn;
            own = true;
            const Judgement judgement = judgeDrillAnswer(item.row, item.person, form);
            const QStringList keys = keysOf(judgement.diagnosis);
            if (keys != QStringList{keyOf(kind)}) {
                named = false;
                if (keys.isEmpty())
                    figures.leftWithout << where;
                else
                    figures.namedOtherwise << where + u" -> "_s + keys.join(u' ');
            }
            for (const Finding &finding : judgement.diagnosis) {
                const QString wrong = falseClaim(item, judgement.answer, finding);
                if (!wrong.isEmpty())
                    figures.falseTexts << where + u": "_s + wrong + u" in: "_s + finding.text;
            }
            // The rounding named alone: the learner who does what it says gets the right form.
            if (keys == QStringList{PossessiveKind::Rounding.key.toString()}) {
                const QString text = judgement.diagnosis.constFirst().text;
                const QString next = followedRounding(item, judgement.answer, text);
                if (!item.accepted.contains(next))
                    figures.falseTexts
                        << where + u": followed, it gives \""_s + next + u"\" in: "_s + text;
            }
        }
        if (own) {
            ++figures.itemsApplied;
            figures.itemsNamed += named ? 1 : 0;
        } else {
            figures.notApplied << u"%1 %2"_s.arg(item.noun).arg(item.person);
        }
    }
    return figures;
}

// Why a kind builds nothing for an item.
QString notBuiltBecause(const Item &item, int kind)
{
    const QString stem
        = applyStemChange(item.noun, item.person, lengthenFinalVowel(item.noun)).toString();
    const bool vowelFinal = isVowel(stem.back());
    const int nounClass = suffixClass(nounTableRows().at(std::size_t(item.row)).morphCode);
    switch (kind) {
    case 1:
        return u"the stem does not change for this person"_s;
    case 2:
        return stem == lengthenFinalVowel(item.noun).toString()
            ? u"no final a or e"_s
            : u"the stem change takes the final vowel (anya, apa: 3rd person)"_s;
    case 3:
        return u"1st or 2nd person: no j"_s;
    case 4:
        return item.row == OcsRow ? u"öcs: whole special forms, no suffix of the table"_s
                                  : u"1st person after a final vowel: -nk has no vowel"_s;
    case 5:
    case 6:
        if (item.person != 2)
            return u"1st or 3rd person: no -etek/-ötök/-atok/-otok"_s;
        if (item.row == OcsRow)
            return u"öcs: its special form öcsétek"_s;
        if (kind == 5)
            return isFrontClass(nounClass) ? u"-tek/-tök/-etek/-ötök of no own kind"_s
                                           : u"a back-vowel noun"_s;
        return isFrontClass(nounClass) ? u"a front-vowel noun"_s
                                       : u"a final vowel: -tok, no linking vowel"_s;
    case 7:
        if (item.row == OcsRow)
            return u"öcs: whole special forms, no suffix of the table"_s;
        if (item.person != 2)
            return u"1st or 3rd person: only -otok/-atok/-etek/-ötök have that vowel"_s;
        return vowelFinal ? u"the stem ends in a vowel"_s : QString();
    case 8:
        if (item.row == OcsRow)
            return u"öcs: whole special forms, no suffix of the table"_s;
        if (!vowelFinal)
            return u"the stem ends in a consonant"_s;
        return item.person == 3 ? u"3rd person: after a vowel -juk/-jük, the j's kind"_s
                                : QString();
    case 16:
        return u"no accented letter"_s;
    default:
        return u"öcs: whole special forms, no suffix of the table"_s;
    }
}

// Why a kind does not apply to an item: it builds nothing, or every string it builds is
// accepted or built by an earlier kind.
QString notAppliedBecause(const Item &item, int kind)
{
    const QStringList &forms = item.built[std::size_t(kind - 1)];
    if (forms.isEmpty())
        return notBuiltBecause(item, kind);
    QStringList reasons;
    for (const QString &form : forms) {
        const QString why = lostTo(item, kind, form);
        if (!reasons.contains(why))
            reasons << why;
    }
    return u"its strings are "_s + reasons.join(u" or "_s);
}

} // namespace

class TestWrongFormKinds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void kindsApply_data();
    void kindsApply();
    void stringsLostToAnotherKind_data();
    void stringsLostToAnotherKind();
    void everyStringOfItsOwnIsNamed_data();
    void everyStringOfItsOwnIsNamed();
    void twoMistakesAtOnce();
    void printTable();

private:
    const KindFigures &figures(int kind) const { return m_figures.at(std::size_t(kind - 1)); }

    QList<Item> m_items;
    std::array<KindFigures, KindCount> m_figures;
};

void TestWrongFormKinds::initTestCase()
{
    m_items = allItems();
    for (int kind = 1; kind <= KindCount; ++kind)
        m_figures[std::size_t(kind - 1)] = figuresOf(m_items, kind);
}

void TestWrongFormKinds::kindsApply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("itemsBuilt");
    QTest::addColumn<QStringList>("notApplied");
    // Persons 1 and 3 have no linking vowel before the t; nor have a vowel-final stem and öcs.
    QTest::newRow("7 linking vowel left out") << 7 << 149 << QStringList{};
    // Persons 1 and 2 of the 69 vowel-final nouns; -juk/-jük is the j's kind.
    QTest::newRow("8 linking vowel put in") << 8 << 138 << QStringList{};
    QTest::newRow("10 one owner") << 10 << 657 << QStringList{};
    QTest::newRow("11 several things") << 11 << 657 << QStringList{};
    QTest::newRow("12 the noun's plural") << 12 << 657 << QStringList{};
    QTest::newRow("13 the bare noun") << 13 << 657 << QStringList{};
    QTest::newRow("14 a letter of the noun") << 14 << 657 << QStringList{};
    QTest::newRow("15 a space inside the word") << 15 << 657 << QStringList{};
    QTest::newRow("17 capital letters") << 17 << 657 << QStringList{};
}

void TestWrongFormKinds::kindsApply()
{
    QFETCH(int, kind);
    QFETCH(int, itemsBuilt);
    QFETCH(QStringList, notApplied);
    QCOMPARE(figures(kind).itemsBuilt, itemsBuilt);
    QCOMPARE(figures(kind).notApplied, notApplied);
}

void TestWrongFormKinds::stringsLostToAnotherKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lost");
    QTest::newRow("7") << 7 << QStringList{};
    QTest::newRow("8") << 8 << QStringList{};
    QTest::newRow("10") << 10 << QStringList{};
    QTest::newRow("11") << 11 << QStringList{};
    QTest::newRow("12") << 12 << QStringList{};
    QTest::newRow("13") << 13 << QStringList{};
}

void TestWrongFormKinds::stringsLostToAnotherKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lost);
    QCOMPARE(figures(kind).lost, lost);
}

void TestWrongFormKinds::everyStringOfItsOwnIsNamed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("leftWithout");
    QTest::addColumn<QStringList>("namedOtherwise");
    for (int kind = 1; kind <= KindCount; ++kind) {
        QStringList left;
        QStringList otherwise;
        // The other accepted form, narancslevük, has no j: neither j is a mistake as such.
        if (kind == 3)
            left << u"narancslé 3: narancsléük"_s;
        // fotel takes both harmonies: against foteletek -ötök is the rounding, against
        // fotelotok -atok the linking vowel.
        if (kind == 4)
            otherwise << u"fotel 2: fotelötök -> rounding"_s
                      << u"fotel 2: fotelatok -> linking-vowel"_s;
        // The ü of öccsük is its ending's: without its accent it is the vowel harmony.
        if (kind == 16)
            otherwise << u"öcs 3: öccsuk -> harmony"_s;
        QTest::addRow("%d %s", kind, qPrintable(keyOf(kind))) << kind << left << otherwise;
    }
}

void TestWrongFormKinds::everyStringOfItsOwnIsNamed()
{
    QFETCH(int, kind);
    QFETCH(QStringList, leftWithout);
    QFETCH(QStringList, namedOtherwise);
    const KindFigures &f = figures(kind);
    QCOMPARE(f.leftWithout, leftWithout);
    QCOMPARE(f.namedOtherwise, namedOtherwise);
    QCOMPARE(f.falseTexts, QStringList{});
    // Every other item it applies to is named by it alone.
    QSet<QString> exceptions;
    for (const QString &line : leftWithout + namedOtherwise)
        exceptions.insert(line.section(u':', 0, 0));
    QCOMPARE(f.itemsNamed, f.itemsApplied - int(exceptions.size()));
}

void TestWrongFormKinds::twoMistakesAtOnce()
{
    // Two kinds made by edits of their own: a stem kind with a suffix kind; and any kind's
    // string with a space before its last letter, a capital first letter, another first
    // letter, or the first accent of an unchanged noun left out.
    static const QString accented = u"áéíóöőúüű"_s;
    static const QString plain = u"aeiooouuu"_s;
    int composed = 0;
    QStringList wrong;
    QMap<QString, int> pairs;
    for (const Item &item : std::as_const(m_items)) {
        QList<std::tuple<int, int, QString>> answers;
        for (const int stemKind : {1, 2}) {
            for (const auto &[stem, unused] : item.pieces[std::size_t(stemKind - 1)]) {
                for (int suffixKind = 3; suffixKind <= 8; ++suffixKind) {
                    for (const auto &[sameStem, suffix] : item.pieces[std::size_t(suffixKind - 1)])
                        answers.append({stemKind, suffixKind, stem + suffix});
                }
            }
        }
        qsizetype firstAccent = -1;
        for (qsizetype i = 0; i + 1 < item.noun.size() && firstAccent < 0; ++i)
            firstAccent = accented.contains(item.noun.at(i)) ? i : -1;
        for (int kind = 1; kind <= 13; ++kind) {
            for (const QString &form : item.built[std::size_t(kind - 1)]) {
                if (!lostTo(item, kind, form).isEmpty() || form.size() < 3)
                    continue;
                answers.append({kind, 15, form.chopped(1) + u' ' + form.back()});
                answers.append({kind, 17, form.front().toUpper() + form.sliced(1)});
                if (kind >= 2 && form.front() == item.noun.front())
                    answers.append(
                        {kind, 14, (form.front() == u'x' ? u'z' : u'x') + form.sliced(1)});
                if (kind >= 3 && firstAccent >= 0
                    && form.startsWith(item.noun.first(firstAccent + 1))) {
                    QString stripped = form;
                    stripped[firstAccent] = plain.at(accented.indexOf(form.at(firstAccent)));
                    // The asked person's own stem (utjuk under 1a: ut- and útjuk's ending) is
                    // right with another ending: that is one mistake, not two.
                    if (!(kind >= 9 && stripped.startsWith(item.stem)
                            && !form.startsWith(item.stem)))
                        answers.append({kind, 16, stripped});
                }
            }
        }
        for (const auto &[first, second, answer] : std::as_const(answers)) {
            // Either kind alone would build it, or it is right: not two mistakes.
            bool single = item.accepted.contains(answer);
            for (const QStringList &forms : item.built)
                single = single || forms.contains(answer);
            if (single)
                continue;
            ++composed;
            ++pairs[u"%1 and %2"_s.arg(keyOf(first), keyOf(second))];
            const Judgement judgement = judgeDrillAnswer(item.row, item.person, answer);
            const QStringList keys = keysOf(judgement.diagnosis);
            const QString where = u"%1 %2: %3"_s.arg(item.noun).arg(item.person).arg(answer);
            if (keys != QStringList{keyOf(first), keyOf(second)})
                wrong << where + u" -> "_s + keys.join(u' ');
            for (const Finding &finding : judgement.diagnosis) {
                const QString claim = falseClaim(item, judgement.answer, finding);
                if (!claim.isEmpty())
                    wrong << where + u": "_s + claim + u" in: "_s + finding.text;
            }
        }
    }
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        qInfo("two mistakes, %s: %d answers", qPrintable(it.key()), it.value());
    qInfo("two mistakes: %d answers, %d not named as such", composed, int(wrong.size()));
    // The same items as above, for the same reasons, with a second mistake on top.
    QCOMPARE(wrong,
        QStringList({u"fotel 2: fotelötö k -> rounding space"_s,
            u"fotel 2: Fotelötök -> rounding capitals"_s,
            u"fotel 2: xotelötök -> rounding letter"_s,
            u"fotel 2: fotelato k -> linking-vowel space"_s,
            u"fotel 2: Fotelatok -> linking-vowel capitals"_s,
            u"fotel 2: xotelatok -> linking-vowel letter"_s, u"narancslé 3: narancsléü k -> "_s,
            u"narancslé 3: Narancsléük -> "_s, u"narancslé 3: xarancsléük -> "_s}));
    // Every item has a capital letter on top of each of its kinds, at least.
    QVERIFY(composed > 13 * NounRowCount * 3 / 2);
}

void TestWrongFormKinds::printTable()
{
    qInfo("| kind | key | items it applies to | named | named by another kind | left without a "
          "diagnosis | strings of its own |");
    qInfo("|---|---|---|---|---|---|---|");
    for (int kind = 1; kind <= KindCount; ++kind) {
        const KindFigures &f = figures(kind);
        qInfo("| %d | %s | %d | %d | %d | %d | %d |", kind, qPrintable(keyOf(kind)), f.itemsApplied,
            f.itemsNamed, int(f.namedOtherwise.size()), int(f.leftWithout.size()), f.stringsOwn);
    }
    for (int kind = 1; kind <= KindCount; ++kind) {
        QMap<QString, int> reasons;
        for (const Item &item : std::as_const(m_items)) {
            const QStringList &forms = item.built[std::size_t(kind - 1)];
            const bool own = std::any_of(forms.begin(), forms.end(),
                [&](const QString &form) { return lostTo(item, kind, form).isEmpty(); });
            if (!own)
                ++reasons[notAppliedBecause(item, kind)];
        }
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            qInfo("kind %d does not apply to %d items: %s", kind, it.value(), qPrintable(it.key()));
        const KindFigures &f = figures(kind);
        for (const QString &line : f.namedOtherwise + f.leftWithout)
            qInfo("kind %d: %s", kind, qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestWrongFormKinds)
#include "tst_wrong_form_kinds.moc"
