#pragma once

// The possessive suffix drill consists of an engine (here) and the window that shows it:
//
// - DrillRun owns the rules of a run over the DrillState that outlives the window: Start loads
//   the lexicon, sets the variant's person and draws a row not yet mastered; an answer is
//   judged once and either rejected (the item stays) or accepted, at the first try (the row
//   leaves the set) or after a wrong try (the row stays); then the next item is drawn, or the
//   run is complete. Plus and the variant buttons reset the run.
// - DrillWindow turns what DrillRun returns into texts, focus, beeps and boxes. It has no rule
//   of its own, and DrillRun has no widget, box, focus or display text: its state is complete
//   when it returns, before the window shows anything.
//
// An answer flows so: Enter presses Next -> DrillWindow::checkAnswer() hands the answer box's
// text to check() -> judgeDrillAnswer() -> the AnswerOutcome's verdict says rejected (the
// window beeps and shows the wrong-answer box with the diagnosis) or accepted, with the
// answer as checked and what comes next (the window adds the answer to the history, a star
// after a wrong try, then shows the next item or the completion box).
//
// Every checked answer goes to the learner's record before check() returns, with the item,
// the verdict, the diagnosis's kinds and the rules of the item's form; a run starts at Start
// or at a review, completes when its last item is mastered, and is abandoned by Plus, a
// variant button or the window's going.

#include "core/destination.h"
#include "core/judgement.h"
#include "core/learner_record.h"
#include "core/verdict.h"
#include "exercises/possessive_drill/drill_state.h"

#include <QString>
#include <optional>

namespace zumpo
{

// What the title of the drill's boxes carries after a Start of a variant: ": 1a." and so on.
QString drillTitleTag(Destination destination);

// One item of the drill: a lexicon row and the person asked for.
struct DrillItem {
    int row = 0;
    int person = 1;
};

class DrillRun
{
public:
    struct AnswerOutcome {
        Verdict verdict = Verdict::NotChecked;
        // Rejected: what is wrong with the answer, when it can be told.
        Diagnosis diagnosis;
        // The answer as checked, also when rejected (the box marks it); accepted: the next
        // item or the end of the run.
        QString answer;
        Advance advance = Advance::ItemDrawn;
    };

    // destination: the variant the window was opened for, 1a to 1a-c.
    DrillRun(DrillState &state, Destination destination);
    // A run still open is abandoned: the window that showed it has gone.
    ~DrillRun();
    DrillRun(const DrillRun &) = delete;
    DrillRun &operator=(const DrillRun &) = delete;

    Destination destination() const { return m_destination; }
    // A variant button: the run is reset and the window now drills this variant.
    void switchTo(Destination destination);

    // The window's load: resets the count and the row, nothing else, so a reopened window
    // keeps the set, the wrong try and the last item of the run it left.
    void load();

    // Start and Restart: the whole lexicon again, the person of the variant, and the first
    // item of the core set or, after Plus, of the extended set.
    Advance start();

    // A review of the items due: the items of the lexicon among them, each with its own
    // person, drawn as Start draws rows. An item leaves the set when it is accepted with no
    // wrong try at that showing. The run given up for it is abandoned; the extended set, the
    // person and the wrong try of the drill stay as they were. Complete at once when none of
    // the items is in the lexicon. Once the review is over, Start starts the window's own run.
    Advance startReview(const QList<DueItem> &due);
    bool inReview() const { return m_review.has_value(); }

    // Next: judges the answer box's text against the item on show.
    AnswerOutcome check(const QString &answerText);

    // Plus and the variant buttons end the run; the wrong try, the person and the expected
    // answer of the abandoned item stay.
    void reset();
    // Plus: the next Start drills the extended set.
    void switchToExtendedSet();

    bool itemOnShow() const { return m_itemOnShow; }
    // The noun and person of the item on show.
    const QString &noun() const { return m_noun; }
    int person() const { return m_state.person; }
    // The item whose answer Solution shows: the last drawn, also after a reset; none before
    // the first draw.
    std::optional<DrillItem> solutionItem() const;

    const DrillState &state() const { return m_state; }

    // The kinds of the drill's diagnosis in their order, for the summary of a run.
    static QStringList kindOrder();

private:
    struct Review {
        QList<DrillItem> items;
        QList<bool> mastered;
        int current = -1;
        bool wrongTry = false; // at the current showing
    };

    // The last row of the set being drilled: 47 in the core set, 218 in the extended set.
    int lastRow() const;
    Advance advance();
    Advance advanceReview();
    AnswerOutcome checkReview(Judgement judgement);
    void showDrawn(int row, int person);
    Advance completeRun();
    void openRun(const QString &variant);
    void abandonRun();
    void record(const Judgement &judgement, Verdict verdict) const;

    DrillState &m_state;
    Destination m_destination;
    // Lives with the window: a reopened window has no item on show until Start.
    bool m_itemOnShow = false;
    QString m_noun;
    std::optional<Review> m_review;
    // The learner's record has a run of this window open.
    bool m_runOpen = false;
};

} // namespace zumpo
