#pragma once

// My progress: what the learner's record says of the last 30 days with answers. A chart of
// the share of items right at their first showing, per grammar rule and day; the same
// figures in a table, for the keyboard and a screen reader; the drill's items missed most;
// "Export as CSV..." for a teacher; "Forget my record..." after a Yes/No question. Without a
// record the window says so. Modeless, one at a time; opening it again brings it forward
// with fresh figures. The figures are computed by the record; the window only shows them.

#include "core/learner_record.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace zumpo
{

class ProgressChart;

class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    // Shows the window with fresh figures: a new one, or the open one brought forward. Where
    // the desktop places windows, a new one is asked to go over placedOver (the menu).
    static ProgressWindow *showWindow(QWidget *placedOver = nullptr);
    static ProgressWindow *instance();

    // Reads the figures from the record and shows them.
    void refresh();
    void exportCsv();
    void forgetRecord();

    // Where the CSV goes: asked of the learner in a file dialog; tests answer in its place.
    // An empty answer is no export.
    std::function<QString(QWidget *)> chooseCsvFile;

    QLabel *headingLabel = nullptr;
    QLabel *noRecordLabel = nullptr; // what shows without a record
    ProgressChart *chart = nullptr;
    QTableView *figuresTable = nullptr; // the chart's figures
    QStandardItemModel *figuresModel = nullptr;
    QLabel *missedLabel = nullptr;
    QTableView *missedTable = nullptr; // the items missed most
    QStandardItemModel *missedModel = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *forgetButton = nullptr;
    QPushButton *closeButton = nullptr;

    static const QString NoRecordText;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showFigures(const ProgressFigures &figures);
    void showNoRecord();
    QString title() const;
};

} // namespace zumpo
