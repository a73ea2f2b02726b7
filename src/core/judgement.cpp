#include "core/judgement.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <utility>

namespace zumpo
{

int mistakeCount(MistakeSet mistakes)
{
    return std::popcount(mistakes);
}

namespace
{

// The first kind in which two sets differ decides: the set that has it names earlier kinds.
bool earlierKinds(MistakeSet a, MistakeSet b)
{
    const MistakeSet differing = a ^ b;
    if (differing == 0)
        return false;
    const MistakeSet first = differing & (~differing + 1);
    return (a & first) != 0;
}

} // namespace

bool explainsBetter(MistakeSet a, MistakeSet b)
{
    return explainsBetter(a, mistakeCount(a), b, mistakeCount(b));
}

bool explainsBetter(MistakeSet a, int weightA, MistakeSet b, int weightB)
{
    if (weightA != weightB)
        return weightA < weightB;
    return earlierKinds(a, b);
}

namespace
{

// The cost of a script: its edits, then how many of them are not substitutions.
using Cost = std::pair<int, int>;

Cost plus(Cost cost, bool substitution)
{
    return {cost.first + 1, cost.second + (substitution ? 0 : 1)};
}

struct Table {
    qsizetype width = 0;
    QVarLengthArray<Cost, 512> cells;
    Cost &at(qsizetype i, qsizetype j) { return cells[i * width + j]; }
};

// The costs of turning every start of answer into every start of form.
Table costTable(QStringView answer, QStringView form)
{
    Table table;
    table.width = form.size() + 1;
    table.cells.resize((answer.size() + 1) * table.width);
    for (qsizetype i = 0; i <= answer.size(); ++i) {
        for (qsizetype j = 0; j <= form.size(); ++j) {
            if (i == 0 || j == 0) {
                table.at(i, j) = {int(i + j), int(i + j)};
                continue;
            }
            Cost best = answer.at(i - 1) == form.at(j - 1) ? table.at(i - 1, j - 1)
                                                           : plus(table.at(i - 1, j - 1), true);
            best = std::min(best, plus(table.at(i - 1, j), false));
            best = std::min(best, plus(table.at(i, j - 1), false));
            table.at(i, j) = best;
        }
    }
    return table;
}

QList<AnswerEdit> scriptFrom(Table &table, QStringView answer, QStringView form)
{
    QList<AnswerEdit> edits;
    qsizetype i = answer.size();
    qsizetype j = form.size();
    while (i > 0 || j > 0) {
        const Cost here = table.at(i, j);
        // From the end backwards an edit is taken as soon as it is as good as a match, the
        // one that stands furthest right first (a missing letter after the answer's letter,
        // then that letter changed, then that letter too many), so that the script's edits
        // stand as far right as they can.
        if (j > 0 && plus(table.at(i, j - 1), false) == here) {
            edits.append({AnswerEdit::Type::Missing, i});
            --j;
        } else if (i > 0 && j > 0 && answer.at(i - 1) != form.at(j - 1)
            && plus(table.at(i - 1, j - 1), true) == here) {
            edits.append({AnswerEdit::Type::Substituted, i - 1});
            --i;
            --j;
        } else if (i > 0 && plus(table.at(i - 1, j), false) == here) {
            edits.append({AnswerEdit::Type::Extra, i - 1});
            --i;
        } else {
            --i;
            --j;
        }
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

} // namespace

QList<AnswerEdit> editScript(QStringView answer, const QStringList &forms)
{
    qsizetype nearest = -1;
    Cost nearestCost;
    Table nearestTable;
    for (qsizetype f = 0; f < forms.size(); ++f) {
        Table table = costTable(answer, forms.at(f));
        const Cost cost = table.at(answer.size(), forms.at(f).size());
        if (nearest < 0 || cost < nearestCost) {
            nearest = f;
            nearestCost = cost;
            nearestTable = std::move(table);
        }
    }
    if (nearest < 0)
        return {};
    return scriptFrom(nearestTable, answer, forms.at(nearest));
}

QList<AnswerSpan> joinedSpans(QList<AnswerSpan> spans)
{
    std::sort(spans.begin(), spans.end(), [](AnswerSpan a, AnswerSpan b) {
        return a.start != b.start ? a.start < b.start : a.length < b.length;
    });
    QList<AnswerSpan> joined;
    for (const AnswerSpan span : std::as_const(spans)) {
        if (!joined.isEmpty()) {
            AnswerSpan &last = joined.last();
            const qsizetype lastEnd = last.start + last.length;
            const bool bothLetters = last.length > 0 && span.length > 0;
            if (span == last || (bothLetters && span.start <= lastEnd)
                || (span.length == 0 && last.length > 0 && span.start > last.start
                    && span.start < lastEnd)) {
                last.length = std::max(lastEnd, span.start + span.length) - last.start;
                continue;
            }
        }
        joined.append(span);
    }
    return joined;
}

QList<AnswerSpan> editMarks(QStringView answer, const QStringList &forms)
{
    QList<AnswerSpan> spans;
    for (const AnswerEdit &edit : editScript(answer, forms))
        spans.append(edit.span());
    return joinedSpans(spans);
}

MarkedAnswer markedAnswer(const QString &answer, const Diagnosis &diagnosis)
{
    QList<AnswerSpan> spans;
    for (const Finding &finding : diagnosis)
        spans.append(finding.spans);
    return MarkedAnswer{answer, joinedSpans(spans)};
}

QString diagnosisText(const Diagnosis &diagnosis)
{
    QStringList lines;
    for (const Finding &finding : diagnosis)
        lines.append(finding.text);
    return lines.join(u'\n');
}

QStringList kindKeys(const Diagnosis &diagnosis)
{
    QStringList keys;
    for (const Finding &finding : diagnosis)
        keys << finding.kind.key.toString();
    return keys;
}

} // namespace zumpo
