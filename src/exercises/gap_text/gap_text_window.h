#pragma once

// d5, exercise 4: fill in the gaps of a connected text.

#include "ui/exercise_window.h"

class QLabel;
class QPushButton;

namespace zumpo
{

struct GapTextState;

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

    QPushButton *Command1 = nullptr; // "&Start"
    QPushButton *Command4 = nullptr; // "S&olution"
    QLabel *Label2 = nullptr; // exercise label

protected:
    QString captionAtLoad() const override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    GapTextState &m_state;
};

} // namespace zumpo
