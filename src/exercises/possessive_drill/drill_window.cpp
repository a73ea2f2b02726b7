/*
 * Builds the drill window and turns clicks into steps of the run, then shows what the run answers.
 * Start, Next, Plus, a variant button and the review each call m_run first or after clearing the
 * page, and the widgets are then filled from its noun, person, destination and verdict. The run
 * draws the next item itself while it checks an answer, so showItem() just reads it. Two things on
 * the page carry state of their own: m_title, which heads the message boxes, and the text of
 * variantTag, which tells whether the page still has its review look.
 */
#include "exercises/possessive_drill/drill_window.h"

#include "core/app_values.h"
#include "core/destination.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/answer_feedback.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/menu_item_accessible.h"
#include "ui/message_service.h"
#include "ui/record_feedback.h"
#include "ui/svg_picture.h"
#include "ui/text_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// The fixed measures and names that the base class needs while it is being constructed, before
// this class has any widget. Neighbours in the top row overlap by 15 units: Solution runs from
// 1080 to 2175, Exit starts at 2160 and ends at 3255, Help starts at 3240. A change to one of them
// has to be matched in the constructor below.
ExerciseWindow::FrameDesign frameDesign()
{
    ExerciseWindow::FrameDesign design;
    design.name = u"d1"_s;
    design.exercise = Exercise::PossessiveDrill;
    design.switchesInPlace = true;
    design.clientWidth = 9210;
    design.clientHeight = 5880;
    design.background = QColor(0, 128, 128);
    design.gridLabel = {4680, 120, 2055, 375};
    design.gridNames = {u"Command10"_s, u"Command5"_s, u"Command13"_s, u"Command16"_s,
        u"Command6"_s, u"Command7"_s, u"Command15"_s, u"Command8"_s};
    design.gridLefts = {6600, 7200, 7800, 8400};
    design.gridFourthWidth = 855;
    design.exit = {2160, 0, 1095, 495};
    design.helpName = u"Command12"_s;
    design.help = {3240, 0, 1095, 495};
    design.charName = u"Command11"_s;
    design.charButton = {120, 5280, 735, 495};
    design.legendName = u"Label6"_s;
    design.legend = {840, 5400, 8295, 375};
    design.legendText = QColor(128, 64, 0);
    design.legendBackground = Qt::white;
    design.legendFamily = u"MS Sans Serif"_s;
    design.legendPoints = 12;
    design.legendLeadingSpace = true;
    design.helpText = ExerciseWindow::HelpOneGap;
    return design;
}

// What each variant shows: its tag and its suffix hint (none: the person picture instead).
struct VariantLook {
    QString tag;
    QString hint;
};

// The pointer leads into a static table, so it stays valid after the call. A destination that is
// not one of the four variants gives nullptr, which the callers test before they touch a widget.
// An empty hint is what marks 1a-c as the variant with the picture.
const VariantLook *variantLook(Destination destination)
{
    static const std::array<VariantLook, 4> looks{{
        {u"1a."_s, u"-nk/-unk/-ünk"_s},
        {u"1b."_s, u"-(o)tok/-(a)tok/-(e)tek/-(ö)tök"_s},
        {u"1c."_s, u"-uk/-juk/-ük/-jük"_s},
        {u"1a-c."_s, QString()},
    }};
    switch (destination) {
    case Destination::Exercise1a:
        return &looks[0];
    case Destination::Exercise1b:
        return &looks[1];
    case Destination::Exercise1c:
        return &looks[2];
    case Destination::Exercise1ac:
        return &looks[3];
    default:
        return nullptr;
    }
}

// The grid button that chooses a variant: the first row, in the order of the variants.
int variantSlot(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1b:
        return Grid1b;
    case Destination::Exercise1c:
        return Grid1c;
    case Destination::Exercise1ac:
        return Grid1ac;
    default:
        return Grid1a;
    }
}

const QString CompletionText
    = u"The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."_s;
// Besides being shown, this text is how leaveReviewLook() recognises a review, so it must differ
// from the tags in variantLook().
const QString ReviewTag = u"Review."_s;
const QString NoRecordReason
    = u"Nothing is recorded this time, so there are no mistakes to review."_s;
const QString NothingDueReason
    = u"No item is due for review. An item you answer wrong comes back here until it has been "
      "right at its first showing in two runs."_s;

// How the summary of a run names the drill's items.
SummaryWords summaryWords()
{
    return {u"item"_s, u"items"_s, [](const RecordItem &item) -> QString {
                return item.text + u", "_s + personWords(item.person);
            }};
}

const QString PlusInvitation
    = u" If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"_s;

