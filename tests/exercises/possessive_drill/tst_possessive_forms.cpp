/*
 * Checks the possessive and plural forms built for Hungarian nouns against spellings written out
 * by hand, then checks rules that must hold over the whole noun table. The forms are reached in
 * two ways: by table row, which can carry forms of its own, and by noun text plus suffix class,
 * which knows nothing of the row. The data-driven tests spell out expected forms for both ways,
 * and the last three tests walk the tables, so new rows are covered without new test data. One of
 * those also asks the drill's answer check to refuse each form. The tests share no state and can
 * run in any order.
 */
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// One slot as the test writes it: alternatives joined by "|".
QStringList slot(const QString &text)
{
    // The order of the alternatives is kept, so it matters in comparisons. Text without a bar
    // gives a list of one, and empty text gives a list holding one empty string, not an empty
    // list. A slot written here therefore can't stand for "no forms", which is why the tests for
    // invalid input use isEmpty() instead.
    return text.split(u'|');
}

// Makes the failure message for the table walks, which have no data row name to show where they
// stopped. The row must be a valid table index, since the noun is read from it.
QString where(int row, const QString &what)
{
    // Each arg() fills the lowest numbered marker still left, so the calls must stay in the order
    // noun, row, detail.
    return u"%1 (row %2): %3"_s.arg(nounTableRows().at(std::size_t(row)).nounView())
        .arg(row)
        .arg(what);
}

} // namespace

// Qt Test finds the private slots by name through the meta-object and runs them in the order
// declared. A slot ending in _data is not a test itself: it fills the table for the slot of the
// same name without the ending, so the two must be renamed together.
class TestPossessiveForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lexiconRows_data();
    void lexiconRows();
    void nounsOutsideTheLexicon_data();
    void nounsOutsideTheLexicon();
    void nothingForAnInvalidItem();
    void everyRowHasEverySlot();
    void noFormIsAnAcceptedAnswer();
    void listedRowsDifferFromTheirClass();
};

