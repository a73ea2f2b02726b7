// The diagnosis of a wrong answer, after a wrong Next: for each kind of mistake, one wrong
// answer of that kind for every item of the lexicon it applies to, and answers that no rule
// explains. The
// diagnosis tries every form it can build for the item whatever the answer is, so the kinds
// differ little; the slowest is what a learner can wait for.
#include "bench_report.h"

#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/sentence_judge.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// One wrong answer to be judged: row and person name the drill item, typed is the text given in
// place of its expected form. Persons run from 1 to 3.
struct Answer {
    int row = 0;
    Person person = 1;
    QString typed;
};

// One wrong answer for every drill item the edit applies to (it gives a text), made from its
// expected form.
std::vector<Answer> answersOf(const std::function<QString(int, Person, const QString &)> &wrong)
{
    std::vector<Answer> answers;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person) {
            // The edit gets the expected form and may ignore it. An empty result means it cannot
            // be applied to this item, which is then left out, so the kinds can differ in their
            // number of answers.
            QString typed = wrong(row, person, generateAnswer(row, person));
            if (!typed.isEmpty())
                answers.push_back({row, person, std::move(typed)});
        }
    }
    return answers;
}

// form with its ending from replaced by to, or nothing where it does not end so.
QString endingSwapped(
    const QString &form, std::initializer_list<std::pair<QStringView, QStringView>> swaps)
{
    // The first pair that matches decides, so a longer ending must stand before a shorter one it
    // contains: with uk ahead of juk, kutyájuk would become kutyájjuk. Returning at once also
    // keeps a pair and its reverse, such as atok and otok, from undoing each other.
    for (const auto &[from, to] : swaps) {
        if (form.endsWith(from))
            return form.chopped(from.size()) + to.toString();
    }
    return {};
}

QStringView nounOf(int row)
{
    return nounTableRows()[std::size_t(row)].nounView();
}

} // namespace