// Drawn larger than the picture box, so it stays sharp when stretched or on a HiDPI screen.
QPixmap personPixmap(int person, const QLabel *box)
{
    const int side = 2 * twips(735);
    return svgPixmap(u":/drill/person%1.svg"_s.arg(person),
        sharpSize(QSize(side, side), box->size(), box->devicePixelRatioF()), Qt::white);
}

// These labels stay hidden and serve as a store of pixmaps: showPersonPicture() takes the pixmap
// from one of them. The label belongs to its parent, which deletes it.
QLabel *makeImage(QWidget *parent, const QString &name, int left, int person)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setScaledContents(true);
    image->setAccessibleName(u"Person %1"_s.arg(person));
    // The label gets its size before the picture is drawn, because personPixmap() reads
    // box->size() to choose the resolution.
    placeTwips(image, left, 4800, 480, 480);
    image->setPixmap(personPixmap(person, image));
    image->hide();
    return image;
}

} // namespace

// The widgets are children of the client area. They have to exist before the Tab chain, the
// connections and the two saved places further down, which all use them. The tag, the title and
// the hint start empty; present(), loadOwnSteps() and start() fill them.
DrillWindow::DrillWindow(DrillState &state, Destination destination, QWidget *parent)
    : ExerciseWindow(frameDesign(), parent), m_run(state, destination)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    const QColor darkGrey(64, 64, 64);

    startButton = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    solutionButton
        = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);

    variantTag
        = makeLabel(area, u"Label7"_s, QString(), 120, 600, 615, 375, designFont(u"Arial", 12),
            LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    titleLabel
        = makeLabel(area, u"Label2"_s, QString(), 840, 600, 5295, 375, designFont(u"Arial", 12),
            LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});

    historyBox = new QPlainTextEdit(area);
    historyBox->setObjectName(u"Text3"_s);
    historyBox->setFont(designFont(u"MS Serif", 12));
    // Read-only stops the learner's typing but not the program: appendHistory() still writes
    // through a cursor on the document.
    historyBox->setReadOnly(true);
    historyBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    historyBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    historyBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyBox->setFocusPolicy(Qt::StrongFocus);
    historyBox->setAccessibleName(u"History"_s);
    setColors(historyBox, Qt::black, Qt::white);
    placeTwips(historyBox, 240, 1080, 8655, 2535);

    nounLabel = makeLabel(area, u"Label8"_s, QString(), 3840, 3720, 2415, 375,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::white, darkGrey, Qt::AlignLeft | Qt::AlignVCenter, true, false});
    plusInvitation = makeLabel(area, u"Label5"_s, PlusInvitation, 6360, 3720, 2775, 1095,
        buttonFont, LabelLook{Qt::white, darkGrey, Qt::AlignHCenter | Qt::AlignTop, true, true});

    personPicture = new QWidget(area);
    personPicture->setObjectName(u"Picture1"_s);
    setColors(personPicture, Qt::black, Qt::white);
    placeTwips(personPicture, 3000, 3960, 735, 735);
    personImage = new QLabel(personPicture);
    personImage->setObjectName(u"Image4"_s);
    personImage->setScaledContents(true);
    // The image covers the whole picture box, so its size is read after placeTwips() has set the
    // box's size.
    personImage->setGeometry(0, 0, personPicture->width(), personPicture->height());
    personPicture->setAccessibleName(u"Person picture"_s);
    personPicture->hide();

    // Hint and person picture share a corner of the page: the hint spans 0 to 3735 across and 4200
    // to 4695 down, the picture 3000 to 3735 and 3960 to 4695. Showing both would lay one over the
    // other, so showVariantLook() and showReviewLook() hide one when they show the other.
    suffixHint = makeLabel(area, u"Label3"_s, QString(), 0, 4200, 3735, 495,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::black, Qt::white, Qt::AlignCenter, true, true});
    suffixHint->hide();

    answerBox = new TextBox(area);
    answerBox->setObjectName(u"Text1"_s);
    // 13.5 points in the design; with the substitute serif the longest forms
    // ("fájdalomcsillapítójuk") fit the box whole only at 12.
    answerBox->setFont(designFont(u"MS Serif", 12));
    setColors(answerBox, Qt::black, Qt::white);
    // showItem() relies on this rule: it fills the box with the noun and then moves the focus, so
    // that the learner types the suffix straight after it.
    answerBox->setCaretToEndOnFocus(true);
    answerBox->setAccessibleName(u"Answer"_s);
    answerBox->setSpokenContext([this] { return spokenItem(); });
    placeTwips(answerBox, 3840, 4200, 2415, 495);
    HungarianKeyFilter::install(answerBox);
    addAnswerBox(answerBox);

    nextButton = makeButton(area, u"Command2"_s, u"&Next"_s, 4200, 4800, 1215, 495, buttonFont);
    plusButton = makeButton(area, u"Command9"_s, u"&Plus"_s, 7320, 4800, 735, 495, buttonFont);
    setDefaultButton(nextButton);

    // Index 0 holds person 1, index 2 person 3; showPersonPicture() counts on this order.
    personSources[0] = makeImage(area, u"Image1"_s, 960, 1);
    personSources[1] = makeImage(area, u"Image2"_s, 1560, 2);
    personSources[2] = makeImage(area, u"Image3"_s, 2160, 3);

    spareBox = new QLineEdit(u"Text2"_s, area);
    spareBox->setObjectName(u"Text2"_s);
    placeTwips(spareBox, 8280, 4920, 615, 375);
    spareBox->hide();

    // The legend stays above the controls it may cover when shown.
    legendLabel()->raise();

    // Tab reads the window as the eye does: the top row, the grid, then down the page.
    setTabChain(QList<QWidget *>{startButton, solutionButton, exitButton(), helpButton()}
        + gridButtons()
        + QList<QWidget *>{historyBox, answerBox, nextButton, plusButton, charButton()});

    // Inside the open menu its R is a letter of the menu, not Alt+R, which Restart takes.
    reviewAction = optionsMenu->addAction(u"&Review my mistakes"_s);
    reviewAction->setObjectName(u"mnuReview"_s);
    // Qt menus do not show the tooltips of their actions unless told to, and the tooltip is where
    // updateReviewAction() puts the reason for a disabled review.
    optionsMenu->setToolTipsVisible(true);
    // Its reason reaches a screen reader as the item's description, on every platform.
    MenuItemAccessible::install();
    // What is due is asked only as the menu opens: opening the window asks the record nothing.
    reviewAction->setEnabled(false);
    // The signal comes before the menu is drawn, so the item already has its right state when the
    // learner sees it.
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { updateReviewAction(); });
    connect(reviewAction, &QAction::triggered, this, [this] { startReview(); });
    // Saved while both labels still stand where the design puts them. showReviewLook() measures
    // from these places and not from the current ones, so a second review in a row does not push
    // the title further right.
    m_variantTagPlace = variantTag->geometry();
    m_titleLabelPlace = titleLabel->geometry();

    onClick(startButton, this, [this] { start(); });
    onClick(nextButton, this, [this] { checkAnswer(); });
    onClick(solutionButton, this, [this] { showSolution(); });
    onClick(plusButton, this, [this] { switchToExtendedSet(); });
    // Appending and clearing both change the text, so the newest answer stays in view without a
    // scroll call in appendHistory().
    connect(historyBox, &QPlainTextEdit::textChanged, this, [this] { keepEndInView(historyBox); });
}