void TestPossessiveForms::lexiconRows_data()
{
    // The column names and types must match the QFETCH lines in lexiconRows(), because they are
    // looked up by name at run time.
    QTest::addColumn<QString>("noun");
    // my, your (one of you), his/her | plural | our, your, their things
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("several");
    // The values must be streamed in the order the columns were added. All four are strings, so a
    // swap would not be caught by the type check.
    const auto row = [](const char *name, const QString &noun, const QString &singular,
                         const QString &plural, const QString &several) {
        QTest::newRow(name) << noun << singular << plural << several;
    };
    // Slots are parted by spaces and stand in person order: házam is person 1, házad 2, háza 3.
    row("ház, class 21", u"ház"_s, u"házam házad háza"_s, u"házak"_s, u"házaink házaitok házaik"_s);
    row("ablak, class 11", u"ablak"_s, u"ablakom ablakod ablaka"_s, u"ablakok"_s,
        u"ablakaink ablakaitok ablakaik"_s);
    row("család, class 12", u"család"_s, u"családom családod családja"_s, u"családok"_s,
        u"családjaink családjaitok családjaik"_s);
    row("fürdőkád, class 22", u"fürdőkád"_s, u"fürdőkádam fürdőkádad fürdőkádja"_s, u"fürdőkádak"_s,
        u"fürdőkádjaink fürdőkádjaitok fürdőkádjaik"_s);
    row("autó, class 13", u"autó"_s, u"autóm autód autója"_s, u"autók"_s,
        u"autóink autóitok autóik"_s);
    row("iskola, a lengthened", u"iskola"_s, u"iskolám iskolád iskolája"_s, u"iskolák"_s,
        u"iskoláink iskoláitok iskoláik"_s);
    row("munka, class 13 lengthened", u"munka"_s, u"munkám munkád munkája"_s, u"munkák"_s,
        u"munkáink munkáitok munkáik"_s);
    row("vendég, class 31", u"vendég"_s, u"vendégem vendéged vendége"_s, u"vendégek"_s,
        u"vendégeink vendégeitek vendégeik"_s);
    row("kert, class 32", u"kert"_s, u"kertem kerted kertje"_s, u"kertek"_s,
        u"kertjeink kertjeitek kertjeik"_s);
    row("gyümölcs, class 41: e after ö", u"gyümölcs"_s, u"gyümölcsöm gyümölcsöd gyümölcse"_s,
        u"gyümölcsök"_s, u"gyümölcseink gyümölcseitek gyümölcseik"_s);
    row("sofőr, class 42", u"sofőr"_s, u"sofőröm sofőröd sofőrje"_s, u"sofőrök"_s,
        u"sofőrjeink sofőrjeitek sofőrjeik"_s);
    row("lecke, e lengthened", u"lecke"_s, u"leckém leckéd leckéje"_s, u"leckék"_s,
        u"leckéink leckéitek leckéik"_s);
    row("rendelő, class 43", u"rendelő"_s, u"rendelőm rendelőd rendelője"_s, u"rendelők"_s,
        u"rendelőink rendelőitek rendelőik"_s);
    row("bicikli: j after a final i", u"bicikli"_s, u"biciklim biciklid biciklije"_s, u"biciklik"_s,
        u"biciklijeink biciklijeitek biciklijeik"_s);
    row("taxi: j after a final i, back", u"taxi"_s, u"taxim taxid taxija"_s, u"taxik"_s,
        u"taxijaink taxijaitok taxijaik"_s);
    row("pohár, shortened everywhere", u"pohár"_s, u"poharam poharad pohara"_s, u"poharak"_s,
        u"poharaink poharaitok poharaik"_s);
    // The vowel is short in each form here, unlike út and híd below, which keep the long vowel in
    // the third person and before the plural of things owned.
    row("tér: its 1st person is terem", u"tér"_s, u"terem tered tere"_s, u"terek"_s,
        u"tereink tereitek tereik"_s);
    row("dolog, dropped vowel", u"dolog"_s, u"dolgom dolgod dolga"_s, u"dolgok"_s,
        u"dolgaink dolgaitok dolgaik"_s);
    row("tükör, dropped vowel", u"tükör"_s, u"tükröm tükröd tükre"_s, u"tükrök"_s,
        u"tükreink tükreitek tükreik"_s);
    row("étterem, dropped vowel", u"étterem"_s, u"éttermem éttermed étterme"_s, u"éttermek"_s,
        u"éttermeink éttermeitek éttermeik"_s);
    row("út: short in 1 and 2 and in the plural", u"út"_s, u"utam utad útja"_s, u"utak"_s,
        u"útjaink útjaitok útjaik"_s);
    row("híd: short in 1 and 2 and in the plural", u"híd"_s, u"hidam hidad hídja"_s, u"hidak"_s,
        u"hídjaink hídjaitok hídjaik"_s);
    row("ajtó: ajta- for the single thing only", u"ajtó"_s, u"ajtóm ajtód ajtaja"_s, u"ajtók"_s,
        u"ajtóink ajtóitok ajtóik"_s);
    row("idő: ide- for the single thing only", u"idő"_s, u"időm időd ideje"_s, u"idők"_s,
        u"időink időitek időik"_s);
    row("anya: any- for the single thing only", u"anya"_s, u"anyám anyád anyja"_s, u"anyák"_s,
        u"anyáink anyáitok anyáik"_s);
    row("apa", u"apa"_s, u"apám apád apja"_s, u"apák"_s, u"apáink apáitok apáik"_s);
    // Split on spaces, the singular text gives three slots; the third, virága|virágja, then
    // becomes a list of two, with the form without j first.
    row("virág: with and without j", u"virág"_s, u"virágom virágod virága|virágja"_s, u"virágok"_s,
        u"virágaink|virágjaink virágaitok|virágjaitok virágaik|virágjaik"_s);
    row("kar: with and without j", u"kar"_s, u"karom karod kara|karja"_s, u"karok"_s,
        u"karaink|karjaink karaitok|karjaitok karaik|karjaik"_s);
    // The j appears for one thing owned but not for several, so these forms can't come from one
    // choice of ending for the noun.
    row("barát: barátja but barátai", u"barát"_s, u"barátom barátod barátja"_s, u"barátok"_s,
        u"barátaink barátaitok barátaik"_s);
    row("fotel: back and front", u"fotel"_s, u"fotelom|fotelem fotelod|foteled fotelja|fotelje"_s,
        u"fotelok|fotelek"_s,
        u"foteljaink|foteljeink foteljaitok|foteljeitek foteljaik|foteljeik"_s);
    row("pulóver: front, with and without j", u"pulóver"_s,
        u"pulóverem pulóvered pulóvere|pulóverje"_s, u"pulóverek"_s,
        u"pulóvereink|pulóverjeink pulóvereitek|pulóverjeitek pulóvereik|pulóverjeik"_s);
    row("narancslé: spoken and written", u"narancslé"_s,
        u"narancslém|narancslevem narancsléd|narancsleved narancsléje|narancsleve"_s,
        u"narancslék|narancslevek"_s,
        u"narancsléink|narancsleveink narancsléitek|narancsleveitek narancsléik|narancsleveik"_s);
    // Only the third person has the doubled consonant, öccse and öccseik; persons 1 and 2 are
    // built on öcsé-.
    row("öcs", u"öcs"_s, u"öcsém öcséd öccse"_s, u"öcsök"_s, u"öcséink öcséitek öccseik"_s);
    row("vörösbor: as its last member, bor", u"vörösbor"_s, u"vörösborom vörösborod vörösbora"_s,
        u"vörösborok"_s, u"vörösboraink vörösboraitok vörösboraik"_s);
}

