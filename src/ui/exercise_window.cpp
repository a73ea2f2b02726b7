#include "ui/exercise_window.h"

#include "core/app_values.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/legend_letters.h"
#include "ui/menu_item_accessible.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"
#include "ui/shared_palettes.h"
#include "ui/window_handover.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

const QString ExerciseWindow::HelpOneGap
    = u"Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on."_s;
const QString ExerciseWindow::HelpSeveralGaps
    = u"Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on."_s;
const QString ExerciseWindow::HelpCharacters
    = u"If you want to see how to type the special Hungarian characters (\u00E1, \u00E9 etc.) on an English keyboard, click the \"Char\" button. If you want that information to desappear, click again."_s;
const QString ExerciseWindow::LegendText
    = u"\u00E1  ( ' );  \u00E9 ( ; );  \u00ED ( ` );  \u00F3 ( = );  \u00F6 ( 0 );  \u0151 ( [ );  \u00FA ( ] );  \u00FC ( - );  \u0171 ( \\ )"_s;

ExerciseWindow::ExerciseWindow(const FrameDesign &design, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(design.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u" "_s);

    // The designed size is the client area below the menu bar; the window fits around it.
    m_client = new QWidget(this);
    m_client->setObjectName(u"client"_s);
    m_client->setFixedSize(twipsSize(design.clientWidth, design.clientHeight));
    setColors(m_client, Qt::black, design.background);
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    optionsMenu = menuBar()->addMenu(u"&Options"_s);
    optionsMenu->setObjectName(u"mnuOptions"_s);
    onTopAction = optionsMenu->addAction(u"On&Top"_s);
    onTopAction->setObjectName(u"mnuOntop"_s);
    onTopAction->setCheckable(true);
    onTopAction->setChecked(false);
    // The check mark follows the handler, not the click itself.
    connect(onTopAction, &QAction::triggered, this, [this] {
        onTopAction->setChecked(!onTopAction->isChecked());
        toggleOnTop();
    });
    // Where the desktop alone keeps windows above others, the item stays, disabled, and says
    // why: shown in the menu, in the status tip for the keyboard, and to a screen reader.
    if (!canKeepAbove()) {
        MenuItemAccessible::install();
        const QString reason = keepAboveUnavailableReason();
        onTopAction->setEnabled(false);
        onTopAction->setToolTip(reason);
        onTopAction->setStatusTip(reason);
        optionsMenu->setToolTipsVisible(true);
    }

    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    const QFont gridFont = designFont(u"MS Sans Serif", 13.5);

    m_gridLabel = makeLabel(m_client, u"Label4"_s, u"Go to exercise:"_s, design.gridLabel.left,
        design.gridLabel.top, design.gridLabel.width, design.gridLabel.height,
        designFont(u"Arial", 12),
        LabelLook{Qt::white, design.gridLabelBackground,
            (design.gridLabelCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, false,
            false});

    static const std::array<QString, 8> captions{
        u"1&a"_s, u"1&b"_s, u"1&c"_s, u"&1a-c"_s, u"&2"_s, QString(), u"&4"_s, QString()};
    for (int i = 0; i < 8; ++i) {
        const int column = i % 4;
        const int width = column == 3 ? design.gridFourthWidth : 615;
        const int top = i < 4 ? 0 : 480;
        m_grid[std::size_t(i)]
            = makeButton(m_client, design.gridNames[std::size_t(i)], captions[std::size_t(i)],
                design.gridLefts[std::size_t(column)], top, width, 495, gridFont);
        onClick(m_grid[std::size_t(i)], this, [this, i] { chooseFromGrid(i); });
    }

    m_exit = makeButton(m_client, u"Command3"_s, u"&Exit"_s, design.exit.left, design.exit.top,
        design.exit.width, design.exit.height, buttonFont);
    onClick(m_exit, this, [this] { exitExercise(); });
    m_help = makeButton(m_client, design.helpName, u"&Help"_s, design.help.left, design.help.top,
        design.help.width, design.help.height, buttonFont);
    onClick(m_help, this, [this] { showHelp(); });
    m_char = makeButton(m_client, design.charName, u"&Char"_s, design.charButton.left,
        design.charButton.top, design.charButton.width, design.charButton.height, buttonFont);
    onClick(m_char, this, [this] { toggleLegend(); });

    m_legend = makeLabel(m_client, design.legendName,
        design.legendLeadingSpace ? u" "_s + LegendText : LegendText, design.legend.left,
        design.legend.top, design.legend.width, design.legend.height,
        designFont(design.legendFamily, design.legendPoints),
        LabelLook{design.legendText, design.legendBackground, Qt::AlignCenter, true, true});
    m_legend->hide();
    connect(new LegendLetterClicks(m_legend), &LegendLetterClicks::letterClicked, this,
        &ExerciseWindow::typeLegendLetter);

    m_helpText = design.helpText;
    m_exercise = design.exercise;
    m_switchesInPlace = design.switchesInPlace;

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (auto *box = qobject_cast<QLineEdit *>(now); box && m_answerBoxes.contains(box))
            m_lastAnswerBox = box;
    });
}

