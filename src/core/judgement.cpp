#include "core/judgement.h"

#include <algorithm>

namespace zumpo
{

AnswerSpan differingSpan(QStringView answer, QStringView form)
{
    const qsizetype shorter = std::min(answer.size(), form.size());
    qsizetype head = 0;
    while (head < shorter && answer.at(head) == form.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
        && answer.at(answer.size() - 1 - tail) == form.at(form.size() - 1 - tail))
        ++tail;
    return AnswerSpan{head, answer.size() - head - tail};
}

AnswerSpan differingSpan(QStringView answer, const QStringList &forms)
{
    AnswerSpan best{0, answer.size()};
    bool found = false;
    for (const QString &form : forms) {
        const AnswerSpan span = differingSpan(answer, form);
        if (!found || span.length < best.length) {
            best = span;
            found = true;
        }
    }
    return best;
}

QStringList kindKeys(const Diagnosis &diagnosis)
{
    QStringList keys;
    for (const Finding &finding : diagnosis)
        keys << finding.kind.key.toString();
    return keys;
}

} // namespace zumpo
