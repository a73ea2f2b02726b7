#pragma once

// d4, exercise 2: put in the missing word or suffix.
//
// One sentence at a time stands on a line of three boxes: the opening (Text2), the answer
// box (Text1) and the rest (Text3). Each correct answer appends the completed sentence to the
// log (Text4) and brings the next item, drawn among those not yet answered in the pass. A
// standard pass presents 16 items, an extended one ("Plus") all 33. The window presents items
// only under exercise code 5; under any other code it stays inert until its "&2" switches it.

#include "ui/exercise_window.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace zumpo
{

struct MissingWordState;
class TextBox;

class d4 : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit d4(MissingWordState &state, QWidget *parent = nullptr);

    QPushButton *Command5 = gridButton(0); // "1&a"
    QPushButton *Command6 = gridButton(1); // "1&b"
    QPushButton *Command7 = gridButton(2); // "1&c"
    QPushButton *Command10 = gridButton(3); // "&1a-c"
    QPushButton *Command11 = gridButton(4); // "&2"
    QPushButton *Command12 = gridButton(5);
    QPushButton *Command13 = gridButton(6); // "&4"
    QPushButton *Command14 = gridButton(7);
    QPushButton *Command3 = exitButton();
    QPushButton *Command4 = helpButton();
    QPushButton *Command9 = charButton();
    QLabel *Label5 = legendLabel();
    QLabel *Label4 = gridLabel();

    QPushButton *Command1 = nullptr; // "&Start" / "&Restart"
    QPushButton *Command8 = nullptr; // "So&lution"
    QLabel *Label2 = nullptr; // exercise title
    QTextEdit *Text4 = nullptr; // log of the completed sentences
    QLabel *Label3 = nullptr; // item hint
    TextBox *Text2 = nullptr; // sentence opening
    TextBox *Text1 = nullptr; // answer box
    TextBox *Text3 = nullptr; // sentence rest
    QPushButton *Command2 = nullptr; // "&Next"
    QLabel *Label1 = nullptr; // invitation to the extended variant
    QPushButton *Plus = nullptr; // "&Plus"

    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Plus_Click();
    void Command11_Click();

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    void afterHelp() override;
    bool switchInPlace(int gridIndex) override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    void Text4_Change();
    void PresentItem(int low, int high);
    void CollapseSpaces(const QString &search);
    void CapitalizeFirst();
    void AcceptAnswer();
    void EndExercise();
    void ShowWrong();
    void EnableGoToButtons();
    void presentNext();
    void setStartCaption(const QString &caption);

    MissingWordState &m_state;
    // Set by Start, cleared by Plus, "&2" and the end of a pass: while no pass runs in this
    // opening of the window there is nothing to answer, and Next does nothing.
    bool m_passRunning = false;
};

} // namespace zumpo
