#include "exercises/gap_text/gap_diagnosis.h"

#include "core/spelling_rules.h"

namespace zumpo
{

namespace
{

struct GapContext {
    const QString &answer;
    QStringList accepted;
};

// The order in which the mistakes of a gap are named.
constexpr std::array<DiagnosisRule<GapContext>, 2> GapRules{
    accentsRule<GapContext>, capitalLettersRule<GapContext>};

} // namespace

Diagnosis diagnoseGapAnswer(const QString &answer, const QStringList &accepted)
{
    if (answer.isEmpty())
        return {};
    return firstExplanation(GapRules, GapContext{answer, accepted});
}

} // namespace zumpo