QString DrillWindow::captionAtLoad() const
{
    return app().msgTitle + u": 1."_s;
}

// Until a run starts, the boxes carry the plain message title; start() and startReview() add the
// tag.
void DrillWindow::loadOwnSteps()
{
    titleLabel->setText(u"Put in the correct possesive suffixes."_s);
    m_run.load();
    m_title = app().msgTitle;
}

QString DrillWindow::messageTitle() const
{
    return m_title;
}

// Gives the focus back to the answer box so that typing can go on. A box that is not visible could
// not take it, hence the test.
void DrillWindow::afterLegendShown()
{
    if (answerBox->isVisible())
        answerBox->setFocus();
}

// The order matters. All four variant buttons are enabled first because present() disables just
// the one of the new variant: from 1a to 1c, 1a must come back before 1c goes off.
// leaveReviewLook() reads the run's destination and so runs before switchTo(), restoring the tag
// of the variant being left; present() sets the new one.
void DrillWindow::resetForSwitch(Destination destination)
{
    enableVariantButtons();
    showReset();
    leaveReviewLook();
    m_run.switchTo(destination);
    tellRecordFault(this);
}

void DrillWindow::present(Destination destination)
{
    // Without this test an unknown destination would disable the 1a button, since variantSlot()
    // falls back to Grid1a.
    if (!variantLook(destination))
        return;
    // The variant on show is the one its grid button would choose.
    gridButton(variantSlot(destination))->setEnabled(false);
    showVariantLook(destination);
}

// Sets the tag and exactly one of hint and picture: 1b shows its suffixes, 1a-c, whose hint is
// empty, shows the person instead. It leaves the places of the labels alone, so a review look has
// to be undone before it is called.
void DrillWindow::showVariantLook(Destination destination)
{
    const VariantLook *look = variantLook(destination);
    if (!look)
        return;
    variantTag->setText(look->tag);
    if (look->hint.isEmpty()) {
        suffixHint->hide();
        personPicture->show();
    } else {
        suffixHint->show();
        suffixHint->setText(look->hint);
        personPicture->hide();
    }
}

