/*
 * Paints the whole chart anew from the stored day labels and series at each paint event; the
 * setters just store their data and ask for a repaint. The font's measures and the longest series
 * name fix the plot rectangle first, and everything after is placed relative to it. Two small
 * functions then map a day's index to x and a share to y, for ticks, lines and markers alike. A
 * series' place in the list picks its colour and marker, which ties its line to its legend row.
 */
#include "ui/progress_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// Colours that people with any of the common colour blindnesses tell apart (Okabe and Ito).
constexpr std::array<QRgb, 8> Colors{
    0xff0072b2, 0xffd55e00, 0xff009e73, 0xffcc79a7, 0xffe69f00, 0xff56b4e9, 0xff000000, 0xff999933};

enum class Marker { Circle, Square, Triangle, Diamond, Cross, Plus, Star, Bar };

// Uses the pen and brush the caller has set: closed shapes are filled with the brush, while Cross,
// Plus and Star consist of lines and show the pen alone.
void drawMarker(QPainter &painter, Marker marker, QPointF at, qreal radius)
{
    const qreal r = radius;
    switch (marker) {
    case Marker::Circle:
        painter.drawEllipse(at, r, r);
        break;
    case Marker::Square:
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        break;
    case Marker::Triangle:
        painter.drawPolygon(
            QPolygonF{{at.x(), at.y() - r}, {at.x() + r, at.y() + r}, {at.x() - r, at.y() + r}});
        break;
    case Marker::Diamond:
        painter.drawPolygon(QPolygonF{{at.x(), at.y() - r}, {at.x() + r, at.y()},
            {at.x(), at.y() + r}, {at.x() - r, at.y()}});
        break;
    case Marker::Cross:
        painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    case Marker::Plus:
        painter.drawLine(at + QPointF(-r, 0), at + QPointF(r, 0));
        painter.drawLine(at + QPointF(0, -r), at + QPointF(0, r));
        break;
    case Marker::Star:
        painter.drawLine(at + QPointF(-r, 0), at + QPointF(r, 0));
        painter.drawLine(at + QPointF(-r / 2, -r), at + QPointF(r / 2, r));
        painter.drawLine(at + QPointF(-r / 2, r), at + QPointF(r / 2, -r));
        break;
    case Marker::Bar:
        painter.drawRect(QRectF(at.x() - r / 2, at.y() - r, r, 2 * r));
        break;
    }
}

