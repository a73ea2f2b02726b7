/*
 * Runs a pass over the working lists: start() refills them, presentItem() draws an unanswered
 * item, and check() has the answer judged, marks the item done and draws the next or ends the
 * pass. Progress lives in the shared MissingWordState, which must outlive this object, while the
 * open run of the learner's record is tracked here by m_runVariant. Every path that ends or gives
 * up a pass clears that string, so a run is closed once.
 */
#include "exercises/missing_word/missing_word_pass.h"

#include "core/learner_record.h"
#include "core/random_choice.h"
#include "exercises/missing_word/sentence_record.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

MissingWordPass::MissingWordPass(MissingWordState &state, Destination destination)
    : m_state(state), m_destination(destination)
{
}

MissingWordPass::~MissingWordPass()
{
    abandonRun();
}

QStringList MissingWordPass::kindOrder()
{
    return sentenceKindOrder();
}

void MissingWordPass::abandonRun()
{
    // An empty variant means no run is open, which makes repeated calls harmless: Plus followed by
    // the destructor reports one abandoned run, not two.
    if (m_runVariant.isEmpty())
        return;
    m_runVariant.clear();
    learnerRecord().runAbandoned();
}

void MissingWordPass::record(const SentenceJudgement &judgement, Verdict verdict) const
{
    // Reads the item from the state, so it has to run before presentItem() moves itemIndex on.
    const int index = m_state.itemIndex;
    learnerRecord().answerChecked(RecordedAnswer{exerciseKey(Exercise::MissingWord).toString(),
        m_runVariant, sentenceRecordItem(index), judgement.answer, verdictKey(verdict).toString(),
        kindKeys(judgement.diagnosis), sentenceRuleKeys(index)});
}

bool MissingWordPass::presentsItems() const
{
    return m_destination == Destination::Exercise2;
}

DrawRange MissingWordPass::range() const
{
    return m_state.extendedMode ? ExtendedRange : StandardRange;
}

std::optional<SentenceItem> MissingWordPass::start()
{
    // Binds to the list part of the state only; the counters and the chosen variant are left as
    // they are.
    fillLists(m_state);
    abandonRun();
    if (presentsItems()) {
        m_runVariant = variantKey(m_destination) + (m_state.extendedMode ? u"+"_s : QString());
        learnerRecord().runStarted(exerciseKey(Exercise::MissingWord).toString(), m_runVariant);
    }
    m_passRunning = true;
    // With nothing drawn in the inert window this stays 0, so answers there are judged against the
    // first item.
    m_state.itemIndex = 0;
    // 16 for the standard range (15 - 0 + 1), 33 for the extended one. shownCount is deliberately
    // not touched: left at 5 by a closed window, it makes the next item the sixth.
    m_state.itemLimit = range().size();
    return presentItem();
}

SentenceItem MissingWordPass::itemAt(int index) const
{
    const std::size_t at = std::size_t(index);
    return SentenceItem{
        index, m_state.sentenceStartList[at], m_state.wordList[at], m_state.sentenceEndList[at]};
}

std::optional<SentenceItem> MissingWordPass::presentItem()
{
    if (!presentsItems())
        return std::nullopt;
    const DrawRange drawn = range();
    // The predicate tells which items are done. If none is left, itemIndex keeps its old value.
    const std::optional<int> undone = randomUndone(drawn.low, drawn.high,
        [this](int i) { return m_state.sentenceEndList[std::size_t(i)].isEmpty(); });
    if (!undone)
        return std::nullopt;
    m_state.itemIndex = *undone;
    m_wrongTry = false;
    // A pass reopened on its last item shows that one again without counting it twice, so
    // the count never passes the pass's limit.
    if (m_state.shownCount < m_state.itemLimit)
        ++m_state.shownCount;
    learnerRecord().itemShown(sentenceRecordItem(m_state.itemIndex));
    return itemAt(m_state.itemIndex);
}

AnswerOutcome MissingWordPass::check(const QString &answerBox, const QString &openingBox)
{
    AnswerOutcome outcome;
    outcome.collapsedAnswer = answerBox;
    outcome.boxText = answerBox;
    // The verdict is still NotChecked and both texts equal the box, so the window changes nothing.
    if (!m_passRunning)
        return outcome;

    SentenceJudgement judgement
        = judgeSentenceAnswer(m_state, m_state.itemIndex, answerBox, openingBox.isEmpty());
    outcome.collapsedAnswer = judgement.collapsedAnswer;
    outcome.boxText = judgement.boxText;
    outcome.capitalWarning = judgement.capitalWarning;
    outcome.answer = judgement.answer;

    if (!judgement.accepted) {
        outcome.verdict = Verdict::Rejected;
        // Only an item on show has a mistake to name; the inert window has none.
        if (presentsItems()) {
            m_wrongTry = true;
            record(judgement, outcome.verdict);
            // Moved out only after record() has read the diagnosis.
            outcome.diagnosis = std::move(judgement.diagnosis);
        }
        return outcome;
    }
    // A match in the inert window leaves the verdict at NotChecked, so nothing is logged.
    if (!presentsItems())
        return outcome;

    outcome.verdict = m_wrongTry ? Verdict::AcceptedAfterWrongTry : Verdict::Accepted;
    record(judgement, outcome.verdict);
    outcome.item = itemAt(m_state.itemIndex);
    // Has to follow itemAt(), which copies the rest for the log, and precede presentItem(), which
    // could otherwise draw the same item again.
    m_state.sentenceEndList[std::size_t(m_state.itemIndex)].clear();
    // The count includes the item just answered: at 15 of 16 one more is drawn, at 16 of 16 the
    // pass is over.
    if (m_state.shownCount < m_state.itemLimit) {
        outcome.advance = Advance::ItemDrawn;
        outcome.next = presentItem();
        return outcome;
    }
    // The window shows the end of the pass after this; nothing can answer in between.
    outcome.advance = Advance::Complete;
    m_state.shownCount = 0;
    m_state.itemLimit = 0;
    m_passRunning = false;
    if (!m_runVariant.isEmpty()) {
        // Cleared so that a later Start or the destructor does not also report this run as
        // abandoned.
        m_runVariant.clear();
        learnerRecord().runCompleted();
    }
    return outcome;
}

void MissingWordPass::switchToExtendedSet()
{
    abandonRun();
    m_state.extendedMode = true;
    m_state.itemLimit = 0;
    m_state.shownCount = 0;
    // Until the next Start, check() returns without judging.
    m_passRunning = false;
}

void MissingWordPass::switchTo(Destination destination)
{
    abandonRun();
    m_destination = destination;
    m_state.extendedMode = false;
    m_state.shownCount = 0;
    m_passRunning = false;
}

} // namespace zumpo
