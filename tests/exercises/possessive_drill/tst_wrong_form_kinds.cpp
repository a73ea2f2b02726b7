// Over the 657 drill items (219 rows, 3 persons): which wrong answer each kind of mistake
// builds, by string edits written here, and for which items a kind cannot be told apart. A
// kind applies to an item where one of its strings differs from every accepted form and from
// every string of an earlier kind; the earlier kind would be named for it. The kinds, in the
// order in which they are named:
//   1 stem change not made        2 final a/e not lengthened    3 j of the 3rd person
//   4 vowel harmony               5 -etek/-ötök, -tek/-tök      6 -otok/-atok
//   7 linking vowel left out      8 linking vowel put in        9 another plural person
//  10 one owner's form           11 several things possessed   12 the noun's plural
//  13 the bare noun
// The test prints the table (run it with -v1 or read the CTest log) and pins the items where
// a kind cannot apply, so that a change of the tables shows here.

#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

constexpr int KindCount = 13;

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
    std::array<QStringList, KindCount> built; // kind k at k - 1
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
    for (const QString &target : std::as_const(targets)) {
        if (dictionary.toString() != stemText)
            add(1, dictionary.toString() + target);
        if (!stem.lengthened.isNull())
            add(2, stem.kept + item.noun.back() + target);
        if (person == 3)
            add(3, stemText + (target.startsWith(u'j') ? target.mid(1) : u'j' + target));
        for (const QString &other : HarmonySwaps.value(target))
            add(4, stemText + other);
        if (person == 2) {
            static const QMap<QString, QString> rounding{{u"etek"_s, u"ötök"_s},
                {u"ötök"_s, u"etek"_s}, {u"tek"_s, u"tök"_s}, {u"tök"_s, u"tek"_s}};
            static const QMap<QString, QString> backLinking{
                {u"otok"_s, u"atok"_s}, {u"atok"_s, u"otok"_s}};
            if (rounding.contains(target))
                add(5, stemText + rounding.value(target));
            if (backLinking.contains(target))
                add(6, stemText + backLinking.value(target));
            if (isVowel(target.front()) && !isVowel(stemText.back()))
                add(7, stemText + target.mid(1));
        }
        if (person != 3 && !isVowel(target.front()) && isVowel(stemText.back())) {
            // -nk becomes -unk/-ünk, -tok/-tek/-tök become -otok/-etek/-ötök.
            const QString linking
                = person == 1 ? (isFrontClass(nounClass) ? u"ü"_s : u"u"_s) : target.mid(1, 1);
            add(8, stemText + linking + target);
        }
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

struct KindFigures {
    int itemsBuilt = 0; // items for which the kind builds any string
    int itemsApplied = 0; // items with a string of its own
    int stringsBuilt = 0;
    int stringsOwn = 0;
    QStringList lost; // "noun p: form = why", every string that is not its own
    QStringList notApplied; // items built for, but with no string of its own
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
        for (const QString &form : forms) {
            ++figures.stringsBuilt;
            const QString why = lostTo(item, kind, form);
            if (why.isEmpty()) {
                ++figures.stringsOwn;
                own = true;
            } else {
                figures.lost << u"%1 %2: %3 = %4"_s.arg(item.noun).arg(item.person).arg(form, why);
            }
        }
        if (own)
            ++figures.itemsApplied;
        else
            figures.notApplied << u"%1 %2"_s.arg(item.noun).arg(item.person);
    }
    return figures;
}

// Why kind 7 or 8 builds nothing for an item.
QString notBuiltBecause(const Item &item, int kind)
{
    const QString stem
        = applyStemChange(item.noun, item.person, lengthenFinalVowel(item.noun)).toString();
    const bool vowelFinal = isVowel(stem.back());
    if (item.row == OcsRow)
        return u"öcs: whole special forms, no suffix of the table"_s;
    if (kind == 7) {
        if (item.person != 2)
            return u"1st or 3rd person: only -otok/-atok/-etek/-ötök have that vowel"_s;
        return vowelFinal ? u"the stem ends in a vowel"_s : QString();
    }
    if (kind == 8) {
        if (!vowelFinal)
            return u"the stem ends in a consonant"_s;
        return item.person == 3 ? u"3rd person: after a vowel -juk/-jük, the j's kind"_s
                                : QString();
    }
    return {};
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
    void printTable();

private:
    QList<Item> m_items;
};

void TestWrongFormKinds::initTestCase()
{
    m_items = allItems();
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
}

void TestWrongFormKinds::kindsApply()
{
    QFETCH(int, kind);
    QFETCH(int, itemsBuilt);
    QFETCH(QStringList, notApplied);
    const KindFigures figures = figuresOf(m_items, kind);
    QCOMPARE(figures.itemsBuilt, itemsBuilt);
    QCOMPARE(figures.notApplied, notApplied);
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
    QCOMPARE(figuresOf(m_items, kind).lost, lost);
}

void TestWrongFormKinds::printTable()
{
    qInfo("| kind | items it builds for | items with a string of its own | strings | strings "
          "of its own |");
    qInfo("|---|---|---|---|---|");
    for (int kind = 1; kind <= KindCount; ++kind) {
        const KindFigures figures = figuresOf(m_items, kind);
        qInfo("| %d | %d | %d | %d | %d |", kind, figures.itemsBuilt, figures.itemsApplied,
            figures.stringsBuilt, figures.stringsOwn);
    }
    for (const int kind : {7, 8}) {
        QMap<QString, int> reasons;
        for (const Item &item : std::as_const(m_items)) {
            if (item.built[std::size_t(kind - 1)].isEmpty())
                ++reasons[notBuiltBecause(item, kind)];
        }
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            qInfo(
                "kind %d builds nothing for %d items: %s", kind, it.value(), qPrintable(it.key()));
    }
    for (int kind = 1; kind <= KindCount; ++kind) {
        for (const QString &line : figuresOf(m_items, kind).lost)
            qInfo("kind %d loses %s", kind, qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestWrongFormKinds)
#include "tst_wrong_form_kinds.moc"
