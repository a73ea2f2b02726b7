#include "app/answer_text.h"

namespace zumpo
{

QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool AnswersMatch(const QString &learnerAnswer, const QString &expected)
{
    const QString learner = TrimSpaces(learnerAnswer);
    if (learner == expected)
        return true;
    return learner.normalized(QString::NormalizationForm_C)
        == expected.normalized(QString::NormalizationForm_C);
}

} // namespace zumpo
