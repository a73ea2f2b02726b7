/*
 * Serves pictures from the table of pixels drawn in the build when path, size and background all
 * match, and otherwise renders the SVG through Qt and counts it. svgIcon() takes the same route
 * once per side, with a transparent background.
 */
#include "ui/svg_picture.h"

#include "ui/prepared_pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace zumpo
{

namespace
{

int g_drawnFromSvg = 0;

// Gives every fully transparent colour the key 0, whatever its red, green and blue: transparent
// white would otherwise be 0x00ffffff and match no entry stored under 0. Opaque white stays
// 0xffffffff.
QRgb backgroundKey(const QColor &background)
{
    return background.alpha() == 0 ? 0 : background.rgba();
}

const PreparedPicture *findPrepared(const QString &resource, QSize size, const QColor &background)
{
    const QRgb key = backgroundKey(background);
    for (std::size_t i = 0; i < preparedPictureCount; ++i) {
        const PreparedPicture &picture = preparedPictures[i];
        if (picture.width == size.width() && picture.height == size.height()
            && picture.background == key && resource == QStringView(picture.resource))
            return &picture;
    }
    return nullptr;
}

// Qt's SVG image plug-in draws it: the SVG module is loaded only when a picture is drawn.
QImage drawFromSvg(const QString &resource, QSize size, const QColor &background)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(size);
    QImage image = reader.read();
    // A null image goes back as it is, so a missing picture does not become a plain rectangle of
    // background. A transparent one keeps its alpha channel, which the RGB32 image below would
    // lose.
    if (image.isNull() || background.alpha() == 0)
        return image;
    QImage opaque(size, QImage::Format_RGB32);
    opaque.fill(background);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

} // namespace

QPixmap svgPixmap(const QString &resource, QSize size, const QColor &background)
{
    if (const PreparedPicture *picture = findPrepared(resource, size, background)) {
        // The table stays as it is: the pixmap takes a copy.
        const QImage image(reinterpret_cast<const uchar *>(picture->pixels), picture->width,
            picture->height, picture->width * 4,
            picture->background == 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return QPixmap::fromImage(image);
    }
    // Counted before the drawing, so a picture that fails to load counts too.
    ++g_drawnFromSvg;
    return QPixmap::fromImage(drawFromSvg(resource, size, background));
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

QSize sharpSize(QSize usual, QSize box, qreal devicePixelRatio)
{
    // Rounded up so that no part of a screen pixel is lost: 33 at a ratio of 1.25 is 41.25, so 42.
    // With a usual size of 64x64, a 40x40 box at 1.5 needs 60x60 and keeps 64x64; at 2 it gets
    // 80x80.
    const QSize shown(int(std::ceil(box.width() * devicePixelRatio)),
        int(std::ceil(box.height() * devicePixelRatio)));
    if (shown.width() <= usual.width() && shown.height() <= usual.height())
        return usual;
    return shown;
}

bool isPrepared(const QString &resource, QSize size, const QColor &background)
{
    return findPrepared(resource, size, background) != nullptr;
}

int picturesDrawnFromSvg()
{
    return g_drawnFromSvg;
}

} // namespace zumpo
