#pragma once

// A small line chart of shares over days, drawn with QPainter: a y axis from 0 to 100 %,
// one tick per day on the x axis, one line per series with a marker of its own at each day
// it has a value, and a legend. Colours differ, and so do the markers, so that no line is
// told by its colour alone. The chart knows nothing of what it shows: its owner gives it
// the day labels and the series, and offers the same figures in a table beside it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace zumpo
{

class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    struct Series {
        QString name;
        QList<std::optional<double>> shares; // one per day, 0 to 1; none where it has no value
    };

    explicit ProgressChart(QWidget *parent = nullptr);

    // dayLabels: one per day, oldest first. Shown when there are no days.
    void setData(const QStringList &dayLabels, const QList<Series> &series);
    void setEmptyText(const QString &text);

    const QStringList &dayLabels() const { return m_days; }
    const QList<Series> &series() const { return m_series; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colour and marker of a series, by its place in the list.
    static QColor colorOf(int series);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_days;
    QList<Series> m_series;
    QString m_emptyText;
};

} // namespace zumpo
