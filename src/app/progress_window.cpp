/*
 * Shows the learner's progress in a chart and two tables, and offers export and deletion of the
 * record. refresh() is where data enters: it asks learnerRecord() for the figures and passes them
 * to showFigures(), or calls showNoRecord() when there are none. Both may run repeatedly on one
 * window, so each undoes what the other did. showWindow() keeps the current window in g_progress
 * and fills it before showing it. After a message box the code goes on using the window, which is
 * why closeEvent() refuses a close while a box is open.
 */
#include "app/progress_window.h"

#include "core/app_values.h"
#include "core/rule_names.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "ui/controls.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"
#include "ui/progress_chart.h"
#include "ui/record_feedback.h"
#include "ui/window_handover.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// Turns null by itself when the closed window is deleted (WA_DeleteOnClose), so the next
// showWindow() makes a new one instead of using a dead pointer.
QPointer<ProgressWindow> g_progress;

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// 3 of 4 gives "75 %", rounded to a whole number. A whole of 0 gives an empty text rather than a
// division by zero.
QString share(int part, int whole)
{
    return whole == 0 ? QString() : u"%1 %"_s.arg(qRound(100.0 * part / whole));
}

// The item has no owner until the caller appends it to a model, which then deletes it.
QStandardItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QStandardItem *number(int value)
{
    return cell(QString::number(value), Qt::AlignRight);
}

QTableView *makeTable(
    QWidget *parent, const QString &name, const QString &accessibleName, QStandardItemModel *model)
{
    auto *table = new QTableView(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move inside it.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setAlternatingRowColors(true);
    return table;
}

// A cancelled dialog returns an empty name, which exportCsv() takes as no export.
QString chooseCsvInDialog(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, u"Export as CSV"_s,
        QDir::home().filePath(u"zumpo-record.csv"_s), u"CSV files (*.csv)"_s);
}

} // namespace

const QString ProgressWindow::NoRecordText
    = u"Nothing is recorded this time, so there is no progress to show. The program keeps a "
      "record of your answers unless it is started with --no-record or its record cannot be "
      "used."_s;

