/*
 * Sets an application-wide icon from an SVG resource, which windows without an icon of their own
 * take over.
 */
#include "app/window_icon.h"

#include "ui/svg_picture.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

void installWindowIcon()
{
    QApplication::setWindowIcon(svgIcon(u":/pictures/icons/app_icon.svg"_s, {16, 24, 32, 48, 64}));
}

} // namespace zumpo
