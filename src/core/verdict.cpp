/*
 * Gives each verdict its text key as a view of a string literal, which outlives any caller.
 */
#include "core/verdict.h"

namespace zumpo
{

QStringView verdictKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NotChecked:
        return u"not-checked";
    case Verdict::Rejected:
        return u"rejected";
    case Verdict::Accepted:
        return u"accepted";
    case Verdict::AcceptedAfterWrongTry:
        return u"accepted-after-wrong-try";
    }
    // Only a value outside the enumeration gets here.
    return {};
}

} // namespace zumpo
