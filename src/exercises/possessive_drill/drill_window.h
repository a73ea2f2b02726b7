#pragma once

// d1, exercise 1: the possessive suffix drill in the variants 1a, 1b, 1c and 1a-c.

#include "ui/exercise_window.h"

class QLabel;
class QPushButton;

namespace zumpo
{

struct DrillState;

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

    QPushButton *Command1 = nullptr; // "&Start"
    QPushButton *Command4 = nullptr; // "S&olution"
    QLabel *Label7 = nullptr; // variant tag
    QLabel *Label2 = nullptr; // instruction
    QLabel *Label3 = nullptr; // suffix hint
    QWidget *Picture1 = nullptr; // person picture box
    QLabel *Image4 = nullptr; // the picture inside it

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    DrillState &m_state;
};

} // namespace zumpo
