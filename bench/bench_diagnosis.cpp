// The diagnosis of a wrong answer over every item of the lexicon, after a wrong Next.
#include "bench_report.h"

#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/sentence_judge.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

int main()
{
    constexpr int items = NounRowCount * 3;
    // A capital first letter: every rule is tried before the last one names it.
    std::vector<QString> capitalised;
    // A wrong letter in the stem: every rule is tried and none fits.
    std::vector<QString> unexplained;
    for (int row = 0; row < NounRowCount; ++row) {
        for (int person = 1; person <= 3; ++person) {
            const QString expected = generateAnswer(row, person);
            capitalised.push_back(expected.at(0).toUpper() + expected.mid(1));
            unexplained.push_back(u'x' + expected.mid(1));
        }
    }

    qsizetype sink = 0;
    MissingWordLists lists;
    fillLists(lists);
    const auto perItem = [&](const std::vector<QString> &answers) {
        return bench::medianNanoseconds(31, 5,
                   [&] {
                       int i = 0;
                       for (int row = 0; row < NounRowCount; ++row) {
                           for (int person = 1; person <= 3; ++person, ++i) {
                               const Judgement judgement
                                   = judgeDrillAnswer(row, person, answers[std::size_t(i)]);
                               sink += judgement.diagnosis.isEmpty()
                                   ? 1
                                   : judgement.diagnosis.constFirst().text.size();
                           }
                       }
                   })
            / items / 1000.0;
    };
    const double named = perItem(capitalised);
    const double none = perItem(unexplained);
    const double sentence
        = bench::medianNanoseconds(31, 5,
              [&] {
                  for (int index = 0; index < ItemCount; ++index)
                      sink += judgeSentenceAnswer(lists, index, u"Nekunk"_s, !isHintItem(index))
                                  .diagnosis.size()
                          + 1;
              })
        / ItemCount / 1000.0;
    const double gap
        = bench::medianNanoseconds(31, 5,
              [&] {
                  for (int g = 0; g < GapCount; ++g)
                      sink += judgeGapAnswer(g, gapAnswer(g), u"a kislanyoknak"_s).diagnosis.size()
                          + 1;
              })
        / GapCount / 1000.0;

    // Well under a millisecond: a tenth of one as the target.
    bool ok = bench::report("diagnosis: drill, named by the last rule", named, "us", 100);
    ok = bench::report("diagnosis: drill, no rule fits", none, "us", 100) && ok;
    ok = bench::report("diagnosis: sentence item", sentence, "us", 100) && ok;
    ok = bench::report("diagnosis: gap", gap, "us", 100) && ok;
    return sink > 0 && ok ? 0 : 1;
}
