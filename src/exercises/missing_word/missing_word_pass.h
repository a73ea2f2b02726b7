#pragma once

// MissingWordPass: the rules of exercise 2, one pass through the sentences.
//
// The pass owns what the learner's answers change: which items are done, how many have been
// shown, the standard or extended variant, and the item on show (all in MissingWordState, so a
// reopened window finds them). It draws the next item, checks an answer and names the solution.
// It has no widget, no box and no focus; each call returns what the window is to show.
//
// An answer flows so: Enter presses Next; the window hands the pass the texts of the answer
// box and the opening box; check() tidies the answer (space runs, the capital of a pronoun),
// decides, marks the item done and draws the next one, all before the window shows anything.
// The window then puts the tidied text in the box, shows the capital warning if asked, and logs
// the sentence and presents the next item, or shows the wrong-answer box or the end of the pass.
//
// Under an exercise code other than the sentences' (the menu's row "&3") the pass is inert:
// Start presents nothing, an answer may be warned about or rejected, but a match changes nothing.

#include "exercises/missing_word/missing_word_state.h"

#include <QString>
#include <optional>

namespace zumpo
{

// What the sentence line shows for one item.
struct SentenceLine {
    int index = 0;
    QString opening; // the opening box
    QString answer; // the answer box: a space and the word
    QString rest; // the rest box: a space and the rest
    QString hint; // the hint label
};

struct PassStart {
    bool extended = false; // the extended variant: the log begins empty
    std::optional<SentenceLine> item; // none while the window is inert
};

struct AnswerOutcome {
    enum class Verdict {
        Ignored, // no pass runs in this opening, or a match in the inert window
        Accepted, // logged; the next item is on show
        PassComplete, // logged; the pass has ended
        Rejected, // the item stays on show for another try
    };
    Verdict verdict = Verdict::Ignored;
    QString collapsedAnswer; // the answer box with its space runs shrunk to one space
    QString checkedAnswer; // what the check saw: for a pronoun, trimmed and with its capital
    bool capitalWarning = false; // the first letter of the pronoun had to be made a capital
    QString logLine; // accepted: the completed sentence, without its line break
    std::optional<SentenceLine> next; // accepted: the item now on show
    QString diagnosis; // rejected: what was wrong, when it can be told; may be empty
};

class MissingWordPass
{
public:
    // exerciseCode: the code the window was opened under.
    MissingWordPass(MissingWordState &state, int exerciseCode);

    int exerciseCode() const { return m_exerciseCode; }
    // The window serves exercise 2: it presents, counts and accepts items.
    bool presentsItems() const;
    bool extended() const { return m_state.extendedMode; }
    // A pass was started in this opening of the window and has not ended or been given up.
    bool passRunning() const { return m_passRunning; }

    // Start (or Restart): every item available again, the first item of the variant drawn.
    PassStart start();
    // Next with the texts the answer box and the opening box hold.
    AnswerOutcome check(const QString &answerBox, const QString &openingBox);
    // What Solution names for the item on show.
    QString solution() const;
    // "Plus": the next Start begins an extended pass; the pass under way is given up.
    void switchToExtendedSet();
    // "&2": the window serves exercise 2, standard variant, ready for a Start.
    void switchToSentences();

private:
    DrawRange range() const;
    // Draws an item not yet done in this pass and puts it on show.
    std::optional<SentenceLine> presentItem();

    MissingWordState &m_state;
    int m_exerciseCode = 0;
    bool m_passRunning = false;
};

} // namespace zumpo
