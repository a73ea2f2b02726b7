#include "exercises/missing_word/missing_word_pass.h"

#include "core/destination.h"
#include "core/random_choice.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/sentence_diagnosis.h"

#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

MissingWordPass::MissingWordPass(MissingWordState &state, int exerciseCode)
    : m_state(state), m_exerciseCode(exerciseCode)
{
}

bool MissingWordPass::presentsItems() const
{
    return m_exerciseCode == ExerciseCode::Sentences;
}

DrawRange MissingWordPass::range() const
{
    return m_state.extendedMode ? ExtendedRange : StandardRange;
}

PassStart MissingWordPass::start()
{
    fillLists(m_state);
    m_passRunning = true;
    m_state.itemIndex = 0;
    m_state.itemLimit = range().size();
    return PassStart{m_state.extendedMode, presentItem()};
}

std::optional<SentenceLine> MissingWordPass::presentItem()
{
    if (!presentsItems())
        return std::nullopt;
    const DrawRange drawn = range();
    const std::optional<int> undone = randomUndone(drawn.low, drawn.high,
        [this](int i) { return m_state.sentenceEndList[std::size_t(i)].isEmpty(); });
    if (!undone)
        return std::nullopt;
    const int i = *undone;
    m_state.itemIndex = i;
    // A pass reopened on its last item shows that one again without counting it twice, so
    // the count never passes the pass's limit.
    if (m_state.shownCount < m_state.itemLimit)
        ++m_state.shownCount;

    const std::size_t at = std::size_t(i);
    const QString &word = m_state.wordList[at];
    return SentenceLine{i, m_state.sentenceStartList[at], u' ' + word,
        u' ' + m_state.sentenceEndList[at], isHintItem(i) ? u"  "_s + word + u"..."_s : word};
}

AnswerOutcome MissingWordPass::check(const QString &answerBox, const QString &openingBox)
{
    AnswerOutcome outcome;
    outcome.collapsedAnswer = answerBox;
    outcome.checkedAnswer = answerBox;
    if (!m_passRunning)
        return outcome;

    outcome.collapsedAnswer = collapsedSpaces(answerBox, u"  ");
    outcome.checkedAnswer = outcome.collapsedAnswer;
    // An empty opening means the answer opens the sentence.
    if (openingBox.isEmpty()) {
        const CapitalizedText corrected = capitalizedFirst(outcome.collapsedAnswer);
        outcome.checkedAnswer = corrected.text;
        outcome.capitalWarning = corrected.wasSmall;
    }

    if (!isAnswerCorrect(m_state, m_state.itemIndex, outcome.checkedAnswer)) {
        outcome.verdict = AnswerOutcome::Verdict::Rejected;
        // Only an item on show has a mistake to name; the inert window has none.
        if (presentsItems()) {
            if (const auto diagnosis
                = diagnoseSentenceAnswer(m_state.itemIndex, outcome.checkedAnswer))
                outcome.diagnosis = diagnosis->text;
        }
        return outcome;
    }
    if (!presentsItems())
        return outcome;

    const std::size_t at = std::size_t(m_state.itemIndex);
    outcome.logLine = logLine(
        m_state.sentenceStartList[at], outcome.checkedAnswer, m_state.sentenceEndList[at]);
    m_state.sentenceEndList[at].clear();
    if (m_state.shownCount < m_state.itemLimit) {
        outcome.verdict = AnswerOutcome::Verdict::Accepted;
        outcome.next = presentItem();
        return outcome;
    }
    // The window shows the end of the pass after this; nothing can answer in between.
    outcome.verdict = AnswerOutcome::Verdict::PassComplete;
    m_state.shownCount = 0;
    m_state.itemLimit = 0;
    m_passRunning = false;
    return outcome;
}

QString MissingWordPass::solution() const
{
    return solutionText(m_state, m_state.itemIndex);
}

void MissingWordPass::switchToExtendedSet()
{
    m_state.extendedMode = true;
    m_state.itemLimit = 0;
    m_state.shownCount = 0;
    m_passRunning = false;
}

void MissingWordPass::switchToSentences()
{
    m_exerciseCode = ExerciseCode::Sentences;
    m_state.extendedMode = false;
    m_state.shownCount = 0;
    m_passRunning = false;
}

} // namespace zumpo