void TestPossessiveForms::lexiconRows()
{
    QFETCH(QString, noun);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    QFETCH(QString, several);
    const int row = lexiconRowOf(noun);
    // A failed QVERIFY leaves the function, so a noun missing from the table never reaches the
    // calls below with a bad row.
    QVERIFY(row >= 0);
    const QStringList singularSlots = singular.split(u' ');
    const QStringList severalSlots = several.split(u' ');
    for (Person person = 1; person <= 3; ++person) {
        // Persons count from 1 and list positions from 0, hence the minus one. The lists must
        // agree in number and order, so an extra alternative fails as surely as a missing one.
        QCOMPARE(singularPossessorForms(row, person), slot(singularSlots.at(person - 1)));
        QCOMPARE(possessedPluralForms(row, person), slot(severalSlots.at(person - 1)));
    }
    QCOMPARE(nounPluralForms(row), slot(plural));
}

// The suffix class is given by hand here, so these nouns need no table row. That shows what the
// class rules yield by themselves.
void TestPossessiveForms::nounsOutsideTheLexicon_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("suffixClass");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("several");
    QTest::newRow("kedvenc, class 31")
        << u"kedvenc"_s << 31 << u"kedvencem kedvenced kedvence"_s << u"kedvencek"_s
        << u"kedvenceink kedvenceitek kedvenceik"_s;
    QTest::newRow("fürdőszoba, class 14")
        << u"fürdőszoba"_s << 14 << u"fürdőszobám fürdőszobád fürdőszobája"_s << u"fürdőszobák"_s
        << u"fürdőszobáink fürdőszobáitok fürdőszobáik"_s;
    QTest::newRow("kislány, class 11")
        << u"kislány"_s << 11 << u"kislányom kislányod kislánya"_s << u"kislányok"_s
        << u"kislányaink kislányaitok kislányaik"_s;
    QTest::newRow("kocsi, class 13: j after a final i")
        << u"kocsi"_s << 13 << u"kocsim kocsid kocsija"_s << u"kocsik"_s
        << u"kocsijaink kocsijaitok kocsijaik"_s;
    // The stem changes are looked up by the noun, as the generator does for possessiveForm.
    QTest::newRow("kéz outside its row")
        << u"kéz"_s << 31 << u"kezem kezed keze"_s << u"kezek"_s << u"kezeink kezeitek kezeik"_s;
    // The forms of a row's own table go with the row, not with the noun.
    QTest::newRow("barát by its class alone")
        << u"barát"_s << 12 << u"barátom barátod barátja"_s << u"barátok"_s
        << u"barátjaink barátjaitok barátjaik"_s;
}

// Uses the overloads taking a noun and a class, with no row lookup, and otherwise compares slot by
// slot as lexiconRows() does.
void TestPossessiveForms::nounsOutsideTheLexicon()
{
    QFETCH(QString, noun);
    QFETCH(int, suffixClass);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    QFETCH(QString, several);
    const QStringList singularSlots = singular.split(u' ');
    const QStringList severalSlots = several.split(u' ');
    for (Person person = 1; person <= 3; ++person) {
        QCOMPARE(
            singularPossessorForms(noun, suffixClass, person), slot(singularSlots.at(person - 1)));
        QCOMPARE(
            possessedPluralForms(noun, suffixClass, person), slot(severalSlots.at(person - 1)));
    }
    QCOMPARE(nounPluralForms(noun, suffixClass), slot(plural));
}

