/*
 * Draws a raised two-pixel edge by hand and centres the word-wrapped caption inside it. The
 * contents margins equal the bevel width, so the caption stays clear of the edge, and an empty
 * caption leaves just the bevel.
 */
#include "ui/panel_3d.h"

#include <QPainter>

namespace zumpo
{

Panel3D::Panel3D(const QString &caption, QWidget *parent) : QFrame(parent), m_caption(caption)
{
    setAutoFillBackground(true);
    setContentsMargins(BevelWidth, BevelWidth, BevelWidth, BevelWidth);
    setAccessibleName(caption);
}

void Panel3D::setCaption(const QString &caption)
{
    m_caption = caption;
    if (accessibleName().isEmpty())
        setAccessibleName(caption);
    update();
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    // Light from the upper left: white edges there, dark grey below and to the right.
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    // Each pass moves one pixel inwards: in a panel 100 wide, the top line runs from 0 to 99, then
    // from 1 to 98. The shadow comes second and so takes the corner pixels it shares with the
    // light.
    for (int i = 0; i < BevelWidth; ++i) {
        painter.setPen(light);
        painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        painter.setPen(shadow);
        painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

} // namespace zumpo
