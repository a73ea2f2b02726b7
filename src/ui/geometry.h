#pragma once

// Places and sizes are designed in twips: 1440 to the inch, so 15 twips make one
// device-independent pixel at 96 dpi. Qt's high-dpi scaling does the rest.

#include <QRect>
#include <QSize>

class QWidget;

namespace zumpo
{

constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + (value >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Puts a control at its designed place within its parent's client area.
void placeTwips(QWidget *control, int left, int top, int width, int height);

} // namespace zumpo
