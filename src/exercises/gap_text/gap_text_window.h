#pragma once

// d5, exercise 4: fill in the gaps of a connected text. The text stands in 44 boxes: 24 fixed
// pieces Text2(0..23) and 20 gaps Text1(0..19). Enter presses Next, which checks the current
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

class d5 : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit d5(GapTextState &state, QWidget *parent = nullptr);

    QPushButton *Command5 = gridButton(0); // "1&a"
    QPushButton *Command6 = gridButton(1); // "1&b"
    QPushButton *Command7 = gridButton(2); // "1&c"
    QPushButton *Command8 = gridButton(3); // "&1a-c"
    QPushButton *Command11 = gridButton(4); // "&2"
    QPushButton *Command12 = gridButton(5);
    QPushButton *Command13 = gridButton(6); // "&4", never an action here
    QPushButton *Command14 = gridButton(7);
    QPushButton *Command3 = exitButton();
    QPushButton *Command9 = helpButton();
    QPushButton *Command10 = charButton();
    QLabel *Label3 = legendLabel();
    QLabel *Label4 = gridLabel();

    QPushButton *Command1 = nullptr; // "&Start", later "&Restart"
    QPushButton *Command4 = nullptr; // "S&olution"
    QPushButton *Command2 = nullptr; // "&Next", the default button
    QLabel *Label2 = nullptr; // exercise label

    std::array<TextBox *, GapCount> Text1{}; // the gaps
    std::array<QLineEdit *, PieceCount> Text2{}; // the fixed pieces

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Text1_KeyDown(int index);
    void Text1_Click(int index);
    void Text1_GotFocus(int index);

    static const QString CompletionText;
    static const QString SolutionPrefix;

protected:
    QString captionAtLoad() const override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    void LoadBaseWords();
    void LoadGapAnswers();
    void CollapseDoubleSpaces(int gap);
    void AcceptGap();
    void MoveToNextGap();
    void ShowWrongAnswer();

    // The gap that holds the window's focus, or -1 (its tab position among the gaps).
    int focusedGap() const;
    int gapIndexOf(const QWidget *control) const;
    int openGapCount() const;
    bool allGapsSolved() const;
    void gapReceivedFocus(int index);

    GapTextState &m_state;
    // The control that last took the focus within this window. Focus coming back to it as
    // the window is activated again (after a message box) is not a move into a gap.
    QPointer<QWidget> m_activeControl;
};

} // namespace zumpo
