// The grammar rules a possessive form uses, as the learner's record counts them, and the
// order and names of the kinds a possessive diagnosis gives.

#include "core/rule_names.h"
#include "core/spelling_rules.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "exercises/possessive_drill/possessive_rules.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// Wrong answers built by string edits of the accepted form, written out here, apart from the
// generator and the diagnosis: each person's form, the form with a capital, without its
// accents, with u and ü swapped, with -atok and -otok swapped, -etek and -ötök swapped, the
// linking vowel dropped or put in after a final vowel, with a j added or dropped after the
// stem, with the noun's own stem where it changes; one owner's forms, several things, the
// noun's plural, the bare noun, a letter of the noun doubled and a space before the ending.
QStringList wrongAnswers(int row, Person person)
{
    const QString form = generateAnswer(row, person);
    QStringList built;
    for (Person other = 1; other <= 3; ++other)
        built << generateAnswer(row, other);
    built << form.left(1).toUpper() + form.mid(1);
    QString plain;
    for (const QChar c : form)
        plain += accentBase(c);
    built << plain;
    QString swapped = form;
    for (QChar &c : swapped)
        c = c == u'u' ? u'ü' : c == u'ü' ? u'u' : c;
    built << swapped;
    if (const qsizetype j = form.lastIndexOf(u'j'); j > 0)
        built << form.left(j) + form.mid(j + 1);
    if (form.endsWith(u"uk"_s) || form.endsWith(u"ük"_s))
        built << form.chopped(2) + u'j' + form.right(2);
    if (form.endsWith(u"atok"_s))
        built << form.chopped(4) + u"otok"_s;
    if (form.endsWith(u"otok"_s))
        built << form.chopped(4) + u"atok"_s;
    for (const auto &[from, to] : {std::pair{u"etek"_s, u"ötök"_s}, {u"ötök"_s, u"etek"_s},
             {u"atok"_s, u"tok"_s}, {u"etek"_s, u"tek"_s}}) {
        if (form.endsWith(from))
            built << form.chopped(from.size()) + to;
    }
    if (form.endsWith(u"nk"_s) && form.size() > 2
        && QStringView(u"aáeéoóöőuú").contains(form.at(form.size() - 3)))
        built << form.chopped(2) + u"unk"_s;
    const QStringView noun = nounTableRows()[std::size_t(row)].nounView();
    for (const StemChange &change : StemChangeTable) {
        if (change.noun == noun && form.startsWith(change.stem))
            built << noun.toString() + form.mid(change.stem.size());
    }
    built << singularPossessorForms(row, person) << possessedPluralForms(row, person)
          << nounPluralForms(row) << noun.toString();
    built << noun.left(2) + noun.mid(1);
    if (form.startsWith(noun) && form.size() > noun.size())
        built << noun.toString() + u' ' + form.mid(noun.size());
    return built;
}

} // namespace

class TestPossessiveRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rulesOfAForm_data()
    {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<int>("person");
        QTest::addColumn<QStringList>("rules");
        const QStringList other{u"other-person"_s};
        QTest::newRow("házunk: harmony") << u"ház"_s << 1 << QStringList{u"harmony"_s} + other;
        QTest::newRow("házatok: the linking vowel")
            << u"ház"_s << 2 << QStringList{u"harmony"_s, u"linking-vowel"_s} + other;
        QTest::newRow("házuk: the choice of j")
            << u"ház"_s << 3 << QStringList{u"j"_s, u"harmony"_s} + other;
        QTest::newRow("kertjük") << u"kert"_s << 3 << QStringList{u"j"_s, u"harmony"_s} + other;
        QTest::newRow("kertetek: rounding and the linking vowel")
            << u"kert"_s << 2
            << QStringList{u"harmony"_s, u"rounding"_s, u"linking-vowel"_s} + other;
        QTest::newRow("cipőtök: rounding after a final vowel")
            << u"cipő"_s << 2 << QStringList{u"harmony"_s, u"rounding"_s} + other;
        QTest::newRow("iskolánk: -nk has no vowel of either harmony")
            << u"iskola"_s << 1 << QStringList{u"lengthening"_s} + other;
        QTest::newRow("iskolájuk")
            << u"iskola"_s << 3 << QStringList{u"lengthening"_s, u"j"_s, u"harmony"_s} + other;
        QTest::newRow("autótok: no linking vowel after a vowel")
            << u"autó"_s << 2 << QStringList{u"harmony"_s} + other;
        QTest::newRow("poharatok: the stem changes")
            << u"pohár"_s << 2
            << QStringList{u"stem-change"_s, u"harmony"_s, u"linking-vowel"_s} + other;
        QTest::newRow("anyjuk: the stem changes, nothing is lengthened")
            << u"anya"_s << 3 << QStringList{u"stem-change"_s, u"j"_s, u"harmony"_s} + other;
        QTest::newRow("fotelunk and fotelünk: no harmony to keep") << u"fotel"_s << 1 << other;
    }

    void rulesOfAForm()
    {
        QFETCH(QString, noun);
        QFETCH(int, person);
        QFETCH(QStringList, rules);
        const int row = lexiconRowOf(noun);
        QVERIFY(row >= 0);
        QCOMPARE(possessiveRuleKeys(row, person), rules);
    }

    void oneOwnersFormsUseNoSeveralOwnersRule()
    {
        // "a neve": the stem changes before -e, and there is no other plural person to name.
        QCOMPARE(possessiveRuleKeys(u"név", 3, Owners::One, {u"neve"_s}),
            (QStringList{u"stem-change"_s, u"j"_s, u"harmony"_s}));
        QCOMPARE(
            possessiveRuleKeys(u"ház", 2, Owners::One, {u"házad"_s}), (QStringList{u"harmony"_s}));
    }

    // The stem change is read from the form; the generator's table of stem changes says
    // where it must be found.
    void stemChangeWhereTheTableHasIt()
    {
        int changed = 0;
        for (int row = 0; row < NounRowCount; ++row) {
            const QStringView noun = nounTableRows()[std::size_t(row)].nounView();
            for (Person person = 1; person <= 3; ++person) {
                bool inTable = false;
                for (const StemChange &change : StemChangeTable)
                    inTable = inTable || (change.noun == noun && change.persons[person - 1]);
                // "öccsük": the special forms of öcs double its cs.
                if (row == OcsRow && person == 3)
                    inTable = true;
                const bool found = possessiveRuleKeys(row, person).contains(u"stem-change"_s);
                if (found != inTable)
                    QFAIL(qPrintable(u"%1, person %2: stem change %3"_s.arg(noun).arg(person).arg(
                        found ? u"found but not in the table"_s : u"not found"_s)));
                changed += found ? 1 : 0;
            }
        }
        QVERIFY(changed > 0);
    }

    void eachItemUsesThePersonAndTheJOnlyWhereItShould()
    {
        for (int row = 0; row < NounRowCount; ++row) {
            for (Person person = 1; person <= 3; ++person) {
                const QStringList keys = possessiveRuleKeys(row, person);
                QVERIFY(keys.contains(u"other-person"_s));
                QCOMPARE(keys.contains(u"j"_s), person == 3);
                if (keys.contains(u"linking-vowel"_s))
                    QCOMPARE(person, 2);
            }
        }
    }

    // An answer that two kinds explain is named by the earlier kind of the order, so that the
    // summary of a run breaks its ties as the diagnosis does.
    void kindOrderIsTheDiagnosisOrder_data()
    {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("alsoFits");
        QTest::newRow("pohárunk") << u"pohár"_s << 1 << u"pohárunk"_s << u"stem-change"_s
                                  << u"accents"_s;
        QTest::newRow("iskolank") << u"iskola"_s << 1 << u"iskolank"_s << u"lengthening"_s
                                  << u"accents"_s;
        QTest::newRow("kézünk") << u"kéz"_s << 1 << u"kézünk"_s << u"stem-change"_s << u"accents"_s;
    }

    void kindOrderIsTheDiagnosisOrder()
    {
        QFETCH(QString, noun);
        QFETCH(int, person);
        QFETCH(QString, answer);
        QFETCH(QString, named);
        QFETCH(QString, alsoFits);
        const Diagnosis diagnosis
            = diagnosePossessive(drillQuestion(lexiconRowOf(noun), person), answer);
        QVERIFY(!diagnosis.isEmpty());
        QCOMPARE(diagnosis.constFirst().kind.key.toString(), named);
        const QStringList order = possessiveKindOrder();
        QVERIFY(order.contains(named));
        QVERIFY(order.contains(alsoFits));
        QVERIFY(order.indexOf(named) < order.indexOf(alsoFits));
    }

    // Every kind the diagnosis gives is in the order and has words for the learner; a new
    // kind that is left out of either shows here.
    void everyKindFoundIsOrderedAndNamed()
    {
        const QStringList order = possessiveKindOrder();
        QSet<QString> found;
        for (int row = 0; row < NounRowCount; ++row) {
            for (Person person = 1; person <= 3; ++person) {
                const PossessiveQuestion item = drillQuestion(row, person);
                for (const QString &answer : wrongAnswers(row, person)) {
                    for (const QString &key : kindKeys(diagnosePossessive(item, answer)))
                        found.insert(key);
                }
            }
        }
        // Each kind of today is met at least once.
        for (const QString &key : order)
            QVERIFY2(found.contains(key), qPrintable(key));
        for (const QString &key : std::as_const(found)) {
            QVERIFY2(order.contains(key), qPrintable(key + u" is not in the order"_s));
            QVERIFY2(hasRuleName(key), qPrintable(key + u" has no name"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestPossessiveRules)
#include "tst_possessive_rules.moc"
