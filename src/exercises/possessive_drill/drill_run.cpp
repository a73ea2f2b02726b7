#include "exercises/possessive_drill/drill_run.h"

#include "core/random_choice.h"
#include "exercises/possessive_drill/drill_judge.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "exercises/possessive_drill/possessive_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

QString drillTitleTag(Destination destination)
{
    if (exerciseOf(destination) != Exercise::PossessiveDrill)
        return {};
    return u": "_s + variantKey(destination) + u'.';
}

namespace
{

// How the learner's record names the review among the drill's variants.
const QString ReviewVariant = u"review"_s;

} // namespace

DrillRun::DrillRun(DrillState &state, Destination destination)
    : m_state(state), m_destination(destination)
{
}

DrillRun::~DrillRun()
{
    abandonRun();
}

QStringList DrillRun::kindOrder()
{
    return possessiveKindOrder();
}

void DrillRun::openRun(const QString &variant)
{
    abandonRun();
    learnerRecord().runStarted(exerciseKey(Exercise::PossessiveDrill).toString(), variant);
    m_runOpen = true;
}

void DrillRun::abandonRun()
{
    if (!m_runOpen)
        return;
    m_runOpen = false;
    learnerRecord().runAbandoned();
}

Advance DrillRun::completeRun()
{
    m_itemOnShow = false;
    m_review.reset();
    if (m_runOpen) {
        m_runOpen = false;
        learnerRecord().runCompleted();
    }
    return Advance::Complete;
}

void DrillRun::record(const Judgement &judgement, Verdict verdict) const
{
    const QString variant = m_review ? ReviewVariant : variantKey(m_destination).toString();
    learnerRecord().answerChecked(
        RecordedAnswer{exerciseKey(Exercise::PossessiveDrill).toString(), variant,
            RecordItem{m_noun, 0, m_state.person}, judgement.answer, verdictKey(verdict).toString(),
            kindKeys(judgement.diagnosis), possessiveRuleKeys(m_state.itemRow, m_state.person)});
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
    m_review.reset();
    openRun(variantKey(m_destination).toString());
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
        m_state.correctCount = 0;
        m_state.itemTotal = 0;
        return completeRun();
    }
    showDrawn(
        *row, m_destination == Destination::Exercise1ac ? randomChoice(1, 3) : m_state.person);
    return Advance::ItemDrawn;
}

void DrillRun::showDrawn(int row, int person)
{
    m_state.itemRow = row;
    m_noun = nounTableRows()[std::size_t(row)].nounView().toString();
    m_state.person = person;
    m_state.expectedAnswer = generateAnswer(m_state.itemRow, m_state.person);
    m_state.expectedRow = m_state.itemRow;
    m_itemOnShow = true;
    learnerRecord().itemShown(RecordItem{m_noun, 0, m_state.person});
}

Advance DrillRun::startReview(const QList<DueItem> &due)
{
    Review review;
    for (const DueItem &item : due) {
        const int row = lexiconRowOf(item.noun);
        if (row >= 0 && item.person >= 1 && item.person <= 3) {
            review.items.append(DrillItem{row, item.person});
            review.mastered.append(false);
        }
    }
    if (review.items.isEmpty())
        return Advance::Complete;
    // The run under way is given up, as Plus gives it up, but the extended set stays chosen.
    m_state.itemRow = 0;
    m_state.correctCount = 0;
    m_state.itemTotal = 0;
    m_itemOnShow = false;
    m_review = std::move(review);
    openRun(ReviewVariant);
    return advanceReview();
}

Advance DrillRun::advanceReview()
{
    Review &review = *m_review;
    const std::optional<int> next = randomUndone(
        0, int(review.items.size()) - 1, [&review](int i) { return review.mastered.at(i); });
    if (!next)
        return completeRun();
    review.current = *next;
    review.wrongTry = false;
    const DrillItem &item = review.items.at(review.current);
    showDrawn(item.row, item.person);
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
    outcome.answer = judgement.answer;
    if (m_review)
        return checkReview(std::move(judgement));
    if (!judgement.accepted) {
        m_state.wrongFlag = true;
        outcome.verdict = Verdict::Rejected;
        record(judgement, outcome.verdict);
        outcome.diagnosis = std::move(judgement.diagnosis);
        return outcome;
    }

    if (!m_state.wrongFlag) {
        outcome.verdict = Verdict::Accepted;
        m_state.nounTable.emptyRow(m_state.itemRow);
        ++m_state.correctCount;
    } else {
        // The row stays in the set and may come again at once.
        outcome.verdict = Verdict::AcceptedAfterWrongTry;
        m_state.wrongFlag = false;
    }
    record(judgement, outcome.verdict);
    outcome.advance = advance();
    return outcome;
}

DrillRun::AnswerOutcome DrillRun::checkReview(Judgement judgement)
{
    AnswerOutcome outcome;
    Review &review = *m_review;
    outcome.answer = judgement.answer;
    if (!judgement.accepted) {
        review.wrongTry = true;
        outcome.verdict = Verdict::Rejected;
        record(judgement, outcome.verdict);
        outcome.diagnosis = std::move(judgement.diagnosis);
        return outcome;
    }
    outcome.verdict = review.wrongTry ? Verdict::AcceptedAfterWrongTry : Verdict::Accepted;
    // After a wrong try the item stays in the set, as a drill row does.
    if (!review.wrongTry)
        review.mastered[review.current] = true;
    record(judgement, outcome.verdict);
    outcome.advance = advanceReview();
    return outcome;
}

void DrillRun::reset()
{
    abandonRun();
    m_review.reset();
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