ProgressWindow::ProgressWindow(QWidget *parent) : QWidget(parent), chooseCsvFile(chooseCsvInDialog)
{
    setObjectName(u"progress"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps it a window of its own even when a parent is given; a child widget would otherwise be
    // drawn inside the parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(title());

    headingLabel = new QLabel(
        u"Right at the first showing, per rule and day, over the last 30 days with answers:"_s,
        this);
    headingLabel->setObjectName(u"headingLabel"_s);
    headingLabel->setWordWrap(true);

    // It holds its text only while it shows it.
    noRecordLabel = new QLabel(this);
    noRecordLabel->setObjectName(u"noRecordLabel"_s);
    noRecordLabel->setWordWrap(true);
    noRecordLabel->hide();

    chart = new ProgressChart(this);
    chart->setObjectName(u"chart"_s);
    chart->setAccessibleName(u"Chart of the share right at the first showing"_s);
    chart->setAccessibleDescription(u"The table below it holds the same figures."_s);
    chart->setEmptyText(u"No answers yet: your answers will show here."_s);

    // The five columns are filled by position in showFigures(), so a change of their order has to
    // be made in both places.
    figuresModel = new QStandardItemModel(0, 5, this);
    figuresModel->setHorizontalHeaderLabels(
        {u"Rule"_s, u"Day"_s, u"Items first shown"_s, u"Right at the first showing"_s, u"Share"_s});
    figuresTable = makeTable(this, u"figuresTable"_s, u"Figures of the chart"_s, figuresModel);
    // The rule's name takes what the figures leave.
    figuresTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the call for the whole header, which would otherwise overwrite the mode of this
    // column.
    figuresTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    missedLabel = new QLabel(u"Exercise 1: the items missed most in the last 30 days"_s, this);
    missedLabel->setObjectName(u"missedLabel"_s);
    missedModel = new QStandardItemModel(0, 4, this);
    missedModel->setHorizontalHeaderLabels(
        {u"Noun"_s, u"Person"_s, u"Wrong answers"_s, u"Last wrong answer"_s});
    missedTable = makeTable(this, u"missedTable"_s, u"Items missed most"_s, missedModel);
    missedTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    missedTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    missedLabel->setBuddy(missedTable);

    exportButton = new QPushButton(u"&Export as CSV\u2026"_s, this);
    exportButton->setObjectName(u"exportButton"_s);
    forgetButton = new QPushButton(u"&Forget my record\u2026"_s, this);
    forgetButton->setObjectName(u"forgetButton"_s);
    closeButton = new QPushButton(u"&Close"_s, this);
    closeButton->setObjectName(u"closeButton"_s);
    closeButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(forgetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(noRecordLabel);
    // Spare height is shared 3 : 2 : 2 between the chart and the two tables.
    layout->addWidget(chart, 3);
    layout->addWidget(figuresTable, 2);
    layout->addWidget(missedLabel);
    layout->addWidget(missedTable, 2);
    layout->addLayout(buttons);
    resize(740, 660);

    // The calls form a chain: each starts from the widget where the one before ended, so they must
    // stay in this order.
    setTabOrder(figuresTable, missedTable);
    setTabOrder(missedTable, exportButton);
    setTabOrder(exportButton, forgetButton);
    setTabOrder(forgetButton, closeButton);

    onClick(exportButton, this, [this] { exportCsv(); });
    onClick(forgetButton, this, [this] { forgetRecord(); });
    onClick(closeButton, this, [this] { close(); });
}

QString ProgressWindow::title() const
{
    return app().msgTitle + u": My progress"_s;
}

ProgressWindow *ProgressWindow::showWindow(QWidget *placedOver)
{
    if (g_progress) {
        g_progress->refresh();
        g_progress->show();
        // On Wayland only a request: the desktop may leave the window where it is.
        g_progress->raise();
        g_progress->activateWindow();
        return g_progress;
    }
    g_progress = new ProgressWindow;
    g_progress->refresh();
    placeOver(g_progress, placedOver);
    centreOnScreen(g_progress);
    // Above the main menu, which stays on top.
    makeTopmost(g_progress);
    g_progress->show();
    centreOnScreen(g_progress);
    g_progress->closeButton->setFocus();
    return g_progress;
}

ProgressWindow *ProgressWindow::instance()
{
    return g_progress;
}

// An empty optional from the record means there is none to show; a record without answers still
// comes with figures, and the chart then shows its own empty text. Any fault is told last, when
// the window already shows the outcome of the read.
void ProgressWindow::refresh()
{
    setWindowTitle(title());
    const std::optional<ProgressFigures> figures = learnerRecord().progress();
    if (figures)
        showFigures(*figures);
    else
        showNoRecord();
    tellRecordFault(this);
}

// The models and the chart are emptied as well as hidden, so that no old figures stay behind in a
// window that had a record before.
void ProgressWindow::showNoRecord()
{
    for (QWidget *part : std::initializer_list<QWidget *>{
             headingLabel, chart, figuresTable, missedLabel, missedTable})
        part->hide();
    noRecordLabel->setText(NoRecordText);
    // The keyboard reaches it, so a screen reader reads it where the figures would be.
    noRecordLabel->setFocusPolicy(Qt::TabFocus);
    noRecordLabel->show();
    // Without a record there is nothing to export or to delete.
    exportButton->setEnabled(false);
    forgetButton->setEnabled(false);
    figuresModel->removeRows(0, figuresModel->rowCount());
    missedModel->removeRows(0, missedModel->rowCount());
    chart->setData({}, {});
}

void ProgressWindow::showFigures(const ProgressFigures &figures)
{
    // Takes back what showNoRecord() set, focus policy included, so that Tab does not stop at a
    // hidden label's place.
    noRecordLabel->hide();
    noRecordLabel->clear();
    noRecordLabel->setFocusPolicy(Qt::NoFocus);
    for (QWidget *part : std::initializer_list<QWidget *>{
             headingLabel, chart, figuresTable, missedLabel, missedTable})
        part->show();
    exportButton->setEnabled(true);
    forgetButton->setEnabled(true);

    QStringList days;
    for (const QDate &day : figures.days)
        days << day.toString(u"MM-dd"_s);
    QList<ProgressChart::Series> series;
    QStringList rules;
    figuresModel->removeRows(0, figuresModel->rowCount());
    // One pass fills both views: each figure becomes a table row and, where it has a share, one
    // point in the series of its rule.
    for (const RuleDayFigure &figure : figures.figures) {
        // rules and series grow together, so one index serves both. Figures for the rules A, A, B
        // leave two entries, and the third figure goes to index 1. Series thus stand in the order
        // in which their rules first appear.
        qsizetype at = rules.indexOf(figure.rule);
        if (at < 0) {
            at = rules.size();
            rules << figure.rule;
            // A new series starts with an empty share for each day; days without a figure stay
            // empty and are not taken for 0.
            series.append(
                {capitalised(ruleName(figure.rule)), QList<std::optional<double>>(days.size())});
        }
        const qsizetype day = figures.days.indexOf(figure.day);
        // The chart takes a fraction, 0.75 for 3 right of 4, while the table below shows "75 %". A
        // day missing from the list would give index -1, and no first showings a division by zero;
        // both leave the point empty, though the row is still added.
        if (day >= 0 && figure.firstShowings > 0)
            series[at].shares[day] = double(figure.rightAtFirstShowing) / figure.firstShowings;
        figuresModel->appendRow(
            {cell(capitalised(ruleName(figure.rule))), cell(figure.day.toString(Qt::ISODate)),
                number(figure.firstShowings), number(figure.rightAtFirstShowing),
                cell(share(figure.rightAtFirstShowing, figure.firstShowings), Qt::AlignRight)});
    }
    chart->setData(days, series);

    missedModel->removeRows(0, missedModel->rowCount());
    for (const MissedItem &item : figures.mostMissed) {
        missedModel->appendRow(
            {cell(item.noun), cell(personWords(item.person)), number(item.misses),
                cell(item.lastMiss.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s))});
    }
}

// Asks for the file, writes it, then tells the result in one box: the number of answers and the
// path, or the problem the record reported.
void ProgressWindow::exportCsv()
{
    const QString file = chooseCsvFile ? chooseCsvFile(this) : QString();
    if (file.isEmpty())
        return;
    // The file dialog has asked before it lets a file be replaced.
    const ExportOutcome outcome = learnerRecord().exportCsv(file, ExistingFile::Replace);
    const QString text = outcome.written
        ? u"%1 answers written to %2."_s.arg(outcome.answers).arg(QDir::toNativeSeparators(file))
        : u"The CSV file %1 was not written: %2."_s.arg(
            QDir::toNativeSeparators(file), outcome.problem);
    // On a false reply the method ends without touching the window again.
    if (!messages().showMessage(this, app().msgTitle, text,
            outcome.written ? MessageIcon::Information : MessageIcon::Exclamation))
        return;
    tellRecordFault(this);
}

// Anything but Yes leaves the record alone.
void ProgressWindow::forgetRecord()
{
    const Reply reply = messages().askQuestion(this, app().msgTitle, u"Forget your record?"_s,
        u"Every answer recorded so far, in every exercise, is deleted. This cannot be undone."_s);
    if (reply != Reply::Yes)
        return;
    const bool forgotten = learnerRecord().forget();
    // Runs whether or not the record was emptied, and before the message, so that the window
    // behind the box already shows the present state.
    refresh();
    if (!forgotten
        && !messages().showMessage(this, app().msgTitle,
            u"The record was not emptied; it is as it was."_s, MessageIcon::Exclamation))
        return;
}

// A plain QWidget does not close on Escape as a QDialog does, so it is done here. close() goes
// through closeEvent() and can still be refused.
void ProgressWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // The window outlives its message boxes: a close asked for meanwhile follows the box.
    if (ModalBoxes::refuseCloseWhileOpen(this, event))
        return;
    // Leaves the screen between two pictures of its own, a moment later on Wayland.
    if (refuseCloseWhileFrameAwaited(this, event))
        return;
    // Accepting lets the close go on, and WA_DeleteOnClose then deletes the window.
    event->accept();
}

} // namespace zumpo
