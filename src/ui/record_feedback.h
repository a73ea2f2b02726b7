#pragma once

// What the windows show of the learner's record: the summary of a completed run, under the
// text of the completion box, and the box that says the record cannot be used.

#include "core/learner_record.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zumpo
{

// How a window names the items of its exercise in a summary.
struct SummaryWords {
    QString item; // "item", "sentence", "gap"
    QString items; // "items", "sentences", "gaps"
    // The item a wrong answer was given for: "ház, 1st person plural", the sentence, "gap 17".
    std::function<QString(const RecordItem &)> describe;
};

// The summary as the learner reads it, one line each: how many items were right at their
// first showing, then the rules missed most, each with one of the learner's own wrong
// answers. Empty when the run has no answer in the record.
QString runSummaryText(const RunSummary &summary, const SummaryWords &words);

// The summary of the run the program completed last, as above; empty without a record.
QString lastRunSummaryText(const QStringList &kindOrder, const SummaryWords &words);

// When the record has a fault to tell (it could not be opened, or a write failed), takes it
// and shows its box once every message box has closed: the program's message title, the
// warning icon, over window while it exists. Nothing when there is none.
void tellRecordFault(QWidget *window);

} // namespace zumpo
