#pragma once

// The program's pictures, drawn from their SVG files in the build at the sizes the windows
// show them (resources/prepare_pictures.cpp writes this table).

#include <QRgb>
#include <QtGlobal>
#include <cstddef>

namespace zumpo
{

struct PreparedPicture {
    const char16_t *resource; // the SVG it was drawn from (":/pictures/...")
    int width;
    int height;
    // 0: drawn on transparency, pixels in premultiplied ARGB; else the opaque colour it was
    // drawn on, pixels in RGB.
    QRgb background;
    const quint32 *pixels; // width * height, row by row
};

extern const PreparedPicture preparedPictures[];
extern const std::size_t preparedPictureCount;

} // namespace zumpo