int main()
{
    // All drill answers are made here, before any timing starts, so the cost of making them stays
    // out of the figures.
    const std::vector<std::pair<const char *, std::vector<Answer>>> kinds{
        {"diagnosis: drill, the stem change not made",
            answersOf([](int row, Person, const QString &form) -> QString {
                const QString noun = nounOf(row).toString();
                // Counts the letters form and noun share from the start. For kutya and kutyájuk
                // that is 4 of the noun's 5, so the stem has changed and the last 8 - 5 = 3
                // letters go behind the noun: kutyajuk. A count of 5 would mean there is nothing
                // to undo.
                const qsizetype shared
                    = std::mismatch(form.begin(), form.end(), noun.begin(), noun.end()).first
                    - form.begin();
                // The noun as it stands where the stem changes, the ending kept.
                return shared < noun.size() && shared > 0 && form.size() > noun.size()
                    ? noun + form.right(form.size() - noun.size())
                    : QString();
            })},
        {"diagnosis: drill, the final vowel not lengthened",
            answersOf([](int row, Person, const QString &form) -> QString {
                const QStringView noun = nounOf(row);
                // The length test comes before form.at, which must not be asked for a letter past
                // the end. For kutya and kutyánk the letter at index 4 is á, so the result is
                // kutya plus nk.
                const bool lengthens = (noun.endsWith(u'a') || noun.endsWith(u'e'))
                    && form.size() > noun.size()
                    && (form.at(noun.size() - 1) == u'á' || form.at(noun.size() - 1) == u'é');
                return lengthens ? noun.toString() + form.mid(noun.size()) : QString();
            })},
        {"diagnosis: drill, the j", answersOf([](int, Person, const QString &form) -> QString {
             return endingSwapped(
                 form, {{u"juk", u"uk"}, {u"jük", u"ük"}, {u"uk", u"juk"}, {u"ük", u"jük"}});
         })},
        {"diagnosis: drill, vowel harmony",
            answersOf([](int, Person, const QString &form) -> QString {
                // The bare tok comes last, for forms with no linking vowel: kutyátok becomes
                // kutyátek. Placed earlier it would also catch házatok and make házatek instead of
                // házetek.
                return endingSwapped(form,
                    {{u"unk", u"ünk"}, {u"ünk", u"unk"}, {u"uk", u"ük"}, {u"ük", u"uk"},
                        {u"atok", u"etek"}, {u"otok", u"etek"}, {u"etek", u"atok"},
                        {u"ötök", u"otok"}, {u"tok", u"tek"}});
            })},
        {"diagnosis: drill, rounding of -etek",
            answersOf([](int, Person, const QString &form) -> QString {
                return endingSwapped(form,
                    {{u"etek", u"ötök"}, {u"ötök", u"etek"}, {u"tek", u"tök"}, {u"tök", u"tek"}});
            })},
        {"diagnosis: drill, the linking vowel",
            answersOf([](int, Person, const QString &form) -> QString {
                return endingSwapped(form, {{u"atok", u"otok"}, {u"otok", u"atok"}});
            })},
        {"diagnosis: drill, the linking vowel left out",
            answersOf([](int, Person, const QString &form) -> QString {
                return endingSwapped(form,
                    {{u"atok", u"tok"}, {u"otok", u"tok"}, {u"etek", u"tek"}, {u"ötök", u"tök"}});
            })},
        {"diagnosis: drill, a linking vowel after a vowel",
            answersOf([](int, Person person, const QString &form) -> QString {
                // The size test keeps the index size - 3 from going below zero. For kutyánk the
                // letter there is á, so nk is cut off and unk put on: kutyáunk.
                const bool afterVowel = person == 1 && form.size() > 2
                    && QStringView(u"aáeéiíoóöőuúüű").contains(form.at(form.size() - 3));
                return afterVowel ? form.chopped(2) + u"unk"_s : QString();
            })},
        {"diagnosis: drill, several things",
            answersOf([](int row, Person person, const QString &) -> QString {
                // value(0) gives an empty string when the list has no forms, so answersOf passes
                // over the item; at(0) would not allow an empty list.
                return possessedPluralForms(row, person).value(0);
            })},
        {"diagnosis: drill, the noun's plural",
            answersOf([](int row, Person, const QString &) -> QString {
                return nounPluralForms(row).value(0);
            })},
        {"diagnosis: drill, accents", answersOf([](int, Person, const QString &form) -> QString {
             // A letter found at some index here is replaced by the one at the same index of
             // plain, so the two strings must keep the same length and order: ó, ö and ő each
             // stand over an o. Only small letters are listed; others stay as they are.
             static const QString accented = u"áéíóöőúüű"_s;
             static const QString plain = u"aeiooouuu"_s;
             QString bare = form;
             for (QChar &c : bare) {
                 if (const qsizetype at = accented.indexOf(c); at >= 0)
                     c = plain.at(at);
             }
             return bare != form ? bare : QString();
         })},
        {"diagnosis: drill, capital letters",
            answersOf([](int, Person, const QString &form) -> QString {
                return form.at(0).toUpper() + form.mid(1);
            })},
        {"diagnosis: drill, a space inside the word",
            answersOf([](int, Person, const QString &form) -> QString {
                return form.chopped(2) + u' ' + form.right(2);
            })},
        {"diagnosis: drill, a letter of the noun",
            answersOf(
                [](int, Person, const QString &form) -> QString { return u'x' + form.mid(1); })},
        {"diagnosis: drill, the bare noun",
            answersOf([](int row, Person, const QString &) -> QString {
                return nounTableRows()[std::size_t(row)].nounView().toString();
            })},
        {"diagnosis: drill, one owner's form",
            answersOf([](int row, Person person, const QString &) -> QString {
                return singularPossessorForms(row, person).value(0);
            })},
        {"diagnosis: drill, another person",
            answersOf([](int row, Person person, const QString &) -> QString {
                // person % 3 + 1 takes 1 to 2, 2 to 3 and 3 to 1, so it is never the person asked
                // for.
                return generateAnswer(row, person % 3 + 1);
            })},
        {"diagnosis: drill, three mistakes",
            answersOf([](int row, Person person, const QString &) -> QString {
                // Another person's form, a capital and a space in one answer: házatok gives H,
                // then 7 - 3 = 4 letters ázat, a space and ok. The form needs at least three
                // letters for the pieces not to overlap.
                const QString other = generateAnswer(row, person % 3 + 1);
                return other.at(0).toUpper() + other.mid(1, other.size() - 3) + u' '
                    + other.right(2);
            })},
        {"diagnosis: drill, no rule fits",
            answersOf([](int, Person, const QString &form) -> QString { return form + u"xyz"_s; })},
    };

    // Takes something from every judgement so that the compiler cannot drop the timed calls as
    // unused. The 1 added each time makes an empty diagnosis count too.
    qsizetype sink = 0;
    bool ok = true;
    // Well under a millisecond: a tenth of one as the target.
    for (const auto &[name, answers] : kinds) {
        // One step judges all answers of the kind, so the median is divided by their number and
        // then by 1000 for microseconds: 6,000,000 ns for 300 answers is 20 us. The kind must hold
        // at least one answer.
        const double perAnswer = bench::medianNanoseconds(15, 3,
                                     [&] {
                                         for (const Answer &answer : answers) {
                                             const Judgement judgement = judgeDrillAnswer(
                                                 answer.row, answer.person, answer.typed);
                                             sink += judgement.diagnosis.size() + 1;
                                         }
                                     })
            / double(answers.size()) / 1000.0;
        // report stands before && ok so that the figure is printed even after an earlier miss.
        ok = bench::report(name, perAnswer, "us", 100) && ok;
    }

    MissingWordLists lists;
    fillLists(lists);
    // A pronoun item and a suffix item each: the pronoun table, and the possessive forms.
    const double sentence
        = bench::medianNanoseconds(31, 5,
              [&] {
                  for (int index = 0; index < ItemCount; ++index)
                      sink += judgeSentenceAnswer(lists, index, u"Nekunk"_s, !isHintItem(index))
                                  .diagnosis.size()
                          + 1;
              })
        / ItemCount / 1000.0;
    // Every gap with its answer's first letter changed in case and a letter too many at the
    // end: the article, the case ending and every form of the noun are tried.
    std::vector<QString> gapAnswers;
    for (int g = 0; g < GapCount; ++g) {
        const QString answer = gapAnswer(g);
        gapAnswers.push_back(answer.at(0).toUpper() + answer.mid(1) + u'x');
    }
    const double gap
        = bench::medianNanoseconds(31, 5,
              [&] {
                  // gapAnswer(g) is called inside the timed step, so its cost is part of the
                  // figure.
                  for (int g = 0; g < GapCount; ++g)
                      sink += judgeGapAnswer(g, gapAnswer(g), gapAnswers[std::size_t(g)])
                                  .diagnosis.size()
                          + 1;
              })
        / GapCount / 1000.0;
    ok = bench::report("diagnosis: sentence item", sentence, "us", 100) && ok;
    ok = bench::report("diagnosis: gap", gap, "us", 100) && ok;
    return sink > 0 && ok ? 0 : 1;
}
