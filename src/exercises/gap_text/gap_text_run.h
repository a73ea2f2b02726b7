#pragma once

// The engine of exercise 4, the gap text. It owns the rules over GapTextState: Start, which
// gap is current as the learner moves about, the check of that gap with its accept or
// reject, the count towards completion and the move on to the next open gap. It also knows
// which gaps are solved on the screen of this opening: the window makes a new engine at each
// opening, which finds every gap open again while the state keeps its values. The window
// only shows what the engine says: texts, colours, locked gaps, focus, boxes.
// An answer flows so: a key in a gap calls keyPressed(); Enter presses Next, and the window
// hands the gap's text to check(), which has judgeGapAnswer() decide; the window shows the
// returned space edit in the box, then the outcome (accepted: the gap locks and the focus
// goes to nextGap; rejected: beep, box, focus back; complete: the completion box, then
// "&Restart"). Leaving a gap after a key is the same check: the queued focus arrival calls
// enterGap(), which says that the gap left is due.
//
// Every gap checked after a Start of this opening goes to the learner's record before
// check() returns; the run starts at Start, completes with the 20th gap solved, and is
// abandoned by another Start or the window's going.

#include "core/answer_text.h"
#include "core/destination.h"
#include "core/judgement.h"
#include "core/verdict.h"
#include "exercises/gap_text/gap_text_material.h"

#include <QString>

#include <array>

namespace zumpo
{

struct GapTextState;

// What the check of a gap found, for the window to show.
struct GapCheck {
    static constexpr int NoGap = -1;

    // NotChecked before the first Start of the run: nothing to compare with.
    Verdict verdict = Verdict::NotChecked;
    // Accepted: another gap is still open, or every gap on the screen is solved.
    Advance advance = Advance::ItemDrawn;
    int gap = NoGap; // the gap checked
    // The runs of spaces inside the gap's text shrunk to one, as the box is to show them.
    SpaceRunEdit spaceEdit;
    QString answer; // the answer as checked
    // Accepted: the open gap the focus moves to; NoGap: the focus stays where it is.
    int nextGap = NoGap;
    // Rejected: what is wrong about the answer, when known; shown under the wrong-answer text.
    Diagnosis diagnosis;
};

class GapTextRun
{
public:
    // One opening of the window: every gap open on its screen.
    GapTextRun(GapTextState &state, Destination destination);
    // A run still open is abandoned: the window that showed it has gone.
    ~GapTextRun();
    GapTextRun(const GapTextRun &) = delete;
    GapTextRun &operator=(const GapTextRun &) = delete;

    Destination destination() const { return m_destination; }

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
    // A Start of the run has filled the gaps: there are answers to compare and to show.
    bool isStarted() const;
    // What a gap is compared with; only once started.
    const QString &expectedAnswer(int gap) const;

    int currentGap() const;
    bool isSolved(int gap) const;
    int solvedCount() const;

    // The kinds of a gap's diagnosis in their order, for the summary of a run.
    static QStringList kindOrder();
    // The text was completed in a run of the learner's record, started in this opening: the
    // record can sum it up. A reopened window completes its text outside any run.
    bool completedARun() const { return m_completedARun; }

private:
    void abandonRun();
    int solvedOnScreen() const;
    int nextOpenGap() const;

    GapTextState &m_state;
    Destination m_destination;
    std::array<bool, GapCount> m_solved{};
    // A wrong answer was given in the gap since Start.
    std::array<bool, GapCount> m_wrongTry{};
    // The learner's record has a run of this opening open.
    bool m_runOpen = false;
    bool m_completedARun = false;
};

} // namespace zumpo
