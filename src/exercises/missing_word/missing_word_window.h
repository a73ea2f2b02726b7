#pragma once

// Exercise 2: put in the missing word or suffix.
//
// One sentence at a time stands on a line of three boxes: the opening, the answer box and
// the rest. Each correct answer appends the completed sentence to the log and brings the next item,
// drawn among those not yet answered in the pass. A standard pass presents 16 items, an extended
// one ("Plus") all 33. The rules are MissingWordPass's; the window shows what it says. Opened
// for the menu's row "&3" the window stays inert until its "&2" switches it.

#include "exercises/missing_word/missing_word_pass.h"
#include "ui/exercise_window.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace zumpo
{

class TextBox;

class MissingWordWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    // destination: exercise 2, or the menu's row "&3", which leaves the window inert.
    MissingWordWindow(MissingWordState &state, Destination destination, QWidget *parent = nullptr);

    // Presents the window for the exercise it was opened or switched for: exercise 2 with its
    // title and hint, or the menu's row "&3".
    void present(Destination destination) override;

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

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    void afterHelp() override;
    // "&2": the window serves exercise 2 from now on, ready for a Start.
    void resetForSwitch(Destination destination) override;

private:
    // Puts an item on the sentence line, if there is one; the learner types behind the word.
    void presentItem(const std::optional<SentenceItem> &item);
    void showPassEnd();
    void enableGridButtons();

    MissingWordPass m_pass;
};

} // namespace zumpo
