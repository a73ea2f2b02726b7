#include "exercises/gap_text/gap_text_run.h"

#include "core/learner_record.h"
#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_record.h"
#include "exercises/gap_text/gap_text_state.h"

namespace zumpo
{

namespace
{

void record(int gap, const GapJudgement &judgement, Verdict verdict)
{
    const QString exercise = exerciseKey(Exercise::GapText).toString();
    learnerRecord().answerChecked(RecordedAnswer{exercise,
        variantKey(Destination::Exercise4).toString(), gapRecordItem(gap), judgement.answer,
        verdictKey(verdict).toString(), kindKeys(judgement.diagnosis), gapRuleKeys(gap)});
}

} // namespace

GapTextRun::GapTextRun(GapTextState &state, Destination destination)
    : m_state(state), m_destination(destination)
{
}

GapTextRun::~GapTextRun()
{
    abandonRun();
}

QStringList GapTextRun::kindOrder()
{
    return gapKindOrder();
}

void GapTextRun::abandonRun()
{
    if (!m_runOpen)
        return;
    m_runOpen = false;
    learnerRecord().runAbandoned();
}

void GapTextRun::start()
{
    m_state.baseWords.clear();
    m_state.gapAnswers.clear();
    for (int i = 0; i < GapCount; ++i) {
        m_state.baseWords.append(baseWord(i));
        m_state.gapAnswers.append(gapAnswer(i));
    }
    m_state.expectedAnswers = m_state.gapAnswers;
    abandonRun();
    m_completedARun = false;
    learnerRecord().runStarted(
        exerciseKey(Exercise::GapText).toString(), variantKey(Destination::Exercise4).toString());
    m_runOpen = true;
    m_solved.fill(false);
    m_wrongTry.fill(false);
    m_state.solvedCount = 0;
    // Whatever was typed before has just been replaced by the base word: nothing to check.
    m_state.answerTyped = false;
}

QString GapTextRun::startText(int gap) const
{
    return m_state.baseWords.at(gap);
}

void GapTextRun::keyPressed()
{
    m_state.gapEntered = false;
    m_state.answerTyped = true;
}

void GapTextRun::gapClicked()
{
    m_state.gapEntered = true;
}

bool GapTextRun::enterGap()
{
    m_state.gapEntered = true;
    return m_state.answerTyped;
}

void GapTextRun::settleIn(int gap)
{
    m_state.currentGap = gap;
}

GapCheck GapTextRun::check(const QString &gapText)
{
    GapCheck result;
    if (!isStarted())
        return result;
    const int gap = m_state.currentGap;
    result.gap = gap;
    GapJudgement judgement = judgeGapAnswer(gap, m_state.expectedAnswers.at(gap), gapText);
    result.spaceEdit = judgement.spaceEdit;
    result.answer = judgement.answer;
    // Cleared at once: the box the window shows next blocks every key until it closes.
    m_state.answerTyped = false;
    bool &wrongTry = m_wrongTry.at(std::size_t(gap));
    if (!judgement.accepted) {
        wrongTry = true;
        result.verdict = Verdict::Rejected;
        if (m_runOpen)
            record(gap, judgement, result.verdict);
        result.diagnosis = std::move(judgement.diagnosis);
        return result;
    }
    result.verdict = wrongTry ? Verdict::AcceptedAfterWrongTry : Verdict::Accepted;
    if (m_runOpen)
        record(gap, judgement, result.verdict);
    wrongTry = false;
    m_solved.at(std::size_t(gap)) = true;
    // The gaps solved on this screen: a reopened window shows every gap open again, and
    // counting on from the last opening would pass 20. A gap accepted again counts once.
    m_state.solvedCount = solvedOnScreen();
    if (m_state.solvedCount == GapCount) {
        result.advance = Advance::Complete;
        if (m_runOpen) {
            m_runOpen = false;
            m_completedARun = true;
            learnerRecord().runCompleted();
        }
        return result;
    }
    result.advance = Advance::ItemDrawn;
    // Reached by moving into a gap, with no key pressed in a gap since: the learner is there.
    if (!m_state.gapEntered) {
        result.nextGap = nextOpenGap();
        if (result.nextGap != GapCheck::NoGap)
            m_state.currentGap = result.nextGap;
    }
    return result;
}

const QString &GapTextRun::expectedAnswer(int gap) const
{
    return m_state.expectedAnswers.at(gap);
}

int GapTextRun::currentGap() const
{
    return m_state.currentGap;
}

bool GapTextRun::isSolved(int gap) const
{
    return m_solved.at(std::size_t(gap));
}

int GapTextRun::solvedCount() const
{
    return m_state.solvedCount;
}

bool GapTextRun::isStarted() const
{
    return m_state.expectedAnswers.size() == GapCount;
}

int GapTextRun::solvedOnScreen() const
{
    int solved = 0;
    for (const bool gapSolved : m_solved)
        solved += gapSolved ? 1 : 0;
    return solved;
}

// The candidates after the current gap: up to 19, then round from 0. One is open whenever
// this runs, since the run is not complete.
int GapTextRun::nextOpenGap() const
{
    int candidate = m_state.currentGap;
    for (int tried = 0; tried < GapCount; ++tried) {
        candidate = candidate < GapCount - 1 ? candidate + 1 : 0;
        if (!isSolved(candidate))
            return candidate;
    }
    return GapCheck::NoGap;
}

} // namespace zumpo