void DrillWindow::enableVariantButtons()
{
    // The loop needs the four grid slots to be consecutive values with Grid1a first and Grid1ac
    // last.
    for (int slot = Grid1a; slot <= Grid1ac; ++slot)
        gridButton(slot)->setEnabled(true);
}

// Changes widgets and leaves the run to the callers. Next is not touched: if a completion has
// switched it off, it stays off until start() or startReview() enables it.
void DrillWindow::showReset()
{
    startButton->setEnabled(true);
    setStartCaption(startButton, false);
    plusInvitation->show();
    plusButton->show();
    answerBox->clear();
    nounLabel->clear();
    historyBox->clear();
    personPicture->hide();
}

// Serves both Start and Restart. The title is set before anything can open a box, because
// showCompletion() uses it. A run that has nothing to draw reports Complete at once; the method
// then ends with the completion box and leaves Start enabled.
void DrillWindow::start()
{
    nextButton->setEnabled(true);
    historyBox->clear();
    suffixHint->show();
    personPicture->hide();

    const Advance advance = m_run.start();
    tellRecordFault(this);
    // The title carries the tag of the variant started last, and only that one.
    m_title = app().msgTitle + drillTitleTag(m_run.destination());
    // Must come before showVariantLook(), which overwrites the tag text. After that the review
    // could no longer be recognised, and the tag and title would stay at their shifted places.
    leaveReviewLook();
    showVariantLook(m_run.destination());
    if (advance == Advance::Complete) {
        showCompletion();
        return;
    }
    showItem();
    // The focus moves away before Start is disabled. Qt passes the focus of a widget being
    // disabled to the next one in the Tab chain, which here would be Solution.
    answerBox->setFocus();
    startButton->setEnabled(false);
}

void DrillWindow::updateReviewAction()
{
    // No value and an empty list are different answers: the first means there is no record to ask,
    // the second that nothing is due. Each has its own reason text.
    const std::optional<QList<DueItem>> due = learnerRecord().dueItems();
    QString reason;
    if (!due)
        reason = NoRecordReason;
    else if (due->isEmpty())
        reason = NothingDueReason;
    // due->size() is evaluated just when reason is empty, and that implies due has a value. With 3
    // items due the tip begins "Items due for review: 3."
    const QString tip = reason.isEmpty()
        ? u"Items due for review: %1. Each comes back until it is right at once."_s.arg(due->size())
        : reason;
    reviewAction->setEnabled(reason.isEmpty());
    reviewAction->setToolTip(tip);
    reviewAction->setStatusTip(tip);
}

// The record is asked again instead of relying on the state of the menu item, so a call that did
// not come through the open menu is also covered.
void DrillWindow::startReview()
{
    const std::optional<QList<DueItem>> due = learnerRecord().dueItems();
    if (!due || due->isEmpty())
        return;
    const Advance advance = m_run.startReview(*due);
    tellRecordFault(this);
    // Nothing of the review is in the lexicon now: the window stays as it was.
    if (advance == Advance::Complete && !m_run.inReview())
        return;
    nextButton->setEnabled(true);
    historyBox->clear();
    m_title = app().msgTitle + u": "_s + ReviewTag;
    showReviewLook();
    showItem();
    answerBox->setFocus();
    startButton->setEnabled(false);
}

void DrillWindow::showReviewLook()
{
    variantTag->setText(ReviewTag);
    // The tag is wider than a variant's: the instruction moves right by as much, its right
    // edge where it was.
    const int wanted = variantTag->fontMetrics().horizontalAdvance(ReviewTag) + 4;
    // With a place 40 pixels wide and a tag that needs 52 plus the 4 spare ones, shift is 16: the
    // tag grows to 56, the title starts 16 further right and is 16 narrower. A tag that already
    // fits gives 0, so the label does not shrink.
    const int shift = std::max(0, wanted - m_variantTagPlace.width());
    variantTag->setGeometry(m_variantTagPlace.adjusted(0, 0, shift, 0));
    titleLabel->setGeometry(m_titleLabelPlace.adjusted(shift, 0, 0, 0));
    suffixHint->hide();
    personPicture->show();
}

