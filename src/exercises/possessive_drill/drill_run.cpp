#include "exercises/possessive_drill/drill_run.h"

#include "core/answer_text.h"
#include "core/destination.h"
#include "core/random_choice.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_generator.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// What the message title carries after a Start of each variant.
QString titleTag(int exerciseCode)
{
    switch (exerciseCode) {
    case ExerciseCode::Drill1a:
        return u": 1a."_s;
    case ExerciseCode::Drill1b:
        return u": 1b."_s;
    case ExerciseCode::Drill1c:
        return u": 1c."_s;
    case ExerciseCode::Drill1ac:
        return u": 1a-c."_s;
    default:
        return {};
    }
}

} // namespace

void DrillRun::load(const QString &msgTitle)
{
    m_state.correctCount = 0;
    m_state.itemRow = 0;
    m_state.drillTitle = msgTitle;
}

int DrillRun::lastRow() const
{
    return (m_state.plusMode ? NounRowCount : CoreRowCount) - 1;
}

DrillRun::Advance DrillRun::start(int exerciseCode, const QString &msgTitle)
{
    loadNounTable(m_state.nounTable);
    // Variants 1a to 1c keep one person for the run; 1a-c draws one for each item.
    if (exerciseCode >= ExerciseCode::Drill1a && exerciseCode <= ExerciseCode::Drill1c)
        m_state.person = exerciseCode - ExerciseCode::Drill1a + 1;
    // The title carries the tag of the variant started last, and only that one.
    m_state.drillTitle = msgTitle + titleTag(exerciseCode);
    m_state.itemTotal = lastRow() + 1;
    return advance(exerciseCode);
}

DrillRun::Advance DrillRun::advance(int exerciseCode)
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
        return Advance::RunComplete;
    }

    m_state.itemRow = *row;
    m_noun = table.noun(m_state.itemRow);
    if (exerciseCode == ExerciseCode::Drill1ac)
        m_state.person = randomChoice(1, 3);
    m_state.expectedAnswer = generateAnswer(m_state.itemRow, m_state.person);
    m_state.solution = solutionText(m_state.itemRow, m_state.person);
    m_itemOnShow = true;
    return Advance::ItemDrawn;
}

DrillRun::AnswerOutcome DrillRun::check(int exerciseCode, const QString &answerText)
{
    AnswerOutcome outcome;
    // Outside a run there is no item to check.
    if (!ExerciseCode::isDrill(exerciseCode) || !m_itemOnShow)
        return outcome;

    m_state.learnerAnswer = trimSpaces(answerText);
    if (!isAnswerAccepted(
            m_state.itemRow, m_state.person, m_state.learnerAnswer, m_state.expectedAnswer)) {
        m_state.wrongFlag = true;
        outcome.kind = AnswerOutcome::Kind::Rejected;
        if (const auto diagnosis
            = diagnoseDrillAnswer(m_state.itemRow, m_state.person, m_state.learnerAnswer))
            outcome.diagnosis = diagnosis->text;
        return outcome;
    }

    if (!m_state.wrongFlag) {
        outcome.kind = AnswerOutcome::Kind::Accepted;
        outcome.historyEntry = m_state.learnerAnswer + u"; "_s;
        m_state.nounTable.emptyRow(m_state.itemRow);
        ++m_state.correctCount;
    } else {
        // The row stays in the set and may come again at once.
        outcome.kind = AnswerOutcome::Kind::AcceptedAfterWrongTry;
        outcome.historyEntry = m_state.learnerAnswer + u"*; "_s;
        m_state.wrongFlag = false;
    }
    outcome.advance = advance(exerciseCode);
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

} // namespace zumpo
