#include "exercises/missing_word/sentence_judge.h"

#include "core/answer_text.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/sentence_diagnosis.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

SentenceJudgement judgeSentenceAnswer(
    const MissingWordLists &lists, int index, const QString &answerBox, bool opensSentence)
{
    SentenceJudgement judgement;
    judgement.collapsedAnswer = collapsedSpaces(answerBox, u"  ");
    judgement.boxText = judgement.collapsedAnswer;
    if (opensSentence) {
        const CapitalizedText corrected = capitalizedFirst(judgement.collapsedAnswer);
        judgement.boxText = corrected.text;
        judgement.capitalWarning = corrected.wasSmall;
    }
    judgement.answer = normalizedAnswer(judgement.boxText);
    const QStringList accepted = acceptedAnswers(lists, index);
    judgement.accepted = accepted.contains(judgement.answer);
    if (!judgement.accepted)
        judgement.diagnosis = diagnoseSentenceAnswer(index, judgement.answer, accepted);
    return judgement;
}

} // namespace zumpo
