/*
 * Checks the drill's noun lexicon against data written out by hand, so that a slip in a single
 * noun or code makes a test fail. The listing by code has to name each row once; the rows derived
 * from it are then compared with that listing, with class counts, and with nouns and codes known
 * by row number. The last test works on a NounTable, a changeable copy whose rows can be emptied
 * and loaded again. Row numbers are zero-based throughout.
 */
#include "exercises/possessive_drill/noun_table.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// Pairs of a suffix class and the number of nouns in it. The counts add up to 219, the rows 0 to
// 218, so moving a noun to another class changes two counts here. The array size must match the
// pairs: a spare element would be {0, 0} and pass unnoticed.
const std::array<std::pair<int, int>, 17> ClassFrequencies{
    {{11, 38}, {12, 25}, {13, 21}, {14, 24}, {15, 2}, {17, 2}, {21, 20}, {22, 3}, {31, 46}, {32, 6},
        {33, 6}, {34, 3}, {41, 5}, {42, 2}, {43, 13}, {55, 1}, {65, 2}}};

QString nounAt(int row)
{
    return nounTableRows().at(std::size_t(row)).nounView().toString();
}

} // namespace

class TestNounTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyRowListedOnce();
    void rowOrderFollowsListing();
    void classFrequencies_data();
    void classFrequencies();
    void noOtherClass();
    void coreSetInOrder();
    void rowsReferredToByNumber_data();
    void rowsReferredToByNumber();
    void nounsAreUniqueAndWellFormed();
    void finalVowelAgreesWithCode();
    void suffixClassOfCode_data();
    void suffixClassOfCode();
    void workingTableLifecycle();
};

void TestNounTable::everyRowListedOnce()
{
    std::array<int, NounRowCount> seen{};
    for (const ListedNoun &listed : NounsByCode) {
        // The range is tested before the count is touched: a negative row converted to std::size_t
        // becomes a huge index, and at() would then throw instead of reporting the row.
        QVERIFY2(
            listed.row >= 0 && listed.row < NounRowCount, qPrintable(QString::number(listed.row)));
        ++seen.at(std::size_t(listed.row));
    }
    for (int row = 0; row < NounRowCount; ++row)
        QVERIFY2(seen.at(std::size_t(row)) == 1,
            qPrintable(u"row %1 listed %2 times"_s.arg(row).arg(seen.at(std::size_t(row)))));
}

void TestNounTable::rowOrderFollowsListing()
{
    // Within a code the listing is in row order; the derived table matches every listing.
    for (std::size_t i = 0; i < NounsByCode.size(); ++i) {
        const ListedNoun &listed = NounsByCode[i];
        // Only neighbours with the same code are compared, since the row number may drop where the
        // next code begins.
        if (i > 0 && NounsByCode[i - 1].morphCode == listed.morphCode)
            QVERIFY(NounsByCode[i - 1].row < listed.row);
        const NounEntry &entry = nounTableRows().at(std::size_t(listed.row));
        QCOMPARE(entry.morphCode, listed.morphCode);
        QVERIFY(entry.noun == listed.noun);
    }
}

void TestNounTable::classFrequencies_data()
{
    // Qt Test runs the slot with the _data suffix first, then calls classFrequencies once for each
    // row added here, so the two names must stay in step.
    QTest::addColumn<int>("nounClass");
    QTest::addColumn<int>("count");
    for (const auto &[nounClass, count] : ClassFrequencies)
        QTest::addRow("class %d", nounClass) << nounClass << count;
}

void TestNounTable::classFrequencies()
{
    QFETCH(int, nounClass);
    QFETCH(int, count);
    int found = 0;
    for (const NounEntry &entry : nounTableRows())
        found += suffixClass(entry.morphCode) == nounClass ? 1 : 0;
    QCOMPARE(found, count);
}

void TestNounTable::noOtherClass()
{
    // Every row's class is one of the table above, so the frequencies cover the lexicon.
    for (const NounEntry &entry : nounTableRows()) {
        const int nounClass = suffixClass(entry.morphCode);
        const bool listed = std::any_of(ClassFrequencies.begin(), ClassFrequencies.end(),
            [nounClass](const auto &frequency) { return frequency.first == nounClass; });
        QVERIFY2(listed, qPrintable(entry.nounView().toString()));
    }
}

void TestNounTable::coreSetInOrder()
{
    // The position in this list is the row number: "ház" is the 17th noun and so must be row 16. A
    // noun inserted here shifts all those after it.
    const QStringList core{u"bútor"_s, u"ablak"_s, u"lakás"_s, u"dolog"_s, u"kulcs"_s,
        u"foglalkozás"_s, u"garázs"_s, u"tanár"_s, u"város"_s, u"család"_s, u"program"_s,
        u"telefon"_s, u"barát"_s, u"bank"_s, u"kabát"_s, u"bolt"_s, u"ház"_s, u"ágy"_s, u"gyár"_s,
        u"erkély"_s, u"gáztűzhely"_s, u"vendég"_s, u"cím"_s, u"hűtőszekrény"_s, u"gyógyszer"_s,
        u"egyetem"_s, u"épület"_s, u"kedv"_s, u"kert"_s, u"ebéd"_s, u"tükör"_s, u"televízió"_s,
        u"ajtó"_s, u"autó"_s, u"igazgató"_s, u"kiadó"_s, u"idő"_s, u"rendelő"_s, u"lépcső"_s,
        u"ebédlő"_s, u"barátnő"_s, u"tanárnő"_s, u"bicikli"_s, u"szálloda"_s, u"óra"_s,
        u"előszoba"_s, u"iskola"_s, u"utca"_s};
    // Must come before the loop, which would otherwise read past the end of a list that is too
    // short.
    QCOMPARE(core.size(), CoreRowCount);
    for (int row = 0; row < CoreRowCount; ++row)
        QCOMPARE(nounAt(row), core.at(row));
}