// Does nothing unless the tag still reads as a review, so callers may call it on any page.
void DrillWindow::leaveReviewLook()
{
    if (variantTag->text() != ReviewTag)
        return;
    variantTag->setGeometry(m_variantTagPlace);
    titleLabel->setGeometry(m_titleLabelPlace);
    if (const VariantLook *look = variantLook(m_run.destination())) {
        variantTag->setText(look->tag);
        // The person picture is left out here on purpose of order: showReset() has already hidden
        // it in two of the callers, and start() calls showVariantLook() right afterwards.
        suffixHint->setVisible(!look->hint.isEmpty());
        suffixHint->setText(look->hint);
    }
}

void DrillWindow::showItem()
{
    const QString &noun = m_run.noun();
    // The answer box starts with a space and the noun, and the learner adds the suffix.
    // checkAnswer() hands the text to the run as it stands, that space included.
    answerBox->setText(u" "_s + noun);
    nounLabel->setText(u"  "_s + noun);
    showPersonPicture(m_run.person());

    // Through another control and back, so the answer box's focus rule puts the caret after
    // the noun.
    helpButton()->setFocus();
    answerBox->setFocus();
    // The learner, already in the box or just arrived, hears the new item.
    answerBox->reannounce();
}

void DrillWindow::showCompletion()
{
    // A false result means that no widget may be changed any more, so the method returns at once.
    // The callers do nothing after this call either.
    if (!messages().showMessage(this, m_title, CompletionText, MessageIcon::Critical,
            lastRunSummaryText(DrillRun::kindOrder(), summaryWords())))
        return;
    nextButton->setEnabled(false);
    // Start was disabled when the run began; it has to be enabled again before it can take the
    // focus.
    startButton->setEnabled(true);
    setStartCaption(startButton, true);
    startButton->setFocus();
}

QString DrillWindow::spokenItem() const
{
    // Outside a run there is no current noun, so the box gets no extra words to speak.
    if (!m_run.itemOnShow())
        return {};
    return m_run.noun() + u", "_s + personWords(m_run.person());
}

// Person values other than 1 and 2 show the third picture.
void DrillWindow::showPersonPicture(int person)
{
    const QLabel *source = person == 1 ? personSources[0]
        : person == 2                  ? personSources[1]
                                       : personSources[2];
    personImage->setPixmap(source->pixmap());
    personPicture->setAccessibleName(u"Person %1"_s.arg(person));
}

// check() has already moved the run on when it accepts an answer: outcome.answer is the text just
// given, while noun() and person() belong to the next item. A rejected answer leaves the item, the
// box and the history as they are. NotChecked changes nothing, not even the record message.
void DrillWindow::checkAnswer()
{
    const DrillRun::AnswerOutcome outcome = m_run.check(answerBox->text());
    if (outcome.verdict != Verdict::NotChecked)
        tellRecordFault(this);
    switch (outcome.verdict) {
    case Verdict::NotChecked:
        return;
    case Verdict::Rejected:
        // The answer box keeps the learner's text for correction; nothing follows the box.
        static_cast<void>(showWrongAnswer(this, m_title, outcome.diagnosis, outcome.answer));
        return;
    case Verdict::Accepted:
    // After a first-try answer and one that needed two tries, the history reads like "házunk;
    // kertünk*; ".
    case Verdict::AcceptedAfterWrongTry:
        // An answer that needed a second try carries a star.
        appendHistory(outcome.answer
            + (outcome.verdict == Verdict::AcceptedAfterWrongTry ? u"*; "_s : u"; "_s));
        answerBox->clear();
        nounLabel->clear();
        answerBox->setFocus();
        if (outcome.advance == Advance::Complete)
            showCompletion();
        else
            showItem();
        return;
    }
}

void DrillWindow::appendHistory(const QString &text)
{
    // A cursor of its own writes at the end of the document, so the learner's selection in the
    // history box is not used as the place to insert.
    QTextCursor cursor(historyBox->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void DrillWindow::showSolution()
{
    // Asks for the run's solution item and not for the item on show, so the button can still name
    // the last answer after a reset. Without such an item the box gets an empty solution.
    const std::optional<DrillItem> item = m_run.solutionItem();
    const QString solution = item ? solutionText(item->row, item->person) : QString();
    // Nothing follows the box.
    static_cast<void>(showSolutionBox(this, m_title, solution, MessageIcon::Exclamation));
}

void DrillWindow::switchToExtendedSet()
{
    showReset();
    leaveReviewLook();
    m_run.switchToExtendedSet();
    tellRecordFault(this);
    // showReset() has just shown both of these, so they are hidden after it. Start takes the focus
    // last, since hiding the focused Plus button would move the focus elsewhere. The extended run
    // itself waits for Start.
    plusInvitation->hide();
    plusButton->hide();
    startButton->setFocus();
}

} // namespace zumpo
