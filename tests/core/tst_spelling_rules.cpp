/*
 * Checks how a typed answer is matched with a right form when only its spelling is off. accentBase
 * reduces an accented Hungarian letter to its plain one. matchSpelling walks the answer against
 * the form and sorts the differences into spaces, accents, capitals and at most one letter edit,
 * the last only where the region allows it. The text functions then turn such a match into the
 * advice shown, so they are tested on the results of matchSpelling.
 */
#include "core/spelling_rules.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

class TestSpellingRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accentBase_data();
    void accentBase();
    void spellingMatches_data();
    void spellingMatches();
    void texts();
};

void TestSpellingRules::accentBase_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QChar>("base");
    // The two strings are paired by index and must keep the same length and order. The base keeps
    // the case: ó, ö and ő all give o, and their capitals give O.
    const QString accented = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ"_s;
    const QString bases = u"aeiooouuuAEIOOOUUU"_s;
    // Each pair becomes a row named after its letter. addRow formats the name during the call, so
    // the temporary UTF-8 text lives long enough.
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

void TestSpellingRules::spellingMatches_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>(
        "letterAllowed"); // the whole form is the word, or no letter may be wrong
    QTest::addColumn<bool>("firstLetterFree");
    QTest::addColumn<bool>("matches");
    // The enum is stored as an int, and the test converts the match's value the same way before
    // comparing.
    QTest::addColumn<int>("letter"); // LetterEdit
    QTest::addColumn<qsizetype>("letterAt");
    QTest::addColumn<QList<qsizetype>>("spaces");
    QTest::addColumn<QList<qsizetype>>("accents");
    QTest::addColumn<QList<qsizetype>>("capitals");
    using P = QList<qsizetype>;
    // Typed parameters let the rows pass {} for an empty list, which the << operator of a table
    // row can't take.
    const auto row = [](const char *name, const QString &answer, const QString &form, bool letter,
                         bool free, bool matches, LetterEdit edit, qsizetype at, const P &spaces,
                         const P &accents, const P &capitals) {
        QTest::newRow(name) << answer << form << letter << free << matches << int(edit) << at
                            << spaces << accents << capitals;
    };
    const auto none = LetterEdit::None;
    // A position of -1 goes with LetterEdit::None. All other positions count from 0 in the answer,
    // not in the form.
    row("the right form", u"házunk"_s, u"házunk"_s, true, false, true, none, -1, {}, {}, {});
    row("an accent missing", u"hazunk"_s, u"házunk"_s, false, false, true, none, -1, {}, {1}, {});
    row("an accent too many", u"házúnk"_s, u"házunk"_s, false, false, true, none, -1, {}, {3}, {});
    row("every accent of several", u"furdokadunk"_s, u"fürdőkádunk"_s, false, false, true, none, -1,
        {}, {1, 4, 6}, {});
    // A wrong accent is treated like a missing one: ő and ö share the base o.
    row("ő for ö", u"tükrőtök"_s, u"tükrötök"_s, false, false, true, none, -1, {}, {4}, {});
    row("a capital letter", u"Házunk"_s, u"házunk"_s, false, false, true, none, -1, {}, {}, {0});
    row("capitals of accented letters", u"ÖNÖKNEK"_s, u"Önöknek"_s, false, false, true, none, -1,
        {}, {}, {1, 2, 3, 4, 5, 6});
    // One letter can be listed twice: the A at 1 lacks its accent and is also a capital, so 1 is
    // in both lists.
    row("capital and accent on one letter and another", u"HAzunk"_s, u"házunk"_s, false, false,
        true, none, -1, {}, {1}, {0, 1});
    row("a capital first letter where it is right too", u"Házunk"_s, u"házunk"_s, false, true, true,
        none, -1, {}, {}, {});
    // The freedom goes one way. A capital is excused where the form has a small letter, but a
    // small letter where the form has a capital is still reported.
    row("a small first letter is never free", u"házunk"_s, u"Házunk"_s, false, true, true, none, -1,
        {}, {}, {0});
    // With no letter allowed to be wrong, the region is empty and one different letter ends the
    // match. The next row has the same words and allows it.
    row("another letter, none may be wrong", u"hézunk"_s, u"házunk"_s, false, false, false, none,
        -1, {}, {}, {});
    row("another letter", u"hézunk"_s, u"házunk"_s, true, false, true, LetterEdit::Wrong, 1, {}, {},
        {});
    row("a letter too many: not a matter of accents", u"foteluenk"_s, u"fotelunk"_s, true, false,
        true, LetterEdit::Extra, 6, {}, {}, {});
    row("a letter too many: the rightmost of two alike", u"kerttünk"_s, u"kertünk"_s, true, false,
        true, LetterEdit::Extra, 4, {}, {}, {});
    // The region here is {0, 6}. The k at 5 is expected, the last place inside it, although the k
    // at 6 is further right.
    row("a letter too many at the end of the word", u"házunkk"_s, u"házunk"_s, true, false, true,
        LetterEdit::Extra, 5, {}, {}, {});
    row("a letter missing", u"kerünk"_s, u"kertünk"_s, true, false, true, LetterEdit::Missing, 3,
        {}, {}, {});
    // Two neighbours in the wrong order count as one edit, placed at the first of them, so this
    // stays within the single edit allowed.
    row("two letters swapped", u"kretünk"_s, u"kertünk"_s, true, false, true, LetterEdit::Swapped,
        1, {}, {}, {});
    row("two letters wrong", u"hézonk"_s, u"házunk"_s, true, false, false, none, -1, {}, {}, {});
    // A space too many isn't a letter edit: the match holds although no letter may be wrong.
    row("a space inside the word", u"ház unk"_s, u"házunk"_s, false, false, true, none, -1, {3}, {},
        {});
    // The space at 1 belongs to the form and isn't reported. Only the one at 5 is.
    row("the form's own space", u"a ház unk"_s, u"a házunk"_s, false, false, true, none, -1, {5},
        {}, {});
    // Spaces are forgiven only when there are too many. One that the form needs can't be left out.
    row("the form's space left out", u"aházunk"_s, u"a házunk"_s, false, false, false, none, -1, {},
        {}, {});
    row("another length", u"házunkkk"_s, u"házunk"_s, true, false, false, none, -1, {}, {}, {});
}

