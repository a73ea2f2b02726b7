#include "ui/ani_button.h"

#include "ui/controls.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zumpo
{

namespace
{
constexpr int Margin = 4;
constexpr int Bevel = 2;
} // namespace

AniButton::AniButton(const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setAccessibleName(withoutAccessKey(caption));
}

void AniButton::setFrames(const QPixmap &first, const QPixmap &second)
{
    m_frames = {first, second};
    update();
}

int AniButton::currentFrame() const
{
    return (isDown() || (underMouse() && isEnabled())) ? 1 : 0;
}

QSize AniButton::sizeHint() const
{
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QSize(2 * Margin + PictureSize + Margin + caption.width() + 2 * Margin,
        qMax(PictureSize, caption.height()) + 2 * Margin);
}

QRect AniButton::captionArea() const
{
    const int pictureRight = Margin + PictureSize - 1;
    // The caption may come to one pixel of the right bevel: "&1a-c" needs all of it.
    return QRect(pictureRight + 1 + Margin, Bevel, width() - pictureRight - 1 - Margin - Bevel - 1,
        height() - 2 * Bevel);
}

bool AniButton::event(QEvent *event)
{
    // The picture follows the pointer: repaint when it enters or leaves.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void AniButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    for (int i = 0; i < Bevel; ++i) {
        painter.setPen(down ? shadow : light);
        painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        painter.setPen(down ? light : shadow);
        painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }

    // Pressed, the face moves by one pixel, as a classic button does.
    const int shift = down ? 1 : 0;
    const QRect picture(
        Margin + shift, (height() - PictureSize) / 2 + shift, PictureSize, PictureSize);
    const QPixmap &shown = m_frames.at(std::size_t(currentFrame()));
    if (!shown.isNull())
        painter.drawPixmap(picture, shown);

    style()->drawItemText(&painter, captionArea().adjusted(shift, shift, 0, shift),
        Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
        QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(Bevel + 1, Bevel + 1, -Bevel - 1, -Bevel - 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace zumpo