QString ExerciseWindow::messageTitle() const
{
    return app().msgTitle;
}

void ExerciseWindow::load()
{
    centreOnScreen(this);
    toggleOnTop();
    setWindowTitle(captionAtLoad());
    loadOwnSteps();
}

void ExerciseWindow::open(QWidget *placedOver)
{
    placeOver(this, placedOver);
    // Labels lie beneath the buttons, boxes and pictures they overlap, as they always did,
    // whatever order the window created its controls in.
    const QList<QLabel *> labels
        = m_client->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = labels.crbegin(); it != labels.crend(); ++it)
        (*it)->lower();
    // The size is fixed by the client area; settle it before centring.
    adjustSize();
    load();
    // The same palettes at every opening, so the style's cache finds what it painted before.
    sharePalettes(this);
    show();
    // Once the desktop has framed the window, centre the whole window.
    whenOnScreen(this, [this] { centreOnScreen(this); });
}

void ExerciseWindow::toggleOnTop()
{
    // No check mark for what the program cannot do, and no re-created surface.
    if (!canKeepAbove())
        return;
    if (!onTopAction->isChecked()) {
        makeTopmost(this);
        onTopAction->setChecked(true);
    } else {
        releaseTopmost(this);
        onTopAction->setChecked(false);
    }
}

void ExerciseWindow::toggleLegend()
{
    if (m_legend->isVisible()) {
        m_legend->hide();
        return;
    }
    m_legend->show();
    afterLegendShown();
}

void ExerciseWindow::showHelp()
{
    if (!messages().showMessage(this, messageTitle(), m_helpText + CrLf + CrLf + HelpCharacters,
            MessageIcon::Information))
        return;
    afterHelp();
}

void ExerciseWindow::exitExercise()
{
    Q_EMIT exitChosen();
}

void ExerciseWindow::addAnswerBox(QLineEdit *box)
{
    m_answerBoxes.append(box);
}

QLineEdit *ExerciseWindow::defaultAnswerBox() const
{
    return m_answerBoxes.isEmpty() ? nullptr : m_answerBoxes.constFirst();
}

void ExerciseWindow::returnFocusAfterLetter(QLineEdit *box)
{
    box->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::typeLegendLetter(QChar letter)
{
    QLineEdit *box = m_lastAnswerBox ? m_lastAnswerBox.data() : defaultAnswerBox();
    // A box out of use (a solved gap) takes no letter, as it takes no key.
    if (!box || !box->isEnabled() || !box->isVisible())
        return;
    typeLetter(box, letter);
    if (box->hasFocus())
        return;
    // The caret stays after the letter, as after a typed one, though the box's own focus
    // rule would put it at the end of the text.
    const int caret = box->cursorPosition();
    returnFocusAfterLetter(box);
    box->setCursorPosition(caret);
}

QList<QWidget *> ExerciseWindow::gridButtons() const
{
    return {m_grid.begin(), m_grid.end()};
}

void ExerciseWindow::setTabChain(const QList<QWidget *> &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void ExerciseWindow::switchTo(Destination destination)
{
    resetForSwitch(destination);
    present(destination);
}

void ExerciseWindow::chooseFromGrid(int slot)
{
    // The same in every window: the first row leads to the variants of exercise 1, the
    // second to exercises 2 and 4; the captionless buttons lead nowhere.
    static constexpr std::array<std::optional<Destination>, 8> GridDestinations{
        Destination::Exercise1a, Destination::Exercise1b, Destination::Exercise1c,
        Destination::Exercise1ac, Destination::Exercise2, std::nullopt, Destination::Exercise4,
        std::nullopt};
    const std::optional<Destination> destination = GridDestinations.at(std::size_t(slot));
    if (!destination)
        return;
    if (exerciseOf(*destination) != m_exercise)
        Q_EMIT destinationChosen(*destination);
    else if (m_switchesInPlace)
        Q_EMIT switchChosen(*destination);
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // A close asked for while a message box of the window is open (by the window manager
    // or another window) follows the box.
    if (ModalBoxes::refuseCloseWhileOpen(this, event))
        return;
    // Leaves the screen between two pictures of its own, a moment later on Wayland.
    if (refuseCloseWhileFrameAwaited(this, event))
        return;
    QMainWindow::closeEvent(event);
}

void ExerciseWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // As on the classic desktop: Enter on a focused button presses that button,
    // anywhere else it presses the default button.
    if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        focused && focused->window() == this) {
        focused->click();
        return;
    }
    if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        return;
    }
    event->ignore();
}

} // namespace zumpo
