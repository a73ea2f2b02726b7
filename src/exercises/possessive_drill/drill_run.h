#pragma once

// The possessive suffix drill consists of an engine (here) and the window that shows it:
//
// - DrillRun owns the rules of a run over the DrillState that outlives the window: Start loads
//   the lexicon, sets the variant's person and draws a row not yet mastered; an answer is
//   checked and either rejected (the item stays) or accepted, at the first try (the row
//   leaves the set) or after a wrong try (recorded with a star, the row stays); then the next
//   item is drawn, or the run is complete. Plus and the variant buttons reset the run.
// - DrillWindow turns what DrillRun returns into texts, focus, beeps and boxes. It has no rule
//   of its own, and DrillRun has no widget, box or focus: its state is complete when it
//   returns, before the window shows anything.
//
// An answer flows so: Enter presses Next -> DrillWindow::checkAnswer() hands the answer box's
// text and the exercise code to check() -> the AnswerOutcome says rejected (the window beeps
// and shows the wrong-answer box) or accepted with its history entry and what comes next (the
// window records the entry, then shows the next item or the completion box).

#include "exercises/possessive_drill/drill_state.h"

#include <QString>

namespace zumpo
{

class DrillRun
{
public:
    // What follows Start or an accepted answer.
    enum class Advance {
        ItemDrawn, // a new item is on show
        RunComplete, // every row of the set is mastered; the counts are back at 0
    };

    struct AnswerOutcome {
        enum class Kind {
            NotChecked, // no item on show, or not a drill code: nothing happened
            Rejected, // the item stays, with its wrong try remembered
            Accepted, // right at the first try: the row left the set
            AcceptedAfterWrongTry, // right after a wrong try: the row stays in the set
        };
        Kind kind = Kind::NotChecked;
        // Accepted: what the history gains, such as "házunk; " or "ablakunk*; ".
        QString historyEntry;
        // Accepted: the next item, or the end of the run.
        Advance advance = Advance::ItemDrawn;
        // Rejected: what is wrong with the answer, shown under the wrong-answer text; may be
        // empty.
        QString diagnosis;
    };

    explicit DrillRun(DrillState &state) : m_state(state) { }

    // The window's load: resets the count, the row and the message title, nothing else, so a
    // reopened window keeps the set, the wrong try and the last item of the run it left.
    void load(const QString &msgTitle);

    // Start and Restart: the whole lexicon again, the person and title tag of the variant, and
    // the first item of the core set or, after Plus, of the extended set.
    Advance start(int exerciseCode, const QString &msgTitle);

    // Next: checks the answer box's text against the item on show.
    AnswerOutcome check(int exerciseCode, const QString &answerText);

    // Plus and the variant buttons end the run; the wrong try, the person and the expected
    // answer of the abandoned item stay.
    void reset();
    // Plus: the next Start drills the extended set.
    void switchToExtendedSet();

    bool itemOnShow() const { return m_itemOnShow; }
    // The noun and person of the item on show.
    const QString &noun() const { return m_noun; }
    int person() const { return m_state.person; }
    // What Solution shows for the item.
    const QString &solution() const { return m_state.solution; }
    // The title of the window's message boxes.
    const QString &title() const { return m_state.drillTitle; }

    const DrillState &state() const { return m_state; }

private:
    // The last row of the set being drilled: 47 in the core set, 218 in the extended set.
    int lastRow() const;
    Advance advance(int exerciseCode);

    DrillState &m_state;
    // Lives with the window: a reopened window has no item on show until Start.
    bool m_itemOnShow = false;
    QString m_noun;
};

} // namespace zumpo
