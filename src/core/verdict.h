#pragma once

// The one vocabulary in which every exercise engine reports a checked answer and what comes
// after it. The windows turn it into texts, boxes and focus; the learner's record keeps it by
// its text key, which never changes once written.

#include <QStringView>

namespace zumpo
{

enum class Verdict {
    NotChecked, // no item on show, or nothing this opening of the window may check
    Rejected, // the item stays on show for another try
    Accepted, // right, and no wrong try at this item before
    AcceptedAfterWrongTry, // right, after a wrong try at the same item
};

// What follows Start or an accepted answer.
enum class Advance {
    ItemDrawn, // a new item is on show (exercise 4: another gap is still open)
    Complete, // the run or pass is over
};

constexpr bool isAccepted(Verdict verdict)
{
    return verdict == Verdict::Accepted || verdict == Verdict::AcceptedAfterWrongTry;
}

// "rejected", "accepted", "accepted-after-wrong-try"; "not-checked", which is never recorded.
QStringView verdictKey(Verdict verdict);

} // namespace zumpo
