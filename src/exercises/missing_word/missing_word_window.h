#pragma once

// Exercise 2: put in the missing word or suffix.
//
// One sentence at a time stands on a line of three boxes: the opening, the answer box and
// the rest. Each correct answer appends the completed sentence to the log and brings the next item,
// drawn among those not yet answered in the pass. A standard pass presents 16 items, an extended
// one ("Plus") all 33. The window presents items only under exercise code 5; under any other code
// it stays inert until its "&2" switches it.

#include "ui/exercise_window.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace zumpo
{

struct MissingWordState;
class TextBox;

class MissingWordWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit MissingWordWindow(MissingWordState &state, QWidget *parent = nullptr);

    // Presents the window for the exercise it was opened for: exercise 2 with its title and
    // hint, or the menu's row "&3", which leaves the window inert.
    void showMode(Destination destination);

    QPushButton *startButton = nullptr; // "&Start" / "&Restart"
    QPushButton *solutionButton = nullptr; // "So&lution"
    QLabel *titleLabel = nullptr; // exercise title
    QTextEdit *logBox = nullptr; // log of the completed sentences
    QLabel *hintLabel = nullptr; // item hint
    TextBox *openingBox = nullptr; // sentence opening
    TextBox *answerBox = nullptr; // answer box
    TextBox *restBox = nullptr; // sentence rest
    QPushButton *nextButton = nullptr; // "&Next"
    QLabel *plusInvitation = nullptr; // invitation to the extended variant
    QPushButton *plusButton = nullptr; // "&Plus"

    void start();
    void checkAnswer();
    void showSolution();
    void switchToExtendedSet();
    void switchToExercise2();

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    void afterHelp() override;
    bool switchInPlace(int gridIndex) override;
    std::optional<Destination> gridDestination(int gridIndex) const override;

private:
    void keepLogEndInView();
    void presentItem(int low, int high);
    void collapseSpaces(const QString &search);
    // False when the window has gone while its warning was open.
    [[nodiscard]] bool capitalizeFirst();
    void acceptAnswer();
    void endPass();
    void showWrong();
    void enableGridButtons();
    void presentNext();
    void setStartCaption(const QString &caption);
    // The sentence on show with its gap, and the hint, as the answer box tells a screen
    // reader: "Nekünk nincs gap. Hint: kert...".
    QString spokenSentence() const;

    MissingWordState &m_state;
    // Set by Start, cleared by Plus, "&2" and the end of a pass: while no pass runs in this
    // opening of the window there is nothing to answer, and Next does nothing.
    bool m_passRunning = false;
};

} // namespace zumpo
