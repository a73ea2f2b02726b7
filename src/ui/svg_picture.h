#pragma once

// The program's pictures are SVG files compiled in as resources. Those the windows show are
// also drawn in the build, at the sizes they are shown (ui/prepared_pictures.h): a picture
// asked for at such a size comes from those pixels, any other is drawn from its SVG.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <initializer_list>

class QString;

namespace zumpo
{

// The picture at the resource path (":/pictures/..."), drawn to fill size on background
// (transparent, or an opaque colour); null if missing.
QPixmap svgPixmap(
    const QString &resource, QSize size, const QColor &background = QColor(Qt::transparent));

// An icon with the picture drawn at each of the given square sizes.
QIcon svgIcon(const QString &resource, std::initializer_list<int> sides);

// The size to draw a picture at that usually has usual pixels, for a box of the given size on
// a screen with that device pixel ratio: usual, unless the screen shows the box with more
// pixels than that.
QSize sharpSize(QSize usual, QSize box, qreal devicePixelRatio);

// Whether a picture at that size and background was drawn in the build.
bool isPrepared(const QString &resource, QSize size, const QColor &background);

// How many pictures the program has drawn from their SVG files while running.
int picturesDrawnFromSvg();

} // namespace zumpo
