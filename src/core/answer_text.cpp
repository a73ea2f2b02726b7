/*
 * Prepares typed text for comparison and shortens runs of spaces. collapseSpaceRuns() only
 * describes the change; applySpaceRunEdit() carries it out and needs the same text, as the
 * positions refer to it.
 */
#include "core/answer_text.h"

namespace zumpo
{

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString normalizedAnswer(const QString &typed)
{
    return trimSpaces(typed).normalized(QString::NormalizationForm_C);
}

SpaceRunEdit collapseSpaceRuns(const QString &text)
{
    SpaceRunEdit edit;
    qsizetype firstRun = -1;
    qsizetype lastRunEnd = -1;
    QString collapsed;
    const qsizetype size = text.size();
    // "a  b c   d" has runs at 1 and 6. The edit starts at 1, has length 8 and the replacement " b
    // c ", which gives "a b c d".
    for (qsizetype i = 0; i < size;) {
        if (text.at(i) != u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < size && text.at(end) == u' ')
            ++end;
        // A single space is no run; it is copied with the text between two runs.
        if (end - i >= 2) {
            if (firstRun < 0) {
                firstRun = i;
                collapsed.reserve(size - i);
            } else {
                collapsed.append(QStringView(text).sliced(lastRunEnd, i - lastRunEnd));
            }
            collapsed.append(u' ');
            lastRunEnd = end;
        }
        i = end;
    }
    if (firstRun < 0)
        return edit;
    edit.start = firstRun;
    edit.length = lastRunEnd - firstRun;
    edit.replacement = collapsed;
    return edit;
}

QString applySpaceRunEdit(const QString &text, const SpaceRunEdit &edit)
{
    if (edit.length == 0)
        return text;
    QString result = text;
    result.replace(edit.start, edit.length, edit.replacement);
    return result;
}

} // namespace zumpo
