/*
 * Checks the mapping itself on single UTF-16 codes, with no widget involved. The data-driven tests
 * give mapHungarianKey one code at a time and compare what it leaves there, for codes that change
 * and codes that must not. The last two tests walk through the table directly, to fix its order
 * and to show that a produced letter is not mapped again.
 */
#include "text_entry/hungarian_keys.h"

#include <QTest>

using namespace zumpo;

class TestHungarianKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mapsTypedCharacter_data();
    void mapsTypedCharacter();
    void passesOtherCodes_data();
    void passesOtherCodes();
    void testsCodesInOrder();
    void neverMapsTwice();
};

void TestHungarianKeys::mapsTypedCharacter_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("produced");
    // The typed code is written in decimal and the produced letter as its Unicode value in
    // hexadecimal. Nine small letters come first, then the nine capitals.
    QTest::newRow("apostrophe gives á") << 39 << 0xE1;
    QTest::newRow("semicolon gives é") << 59 << 0xE9;
    QTest::newRow("grave gives í") << 96 << 0xED;
    QTest::newRow("backslash gives ű") << 92 << 0x171;
    QTest::newRow("left bracket gives ő") << 91 << 0x151;
    QTest::newRow("minus gives ü") << 45 << 0xFC;
    QTest::newRow("zero gives ö") << 48 << 0xF6;
    QTest::newRow("right bracket gives ú") << 93 << 0xFA;
    QTest::newRow("equals gives ó") << 61 << 0xF3;
    QTest::newRow("quotation mark gives Á") << 34 << 0xC1;
    QTest::newRow("colon gives É") << 58 << 0xC9;
    QTest::newRow("tilde gives Í") << 126 << 0xCD;
    QTest::newRow("vertical line gives Ű") << 124 << 0x170;
    QTest::newRow("left brace gives Ő") << 123 << 0x150;
    QTest::newRow("low line gives Ü") << 95 << 0xDC;
    QTest::newRow("right parenthesis gives Ö") << 41 << 0xD6;
    QTest::newRow("right brace gives Ú") << 125 << 0xDA;
    QTest::newRow("plus gives Ó") << 43 << 0xD3;
}

void TestHungarianKeys::mapsTypedCharacter()
{
    QFETCH(int, typed);
    QFETCH(int, produced);
    char16_t code = char16_t(typed);
    // The function changes its argument in place: code goes in as 39 and comes out as 0xE1.
    mapHungarianKey(code);
    QCOMPARE(int(code), produced);
}

void TestHungarianKeys::passesOtherCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("backspace") << 8;
    QTest::newRow("tab") << 9;
    QTest::newRow("enter") << 13;
    QTest::newRow("escape") << 27;
    QTest::newRow("nul") << 0;
    QTest::newRow("space") << 32;
    // A direct neighbour of a mapped code: 41, the right parenthesis, gives Ö, but 40 must stay.
    QTest::newRow("left parenthesis") << 40;
    QTest::newRow("full stop") << 46;
    QTest::newRow("comma") << 44;
    // Zero (48) is mapped, so the digit right after it shows that the match is exact and does not
    // spill over to other digits.
    QTest::newRow("digit one") << 49;
    QTest::newRow("digit nine") << 57;
    QTest::newRow("question mark") << 63;
    QTest::newRow("capital A") << 65;
    QTest::newRow("small z") << 122;
    QTest::newRow("delete") << 127;
    // Letters that are already Hungarian must survive, for a learner whose keyboard has them.
    QTest::newRow("ő typed directly") << 0x151;
    QTest::newRow("Ű typed directly") << 0x170;
    QTest::newRow("á typed directly") << 0xE1;
    // Half of a surrogate pair: changing it would break the character it belongs to.
    QTest::newRow("high surrogate") << 0xD83D;
    // The largest value a char16_t holds, so the cast from int loses nothing.
    QTest::newRow("last code") << 0xFFFF;
}

void TestHungarianKeys::passesOtherCodes()
{
    QFETCH(int, code);
    char16_t value = char16_t(code);
    mapHungarianKey(value);
    QCOMPARE(int(value), code);
}

void TestHungarianKeys::testsCodesInOrder()
{
    const int order[]
        = {39, 59, 96, 92, 91, 45, 48, 93, 61, 34, 58, 126, 124, 123, 95, 41, 125, 43};
    // The sizes are compared first because a failed QCOMPARE leaves the function, so the loop
    // cannot read past the end of order.
    QCOMPARE(HungarianKeyTable.size(), std::size(order));
    for (std::size_t i = 0; i < HungarianKeyTable.size(); ++i)
        QCOMPARE(int(HungarianKeyTable[i].typed), order[i]);
}

void TestHungarianKeys::neverMapsTwice()
{
    // Every produced letter is outside the typed set, so one press gives one replacement.
    for (const KeyMapping &row : HungarianKeyTable) {
        // The result is fed back in as if it had been typed: 39 gave 0xE1, and 0xE1 must come back
        // as 0xE1.
        char16_t code = row.produced;
        mapHungarianKey(code);
        QCOMPARE(code, row.produced);
    }
}

// No window is opened here, so the test runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(TestHungarianKeys)
#include "tst_hungarian_keys.moc"
