// Every form of the one-owner, plural and several-things tables, for every lexicon row, is a
// word that the Hungarian hunspell dictionary knows. hunspell also takes some wrong forms (it
// reads "háztok" as a compound), so it only confirms forms; it never decides what is wrong.
// The few right forms it rejects are listed below, each with the reason we keep it.

#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

struct KeptForm {
    QStringView form;
    QStringView reason;
};

constexpr QStringView SpokenNarancsle
    = u"the spoken forms of narancslé, without the v of leve; the drill takes narancslénk and "
      u"narancsléjük likewise, which hunspell rejects too, and lists the written forms beside "
      u"them";
constexpr QStringView CompoundVorosbor
    = u"a compound takes the forms of its last member: bor, bora, boraink (which hunspell "
      u"takes); hunspell gives the compound vörösbor j forms of its own and rejects even the "
      u"drill's vörösboruk";

constexpr std::array<KeptForm, 10> KeptForms{{
    {u"narancslém", SpokenNarancsle},
    {u"narancsléd", SpokenNarancsle},
    {u"narancsléje", SpokenNarancsle},
    {u"narancsléink", SpokenNarancsle},
    {u"narancsléitek", SpokenNarancsle},
    {u"narancsléik", SpokenNarancsle},
    {u"vörösbora", CompoundVorosbor},
    {u"vörösboraink", CompoundVorosbor},
    {u"vörösboraitok", CompoundVorosbor},
    {u"vörösboraik", CompoundVorosbor},
}};

QStringList everyTableForm()
{
    QStringList forms;
    for (int row = 0; row < NounRowCount; ++row) {
        forms << nounPluralForms(row);
        for (Person person = 1; person <= 3; ++person)
            forms << singularPossessorForms(row, person) << possessedPluralForms(row, person);
    }
    forms.removeDuplicates();
    return forms;
}

// The words hunspell does not know, one a line, as "hunspell -l" lists them.
QStringList rejectedByHunspell(const QStringList &words)
{
    QProcess hunspell;
    hunspell.start(u"hunspell"_s, {u"-d"_s, u"hu_HU"_s, u"-i"_s, u"UTF-8"_s, u"-l"_s});
    if (!hunspell.waitForStarted()) {
        qWarning("hunspell does not start (scripts/setup.sh installs hunspell and hunspell-hu)");
        return {u"<hunspell missing>"_s};
    }
    hunspell.write((words.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000) || hunspell.exitStatus() != QProcess::NormalExit
        || hunspell.exitCode() != 0) {
        qWarning("hunspell failed: %s", hunspell.readAllStandardError().constData());
        return {u"<hunspell failed>"_s};
    }
    const QString output = QString::fromUtf8(hunspell.readAllStandardOutput());
    return output.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestPossessiveFormsSpelling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hunspellRejectsWrongForms();
    void everyFormIsAWord();
};

void TestPossessiveFormsSpelling::hunspellRejectsWrongForms()
{
    // A dictionary that took everything would pass every form: these must come back.
    const QStringList wrong{u"házünk"_s, u"hazunk"_s, u"kertjeinkk"_s, u"biciklijeak"_s};
    QStringList words{u"házunk"_s, u"kertjeink"_s};
    words << wrong;
    QCOMPARE(rejectedByHunspell(words), wrong);
}

void TestPossessiveFormsSpelling::everyFormIsAWord()
{
    const QStringList forms = everyTableForm();
    const QStringList rejected = rejectedByHunspell(forms);

    QSet<QString> kept;
    for (const KeptForm &entry : KeptForms) {
        QVERIFY2(!entry.reason.isEmpty(), qPrintable(entry.form.toString()));
        kept.insert(entry.form.toString());
    }
    QStringList unexplained;
    for (const QString &word : rejected) {
        if (!kept.contains(word))
            unexplained << word;
    }
    QVERIFY2(unexplained.isEmpty(), qPrintable(u"rejected: "_s + unexplained.join(u", "_s)));
    // A kept form that the tables no longer give, or that hunspell now knows, goes from the list.
    for (const QString &word : std::as_const(kept)) {
        QVERIFY2(forms.contains(word), qPrintable(u"not a table form: "_s + word));
        QVERIFY2(rejected.contains(word), qPrintable(u"hunspell takes it now: "_s + word));
    }
}

QTEST_GUILESS_MAIN(TestPossessiveFormsSpelling)
#include "tst_possessive_forms_spelling.moc"