// The cast relies on Marker having eight enumerators numbered from 0. Colours repeat after eight
// too, so the ninth series (index 8) looks like the first.
Marker markerOf(int series)
{
    return Marker(series % 8);
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent)
{
    // Tells Qt that paintEvent() covers every pixel itself, which is why painting begins by
    // filling the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QColor ProgressChart::colorOf(int series)
{
    return QColor::fromRgb(Colors.at(std::size_t(series) % Colors.size()));
}

void ProgressChart::setData(const QStringList &dayLabels, const QList<Series> &series)
{
    m_days = dayLabels;
    m_series = series;
    update();
}

void ProgressChart::setEmptyText(const QString &text)
{
    m_emptyText = text;
    update();
}

QSize ProgressChart::sizeHint() const
{
    return {640, 260};
}

QSize ProgressChart::minimumSizeHint() const
{
    return {360, 180};
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor ink = palette().color(QPalette::Text);

    // The legend on the right, as wide as its longest name.
    int legendWidth = 0;
    for (const Series &s : std::as_const(m_series))
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(s.name));
    // Of the 40 pixels, 33 go to the gap, the line sample and the space before the name, which
    // leaves the longest name 7 to spare.
    legendWidth = m_series.isEmpty() ? 0 : legendWidth + 40;
    const int left = metrics.horizontalAdvance(u"100 %"_s) + 10;
    // Half a text line above makes room for the 100 % label, which is centred on the top grid
    // line. Two lines below hold the day labels and the caption. With a text height of 16 in a
    // widget 260 high, the plot starts at 12 and is 208 high.
    const QRect plot(left, metrics.height() / 2 + 4, width() - left - legendWidth - 12,
        height() - metrics.height() / 2 - 4 - 2 * metrics.height() - 8);
    // Too little room for a readable plot: just the background remains.
    if (plot.width() < 20 || plot.height() < 20)
        return;

    // The y axis with its grid every 25 %.
    painter.setPen(QPen(ink, 1));
    for (int step = 0; step <= 4; ++step) {
        const qreal y = plot.bottom() - plot.height() * step / 4.0;
        painter.setPen(QPen(step == 0 ? ink : palette().color(QPalette::Mid), 1,
            step == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink);
        const QString label = u"%1 %"_s.arg(step * 25);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, left - 6, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    const qsizetype days = m_days.size();
    // Without days the axis and grid stay, with the empty text over them; returning here also
    // keeps days - 1 below from being negative.
    if (days == 0) {
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    // Days spread evenly between insets of 10 pixels: five days in a plot 420 wide lie 100 apart.
    // A single day goes to the centre, as the formula would divide by zero.
    const auto xOf = [&](qsizetype day) {
        return days == 1 ? plot.center().x()
                         : plot.left() + 10 + (plot.width() - 20) * qreal(day) / qreal(days - 1);
    };
    const auto yOf = [&](double share) { return plot.bottom() - plot.height() * share; };

    // Day labels, as many as fit side by side.
    int widest = 0;
    for (const QString &day : std::as_const(m_days))
        widest = std::max(widest, metrics.horizontalAdvance(day));
    const qreal spacing = days == 1 ? plot.width() : (plot.width() - 20) / qreal(days - 1);
    // Labels every n-th day, n being large enough that neighbours keep at least 8 pixels between
    // them. Labels 40 wide on days 20 apart give 48 / 20 = 2.4, cut to 2, plus 1: every third day,
    // 60 pixels apart. The floor of 1.0 guards the division when days crowd closer than a pixel.
    const qsizetype every
        = std::max<qsizetype>(1, qsizetype((widest + 8) / std::max(1.0, spacing)) + 1);
    for (qsizetype day = 0; day < days; ++day) {
        const qreal x = xOf(day);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        if (day % every == 0)
            painter.drawText(QRectF(x - widest, plot.bottom() + 6, 2 * widest, metrics.height()),
                Qt::AlignHCenter | Qt::AlignTop, m_days.at(day));
    }

    // One line per series through the days it has a value, a marker at each.
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        const Series &s = m_series.at(i);
        const QColor color = colorOf(int(i));
        QPainterPath line;
        bool started = false;
        // Stops at the shorter of the two lists, so a series may have fewer shares than there are
        // days. A day without a value is skipped, and the line joins the days on either side of it
        // directly.
        for (qsizetype day = 0; day < days && day < s.shares.size(); ++day) {
            if (!s.shares.at(day))
                continue;
            const QPointF at(xOf(day), yOf(*s.shares.at(day)));
            if (started)
                line.lineTo(at);
            else
                line.moveTo(at);
            started = true;
        }
        painter.setPen(QPen(color, 2));
        // With a brush set, drawPath() would fill the area the line encloses.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        painter.setBrush(color);
        // A second pass puts the markers on top of the finished line; a series with a single value
        // shows as a marker alone.
        for (qsizetype day = 0; day < days && day < s.shares.size(); ++day) {
            if (s.shares.at(day))
                drawMarker(painter, markerOf(int(i)), QPointF(xOf(day), yOf(*s.shares.at(day))), 4);
        }
    }

    // The legend: a stretch of line with its marker, and the name.
    const int legendLeft = plot.right() + 16;
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        // Rows are 1.4 text heights apart and y is the middle of a row: at a height of 16, the
        // first lies 11.2 below the plot's top and the second 33.6.
        const qreal y = plot.top() + metrics.height() * (i + 0.5) * 1.4;
        const QColor color = colorOf(int(i));
        painter.setPen(QPen(color, 2));
        painter.drawLine(QPointF(legendLeft, y), QPointF(legendLeft + 24, y));
        painter.setBrush(color);
        drawMarker(painter, markerOf(int(i)), QPointF(legendLeft + 12, y), 4);
        painter.setPen(ink);
        painter.drawText(QRectF(legendLeft + 30, y - metrics.height() / 2.0,
                             width() - legendLeft - 30, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, m_series.at(i).name);
    }
    // Under the days: what the chart shows.
    painter.setPen(ink);
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 6 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, u"Days with answers"_s);
}

} // namespace zumpo
