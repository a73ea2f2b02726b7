#include "core/spelling_rules.h"
#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_text_material.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// The gap's text as the window hands it to the judge.
Diagnosis diagnosisOf(int gap, const QString &typed)
{
    return judgeGapAnswer(gap, gapAnswer(gap), typed).diagnosis;
}

QString key(FindingKind kind)
{
    return kind.key.toString();
}

} // namespace

class TestGapDiagnosis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void diagnosisTexts_data();
    void diagnosisTexts();
    void noDiagnosis_data();
    void noDiagnosis();
};

void TestGapDiagnosis::diagnosisTexts_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 házuk: accents") << 1 << u"hazuk"_s << key(SpellingKind::Accents)
                                      << u"Check the accents: \"á\", not \"a\"."_s;
    QTest::newRow("0 double acute") << 0 << u"Budapesttol"_s << key(SpellingKind::Accents)
                                    << u"Check the accents: \"ő\", not \"o\"."_s;
    QTest::newRow("18 idejükben") << 18 << u" idejukben"_s << key(SpellingKind::Accents)
                                  << u"Check the accents: \"ü\", not \"u\"."_s;
    QTest::newRow("13 accents against the small form")
        << 13 << u"a kislanyoknak"_s << key(SpellingKind::Accents)
        << u"Check the accents: \"á\", not \"a\"."_s;
    QTest::newRow("0 a name with a small letter")
        << 0 << u"budapesttől"_s << key(SpellingKind::CapitalLetters)
        << u"Check the capital letters: \"B\", not \"b\"."_s;
    QTest::newRow("2 opening a sentence")
        << 2 << u"a kertjükből"_s << key(SpellingKind::CapitalLetters)
        << u"Check the capital letters: \"A\", not \"a\"."_s;
    QTest::newRow("13 the capital A is accepted, the rest not")
        << 13 << u"A KISLÁNYOKNAK"_s << key(SpellingKind::CapitalLetters)
        << u"Check the capital letters: \"k\", not \"K\"."_s;
}

void TestGapDiagnosis::diagnosisTexts()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const Diagnosis diagnosis = diagnosisOf(gap, typed);
    QCOMPARE(diagnosis.size(), 1);
    QCOMPARE(diagnosis.constFirst().text, text);
    QCOMPARE(diagnosis.constFirst().kind.key, kind);
}

void TestGapDiagnosis::noDiagnosis_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::newRow("accepted") << 1 << u"házuk"_s;
    QTest::newRow("accepted with a capital, opening a sentence") << 13 << u"A kislányoknak "_s;
    QTest::newRow("empty") << 1 << QString();
    QTest::newRow("the base word") << 1 << u"ház"_s;
    QTest::newRow("capital and accents") << 1 << u"Hazuk"_s;
    QTest::newRow("another suffix") << 1 << u"házunk"_s;
    QTest::newRow("two inner spaces") << 6 << u"a  neve"_s;
}

void TestGapDiagnosis::noDiagnosis()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    const Diagnosis diagnosis = diagnosisOf(gap, typed);
    QVERIFY2(diagnosis.isEmpty(), qPrintable(diagnosis.value(0).text));
}

QTEST_GUILESS_MAIN(TestGapDiagnosis)
#include "tst_gap_diagnosis.moc"
