// The possessive generator and the answer check over every item of the lexicon.
#include "bench_report.h"

#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>

using namespace zumpo;

int main()
{
    constexpr int items = NounRowCount * 3;
    // The expected forms are stored before the timing, so that the second measurement covers the
    // check alone and not the generator call that makes its input.
    std::vector<QString> expected;
    expected.reserve(items);
    for (int row = 0; row < NounRowCount; ++row) {
        for (int person = 1; person <= 3; ++person)
            expected.push_back(generateAnswer(row, person));
    }

    qsizetype sink = 0;
    const double generate = bench::medianNanoseconds(31, 20, [&] {
        for (int row = 0; row < NounRowCount; ++row) {
            for (int person = 1; person <= 3; ++person)
                sink += generateAnswer(row, person).size();
        }
    }) / items;
    const double accept = bench::medianNanoseconds(31, 20, [&] {
        // Counts through expected in the order it was filled, row by row with three persons each:
        // row 2, person 1 is index 6. Both loops must keep that order.
        int i = 0;
        for (int row = 0; row < NounRowCount; ++row) {
            for (int person = 1; person <= 3; ++person, ++i)
                sink += isAnswerAccepted(row, person, expected[std::size_t(i)]);
        }
    }) / items;

    bool ok = bench::report("generator: GenerateAnswer per item", generate, "ns", 1000);
    ok = bench::report("generator: IsAnswerAccepted per item", accept, "ns", 1000) && ok;
    // The sum has the same 1000 ns limit as each part, so 600 and 500 pass alone but miss
    // together.
    ok = bench::report("generator: both per item", generate + accept, "ns", 1000) && ok;
    return sink > 0 && ok ? 0 : 1;
}
