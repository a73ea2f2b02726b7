#include "core/spelling_rules.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

AnswerSpan span(qsizetype start, qsizetype length)
{
    return AnswerSpan{start, length};
}

} // namespace

Q_DECLARE_METATYPE(zumpo::AnswerSpan)

class TestSpellingRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accentBase_data();
    void accentBase();
    void spellingFindings_data();
    void spellingFindings();
};

void TestSpellingRules::accentBase_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QChar>("base");
    const QString accented = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ"_s;
    const QString bases = u"aeiooouuuAEIOOOUUU"_s;
    for (qsizetype i = 0; i < accented.size(); ++i)
        QTest::addRow("%s", QString(accented.at(i)).toUtf8().constData())
            << accented.at(i) << bases.at(i);
    // Letters of other languages are not Hungarian accents: they stay themselves.
    QTest::newRow("à") << QChar(u'à') << QChar(u'à');
    QTest::newRow("ô") << QChar(u'ô') << QChar(u'ô');
    QTest::newRow("ñ") << QChar(u'ñ') << QChar(u'ñ');
    QTest::newRow("plain a") << QChar(u'a') << QChar(u'a');
    QTest::newRow("a digit") << QChar(u'0') << QChar(u'0');
}

void TestSpellingRules::accentBase()
{
    QFETCH(QChar, letter);
    QFETCH(QChar, base);
    QCOMPARE(zumpo::accentBase(letter), base);
}

void TestSpellingRules::spellingFindings_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("accents"); // the text, or empty for no finding
    QTest::addColumn<AnswerSpan>("accentSpan");
    QTest::addColumn<QString>("capitals");
    const QStringList hazunk{u"házunk"_s};
    QTest::newRow("an accent missing")
        << u"hazunk"_s << hazunk << u"Check the accents: \"á\", not \"a\"."_s << span(1, 1)
        << QString();
    QTest::newRow("an accent too many")
        << u"házúnk"_s << hazunk << u"Check the accents: \"u\", not \"ú\"."_s << span(3, 1)
        << QString();
    QTest::newRow("the first of several, spanning them all")
        << u"furdokadunk"_s << QStringList{u"fürdőkádunk"_s}
        << u"Check the accents: \"ü\", not \"u\"."_s << span(1, 6) << QString();
    QTest::newRow("ő for ö") << u"tükrőtök"_s << QStringList{u"tükrötök"_s}
                             << u"Check the accents: \"ö\", not \"ő\"."_s << span(4, 1)
                             << QString();
    QTest::newRow("a letter too many: not a matter of accents")
        << u"foteluenk"_s << QStringList{u"fotelunk"_s, u"fotelünk"_s} << QString() << span(0, 0)
        << QString();
    QTest::newRow("the form with fewer differences")
        << u"narancslevunk"_s << QStringList{u"narancslénk"_s, u"narancslevünk"_s}
        << u"Check the accents: \"ü\", not \"u\"."_s << span(10, 1) << QString();
    QTest::newRow("a capital letter") << u"Házunk"_s << hazunk << QString() << span(0, 0)
                                      << u"Check the capital letters: \"h\", not \"H\"."_s;
    QTest::newRow("a capital accented letter")
        << u"ÖNÖKNEK"_s << QStringList{u"Önöknek"_s} << QString() << span(0, 0)
        << u"Check the capital letters: \"n\", not \"N\"."_s;
    QTest::newRow("capital and accent together: neither alone")
        << u"Hazunk"_s << hazunk << QString() << span(0, 0) << QString();
    QTest::newRow("another letter")
        << u"hézunk"_s << hazunk << QString() << span(0, 0) << QString();
    QTest::newRow("another length")
        << u"házunkk"_s << hazunk << QString() << span(0, 0) << QString();
    QTest::newRow("the right form")
        << u"házunk"_s << hazunk << QString() << span(0, 0) << QString();
    QTest::newRow("right for another form of the two")
        << u"fotelünk"_s << QStringList{u"fotelunk"_s, u"fotelünk"_s} << QString() << span(0, 0)
        << QString();
}

void TestSpellingRules::spellingFindings()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, forms);
    QFETCH(QString, accents);
    QFETCH(AnswerSpan, accentSpan);
    QFETCH(QString, capitals);

    const Diagnosis accentFindings = diagnoseAccents(answer, forms);
    QCOMPARE(accentFindings.size(), accents.isEmpty() ? 0 : 1);
    if (!accents.isEmpty()) {
        QVERIFY(accentFindings.constFirst().kind == SpellingKind::Accents);
        QCOMPARE(accentFindings.constFirst().text, accents);
        QCOMPARE(accentFindings.constFirst().span, accentSpan);
    }
    const Diagnosis capitalFindings = diagnoseCapitalLetters(answer, forms);
    QCOMPARE(capitalFindings.size(), capitals.isEmpty() ? 0 : 1);
    if (!capitals.isEmpty()) {
        QVERIFY(capitalFindings.constFirst().kind == SpellingKind::CapitalLetters);
        QCOMPARE(capitalFindings.constFirst().text, capitals);
    }
}

QTEST_GUILESS_MAIN(TestSpellingRules)
#include "tst_spelling_rules.moc"
