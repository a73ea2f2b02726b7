#pragma once

// Exercise 1: the possessive suffix drill in the variants 1a, 1b, 1c and 1a-c.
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

class DrillWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit DrillWindow(DrillState &state, QWidget *parent = nullptr);

    QPushButton *startButton = nullptr; // "&Start", later "&Restart"
    QPushButton *solutionButton = nullptr; // "S&olution"
    QPushButton *nextButton = nullptr; // "&Next", the default button
    QPushButton *plusButton = nullptr; // "&Plus"
    QLabel *variantTag = nullptr; // "1a." ... "1a-c."
    QLabel *titleLabel = nullptr;
    QLabel *suffixHint = nullptr; // the suffixes of the variant's person
    QLabel *plusInvitation = nullptr;
    QLabel *nounLabel = nullptr; // the current noun
    QPlainTextEdit *historyBox = nullptr; // the accepted answers of the run
    TextBox *answerBox = nullptr;
    QLineEdit *spareBox = nullptr; // hidden, never used
    QWidget *personPicture = nullptr; // the person of the item in 1a-c
    QLabel *personImage = nullptr; // the picture inside it
    // Sources of the person picture for persons 1 to 3, hidden.
    std::array<QLabel *, 3> personSources{};

    void start(); // Start
    void checkAnswer(); // Next
    void showSolution(); // Solution
    void switchToExtendedSet(); // Plus

    // Presents the variant of an exercise code 1..4 (1a, 1b, 1c, 1a-c): its tag, its suffix
    // hint or the person picture, and its grid button disabled.
    void showVariant(int exerciseCode);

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
    // Shows the next item or ends the run; false when the window has gone meanwhile.
    [[nodiscard]] bool pickItem(int low, int high);
    void advanceItem();
    void acceptAnswer();
    void rejectAnswer();
    void resetDrill();
    void enableVariantButtons();
    void showVariantLook(int exerciseCode);
    void showPersonPicture(int person);
    void appendHistory(const QString &text);
    void keepHistoryEndInView();
    // The noun on show and its person, as the answer box tells a screen reader.
    QString spokenItem() const;

    DrillState &m_state;
    bool m_itemOnShow = false;
    QString m_noun; // the noun of the item on show
};

} // namespace zumpo
