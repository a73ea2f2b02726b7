/*
 * Turns mouse clicks on a label's Hungarian letters into a signal, and sends a letter to a widget
 * as key events. The event filter asks legendLetterAt() for the letter under the press and again
 * under the release, and emits only when both give the same index. legendLetterAt() repeats the
 * label's own text layout, so its steps must stay in line with how the label paints. The signal
 * names no box; typeLetter() is a separate step that takes one.
 */
#include "ui/legend_letters.h"

#include "text_entry/hungarian_keys.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// Depends on the order of HungarianKeyTable: a small letter moved past the ninth row would no
// longer answer to clicks.
bool isLegendLetter(QChar c)
{
    // The first nine rows of the mapping give the small letters, the ones the legend shows.
    return std::any_of(HungarianKeyTable.begin(), HungarianKeyTable.begin() + 9,
        [c](const KeyMapping &row) { return row.produced == c.unicode(); });
}

// The rectangle a plain-text label lays its text out in: inside the frame and margin, less
// the indent a framed label keeps on its aligned sides.
QRectF textArea(const QLabel *label, Qt::Alignment alignment)
{
    QRect area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent means automatic: only a framed label then gets one, half the width of an x
    // less the margin. With an x 8 pixels wide and a margin of 1 that is 8 / 2 - 1 = 3.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        if (alignment & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (alignment & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (alignment & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (alignment & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

} // namespace

qsizetype legendLetterAt(const QLabel *legend, QPointF position)
{
    const QString text = legend->text();
    if (text.isEmpty())
        return -1;
    // The direction comes from the text, not from the widget, and visualAlignment() resolves left
    // and right for it, so the code below deals with visual sides only.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, legend->alignment());
    const QRectF area = textArea(legend, alignment);
    const QFont font = legend->font();

    // Laid out line by line as QPainter::drawText() does for a label's plain text.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(legend->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (!legend->wordWrap())
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal lineWidth = legend->wordWrap() ? std::max<qreal>(0, area.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        // The label draws no line below the one that reaches its bottom edge.
        if (height >= area.height())
            break;
    }
    layout.endLayout();

    qreal top = area.top();
    if (alignment & Qt::AlignBottom)
        top += area.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top += -qRound(-(area.height() - height) / 2);

    // Line bands and letter spans include their start and exclude their end, so a point on a
    // shared edge belongs to one of them only.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal lineTop = top + line.y();
        if (position.y() < lineTop || position.y() >= lineTop + line.height())
            continue;
        qreal left = area.left();
        if (alignment & Qt::AlignRight)
            left += area.width() - line.horizontalAdvance();
        else if (alignment & Qt::AlignHCenter)
            left += (area.width() - line.horizontalAdvance()) / 2;
        for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at) {
            if (!isLegendLetter(text.at(at)))
                continue;
            // In right-to-left text the cursor moves leftwards, so the later position can have the
            // smaller x; hence min and max below.
            const qreal from = left + line.cursorToX(at);
            const qreal to = left + line.cursorToX(at + 1);
            if (position.x() >= std::min(from, to) && position.x() < std::max(from, to))
                return at;
        }
        return -1;
    }
    return -1;
}

void typeLetter(QWidget *box, QChar letter)
{
    // As a Hungarian keyboard sends it: Qt names the key by the capital, Shift gives capitals.
    const int key = int(letter.toUpper().unicode());
    // For é this gives key 0xC9 without modifiers, for É the same key with Shift; the event's text
    // carries the letter itself.
    const Qt::KeyboardModifiers modifiers = letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(letter));
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(letter));
    QCoreApplication::sendEvent(box, &release);
}

const QString LegendLetterClicks::ToolTip = u"Click a letter to type it."_s;

LegendLetterClicks::LegendLetterClicks(QLabel *legend) : QObject(legend), m_legend(legend)
{
    legend->setToolTip(ToolTip);
    legend->installEventFilter(this);
}

bool LegendLetterClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_legend)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A double click is two clicks: two letters.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Keeps the index, not the letter, so that equal letters at two places stay distinct. A
        // press off the letters stores -1, which lets its release through to the label too.
        m_pressedAt = legendLetterAt(m_legend, mouse->position());
        return m_pressedAt >= 0;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || m_pressedAt < 0)
            return false;
        // Cleared before the comparison, so one press yields at most one letter.
        const qsizetype pressedAt = std::exchange(m_pressedAt, -1);
        // Released elsewhere: no letter, but the event is still consumed, as its press was.
        if (legendLetterAt(m_legend, mouse->position()) != pressedAt)
            return true;
        const QChar letter = m_legend->text().at(pressedAt);
        Q_EMIT letterClicked(
            mouse->modifiers().testFlag(Qt::ShiftModifier) ? letter.toUpper() : letter);
        return true;
    }
    default:
        return false;
    }
}

} // namespace zumpo
