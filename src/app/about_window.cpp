#include "app/about_window.h"

#include "app/app_values.h"
#include "app/navigation.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/panel_3d.h"
#include "ui/svg_picture.h"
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

QPointer<sobre> g_about;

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

// Pictures are drawn at twice their box so that stretching keeps them sharp.
QPixmap framePicture(const QString &resource, const QLabel *box)
{
    return svgPixmap(resource, box->size() * 2);
}

} // namespace

const QString sobre::InformationTitle = u"About Zump\u00F3!"_s;

QString sobre::InformationText()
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

sobre::sobre(QWidget *parent) : QWidget(parent)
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

    SSPanel1 = new Panel3D(QString(), this);
    SSPanel1->setObjectName(u"SSPanel1"_s);
    SSPanel1->setAccessibleName(u"About Zump\u00F3!"_s);
    setColors(SSPanel1, Qt::black, Silver);
    placeTwips(SSPanel1, 120, 120, 5175, 3135);

    SSPanel2 = new Panel3D(u"Z U M P \u00D3 !"_s, SSPanel1);
    SSPanel2->setObjectName(u"SSPanel2"_s);
    SSPanel2->setAccessibleName(u"Zump\u00F3!"_s);
    SSPanel2->setFont(designFont(u"Times New Roman", 18));
    setColors(SSPanel2, Qt::black, Silver);
    placeTwips(SSPanel2, 1200, 480, 2655, 495);

    const LabelLook plain{Qt::black, {}, Qt::AlignLeft | Qt::AlignTop, false, true};
    Label5 = makeLabel(SSPanel1, u"Label5"_s,
        u"(Magyar mint idegen nyelv     Hungarian as a foreign language)"_s, 1080, 960, 3135, 615,
        designFont(u"Times New Roman", 12, FontStyle::Regular),
        LabelLook{Qt::black, {}, Qt::AlignHCenter | Qt::AlignTop, false, true});
    // The English name must fit its line, as it did in the label's designed width: the
    // substitute serif runs a few pixels wider, so its letters stand a little closer.
    QFont heading = Label5->font();
    heading.setLetterSpacing(QFont::PercentageSpacing, 97);
    Label5->setFont(heading);
    Label1 = makeLabel(SSPanel1, u"Label1"_s, u"On the basis of the book: Zump\u00F3"_s, 360, 1680,
        3975, 255, designFont(u"Times New Roman", 9, FontStyle::Italic), plain);
    Label4 = makeLabel(SSPanel1, u"Label4"_s, u"Programmed by\nthe Zump\u00F3 team"_s, 360, 2040,
        1455, 615, designFont(u"Times New Roman", 9, FontStyle::Regular), plain);
    Label6 = makeLabel(SSPanel1, u"Label6"_s, u"For more information click here:"_s, 1920, 2760,
        2775, 255, designFont(u"Times New Roman", 9.75, FontStyle::Italic), plain);

    Image2 = makePicture(SSPanel1, u"Image2"_s, u"More information"_s, 4680, 2640, 360, 360);
    Image2->setPixmap(framePicture(u":/pictures/about/information.svg"_s, Image2));
    Image2->setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard too: Tab to it, then Space or Enter.
    Image2->setFocusPolicy(Qt::TabFocus);
    Image2->installEventFilter(this);
    Image1 = makePicture(SSPanel1, u"Image1"_s, u"Animation"_s, 4560, 120, 495, 495);

    Command1 = makeButton(
        this, u"Command1"_s, u"&OK"_s, 360, 2760, 855, 375, designFont(u"MS Sans Serif", 9.75));
    setColors(Command1, Qt::black, Silver);
    Command1->setAutoDefault(true);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &sobre::Command1_Click);

    const std::array<QLabel **, 3> frames{&Image3, &Image4, &Image5};
    for (int i = 0; i < 3; ++i) {
        *frames[std::size_t(i)] = makePicture(this, u"Image%1"_s.arg(i + 3),
            u"Animation frame %1"_s.arg(i + 1), 240 + 720 * i, 3000, 615, 495);
        QLabel *frame = *frames[std::size_t(i)];
        frame->setPixmap(framePicture(u":/pictures/about/frame%1.svg"_s.arg(i + 1), Image1));
        frame->hide();
    }

    setTabOrder(Command1, Image2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &sobre::Timer1_Timer);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    Timer2->setInterval(700);
    connect(Timer2, &QTimer::timeout, this, &sobre::Timer2_Timer);
    Timer2->start();
}

sobre *sobre::showWindow()
{
    if (g_about) {
        g_about->show();
        g_about->raise();
        g_about->activateWindow();
        return g_about;
    }
    g_about = new sobre;
    g_about->Form_Load();
    return g_about;
}

sobre *sobre::instance()
{
    return g_about;
}

void sobre::Form_Load()
{
    CentreOnScreen(this);
    MakeTopmost(this);
    Image1->setPixmap(Image3->pixmap());
    show();
    // The frame is known once shown: centre the whole window.
    CentreOnScreen(this);
    if (app().AboutShownOnce == 0) {
        setCursor(Qt::WaitCursor);
        Command1->hide();
    } else {
        unsetCursor();
        Command1->show();
        Timer1->stop();
    }
}

bool sobre::inSplashMode() const
{
    return Timer1->isActive() || m_splashEndPending;
}

void sobre::Timer1_Timer()
{
    // A message box open over the splash belongs to it; the splash ends once it is closed.
    if (m_informationOpen) {
        Timer1->stop();
        m_splashEndPending = true;
        return;
    }
    Timer1->stop();
    m_splashEndPending = false;
    ShowMainMenu();
    m_closingBySplashTimer = true;
    close();
}

void sobre::Timer2_Timer()
{
    const qint64 shown = Image1->pixmap().cacheKey();
    if (shown == Image3->pixmap().cacheKey())
        Image1->setPixmap(Image4->pixmap());
    else if (shown == Image4->pixmap().cacheKey())
        Image1->setPixmap(Image5->pixmap());
    else if (shown == Image5->pixmap().cacheKey())
        Image1->setPixmap(Image3->pixmap());
}

void sobre::Command1_Click()
{
    close();
}

void sobre::Image2_Click()
{
    QPointer<sobre> self(this);
    m_informationOpen = true;
    messages().showMessage(this, InformationTitle, InformationText(), MessageIcon::Information);
    if (!self)
        return;
    m_informationOpen = false;
    if (m_splashEndPending)
        Timer1_Timer();
}

void sobre::closeEvent(QCloseEvent *event)
{
    // The splash offers no way to dismiss it: only its own timer closes it.
    if (inSplashMode() && !m_closingBySplashTimer) {
        event->ignore();
        return;
    }
    Timer1->stop();
    Timer2->stop();
    app().AboutShownOnce = 1;
    event->accept();
}

bool sobre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image2) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && Image2->rect().contains(mouse->position().toPoint())) {
                Image2_Click();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                Image2_Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zumpo
