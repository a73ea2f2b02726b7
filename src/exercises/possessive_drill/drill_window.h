#pragma once

// Exercise 1: the possessive suffix drill in the variants 1a, 1b, 1c and 1a-c. The window
// shows what its DrillRun says: the item on show, the history of accepted answers, the
// wrong-answer and completion boxes, the variant's hint or person picture. The rules of the
// run live in DrillRun, the values that outlive the window in DrillState.
//
// The Options menu's "&Review my mistakes" starts a review of the items the learner's record
// has due; it is offered only when some are, and says why it is not otherwise.

#include "exercises/possessive_drill/drill_run.h"
#include "ui/exercise_window.h"

#include <QRect>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zumpo
{

class TextBox;

class DrillWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    // destination: the variant it opens for, 1a to 1a-c.
    DrillWindow(DrillState &state, Destination destination, QWidget *parent = nullptr);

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
    QAction *reviewAction = nullptr; // "&Review my mistakes" in the Options menu

    void start(); // Start
    void checkAnswer(); // Next
    void showSolution(); // Solution
    void switchToExtendedSet(); // Plus
    void startReview(); // Review my mistakes
    // Offers the review when the record has items due; otherwise says why not.
    void updateReviewAction();

    // Presents a variant (1a, 1b, 1c, 1a-c): its tag, its suffix hint or the person picture,
    // and its grid button disabled.
    void present(Destination destination) override;

    // The title of the window's boxes: the message title, then the tag of the variant started.
    QString messageTitle() const override;

    // An item is on show from Start until the run completes or is reset.
    bool itemOnShow() const { return m_run.itemOnShow(); }

protected:
    QString captionAtLoad() const override;
    void loadOwnSteps() override;
    void afterLegendShown() override;
    // A variant button: the run ends as Plus ends it, every variant button enabled again.
    void resetForSwitch(Destination destination) override;

private:
    // What the run has drawn: the noun in the answer box and the label, the person picture.
    void showItem();
    // The completion box, then Next off and Start as "&Restart" with the focus.
    void showCompletion();
    // A run given up by Plus or a variant button: Start as "&Start", the boxes emptied, Plus
    // and its invitation shown again.
    void showReset();
    void enableVariantButtons();
    void showVariantLook(Destination destination);
    void showPersonPicture(int person);
    void appendHistory(const QString &text);
    // The noun on show and its person, as the answer box tells a screen reader.
    QString spokenItem() const;
    // A review's variant tag in place of the variant's, and its person picture; back again.
    void showReviewLook();
    void leaveReviewLook();

    DrillRun m_run;
    // The title of the window's boxes: the message title, with the tag of the variant started
    // last once a variant has been started in this opening.
    QString m_title;
    // The tag and instruction as the design places them, for the way back from a review.
    QRect m_variantTagPlace;
    QRect m_titleLabelPlace;
};

} // namespace zumpo
