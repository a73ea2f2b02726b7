#pragma once

// The engine of exercise 4, the gap text. It owns the rules over GapTextState: Start, which
// gap is current as the learner moves about, the check of that gap with its accept or
// reject, the count towards completion, the move on to the next open gap and the solution.
// It also knows which gaps are solved on the screen of this opening: the window makes a new
// engine at each opening, which finds every gap open again while the state keeps its values.
// The window only shows what the engine says: texts, colours, locked gaps, focus, boxes.
// An answer flows so: a key in a gap calls keyPressed(); Enter presses Next, and the window
// hands the gap's text to check(), shows the returned space edit in the box, then the
// outcome (accepted: the gap locks and the focus goes to nextGap; rejected: beep, box, focus
// back; complete: the completion box, then "&Restart"). Leaving a gap after a key is the same
// check: the queued focus arrival calls enterGap(), which says that the gap left is due.

#include "core/answer_text.h"
#include "exercises/gap_text/gap_text_material.h"

#include <QString>

#include <array>
#include <optional>

namespace zumpo
{

struct GapTextState;

// What the check of a gap found, for the window to show.
struct GapCheck {
    enum class Outcome {
        NotStarted, // nothing to compare with before the first Start of the run
        Accepted,
        Rejected,
        Complete, // accepted, and every gap on the screen is solved
    };
    static constexpr int NoGap = -1;

    Outcome outcome = Outcome::NotStarted;
    int gap = NoGap; // the gap checked
    // The runs of spaces inside the gap's text shrunk to one, as the box is to show them.
    SpaceRunEdit spaceEdit;
    // Accepted: the open gap the focus moves to; NoGap: the focus stays where it is.
    int nextGap = NoGap;
    // Rejected: what is wrong about the answer, when known; shown under the wrong-answer text.
    QString diagnosis;
};

class GapTextRun
{
public:
    // One opening of the window: every gap open on its screen.
    explicit GapTextRun(GapTextState &state);

    // Start and Restart: the base words in every gap, all open, nothing solved or typed.
    void start();
    // The text a gap shows after Start.
    QString startText(int gap) const;

    // Any key that reaches a gap.
    void keyPressed();
    void gapClicked();
    // The focus has arrived in a gap. True when the gap just left, still the current one,
    // is due a check: a key was pressed there since its last check.
    [[nodiscard]] bool enterGap();
    // The gap that now holds the focus becomes the current one.
    void settleIn(int gap);

    // Next: checks the current gap, which holds gapText.
    GapCheck check(const QString &gapText);
    // The answer of the current gap as Solution shows it; none before the first Start.
    std::optional<QString> solution() const;

    int currentGap() const;
    bool isSolved(int gap) const;
    int solvedCount() const;

private:
    bool isStarted() const;
    int solvedOnScreen() const;
    int nextOpenGap() const;

    GapTextState &m_state;
    std::array<bool, GapCount> m_solved{};
};

} // namespace zumpo
