#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// The first of the families that is installed, else the generic name. A font given one
// family that exists is found at once: with a list, or a family that is not there, Qt asks
// fontconfig for the fallbacks of each face it loads.
QString firstInstalled(const QStringList &families, const QString &generic)
{
    for (const QString &family : families) {
        if (!QFontDatabase::styles(family).isEmpty())
            return family;
    }
    return generic;
}

bool isSerif(QStringView family)
{
    return family == u"MS Serif" || family == u"Times New Roman";
}

// Looked up once: the installed fonts do not change while the program runs.
const QString &installedFamily(bool serif)
{
    static const QString serifFamily
        = firstInstalled({u"Liberation Serif"_s, u"DejaVu Serif"_s}, u"serif"_s);
    static const QString sansFamily
        = firstInstalled({u"Liberation Sans"_s, u"DejaVu Sans"_s}, u"sans-serif"_s);
    return serif ? serifFamily : sansFamily;
}

} // namespace

QFont designFont(QStringView family, double points, FontStyle style)
{
    QFont font;
    const bool serif = isSerif(family);
    font.setFamilies({installedFamily(serif)});
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

} // namespace zumpo
