#pragma once

// d4, exercise 2: put in the missing word or suffix.

#include "ui/exercise_window.h"

class QLabel;
class QPushButton;

namespace zumpo
{

struct MissingWordState;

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

    QPushButton *Command1 = nullptr; // "&Start"
    QPushButton *Command8 = nullptr; // "So&lution"
    QLabel *Label2 = nullptr; // exercise title
    QLabel *Label3 = nullptr; // item hint

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    MissingWordState &m_state;
};

} // namespace zumpo