void TestNounTable::rowsReferredToByNumber_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("code");
    QTest::newRow("virág") << 77 << u"virág"_s << 1511;
    QTest::newRow("fotel") << 81 << u"fotel"_s << 6521;
    QTest::newRow("kar") << 82 << u"kar"_s << 1521;
    QTest::newRow("pulóver") << 109 << u"pulóver"_s << 6521;
    QTest::newRow("narancslé") << 161 << u"narancslé"_s << 3311;
    QTest::newRow("öcs") << 185 << u"öcs"_s << 5555;
    // The last four rows pin the edges: 0 and 47 enclose the core set, 48 and 218 the extended
    // one.
    QTest::newRow("first row") << 0 << u"bútor"_s << 1121;
    QTest::newRow("last core row") << 47 << u"utca"_s << 1421;
    QTest::newRow("first extended row") << 48 << u"lecke"_s << 3421;
    QTest::newRow("last row") << 218 << u"vörösbor"_s << 1121;
}

void TestNounTable::rowsReferredToByNumber()
{
    QFETCH(int, row);
    QFETCH(QString, noun);
    QFETCH(int, code);
    QCOMPARE(nounAt(row), noun);
    QCOMPARE(nounTableRows().at(std::size_t(row)).morphCode, code);
}

void TestNounTable::nounsAreUniqueAndWellFormed()
{
    QSet<QString> nouns;
    for (int row = 0; row < NounRowCount; ++row) {
        const QString noun = nounAt(row);
        QVERIFY2(noun.size() >= 2, qPrintable(noun));
        QCOMPARE(noun, noun.toLower());
        // Composed form matters because "á" can also be stored as "a" plus a combining accent,
        // which looks the same but compares as different.
        QCOMPARE(noun, noun.normalized(QString::NormalizationForm_C));
        QVERIFY2(!nouns.contains(noun), qPrintable(noun));
        nouns.insert(noun);
        const int code = nounTableRows().at(std::size_t(row)).morphCode;
        QVERIFY2(code >= 1111 && code <= 6521, qPrintable(noun));
    }
    QCOMPARE(nouns.size(), NounRowCount);
}

void TestNounTable::finalVowelAgreesWithCode()
{
    // A transcription slip shows here: the second digit 4 marks the nouns in a or e, and
    // those nouns all have it but "munka", "anya" and "apa".
    const QSet<QString> exceptions{u"munka"_s, u"anya"_s, u"apa"_s};
    for (const NounEntry &entry : nounTableRows()) {
        const QString noun = entry.nounView().toString();
        const bool endsInAOrE = noun.endsWith(u'a') || noun.endsWith(u'e');
        // The class is the first two digits of the code, so its remainder by 10 is the second
        // digit: "utca" has 1421, class 14, digit 4. A final "é", as in "narancslé" with 3311,
        // does not count as "e".
        const bool digit4 = suffixClass(entry.morphCode) % 10 == 4;
        // The exceptions are tested the other way round rather than skipped, so one that gains the
        // digit 4 also fails.
        if (exceptions.contains(noun))
            QVERIFY2(endsInAOrE && !digit4, qPrintable(noun));
        else
            QVERIFY2(endsInAOrE == digit4, qPrintable(noun));
    }
}

void TestNounTable::suffixClassOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expectedClass");
    QTest::newRow("öcs") << 5555 << 55;
    QTest::newRow("fotel") << 6521 << 65;
    QTest::newRow("barát") << 1219 << 12;
    QTest::newRow("bútor") << 1121 << 11;
    QTest::newRow("lowest") << 1111 << 11;
}

void TestNounTable::suffixClassOfCode()
{
    QFETCH(int, code);
    QFETCH(int, expectedClass);
    QCOMPARE(suffixClass(code), expectedClass);
}

void TestNounTable::workingTableLifecycle()
{
    NounTable table;
    QVERIFY(table.isRowEmpty(0));
    QVERIFY(table.isRowEmpty(218));

    loadNounTable(table);
    for (int row = 0; row < NounRowCount; ++row) {
        QCOMPARE(table.noun(row), nounAt(row));
        QCOMPARE(table.morphCode(row), nounTableRows().at(std::size_t(row)).morphCode);
    }

    table.emptyRow(185);
    table.emptyRow(0);
    QVERIFY(table.isRowEmpty(185));
    // Emptying a row clears the noun but keeps its code, and leaves the neighbouring rows as they
    // were.
    QCOMPARE(table.row(185).noun, QString());
    QCOMPARE(table.morphCode(185), 5555);
    QCOMPARE(table.noun(1), u"ablak"_s);

    // The next run starts with every row present again.
    loadNounTable(table);
    for (int row = 0; row < NounRowCount; ++row)
        QVERIFY(!table.isRowEmpty(row));
    QCOMPARE(table.noun(185), u"öcs"_s);
}

// Runs the tests with a QCoreApplication, without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestNounTable)
#include "tst_noun_table.moc"
