// The pictures: those drawn in the build are the pixels their SVG gives at that size, the
// windows find every picture they show there up to a scale of 2, and beyond it draw their
// pictures from the SVG, as sharp as the screen.

#include "app/window_icon.h"
#include "ui/prepared_pictures.h"
#include "ui/svg_picture.h"
#include "window_tour.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

// The picture as the windows drew it from the SVG before any was prepared.
QImage drawnBySvgRenderer(const QString &resource, QSize size, const QColor &background)
{
    QPixmap pixmap(size);
    pixmap.fill(background);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage asImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QColor backgroundOf(const PreparedPicture &picture)
{
    return picture.background == 0 ? QColor(Qt::transparent) : QColor::fromRgba(picture.background);
}

qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const int drawnBefore = picturesDrawnFromSvg();
        installWindowIcon();
        m_iconDrawnFromSvg = picturesDrawnFromSvg() - drawnBefore;
    }
    void cleanup() { leaveNoWindow(); }

    void preparedPicturesAreWhatTheSvgGives_data()
    {
        QTest::addColumn<int>("index");
        QVERIFY(preparedPictureCount > 0);
        for (std::size_t i = 0; i < preparedPictureCount; ++i) {
            const PreparedPicture &picture = preparedPictures[i];
            const QString name = u"%1 %2x%3"_s.arg(QString::fromUtf16(picture.resource))
                                     .arg(picture.width)
                                     .arg(picture.height);
            QTest::newRow(qPrintable(name)) << int(i);
        }
    }

    void preparedPicturesAreWhatTheSvgGives()
    {
        QFETCH(int, index);
        const PreparedPicture &picture = preparedPictures[index];
        const QString resource = QString::fromUtf16(picture.resource);
        const QSize size(picture.width, picture.height);
        const QColor background = backgroundOf(picture);
        QVERIFY(isPrepared(resource, size, background));

        const int drawnBefore = picturesDrawnFromSvg();
        const QPixmap shown = svgPixmap(resource, size, background);
        QCOMPARE(picturesDrawnFromSvg(), drawnBefore);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown.hasAlphaChannel(), background.alpha() == 0);
        // Pixel for pixel.
        QCOMPARE(asImage(shown), drawnBySvgRenderer(resource, size, background));
    }

    void otherSizesAreDrawnFromTheSvg_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::newRow("animation frame at scale 3")
            << u":/pictures/about/frame1.svg"_s << QSize(99, 99) << QColor(Qt::transparent);
        QTest::newRow("menu picture at scale 4")
            << u":/pictures/menu/exercise1a_1.svg"_s << QSize(128, 128) << QColor(Qt::transparent);
        QTest::newRow("person on white at scale 4")
            << u":/drill/person2.svg"_s << QSize(128, 128) << QColor(Qt::white);
    }

    void otherSizesAreDrawnFromTheSvg()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QVERIFY(!isPrepared(resource, size, background));

        const int drawnBefore = picturesDrawnFromSvg();
        const QPixmap shown = svgPixmap(resource, size, background);
        QCOMPARE(picturesDrawnFromSvg(), drawnBefore + 1);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown.hasAlphaChannel(), background.alpha() == 0);
        // The SVG image plug-in draws it; on a background, it is laid over it after.
        const QImage drawn = asImage(shown);
        const QImage expected = drawnBySvgRenderer(resource, size, background);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2
                    || qAbs(qBlue(a) - qBlue(b)) > 2 || qAbs(qAlpha(a) - qAlpha(b)) > 2)
                    ++differing;
            }
        }
        QCOMPARE(differing, 0);
    }

    void aMissingPictureIsNull()
    {
        QVERIFY(svgPixmap(u":/pictures/none.svg"_s, QSize(64, 64)).isNull());
    }

    void sharpSizeFollowsTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("expected");
        // A 33-pixel box usually drawn at 66 pixels.
        QTest::newRow("scale 1") << 1.0 << QSize(66, 66);
        QTest::newRow("scale 1.5") << 1.5 << QSize(66, 66);
        QTest::newRow("scale 2") << 2.0 << QSize(66, 66);
        QTest::newRow("scale 2.5") << 2.5 << QSize(83, 83);
        QTest::newRow("scale 3") << 3.0 << QSize(99, 99);
    }

    void sharpSizeFollowsTheScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, expected);
        QCOMPARE(sharpSize(QSize(66, 66), QSize(33, 33), ratio), expected);
    }

    // Run at several scales (CTest): up to 2 every picture a window shows was prepared.
    void windowsShowPicturesSharp_data()
    {
        QTest::addColumn<QString>("stop");
        for (const QString &stop : tourStops())
            QTest::newRow(qPrintable(stop)) << stop;
    }

    void windowsShowPicturesSharp()
    {
        QFETCH(QString, stop);
        const int drawnBefore = picturesDrawnFromSvg();
        QWidget *window = openStop(stop);
        QVERIFY(window);
        if (screenRatio() <= 2)
            QCOMPARE(picturesDrawnFromSvg(), drawnBefore);
        // Every picture has at least as many pixels as the screen shows its box with.
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            const QPixmap picture = label->pixmap();
            if (picture.isNull() || !label->hasScaledContents() || neverShown(label))
                continue;
            QVERIFY2(picture.width() >= label->width() * screenRatio()
                    && picture.height() >= label->height() * screenRatio(),
                qPrintable(label->objectName()));
        }
    }

    // The desktop picks the icon's size, whatever the scale.
    void windowIconIsPrepared()
    {
        QCOMPARE(m_iconDrawnFromSvg, 0);
        const QIcon icon = QApplication::windowIcon();
        for (const int side : {16, 24, 32, 48, 64})
            QCOMPARE(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side));
    }

private:
    int m_iconDrawnFromSvg = -1;
};

QTEST_MAIN(TestPictures)

#include "tst_pictures.moc"
