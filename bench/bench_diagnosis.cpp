// The diagnosis of a wrong answer, after a wrong Next: for each kind of mistake, one wrong
// answer of that kind for every item of the lexicon, and answers that no rule explains. The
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

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

struct Answer {
    int row = 0;
    Person person = 1;
    QString typed;
};

// One wrong answer for every drill item, made from its expected form.
std::vector<Answer> answersOf(const std::function<QString(int, Person, const QString &)> &wrong)
{
    std::vector<Answer> answers;
    for (int row = 0; row < NounRowCount; ++row) {
        for (Person person = 1; person <= 3; ++person)
            answers.push_back({row, person, wrong(row, person, generateAnswer(row, person))});
    }
    return answers;
}

} // namespace

int main()
{
    const std::vector<std::pair<const char *, std::vector<Answer>>> kinds{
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
                return generateAnswer(row, person % 3 + 1);
            })},
        {"diagnosis: drill, three mistakes",
            answersOf([](int row, Person person, const QString &) -> QString {
                const QString other = generateAnswer(row, person % 3 + 1);
                return other.at(0).toUpper() + other.mid(1, other.size() - 3) + u' '
                    + other.right(2);
            })},
        {"diagnosis: drill, no rule fits",
            answersOf([](int, Person, const QString &form) -> QString { return form + u"xyz"_s; })},
    };

    qsizetype sink = 0;
    bool ok = true;
    // Well under a millisecond: a tenth of one as the target.
    for (const auto &[name, answers] : kinds) {
        const double perAnswer = bench::medianNanoseconds(15, 3,
                                     [&] {
                                         for (const Answer &answer : answers) {
                                             const Judgement judgement = judgeDrillAnswer(
                                                 answer.row, answer.person, answer.typed);
                                             sink += judgement.diagnosis.size() + 1;
                                         }
                                     })
            / double(answers.size()) / 1000.0;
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