void TestSpellingRules::spellingMatches()
{
    QFETCH(QString, answer);
    QFETCH(QString, form);
    QFETCH(bool, letterAllowed);
    QFETCH(bool, firstLetterFree);
    QFETCH(bool, matches);
    QFETCH(int, letter);
    QFETCH(qsizetype, letterAt);
    QFETCH(QList<qsizetype>, spaces);
    QFETCH(QList<qsizetype>, accents);
    QFETCH(QList<qsizetype>, capitals);
    // The whole form is open to a letter edit, or none of it. The length 0 is what switches letter
    // edits off.
    const LetterRegion region{0, letterAllowed ? form.size() : 0};
    const SpellingMatch match = matchSpelling(answer, form, region, firstLetterFree);
    QCOMPARE(match.matches, matches);
    // Without a match the other fields aren't compared, so the rows that expect false say nothing
    // about them.
    if (!matches)
        return;
    QCOMPARE(int(match.letter), letter);
    QCOMPARE(match.letterAt, letterAt);
    QCOMPARE(match.spaces, spaces);
    QCOMPARE(match.accents, accents);
    QCOMPARE(match.capitals, capitals);
    // A match is exact only when nothing at all was forgiven. A capital excused by firstLetterFree
    // isn't listed, so such an answer still counts as exact.
    QCOMPARE(match.exact(),
        letter == int(LetterEdit::None) && spaces.isEmpty() && accents.isEmpty()
            && capitals.isEmpty());
    // Every place of the answer stands for a place of the form, in order.
    QCOMPARE(match.formPlace.size(), answer.size() + 1);
    QCOMPARE(match.formPlace.last(), form.size());
    // Neighbours may be equal, since a character too many has no place of its own in the form, but
    // the places never go back.
    for (qsizetype i = 1; i < match.formPlace.size(); ++i)
        QVERIFY(match.formPlace.at(i - 1) <= match.formPlace.at(i));
}

void TestSpellingRules::texts()
{
    const QString hazunk = u"házunk"_s;
    // The region is measured on "házunk" but also serves the longer words below. That does no
    // harm, as those differ only in accents or capitals, which are matched even with an empty
    // region.
    const LetterRegion word{0, hazunk.size()};
    QCOMPARE(accentsText(matchSpelling(u"hazunk", hazunk, word)),
        u"Check the accents: \"á\", not \"a\"."_s);
    // Accents are wrong at 1, 4 and 6, but the text names only the first of them.
    QCOMPARE(accentsText(matchSpelling(u"furdokadunk", u"fürdőkádunk", word)),
        u"Check the accents: \"ü\", not \"u\"."_s);
    QCOMPARE(accentsText(matchSpelling(u"Onoknek", u"Önöknek", word)),
        u"Check the accents: \"Ö\", not \"O\"."_s);
    QCOMPARE(capitalLettersText(matchSpelling(u"Házunk", hazunk, word)),
        u"Check the capital letters: \"h\", not \"H\"."_s);
    // The first Ö is right, so the first wrong capital is the N at 1, and that is the one named.
    QCOMPARE(capitalLettersText(matchSpelling(u"ÖNÖKNEK", u"Önöknek", word)),
        u"Check the capital letters: \"n\", not \"N\"."_s);
    QCOMPARE(spaceText(matchSpelling(u"ház unk", hazunk, word)),
        u"Write the word without the space inside it."_s);
    // The wording follows the number of spaces found: two here, so the plural.
    QCOMPARE(spaceText(matchSpelling(u"h áz unk", hazunk, word)),
        u"Write the word without the spaces inside it."_s);
    // The word to name is passed in separately, so the advice can point to "ház" alone although
    // the whole of "házunk" was matched.
    QCOMPARE(letterText(matchSpelling(u"hézunk", hazunk, word), u"ház"),
        u"Check the spelling of \"ház\": a letter is wrong."_s);
    QCOMPARE(letterText(matchSpelling(u"hzunk", hazunk, word), u"ház"),
        u"Check the spelling of \"ház\": a letter is missing."_s);
    QCOMPARE(letterText(matchSpelling(u"hászunk", hazunk, word), u"ház"),
        u"Check the spelling of \"ház\": one letter is too many."_s);
    QCOMPARE(letterText(matchSpelling(u"hzáunk", hazunk, word), u"ház"),
        u"Check the spelling of \"ház\": two letters are swapped."_s);
}

QTEST_GUILESS_MAIN(TestSpellingRules)
#include "tst_spelling_rules.moc"
