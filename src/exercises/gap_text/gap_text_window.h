#pragma once

// Exercise 4: fill in the gaps of a connected text. The text stands in 44 boxes: 24 fixed
// pieces and 20 gaps. Enter presses Next, which checks the current
// gap; moving to another gap after typing checks the gap that was left. A gap learns that it
// has been entered only after the handler that moved the focus has returned, so the window's
// own focus moves never start a second check.

#include "exercises/gap_text/gap_text_material.h"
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
    explicit GapTextWindow(GapTextState &state, QWidget *parent = nullptr);

    // Presents the window as exercise 4: its title, and its own grid button disabled.
    void showExercise();

    QPushButton *startButton = nullptr; // "&Start", later "&Restart"
    QPushButton *solutionButton = nullptr; // "S&olution"
    QPushButton *nextButton = nullptr; // "&Next", the default button
    QLabel *titleLabel = nullptr; // exercise label

    std::array<TextBox *, GapCount> gaps{}; // the gaps
    std::array<QLineEdit *, PieceCount> pieces{}; // the fixed pieces

    void start();
    // Next; false when the window has gone while its message was open.
    bool checkGap();
    void showSolution();
    void gapKeyPressed(int index);
    void gapClicked(int index);
    void enterGap(int index);

    static const QString CompletionText;
    static const QString SolutionPrefix;

protected:
    QString captionAtLoad() const override;
    std::optional<Destination> gridDestination(int gridIndex) const override;
    QLineEdit *defaultAnswerBox() const override;
    void returnFocusAfterLetter(QLineEdit *box) override;

private:
    void loadBaseWords();
    void loadGapAnswers();
    void collapseDoubleSpaces(int gap);
    // False when the window has gone while its message was open.
    [[nodiscard]] bool acceptGap();
    void moveToNextGap();
    [[nodiscard]] bool showWrongAnswer();

    // The gap that holds the window's focus, or -1 (its tab position among the gaps).
    int focusedGap() const;
    int gapIndexOf(const QWidget *control) const;
    int openGapCount() const;
    bool allGapsSolved() const;
    void gapReceivedFocus(int index);
    // The sentence around a gap as the gap tells a screen reader: "Nekik szép nagy gap van."
    QString spokenSentence(int gap) const;

    GapTextState &m_state;
    // The control that last took the focus within this window. Focus coming back to it as
    // the window is activated again (after a message box) is not a move into a gap.
    QPointer<QWidget> m_activeControl;
};

} // namespace zumpo
