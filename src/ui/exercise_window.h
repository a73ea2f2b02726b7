#pragma once

// The frame every exercise window shares: its client area and background, the "Go to
// exercise:" grid, Exit, Help, Char with its character legend, the Options menu with
// "On&Top", and Enter pressing the window's default button. Each opening creates the
// window afresh; load() runs the common set-up, then the window's own steps, and present()
// sets the window up for the destination it was opened for. The frame tells the application
// where the learner wants to go; it never moves between windows itself.

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

#include "core/destination.h"

namespace zumpo
{

// The places of the "Go to exercise:" grid: the first row the variants of exercise 1, the
// second row exercise 2, a blank, exercise 4 and a blank.
enum GridSlot : int {
    Grid1a,
    Grid1b,
    Grid1c,
    Grid1ac,
    Grid2,
    GridBlank2,
    Grid4,
    GridBlank4,
};

// One twips rectangle of a design table: left, top, width, height.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class ExerciseWindow : public QMainWindow
{
    Q_OBJECT
public:
    struct FrameDesign {
        QString name; // the objectName: "d1", "d4", "d5"
        // The exercise the window serves. A grid choice of one of its own destinations
        // switches the window in place where it switches, and does nothing where it does not.
        Exercise exercise = Exercise::PossessiveDrill;
        bool switchesInPlace = false;
        int clientWidth = 0;
        int clientHeight = 0;
        QColor background;

        TwipsBox gridLabel;
        QColor gridLabelBackground; // invalid: transparent
        bool gridLabelCentred = false;
        // Row 1 (1a, 1b, 1c, 1a-c), then row 2 (2, none, 4, none).
        std::array<QString, 8> gridNames;
        std::array<int, 4> gridLefts{};
        int gridFourthWidth = 0;

        TwipsBox exit;
        QString helpName;
        TwipsBox help;
        QString charName;
        TwipsBox charButton;

        QString legendName;
        TwipsBox legend;
        QColor legendText;
        QColor legendBackground;
        QString legendFamily;
        double legendPoints = 12;
        bool legendLeadingSpace = false;

        // The first help text: one gap (exercises 1 and 2) or several gaps (exercise 4).
        QString helpText;
    };

    explicit ExerciseWindow(const FrameDesign &design, QWidget *parent = nullptr);

    // The Load of one opening: the common set-up, then loadOwnSteps().
    void load();
    // Sets the window's controls up for the destination it is opened for, or switched to.
    virtual void present(Destination destination) = 0;
    // A switch in place: the exercise is reset as before its Start, then presented for the
    // destination. The application has set the exercise code.
    void switchTo(Destination destination);
    // Shows the window as an opening does: load(), then on screen. Where the desktop places
    // windows, it is asked to put this one over placedOver (the application's background).
    void open(QWidget *placedOver = nullptr);

    QWidget *client() const { return m_client; }

    // The eight grid buttons in slot order.
    QList<QWidget *> gridButtons() const;
    QPushButton *gridButton(int slot) const { return m_grid.at(std::size_t(slot)); }
    QPushButton *exitButton() const { return m_exit; }
    QPushButton *helpButton() const { return m_help; }
    QPushButton *charButton() const { return m_char; }
    QLabel *legendLabel() const { return m_legend; }
    QLabel *gridLabel() const { return m_gridLabel; }

    QMenu *optionsMenu = nullptr;
    QAction *onTopAction = nullptr;

    // Enter in a single-line box presses this button while it is enabled; none: Enter ignored.
    void setDefaultButton(QPushButton *button) { m_defaultButton = button; }
    QPushButton *defaultButton() const { return m_defaultButton; }

    // The title of the window's message boxes (the drill keeps its own).
    virtual QString messageTitle() const;

    void toggleOnTop();
    void toggleLegend();
    void showHelp();
    void exitExercise();
    // A click on a letter of the legend: the letter goes into the answer box that last had the
    // focus, as if typed there, and the focus returns to that box.
    void typeLegendLetter(QChar letter);

Q_SIGNALS:
    // The learner chose another exercise from the grid; the application opens it and closes
    // this window.
    void destinationChosen(zumpo::Destination destination);
    // The learner chose another variant of this window's exercise; the application sets the
    // exercise code and calls switchTo().
    void switchChosen(zumpo::Destination destination);
    // "&Exit": the application shows the main menu and closes this window.
    void exitChosen();

public:
    static const QString HelpOneGap;
    static const QString HelpSeveralGaps;
    static const QString HelpCharacters;
    static const QString LegendText;

protected:
    // The caption the common set-up gives the window.
    virtual QString captionAtLoad() const = 0;
    virtual void loadOwnSteps() { }
    // Focus rules after the legend is shown and after the Help box closes.
    virtual void afterLegendShown() { }
    virtual void afterHelp() { }
    // The reset a switch in place does before the window presents the new destination.
    virtual void resetForSwitch(Destination) { }

    void keyPressEvent(QKeyEvent *event) override;

    // The window's tab order: each control follows the one before it in the list.
    static void setTabChain(const QList<QWidget *> &chain);
    void closeEvent(QCloseEvent *event) override;

    // The boxes the legend's letters can go to, each an answer box of the window.
    void addAnswerBox(QLineEdit *box);
    // Where the letters go while none of the answer boxes has had the focus: the first one.
    virtual QLineEdit *defaultAnswerBox() const;
    // Gives the focus back to the box a letter has just gone into.
    virtual void returnFocusAfterLetter(QLineEdit *box);

private:
    void chooseFromGrid(int slot);

    QWidget *m_client = nullptr;
    QLabel *m_gridLabel = nullptr;
    std::array<QPushButton *, 8> m_grid{};
    QPushButton *m_exit = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_char = nullptr;
    QLabel *m_legend = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QString m_helpText;
    Exercise m_exercise = Exercise::PossessiveDrill;
    bool m_switchesInPlace = false;
    QList<QLineEdit *> m_answerBoxes;
    QPointer<QLineEdit> m_lastAnswerBox;
};

} // namespace zumpo
