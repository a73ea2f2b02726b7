#pragma once

// MissingWordPass: the rules of exercise 2, one pass through the sentences.
//
// The pass owns what the learner's answers change: which items are done, how many have been
// shown, the standard or extended variant, and the item on show (all in MissingWordState, so a
// reopened window finds them). It draws the next item, has the answer judged and says which
// item Solution names. It has no widget, no box, no focus and no display text; each call
// returns what the window is to show.
//
// An answer flows so: Enter presses Next; the window hands the pass the texts of the answer
// box and the opening box; check() has judgeSentenceAnswer() tidy the answer (space runs, the
// capital of a pronoun) and decide, marks the item done and draws the next one, all before the
// window shows anything. The window then puts the tidied text in the box, shows the capital
// warning if asked, and logs the sentence and presents the next item, or shows the
// wrong-answer box or the end of the pass.
//
// Opened for the menu's row "&3" the pass is inert: Start presents nothing, an answer may be
// warned about or rejected, but a match changes nothing.
//
// Every answer checked in a pass goes to the learner's record before check() returns; a pass
// is a run of the record, from Start to its end, abandoned by Plus, "&2" or the window's
// going. The inert window records nothing.

#include "core/destination.h"
#include "core/judgement.h"
#include "core/verdict.h"
#include "exercises/missing_word/missing_word_state.h"
#include "exercises/missing_word/sentence_judge.h"

#include <QString>
#include <optional>

namespace zumpo
{

// One item on the sentence line: its number and the material's texts.
struct SentenceItem {
    int index = 0;
    QString opening;
    QString word;
    QString rest;
};

struct AnswerOutcome {
    Verdict verdict = Verdict::NotChecked;
    Advance advance = Advance::ItemDrawn; // accepted: the next item, or the end of the pass
    // The box's edits, in the order the window applies them, and the capital warning.
    QString collapsedAnswer;
    QString boxText;
    bool capitalWarning = false;
    QString answer; // the answer as checked
    std::optional<SentenceItem> item; // accepted: the item answered, for the log
    std::optional<SentenceItem> next; // accepted, the pass going on: the item now on show
    Diagnosis diagnosis; // rejected: what was wrong, when it can be told
};

class MissingWordPass
{
public:
    // destination: exercise 2, or the menu's row "&3", which leaves the window inert.
    MissingWordPass(MissingWordState &state, Destination destination);
    // A pass still open is abandoned: the window that showed it has gone.
    ~MissingWordPass();
    MissingWordPass(const MissingWordPass &) = delete;
    MissingWordPass &operator=(const MissingWordPass &) = delete;

    Destination destination() const { return m_destination; }
    // The window serves exercise 2: it presents, counts and accepts items.
    bool presentsItems() const;
    bool extended() const { return m_state.extendedMode; }
    // A pass was started in this opening of the window and has not ended or been given up.
    bool passRunning() const { return m_passRunning; }

    // Start (or Restart): every item available again, the first item of the variant drawn;
    // none while the window is inert.
    std::optional<SentenceItem> start();
    // Next with the texts the answer box and the opening box hold.
    AnswerOutcome check(const QString &answerBox, const QString &openingBox);
    // The item Solution names: the one on show, or the last one shown.
    int solutionItem() const { return m_state.itemIndex; }
    const MissingWordLists &lists() const { return m_state; }
    // "Plus": the next Start begins an extended pass; the pass under way is given up.
    void switchToExtendedSet();
    // "&2": the window serves exercise 2, standard variant, ready for a Start.
    void switchTo(Destination destination);

    // The kinds of exercise 2's diagnosis in their order, for the summary of a pass.
    static QStringList kindOrder();

private:
    void abandonRun();
    void record(const SentenceJudgement &judgement, Verdict verdict) const;

    DrawRange range() const;
    // Draws an item not yet done in this pass and puts it on show.
    std::optional<SentenceItem> presentItem();
    SentenceItem itemAt(int index) const;

    MissingWordState &m_state;
    Destination m_destination;
    bool m_passRunning = false;
    // A wrong answer was given to the item on show.
    bool m_wrongTry = false;
    // The variant of the record's run this pass has open ("2", or "2+" for an extended
    // pass); empty while none is open.
    QString m_runVariant;
};

} // namespace zumpo
