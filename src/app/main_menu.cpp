#include "app/main_menu.h"

#include "app/app_values.h"
#include "app/background_window.h"
#include "app/navigation.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

alap::alap(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"alap"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(u"MS Sans Serif", 8.25));

    m_client = new QWidget(this);
    m_client->setObjectName(u"client"_s);
    m_client->setMinimumSize(twipsSize(5985, 6915));
    setCentralWidget(m_client);

    struct Row {
        QPushButton *alap::*button;
        QString name;
        QString caption;
        int top;
        std::optional<Destination> destination;
    };
    const std::array<Row, 8> rows{{
        {&alap::AniButton1, u"AniButton1"_s, u"1&a"_s, 1200, Destination::Exercise1a},
        {&alap::AniPushButton1, u"AniPushButton1"_s, u"1&b"_s, 1800, Destination::Exercise1b},
        {&alap::AniButton4, u"AniButton4"_s, u"1&c"_s, 2400, Destination::Exercise1c},
        {&alap::AniButton3, u"AniButton3"_s, u"&1a-c"_s, 3000, Destination::Exercise1ac},
        {&alap::AniPushButton3, u"AniPushButton3"_s, u"&2"_s, 3600, Destination::Exercise2},
        {&alap::AniPushButton4, u"AniPushButton4"_s, u"&3"_s, 4200, Destination::Exercise3},
        {&alap::AniPushButton2, u"AniPushButton2"_s, u"&4"_s, 4800, Destination::Exercise4},
        {&alap::AniPushButton5, u"AniPushButton5"_s, u"&6"_s, 5400, std::nullopt},
    }};
    for (const Row &row : rows) {
        QPushButton *button = makeButton(m_client, row.name, row.caption, 240, row.top, 1215, 510,
            designFont(u"MS Sans Serif", 13.5));
        this->*row.button = button;
        if (row.destination) {
            const Destination destination = *row.destination;
            connect(button, &QPushButton::clicked, this,
                [this, destination] { GoToExercise(destination, this); });
        }
    }

    Command1 = makeButton(m_client, u"Command1"_s, u"&End"_s, 2280, 6240, 1215, 495,
        designFont(u"MS Sans Serif", 12));
    connect(Command1, &QPushButton::clicked, this, &alap::Command1_Click);

    mnuHelp = menuBar()->addMenu(u"&Help"_s);
    mnuHelp->setObjectName(u"mnuHelp"_s);
    mnuabout = mnuHelp->addAction(u"&About..."_s);
    mnuabout->setObjectName(u"mnuabout"_s);
    mnuHow = mnuHelp->addAction(u"&How to ..."_s);
    mnuHow->setObjectName(u"mnuHow"_s);
    mnuHow->setVisible(false);
}

void alap::Form_Load()
{
    hatter::showBackground();
    adjustSize();
    CentreOnScreen(this);
    InitMessageTexts();
    app().MsgTitle += LessonSuffix;
    setWindowTitle(app().MsgTitle);
    MakeTopmost(this);
}

void alap::Command1_Click()
{
    // End: the program stops at once; no other window's close handling runs.
    if (hatter *background = hatter::instance())
        background->hide();
    QApplication::exit(0);
}

QWidget *ShowMainMenu()
{
    auto *menu = new alap;
    menu->Form_Load();
    menu->show();
    return menu;
}

} // namespace zumpo
