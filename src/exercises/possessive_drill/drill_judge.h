#pragma once

// The judge of the drill: whether the answer typed for a lexicon row and person is accepted,
// and, when it is not, which rule it missed.

#include "core/judgement.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>

namespace zumpo
{

// typed as the answer box holds it; the noun's leading space and any outer space do not count.
Judgement judgeDrillAnswer(int row, Person person, const QString &typed);

} // namespace zumpo
