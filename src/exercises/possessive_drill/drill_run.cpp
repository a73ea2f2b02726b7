#include "exercises/possessive_drill/drill_run.h"

#include "core/random_choice.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/possessive_generator.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QString drillTitleTag(Destination destination)
{
    if (exerciseOf(destination) != Exercise::PossessiveDrill)
        return {};
    return u": "_s + variantKey(destination) + u'.';
}

DrillRun::DrillRun(DrillState &state, Destination destination)
    : m_state(state), m_destination(destination)
{
}

void DrillRun::switchTo(Destination destination)
{
    reset();
    m_destination = destination;
}

void DrillRun::load()
{
    m_state.correctCount = 0;
    m_state.itemRow = 0;
}

int DrillRun::lastRow() const
{
    return (m_state.plusMode ? NounRowCount : CoreRowCount) - 1;
}

Advance DrillRun::start()
{
    loadNounTable(m_state.nounTable);
    // Variants 1a to 1c keep one person for the run; 1a-c draws one for each item.
    if (const int person = fixedPerson(m_destination))
        m_state.person = person;
    m_state.itemTotal = lastRow() + 1;
    return advance();
}

Advance DrillRun::advance()
{
    const NounTable &table = m_state.nounTable;
    const std::optional<int> row = m_state.correctCount < m_state.itemTotal
        ? randomUndone(0, lastRow(), [&table](int r) { return table.isRowEmpty(r); })
        : std::nullopt;
    // A set without a row left is done, even if the count disagrees.
    if (!row) {
        m_itemOnShow = false;
        m_state.correctCount = 0;
        m_state.itemTotal = 0;
        return Advance::Complete;
    }

    m_state.itemRow = *row;
    m_noun = table.noun(m_state.itemRow);
    if (m_destination == Destination::Exercise1ac)
        m_state.person = randomChoice(1, 3);
    m_state.expectedAnswer = generateAnswer(m_state.itemRow, m_state.person);
    m_state.expectedRow = m_state.itemRow;
    m_itemOnShow = true;
    return Advance::ItemDrawn;
}

DrillRun::AnswerOutcome DrillRun::check(const QString &answerText)
{
    AnswerOutcome outcome;
    // Outside a run there is no item to check.
    if (exerciseOf(m_destination) != Exercise::PossessiveDrill || !m_itemOnShow)
        return outcome;

    Judgement judgement = judgeDrillAnswer(m_state.itemRow, m_state.person, answerText);
    m_state.learnerAnswer = judgement.answer;
    if (!judgement.accepted) {
        m_state.wrongFlag = true;
        outcome.verdict = Verdict::Rejected;
        outcome.diagnosis = std::move(judgement.diagnosis);
        return outcome;
    }

    outcome.answer = judgement.answer;
    if (!m_state.wrongFlag) {
        outcome.verdict = Verdict::Accepted;
        m_state.nounTable.emptyRow(m_state.itemRow);
        ++m_state.correctCount;
    } else {
        // The row stays in the set and may come again at once.
        outcome.verdict = Verdict::AcceptedAfterWrongTry;
        m_state.wrongFlag = false;
    }
    outcome.advance = advance();
    return outcome;
}

void DrillRun::reset()
{
    m_state.itemRow = 0;
    m_state.correctCount = 0;
    m_state.itemTotal = 0;
    m_state.plusMode = false;
    m_itemOnShow = false;
}

void DrillRun::switchToExtendedSet()
{
    reset();
    m_state.plusMode = true;
}

std::optional<DrillItem> DrillRun::solutionItem() const
{
    if (m_state.expectedRow < 0)
        return std::nullopt;
    return DrillItem{m_state.expectedRow, m_state.person};
}

} // namespace zumpo
