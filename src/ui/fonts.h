#pragma once

// The windows are designed with Windows font families; this maps each to an installed
// family of the same kind (Liberation is metric-compatible with Arial and Times New Roman).
// Sizes are in points at 96 dpi and are set as pixel sizes, so text keeps its proportion
// to the twips geometry whatever the screen reports as its dpi.

#include <QFont>
#include <QStringView>

namespace zumpo
{

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// family: "MS Sans Serif", "Arial", "MS Serif" or "Times New Roman".
QFont designFont(QStringView family, double points, FontStyle style = FontStyle::Bold);

} // namespace zumpo
