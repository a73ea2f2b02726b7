#include "core/judgement.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

Q_DECLARE_METATYPE(zumpo::AnswerSpan)

namespace
{

// A context in which each rule finds its mistake or not, and which rules were asked.
struct Probe {
    bool first = false;
    bool second = false;
    mutable QStringList asked;
};

Diagnosis firstRule(const Probe &probe)
{
    probe.asked << u"first"_s;
    if (!probe.first)
        return {};
    return {Finding{FindingKind{u"first"}, u"first"_s, AnswerSpan{}}};
}

Diagnosis secondRule(const Probe &probe)
{
    probe.asked << u"second"_s;
    if (!probe.second)
        return {};
    return {Finding{FindingKind{u"second"}, u"second"_s, AnswerSpan{}}};
}

constexpr std::array<DiagnosisRule<Probe>, 2> Rules{firstRule, secondRule};

} // namespace

class TestJudgement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void differingSpan_data();
    void differingSpan();
    void nearestOfSeveralForms();
    void rulesAreAskedInTheirOrder_data();
    void rulesAreAskedInTheirOrder();
};

void TestJudgement::differingSpan_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("form");
    QTest::addColumn<AnswerSpan>("span");
    QTest::newRow("one letter for another") << u"házünk"_s << u"házunk"_s << AnswerSpan{3, 1};
    QTest::newRow("a letter missing: the place between")
        << u"háztok"_s << u"házatok"_s << AnswerSpan{3, 0};
    QTest::newRow("a letter too many") << u"házjuk"_s << u"házuk"_s << AnswerSpan{3, 1};
    QTest::newRow("the first letter") << u"Házunk"_s << u"házunk"_s << AnswerSpan{0, 1};
    QTest::newRow("the last letter") << u"házunj"_s << u"házunk"_s << AnswerSpan{5, 1};
    QTest::newRow("two places apart") << u"hazünk"_s << u"házunk"_s << AnswerSpan{1, 3};
    QTest::newRow("a doubled letter") << u"kertünnk"_s << u"kertünk"_s << AnswerSpan{6, 1};
    QTest::newRow("the same") << u"házunk"_s << u"házunk"_s << AnswerSpan{6, 0};
    QTest::newRow("nothing typed") << QString() << u"házunk"_s << AnswerSpan{0, 0};
}

void TestJudgement::differingSpan()
{
    QFETCH(QString, answer);
    QFETCH(QString, form);
    QFETCH(AnswerSpan, span);
    QCOMPARE(zumpo::differingSpan(answer, form), span);
}

void TestJudgement::nearestOfSeveralForms()
{
    // "foteljuk" or "foteljük": the span against the form it is nearer.
    QCOMPARE(zumpo::differingSpan(u"fotelkük", QStringList{u"foteljuk"_s, u"foteljük"_s}),
        (AnswerSpan{5, 1}));
    QCOMPARE(zumpo::differingSpan(u"fotelkuk", QStringList{u"foteljuk"_s, u"foteljük"_s}),
        (AnswerSpan{5, 1}));
    // Equally near: the first form.
    QCOMPARE(zumpo::differingSpan(u"fotelok", QStringList{u"fotelek"_s, u"fotelak"_s}),
        (AnswerSpan{5, 1}));
}

void TestJudgement::rulesAreAskedInTheirOrder_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("neither fits") << false << false << QString()
                                  << QStringList{u"first"_s, u"second"_s};
    QTest::newRow("the second fits")
        << false << true << u"second"_s << QStringList{u"first"_s, u"second"_s};
    QTest::newRow("both fit: the first names it, the second is not asked")
        << true << true << u"first"_s << QStringList{u"first"_s};
}

void TestJudgement::rulesAreAskedInTheirOrder()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(QString, named);
    QFETCH(QStringList, asked);
    const Probe probe{first, second, {}};
    const Diagnosis diagnosis = firstExplanation(Rules, probe);
    QCOMPARE(diagnosis.isEmpty(), named.isEmpty());
    if (!named.isEmpty()) {
        QCOMPARE(diagnosis.size(), 1);
        QCOMPARE(diagnosis.constFirst().kind.key, named);
    }
    QCOMPARE(probe.asked, asked);
}

QTEST_GUILESS_MAIN(TestJudgement)
#include "tst_judgement.moc"
