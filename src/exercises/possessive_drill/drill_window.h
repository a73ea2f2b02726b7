#pragma once

// d1, exercise 1: the possessive suffix drill in the variants 1a, 1b, 1c and 1a-c.
// Start loads the lexicon and draws a noun of the core set (or, after Plus, of the whole
// lexicon); the learner types its possessive form for the variant's person and presses
// Enter. A noun right at the first try leaves the set; after a wrong try it stays. The run
// ends when the set is empty. The values that outlive the window live in DrillState.

#include "ui/exercise_window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zumpo
{

struct DrillState;
class TextBox;

class d1 : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit d1(DrillState &state, QWidget *parent = nullptr);

    // Grid: first row the variants, second row exercise 2 and 4.
    QPushButton *Command10 = gridButton(0); // "1&a"
    QPushButton *Command5 = gridButton(1); // "1&b"
    QPushButton *Command13 = gridButton(2); // "1&c"
    QPushButton *Command16 = gridButton(3); // "&1a-c"
    QPushButton *Command6 = gridButton(4); // "&2"
    QPushButton *Command7 = gridButton(5);
    QPushButton *Command15 = gridButton(6); // "&4"
    QPushButton *Command8 = gridButton(7);
    QPushButton *Command3 = exitButton();
    QPushButton *Command12 = helpButton();
    QPushButton *Command11 = charButton();
    QLabel *Label6 = legendLabel();
    QLabel *Label4 = gridLabel();

    QPushButton *Command1 = nullptr; // "&Start", later "&Restart"
    QPushButton *Command4 = nullptr; // "S&olution"
    QPushButton *Command2 = nullptr; // "&Next", the default button
    QPushButton *Command9 = nullptr; // "&Plus"
    QLabel *Label7 = nullptr; // variant tag
    QLabel *Label2 = nullptr; // instruction
    QLabel *Label3 = nullptr; // suffix hint
    QLabel *Label5 = nullptr; // invitation to Plus
    QLabel *Label8 = nullptr; // the current noun
    QPlainTextEdit *Text3 = nullptr; // history of accepted answers
    TextBox *Text1 = nullptr; // answer box
    QLineEdit *Text2 = nullptr; // hidden
    QWidget *Picture1 = nullptr; // person picture box
    QLabel *Image4 = nullptr; // the picture inside it
    // Sources of the person picture, hidden.
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;

    void Command1_Click(); // Start
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Command9_Click(); // Plus

    // An item is on show from Start until the run completes or is reset.
    bool itemOnShow() const { return m_itemOnShow; }

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    QString messageTitle() const override;
    void afterLegendShown() override;
    bool switchInPlace(int gridIndex) override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    void PickItem(int low, int high);
    void AdvanceItem();
    void CheckAnswer();
    void AcceptAnswer();
    void RejectAnswer();
    void ResetDrill();
    void EnableVariantButtons();
    void showVariant(int exerciseCode);
    void showPersonPicture(int person);
    void appendHistory(const QString &text);
    void Text3_Change();

    DrillState &m_state;
    bool m_itemOnShow = false;
};

} // namespace zumpo
