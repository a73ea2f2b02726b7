#include "ui/fonts.h"

#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

QStringList installedFamilies(QStringView family)
{
    if (family == u"MS Serif" || family == u"Times New Roman")
        return {u"Liberation Serif"_s, u"DejaVu Serif"_s, u"serif"_s};
    return {u"Liberation Sans"_s, u"DejaVu Sans"_s, u"sans-serif"_s};
}

} // namespace

QFont designFont(QStringView family, double points, FontStyle style)
{
    QFont font;
    const QStringList families = installedFamilies(family);
    font.setFamilies(families);
    font.setStyleHint(families.first().contains(u"Serif") ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

} // namespace zumpo
