#include "app/main_menu.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/navigation.h"
#include "app/progress_window.h"
#include "core/app_values.h"
#include "ui/ani_button.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/panel_3d.h"
#include "ui/record_feedback.h"
#include "ui/shared_palettes.h"
#include "ui/svg_picture.h"
#include "ui/window_handover.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

MainMenu::MainMenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"alap"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(u"MS Sans Serif", 8.25));

    // The designed size is the client area below the menu bar; the window fits around it.
    m_client = new QWidget(this);
    m_client->setObjectName(u"client"_s);
    m_client->setMinimumSize(twipsSize(5985, 6915));
    setCentralWidget(m_client);

    headingPanel = new Panel3D(u"Choose an exercise and click the icon"_s, m_client);
    headingPanel->setObjectName(u"Panel3D1"_s);
    headingPanel->setFont(designFont(u"Times New Roman", 14.25));
    setColors(headingPanel, QColor(0, 128, 128), QColor(192, 192, 192));
    placeTwips(headingPanel, 360, 240, 5295, 750);

    struct Row {
        AniButton *MainMenu::*button;
        QLabel *MainMenu::*label;
        QString buttonName;
        QString caption;
        QString picture;
        int top;
        QString labelName;
        int labelTop;
        int labelWidth;
        int labelHeight;
        QString text;
        std::optional<Destination> destination;
    };
    const std::array<Row, 8> rows{{
        {&MainMenu::button1a, &MainMenu::description1a, u"AniButton1"_s, u"1&a"_s, u"1a"_s, 1200,
            u"Label1"_s, 1200, 3855, 495,
            u"Put in the correct possessive suffixes. (1st person plural)"_s,
            Destination::Exercise1a},
        {&MainMenu::button1b, &MainMenu::description1b, u"AniPushButton1"_s, u"1&b"_s, u"1b"_s,
            1800, u"Label3"_s, 1800, 3855, 495,
            u"Put in the correct possessive suffixes. (2nd person plural)"_s,
            Destination::Exercise1b},
        {&MainMenu::button1c, &MainMenu::description1c, u"AniButton4"_s, u"1&c"_s, u"1c"_s, 2400,
            u"Label4"_s, 2400, 3855, 495,
            u"Put in the correct possessive suffixes. (3rd person plural)"_s,
            Destination::Exercise1c},
        {&MainMenu::button1ac, &MainMenu::description1ac, u"AniButton3"_s, u"&1a-c"_s, u"1ac"_s,
            3000, u"Label2"_s, 3000, 4335, 495,
            u"Put in the correct possessive suffixes. (plural)"_s, Destination::Exercise1ac},
        {&MainMenu::button2, &MainMenu::description2, u"AniPushButton3"_s, u"&2"_s, u"2"_s, 3600,
            u"Label6"_s, 3720, 4215, 375, u"Put in the missing word  or suffix."_s,
            Destination::Exercise2},
        {&MainMenu::button3, &MainMenu::description3, u"AniPushButton4"_s, u"&3"_s, u"3"_s, 4200,
            u"Label7"_s, 4200, 4095, 375, QString(), Destination::Exercise3},
        {&MainMenu::button4, &MainMenu::description4, u"AniPushButton2"_s, u"&4"_s, u"4"_s, 4800,
            u"Label5"_s, 4920, 4095, 375, u"Fill in the gaps."_s, Destination::Exercise4},
        {&MainMenu::button6, &MainMenu::description6, u"AniPushButton5"_s, u"&6"_s, u"6"_s, 5400,
            u"Label8"_s, 5520, 4095, 375, QString(), std::nullopt},
    }};
    const QFont captionFont = designFont(u"MS Sans Serif", 13.5);
    const QFont labelFont = designFont(u"MS Serif", 9.75);
    QWidget *previous = nullptr;
    for (const Row &row : rows) {
        auto *button = new AniButton(row.caption, m_client);
        button->setObjectName(row.buttonName);
        button->setFont(captionFont);
        setColors(button, palette().color(QPalette::WindowText), QColor(224, 224, 224));
        const QSize box(AniButton::PictureSize, AniButton::PictureSize);
        const QSize picture = sharpSize(box * 2, box, button->devicePixelRatioF());
        const QString base = u":/pictures/menu/exercise"_s + row.picture;
        button->setFrames(
            svgPixmap(base + u"_1.svg"_s, picture), svgPixmap(base + u"_2.svg"_s, picture));
        placeTwips(button, 240, row.top, 1215, 510);
        this->*row.button = button;

        QLabel *label = makeLabel(m_client, row.labelName, row.text, 1680, row.labelTop,
            row.labelWidth, row.labelHeight, labelFont, LabelLook{});
        this->*row.label = label;
        // A screen reader says what the row is for along with the button.
        button->setAccessibleDescription(row.text);

        if (row.destination) {
            const Destination destination = *row.destination;
            onClick(button, this, [this, destination] { goToExercise(destination, this); });
        }
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }

    endButton = makeButton(m_client, u"Command1"_s, u"&End"_s, 2280, 6240, 1215, 495,
        designFont(u"MS Sans Serif", 12));
    // The system window-background colour.
    setColors(endButton, palette().color(QPalette::ButtonText), palette().color(QPalette::Base));
    QPalette endPalette = designPalette(endButton);
    endPalette.setColor(QPalette::Button, palette().color(QPalette::Base));
    setDesignPalette(endButton, endPalette);
    endButton->setAutoDefault(true);
    onClick(endButton, this, [this] { endProgram(); });
    setTabOrder(previous, endButton);

    progressMenu = menuBar()->addMenu(u"&Progress"_s);
    progressMenu->setObjectName(u"mnuProgress"_s);
    progressAction = progressMenu->addAction(u"&My progress\u2026"_s);
    progressAction->setObjectName(u"mnuMyProgress"_s);
    connect(progressAction, &QAction::triggered, this, &MainMenu::showProgress);

    helpMenu = menuBar()->addMenu(u"&Help"_s);
    helpMenu->setObjectName(u"mnuHelp"_s);
    aboutAction = helpMenu->addAction(u"&About..."_s);
    aboutAction->setObjectName(u"mnuabout"_s);
    connect(aboutAction, &QAction::triggered, this, &MainMenu::showAbout);
    howToAction = helpMenu->addAction(u"&How to ..."_s);
    howToAction->setObjectName(u"mnuHow"_s);
    howToAction->setVisible(false);
}

