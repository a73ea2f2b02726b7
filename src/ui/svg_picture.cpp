#include "ui/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zumpo
{

QPixmap svgPixmap(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon svgIcon(const QString &resource, std::initializer_list<int> sides)
{
    QIcon icon;
    for (const int side : sides) {
        const QPixmap pixmap = svgPixmap(resource, QSize(side, side));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace zumpo
