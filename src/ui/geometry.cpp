/*
 * Places a widget from twips, rounded to whole pixels by twipsRect().
 */
#include "ui/geometry.h"

#include <QWidget>

namespace zumpo
{

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

} // namespace zumpo