void MainMenu::load()
{
    BackgroundWindow::showBackground();
    adjustSize();
    centreOnScreen(this);
    initMessageTexts();
    app().msgTitle += LessonSuffix;
    setWindowTitle(app().msgTitle);
    makeTopmost(this);
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    // Leaves the screen between two pictures of its own, a moment later on Wayland.
    if (refuseCloseWhileFrameAwaited(this, event))
        return;
    QMainWindow::closeEvent(event);
    // About outlives the menu, over the background.
    if (event->isAccepted())
        movePlacedWindows(this, BackgroundWindow::instance());
}

void MainMenu::endProgram()
{
    // End: the background goes first, then the program stops at once. The other windows
    // leave the screen without their close handling, and no further event is handled.
    closeAllAndQuit(BackgroundWindow::instance());
}

void MainMenu::showProgress()
{
    ProgressWindow::showWindow(this);
}

void MainMenu::showAbout()
{
    // Over the menu, which the desktop gives the focus back to when About closes.
    AboutWindow::showWindow(this)->presentAbout();
}

QWidget *showMainMenu()
{
    auto *menu = new MainMenu;
    menu->load();
    placeOver(menu, BackgroundWindow::instance());
    // The same palettes at every opening, so the style's cache finds what it painted before.
    sharePalettes(menu);
    menu->show();
    // Once the desktop has framed the window, centre the whole window.
    whenOnScreen(menu, [menu] { centreOnScreen(menu); });
    // A write that failed as the last exercise window went.
    tellRecordFault(menu);
    return menu;
}

} // namespace zumpo
