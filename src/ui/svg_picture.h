#pragma once

// The program's pictures are SVG files compiled in as resources; this draws one at the size
// a control needs.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <initializer_list>

class QString;

namespace zumpo
{

// The picture at the resource path (":/pictures/..."), drawn to fill size; null if missing.
QPixmap svgPixmap(const QString &resource, QSize size);

// An icon with the picture drawn at each of the given square sizes.
QIcon svgIcon(const QString &resource, std::initializer_list<int> sides);

} // namespace zumpo
