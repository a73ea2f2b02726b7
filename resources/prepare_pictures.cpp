// Draws the program's SVG pictures once, in the build, at the sizes its windows show them, and
// writes their pixels as a C++ table (ui/prepared_pictures.h): at start-up the program then
// shows the pixels instead of parsing and rendering SVG.
//
//   prepare_pictures LIST OUTPUT.cpp
//
// Each line of LIST, its fields parted by tabs: RESOURCE SVG-FILE WIDTH HEIGHT BACKGROUND,
// with BACKGROUND "transparent" or "#rrggbb". A picture is drawn as the program drew it from the
// SVG: on a transparent pixmap (premultiplied ARGB), or on one filled with an opaque colour (RGB).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace
{

struct Picture {
    QString resource;
    QString file;
    QSize size;
    QColor background; // invalid: transparent
};

bool fail(const QString &message)
{
    std::fprintf(stderr, "prepare_pictures: %s\n", qPrintable(message));
    return false;
}

bool readList(const QString &path, QList<Picture> &pictures)
{
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + path);
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        bool widthOk = false;
        bool heightOk = false;
        Picture picture;
        if (fields.size() == 5) {
            picture.resource = fields.at(0);
            picture.file = fields.at(1);
            picture.size = QSize(fields.at(2).toInt(&widthOk), fields.at(3).toInt(&heightOk));
            if (fields.at(4) != QStringLiteral("transparent"))
                picture.background = QColor::fromString(fields.at(4));
        }
        if (!widthOk || !heightOk || picture.size.isEmpty()
            || (fields.value(4) != QStringLiteral("transparent")
                && (!picture.background.isValid() || picture.background.alpha() != 255)))
            return fail(QStringLiteral("bad line in ") + path + QStringLiteral(": ") + line);
        pictures.append(picture);
    }
    return true;
}

bool draw(const Picture &picture, QImage &image)
{
    QSvgRenderer renderer(picture.file);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the SVG ") + picture.file);
    if (picture.background.isValid()) {
        image = QImage(picture.size, QImage::Format_RGB32);
        image.fill(picture.background);
    } else {
        image = QImage(picture.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPainter painter(&image);
    renderer.render(&painter);
    return true;
}

// Pixels as numbers, not bytes: the table reads right whatever the byte order.
void writePixels(QTextStream &out, const QImage &image, int index)
{
    out << "alignas(4) const quint32 pixels" << index << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << (column++ % 8 == 0 ? "\n    " : " ") << "0x"
                << QString::number(line[x], 16).rightJustified(8, u'0') << ',';
        }
    }
    out << "\n};\n\n";
}

bool write(const QString &path, const QList<Picture> &pictures)
{
    // Written whole or not at all: a build stopped half-way leaves no table behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot write ") + path);
    QTextStream out(&file);
    out << "// Made by prepare_pictures from the SVG files in the build: not to be edited.\n"
           "#include \"ui/prepared_pictures.h\"\n\n"
           "namespace zumpo\n{\n\nnamespace\n{\n\n";
    for (int i = 0; i < pictures.size(); ++i) {
        QImage image;
        if (!draw(pictures.at(i), image))
            return false;
        writePixels(out, image, i);
    }
    out << "} // namespace\n\nconst PreparedPicture preparedPictures[] = {\n";
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture &picture = pictures.at(i);
        const QRgb background = picture.background.isValid() ? picture.background.rgba() : 0;
        out << "    {u\"" << picture.resource << "\", " << picture.size.width() << ", "
            << picture.size.height() << ", 0x" << QString::number(background, 16) << "u, pixels"
            << i << "},\n";
    }
    out << "};\n\nconst std::size_t preparedPictureCount = " << pictures.size()
        << ";\n\n} // namespace zumpo\n";
    out.flush();
    return file.commit() || fail(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: prepare_pictures LIST OUTPUT.cpp\n");
        return 2;
    }
    // Text in a picture needs the fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QList<Picture> pictures;
    if (!readList(QString::fromLocal8Bit(argv[1]), pictures))
        return 1;
    return write(QString::fromLocal8Bit(argv[2]), pictures) ? 0 : 1;
}
