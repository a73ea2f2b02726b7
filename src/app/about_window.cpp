#include "app/about_window.h"

#include "app/navigation.h"
#include "core/app_values.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"
#include "ui/panel_3d.h"
#include "ui/shared_palettes.h"
#include "ui/svg_picture.h"
#include "ui/window_handover.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

QPointer<AboutWindow> g_about;

const QColor Silver(192, 192, 192);

QLabel *makePicture(QWidget *parent, const QString &name, const QString &role, int left, int top,
    int width, int height)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setScaledContents(true);
    picture->setAccessibleName(role);
    placeTwips(picture, left, top, width, height);
    return picture;
}

// Pictures are drawn at twice their box so that stretching keeps them sharp, and with as
// many pixels as the screen shows the box with where that is more.
QPixmap framePicture(const QString &resource, const QLabel *box)
{
    return svgPixmap(resource, sharpSize(box->size() * 2, box->size(), box->devicePixelRatioF()));
}

} // namespace

const QString AboutWindow::InformationTitle = u"About Zump\u00F3!"_s;

QString AboutWindow::informationText()
{
    const QString indent(5, u' ');
    const QString origin = indent
        + u"This program is the first trial version of one component of a multimedia "
          u"package that is being developed on the basis of a textbook of Hungarian for "
          u"foreigners."_s;
    const QString content = indent
        + u"It practises the possessive suffixes with plural possessors (our, your, their) "
          u"of lesson 11 of the book, in four exercises."_s;
    const QString contact = indent
        + u"Your remarks and suggestions are welcome, and so is simply a word that you are "
          u"using the program. Please get in touch with us:  "_s
        + CrLf + QString(49, u' ') + u"zumpo@example.org"_s;
    return origin + CrLf + CrLf + content + CrLf + CrLf + contact;
}

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"sobre"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // No control box: a caption without system menu, close or minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(u"  About Zump\u00F3!"_s);
    setFixedSize(twipsSize(5445, 3405));
    setColors(this, Qt::black, Silver);
    setFont(designFont(u"MS Sans Serif", 12));
    setCursor(Qt::WaitCursor);

    framePanel = new Panel3D(QString(), this);
    framePanel->setObjectName(u"SSPanel1"_s);
    framePanel->setAccessibleName(u"About Zump\u00F3!"_s);
    setColors(framePanel, Qt::black, Silver);
    placeTwips(framePanel, 120, 120, 5175, 3135);

    titlePanel = new Panel3D(u"Z U M P \u00D3 !"_s, framePanel);
    titlePanel->setObjectName(u"SSPanel2"_s);
    titlePanel->setAccessibleName(u"Zump\u00F3!"_s);
    titlePanel->setFont(designFont(u"Times New Roman", 18));
    setColors(titlePanel, Qt::black, Silver);
    placeTwips(titlePanel, 1200, 480, 2655, 495);

    const LabelLook plain{Qt::black, {}, Qt::AlignLeft | Qt::AlignTop, false, true};
    subtitleLabel = makeLabel(framePanel, u"Label5"_s,
        u"(Magyar mint idegen nyelv     Hungarian as a foreign language)"_s, 1080, 960, 3135, 615,
        designFont(u"Times New Roman", 12, FontStyle::Regular),
        LabelLook{Qt::black, {}, Qt::AlignHCenter | Qt::AlignTop, false, true});
    // The English name must fit its line, as it did in the label's designed width: the
    // substitute serif runs a few pixels wider, so its letters stand a little closer.
    QFont heading = subtitleLabel->font();
    heading.setLetterSpacing(QFont::PercentageSpacing, 97);
    subtitleLabel->setFont(heading);
    bookLabel = makeLabel(framePanel, u"Label1"_s, u"On the basis of the book: Zump\u00F3"_s, 360,
        1680, 3975, 255, designFont(u"Times New Roman", 9, FontStyle::Italic), plain);
    creditLabel = makeLabel(framePanel, u"Label4"_s, u"Programmed by\nthe Zump\u00F3 team"_s, 360,
        2040, 1455, 615, designFont(u"Times New Roman", 9, FontStyle::Regular), plain);
    moreInfoLabel = makeLabel(framePanel, u"Label6"_s, u"For more information click here:"_s, 1920,
        2760, 2775, 255, designFont(u"Times New Roman", 9.75, FontStyle::Italic), plain);

    informationIcon
        = makePicture(framePanel, u"Image2"_s, u"More information"_s, 4680, 2640, 360, 360);
    informationIcon->setPixmap(
        framePicture(u":/pictures/about/information.svg"_s, informationIcon));
    informationIcon->setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard too: Tab to it, then Space or Enter.
    informationIcon->setFocusPolicy(Qt::TabFocus);
    informationIcon->installEventFilter(this);
    animation = makePicture(framePanel, u"Image1"_s, u"Animation"_s, 4560, 120, 495, 495);

    okButton = makeButton(
        this, u"Command1"_s, u"&OK"_s, 360, 2760, 855, 375, designFont(u"MS Sans Serif", 9.75));
    setColors(okButton, Qt::black, Silver);
    okButton->setAutoDefault(true);
    okButton->hide();
    onClick(okButton, this, [this] { confirm(); });

    for (int i = 0; i < 3; ++i) {
        animationFrames[std::size_t(i)] = makePicture(this, u"Image%1"_s.arg(i + 3),
            u"Animation frame %1"_s.arg(i + 1), 240 + 720 * i, 3000, 615, 495);
        QLabel *frame = animationFrames[std::size_t(i)];
        frame->setPixmap(framePicture(u":/pictures/about/frame%1.svg"_s.arg(i + 1), animation));
        frame->hide();
    }

    setTabOrder(okButton, informationIcon);

    splashTimer = new QTimer(this);
    splashTimer->setObjectName(u"Timer1"_s);
    splashTimer->setInterval(800);
    connect(splashTimer, &QTimer::timeout, this, &AboutWindow::endSplash);
    splashTimer->start();
    animationTimer = new QTimer(this);
    animationTimer->setObjectName(u"Timer2"_s);
    animationTimer->setInterval(700);
    connect(animationTimer, &QTimer::timeout, this, &AboutWindow::advanceAnimation);
    animationTimer->start();
}