void TestPossessiveForms::nothingForAnInvalidItem()
{
    // These are the nearest values outside the table on each side: one before the first row and
    // one past the last.
    for (const int row : {-1, NounRowCount}) {
        QVERIFY(singularPossessorForms(row, 1).isEmpty());
        QVERIFY(nounPluralForms(row).isEmpty());
        QVERIFY(possessedPluralForms(row, 1).isEmpty());
    }
    // lexiconRows() checks that this noun is found, so the empty results below are down to the
    // person alone, with 0 and 4 lying just outside 1 to 3.
    const int haz = lexiconRowOf(u"ház"_s);
    for (const Person person : {0, 4}) {
        QVERIFY(singularPossessorForms(haz, person).isEmpty());
        QVERIFY(possessedPluralForms(haz, person).isEmpty());
        QVERIFY(singularPossessorForms(u"ház", 21, person).isEmpty());
    }
    // The classes whose forms only their rows list give nothing for another noun.
    for (const int suffixClass : {55, 65, 0}) {
        QVERIFY(singularPossessorForms(u"öcs", suffixClass, 1).isEmpty());
        QVERIFY(nounPluralForms(u"fotel", suffixClass).isEmpty());
        QVERIFY(possessedPluralForms(u"fotel", suffixClass, 3).isEmpty());
    }
    // Class 21 is a working class, as the forms of ház show, so the empty result here comes from
    // the empty noun.
    QVERIFY(nounPluralForms(u"", 21).isEmpty());
}

void TestPossessiveForms::everyRowHasEverySlot()
{
    for (int row = 0; row < NounRowCount; ++row) {
        const QString noun = nounTableRows().at(std::size_t(row)).nounView().toString();
        // Each row yields seven slots: one plural, then two for each of the three persons.
        QList<QStringList> slots{nounPluralForms(row)};
        for (Person person = 1; person <= 3; ++person)
            slots << singularPossessorForms(row, person) << possessedPluralForms(row, person);
        for (const QStringList &forms : std::as_const(slots)) {
            const QString what = where(row, forms.join(u'|'));
            QVERIFY2(forms.size() == 1 || forms.size() == 2, qPrintable(what));
            // With two alternatives, first and last are the whole list, so this rules out a
            // duplicate.
            QVERIFY2(forms.size() == 1 || forms.first() != forms.last(), qPrintable(what));
            for (const QString &form : forms)
                QVERIFY2(!form.isEmpty() && form != noun, qPrintable(what));
        }
    }
}

void TestPossessiveForms::noFormIsAnAcceptedAnswer()
{
    // These forms name mistakes; if one were a drill answer, naming it would be wrong.
    for (int row = 0; row < NounRowCount; ++row) {
        // Unlike the slots above, the forms are put in one flat list, since which slot a form came
        // from doesn't matter here.
        QStringList forms = nounPluralForms(row);
        for (Person person = 1; person <= 3; ++person)
            forms << singularPossessorForms(row, person) << possessedPluralForms(row, person);
        for (const QString &form : std::as_const(forms)) {
            // Each form is tried for all three persons, not just its own: házam must be refused
            // when person 2 or 3 is asked too.
            for (Person asked = 1; asked <= 3; ++asked)
                QVERIFY2(!isAnswerAccepted(row, asked, form), qPrintable(where(row, form)));
        }
    }
}

void TestPossessiveForms::listedRowsDifferFromTheirClass()
{
    // A row listed whole says something its class does not: otherwise the entry is noise.
    for (const RowForms &entry : RowFormsTable) {
        const NounEntry &noun = nounTableRows().at(std::size_t(entry.row));
        // The class comes from the row's own code, so the comparison is with what the row would
        // give if it had no listed forms.
        const int nounClass = suffixClass(noun.morphCode);
        QStringList listed;
        // Only the first count elements are read, so count must match the forms meant to be used.
        for (int i = 0; i < entry.count; ++i)
            listed << entry.forms.at(std::size_t(i)).toString();
        QStringList byClass;
        switch (entry.set) {
        case FormSet::SingularPossessor:
            byClass = singularPossessorForms(noun.nounView(), nounClass, entry.person);
            // The row overload must return exactly the listed forms, which proves that the table
            // entry wins over the class rule.
            QCOMPARE(singularPossessorForms(entry.row, entry.person), listed);
            break;
        // The plural of the noun has no possessor, so the entry's person is not used here.
        case FormSet::NounPlural:
            byClass = nounPluralForms(noun.nounView(), nounClass);
            QCOMPARE(nounPluralForms(entry.row), listed);
            break;
        case FormSet::PossessedPlural:
            byClass = possessedPluralForms(noun.nounView(), nounClass, entry.person);
            QCOMPARE(possessedPluralForms(entry.row, entry.person), listed);
            break;
        }
        // Barát shows the kind of difference wanted: class 12 gives barátjaik, while its row gives
        // barátaik. A different order or number of alternatives also counts as a difference.
        QVERIFY2(byClass != listed, qPrintable(where(entry.row, listed.join(u'|'))));
    }
}

// Runs the tests under a QCoreApplication, as nothing here needs a display. The moc include after
// it is needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestPossessiveForms)
#include "tst_possessive_forms.moc"
