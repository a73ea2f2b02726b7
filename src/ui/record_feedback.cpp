/*
 * Turns what the learner's record reports into text for the windows. A run's summary becomes lines
 * joined by newlines, with the window's own words for its items; a fault becomes a message box
 * that waits in the ModalBoxes queue.
 */
#include "ui/record_feedback.h"

#include "core/app_values.h"
#include "core/rule_names.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

QString times(int count)
{
    if (count == 1)
        return u"once"_s;
    if (count == 2)
        return u"twice"_s;
    return u"%1 times"_s.arg(count);
}

} // namespace

QString runSummaryText(const RunSummary &summary, const SummaryWords &words)
{
    if (summary.shown == 0)
        return {};
    QStringList lines;
    // For 7 right of 10 shown: "Right at the first showing: 7 of 10 items."
    lines << u"Right at the first showing: %1 of %2 %3."_s.arg(summary.rightAtFirstShowing)
                 .arg(summary.shown)
                 .arg(summary.shown == 1 ? words.item : words.items);
    if (!summary.missedKinds.isEmpty()) {
        lines << u"Missed most:"_s;
        for (const RunSummary::MissedKind &missed : summary.missedKinds) {
            const QString item = words.describe ? words.describe(missed.exampleItem) : QString();
            // One arg() call fills all four places at once, so a "%1" typed in a learner's answer
            // stays as typed.
            lines << u"%1, %2, as in \"%3\"%4"_s.arg(ruleName(missed.kind), times(missed.findings),
                missed.example, item.isEmpty() ? QString() : u" (%1)"_s.arg(item));
        }
    }
    return lines.join(u'\n');
}

QString lastRunSummaryText(const QStringList &kindOrder, const SummaryWords &words)
{
    const std::optional<RunSummary> summary = learnerRecord().lastRunSummary(kindOrder);
    return summary ? runSummaryText(*summary, words) : QString();
}

void tellRecordFault(QWidget *window)
{
    const std::optional<RecordFault> fault = learnerRecord().takeFault();
    if (!fault)
        return;
    const QPointer<QWidget> over(window);
    const QString text = recordFaultMessage(*fault);
    // The application is the context, not the window: the fault has already been taken from the
    // record, and must still be told if the window goes first.
    ModalBoxes::runWhenClear(QCoreApplication::instance(), [over, text] {
        static_cast<void>(
            messages().showMessage(over.data(), app().msgTitle, text, MessageIcon::Exclamation));
    });
}

} // namespace zumpo