AboutWindow *AboutWindow::showWindow(QWidget *placedOver)
{
    if (g_about) {
        g_about->show();
        // On Wayland only a request: the desktop may leave the window where it is.
        g_about->raise();
        g_about->activateWindow();
        return g_about;
    }
    g_about = new AboutWindow;
    placeOver(g_about, placedOver);
    g_about->load();
    // Beside the menu, nothing closes: the new window only asks for the focus.
    handOver(nullptr, g_about);
    return g_about;
}

AboutWindow *AboutWindow::instance()
{
    return g_about;
}

void AboutWindow::load()
{
    centreOnScreen(this);
    makeTopmost(this);
    animation->setPixmap(animationFrames[0]->pixmap());
    // The same palettes at every opening, so the style's cache finds what it painted before;
    // the splash shows once, and start-up need not pay for it.
    if (app().aboutShownOnce != 0)
        sharePalettes(this);
    show();
    // Once the desktop has framed the window, centre the whole window.
    whenOnScreen(this, [this] { centreOnScreen(this); });
    if (app().aboutShownOnce == 0) {
        setCursor(Qt::WaitCursor);
        okButton->hide();
    } else {
        unsetCursor();
        okButton->show();
        splashTimer->stop();
    }
}

bool AboutWindow::inSplashMode() const
{
    return splashTimer->isActive() || m_splashEndPending;
}

void AboutWindow::presentAbout()
{
    splashTimer->stop();
    unsetCursor();
    okButton->setEnabled(true);
    okButton->show();
    focusOk();
}

void AboutWindow::focusOk()
{
    // Enter closes About, whatever had the focus while OK was hidden (the information
    // picture, the only control of the splash); the picture follows OK in the tab order.
    okButton->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::endSplash()
{
    splashTimer->stop();
    // Nothing opens behind a message box: with one open (the information message over the
    // splash) the splash ends once it has closed.
    if (ModalBoxes::anyOpen()) {
        if (!m_splashEndPending) {
            m_splashEndPending = true;
            ModalBoxes::runWhenClear(this, [this] { endSplash(); });
        }
        return;
    }
    m_splashEndPending = false;
    m_closingBySplashTimer = true;
    // The menu comes on screen and takes the focus; the splash leaves after it.
    handOver(this, showMainMenu());
}

void AboutWindow::advanceAnimation()
{
    const qint64 shown = animation->pixmap().cacheKey();
    if (shown == animationFrames[0]->pixmap().cacheKey())
        animation->setPixmap(animationFrames[1]->pixmap());
    else if (shown == animationFrames[1]->pixmap().cacheKey())
        animation->setPixmap(animationFrames[2]->pixmap());
    else if (shown == animationFrames[2]->pixmap().cacheKey())
        animation->setPixmap(animationFrames[0]->pixmap());
}

void AboutWindow::confirm()
{
    close();
}

void AboutWindow::showInformation()
{
    // Nothing follows the box; a splash end that came due meanwhile follows by itself.
    static_cast<void>(messages().showMessage(
        this, InformationTitle, informationText(), MessageIcon::Information));
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // The splash offers no way to dismiss it: only its own timer closes it.
    if (inSplashMode() && !m_closingBySplashTimer) {
        event->ignore();
        return;
    }
    // The About window outlives its information message: a close asked for meanwhile
    // follows the box.
    if (ModalBoxes::refuseCloseWhileOpen(this, event))
        return;
    // Leaves the screen between two pictures of its own, a moment later on Wayland.
    if (refuseCloseWhileFrameAwaited(this, event))
        return;
    splashTimer->stop();
    animationTimer->stop();
    app().aboutShownOnce = 1;
    event->accept();
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == informationIcon) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && informationIcon->rect().contains(mouse->position().toPoint())) {
                runClick(informationIcon, this, [this] { showInformation(); });
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                runClick(informationIcon, this, [this] { showInformation(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zumpo
