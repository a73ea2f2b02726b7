#pragma once

// Exercise 4: fill in the gaps of a connected text. The text stands in 44 boxes: 24 fixed
// pieces and 20 gaps. The rules are GapTextRun's; the window shows what it says. Enter
// presses Next, which checks the current gap; moving to another gap after typing checks the
// gap that was left. A gap learns that it has been entered only after the handler that moved
// the focus has returned, so the window's own focus moves never start a second check.

#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_run.h"
#include "ui/exercise_window.h"

#include <QPointer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zumpo
{

struct GapTextState;
class TextBox;

class GapTextWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    GapTextWindow(GapTextState &state, Destination destination, QWidget *parent = nullptr);

    // Presents the window as exercise 4: its title, and its own grid button disabled.
    void present(Destination destination) override;

    QPushButton *startButton = nullptr; // "&Start", later "&Restart"
    QPushButton *solutionButton = nullptr; // "S&olution"
    QPushButton *nextButton = nullptr; // "&Next", the default button
    QLabel *titleLabel = nullptr; // exercise label

    std::array<TextBox *, GapCount> gaps{}; // the gaps
    std::array<QLineEdit *, PieceCount> pieces{}; // the fixed pieces

    void start();
    // Next: the check of the current gap.
    void checkGap();
    void showSolution();

    // What the engine says of this opening (the soak test compares it with the screen).
    const GapTextRun &run() const { return m_run; }

    static const QString CompletionText;

protected:
    QString captionAtLoad() const override;
    QLineEdit *defaultAnswerBox() const override;
    void returnFocusAfterLetter(QLineEdit *box) override;

private:
    TextBox *gap(int index) const { return gaps.at(std::size_t(index)); }
    // Checks the current gap and shows what the engine found; false when the window has gone
    // while a box of it was open.
    bool checkCurrentGap();
    void showSpaceEdit(TextBox *box, const SpaceRunEdit &edit);
    void showSolved(TextBox *box);

    void enterGap();
    // The gap that holds the window's focus, or -1 (its tab position among the gaps).
    int focusedGap() const;
    int gapIndexOf(const QWidget *control) const;
    void gapReceivedFocus(int index);
    // The sentence around a gap as the gap tells a screen reader: "Nekik szép nagy gap van."
    QString spokenSentence(int index) const;

    GapTextRun m_run;
    // The control that last took the focus within this window. Focus coming back to it as
    // the window is activated again (after a message box) is not a move into a gap.
    QPointer<QWidget> m_activeControl;
};

} // namespace zumpo
