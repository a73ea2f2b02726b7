/*
 * Builds the controls of the exercise window and turns what MissingWordPass returns into text,
 * messages, focus and button states. Start fetches an item and presentItem() spreads it over three
 * boxes that read as one line; Next sends the box texts to the pass and shows its outcome. The
 * pass has already moved on when the window begins to show an answer, so display code works from
 * the returned outcome and not from the pass's current item. Calls that can write to the learner's
 * record are followed by tellRecordFault(), and code after a message box runs only if the box's
 * call returned true.
 */
#include "exercises/missing_word/missing_word_window.h"

#include "core/app_values.h"
#include "core/destination.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/answer_feedback.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/record_feedback.h"
#include "ui/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

const QColor Teal(0, 128, 128);
const QColor LightGreen(192, 255, 192);
const QColor PaleYellow(255, 255, 192);
const QColor DarkNavy(0, 0, 64);

const QString ExerciseTitle = u"2. Put in the missing word or suffix."_s;
const QString CapitalWarning = u"Attention to capital letters!"_s;
// No space before the quoted button name: the window has always said it so.
const QString PassEndText
    = u"The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."_s;

ExerciseWindow::FrameDesign frameDesign()
{
    ExerciseWindow::FrameDesign design;
    design.name = u"d4"_s;
    design.exercise = Exercise::MissingWord;
    design.switchesInPlace = true;
    design.clientWidth = 9225;
    design.clientHeight = 5880;
    design.background = Teal;
    design.gridLabel = {4800, 120, 1935, 375};
    design.gridLabelBackground = Teal;
    design.gridNames = {u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command10"_s, u"Command11"_s,
        u"Command12"_s, u"Command13"_s, u"Command14"_s};
    design.gridLefts = {6720, 7320, 7920, 8520};
    design.gridFourthWidth = 735;
    design.exit = {2400, 0, 1215, 495};
    design.helpName = u"Command4"_s;
    design.help = {1200, 0, 1215, 495};
    design.charName = u"Command9"_s;
    design.charButton = {120, 5400, 855, 495};
    design.legendName = u"Label5"_s;
    design.legend = {960, 5520, 8175, 375};
    design.legendText = Qt::black; // the system button-text colour
    design.legendBackground = Qt::white;
    design.legendFamily = u"MS Serif"_s;
    design.legendPoints = 12;
    design.helpText = ExerciseWindow::HelpOneGap;
    return design;
}

// Top, height, font and colours are fixed here so that the three boxes line up; only left edge,
// width and alignment differ. The opening is aligned right and the rest left, so both texts sit
// against the answer box.
TextBox *makeSentenceBox(QWidget *parent, const QString &name, const QString &accessibleName,
    int left, int width, Qt::Alignment alignment)
{
    auto *box = new TextBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setFont(designFont(u"MS Serif", 12));
    box->setAlignment(alignment | Qt::AlignVCenter);
    setColors(box, Qt::black, Qt::white);
    placeTwips(box, left, 3960, width, 405);
    return box;
}

} // namespace

MissingWordWindow::MissingWordWindow(
    MissingWordState &state, Destination destination, QWidget *parent)
    : ExerciseWindow(frameDesign(), parent), m_pass(state, destination)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    startButton = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1215, 495, buttonFont);
    solutionButton
        = makeButton(area, u"Command8"_s, u"So&lution"_s, 3600, 0, 1215, 495, buttonFont);

    titleLabel = makeLabel(area, u"Label2"_s, u"2.  Answer the questions according to the signs."_s,
        240, 600, 6615, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});

    logBox = new QTextEdit(area);
    logBox->setObjectName(u"Text4"_s);
    logBox->setAccessibleName(u"Log"_s);
    logBox->setAcceptRichText(false);
    // A QTextEdit would otherwise take Tab as text and hold the focus, breaking the tab chain set
    // below.
    logBox->setTabChangesFocus(true);
    logBox->setFont(designFont(u"MS Serif", 12));
    logBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    logBox->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    setColors(logBox, Qt::black, LightGreen);
    placeTwips(logBox, 240, 960, 8775, 2175);

    hintLabel = makeLabel(area, u"Label3"_s, QString(), 3480, 3480, 3735, 375,
        designFont(u"MS Serif", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});

    // The three boxes overlap by one pixel and read as one line.
    openingBox = makeSentenceBox(area, u"Text2"_s, u"Sentence opening"_s, 0, 2775, Qt::AlignRight);
    openingBox->setCaretToEndOnFocus(true);
    // Starts at 2760 while the opening box ends at 2775, and ends at 6015 while the rest box
    // starts at 6000: an overlap of 15 units on each side.
    answerBox = makeSentenceBox(area, u"Text1"_s, u"Answer"_s, 2760, 3255, Qt::AlignHCenter);
    answerBox->setCaretToEndOnFocus(true);
    HungarianKeyFilter::install(answerBox);
    addAnswerBox(answerBox);
    // The boxes are read at the time of the call, not now, so the text follows the current item.
    // restBox is created only after this, so the function must not be called before then.
    answerBox->setSpokenContext(
        [this] { return spokenSentence(openingBox->text(), restBox->text(), hintLabel->text()); });
    restBox = makeSentenceBox(area, u"Text3"_s, u"Sentence rest"_s, 6000, 3135, Qt::AlignLeft);
    restBox->setReadOnly(true);

    nextButton = makeButton(area, u"Command2"_s, u"&Next"_s, 4080, 4440, 1215, 495, buttonFont);

    plusInvitation = makeLabel(area, u"Label1"_s,
        u"If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button."_s,
        3120, 4920, 5055, 615, buttonFont,
        LabelLook{PaleYellow, DarkNavy, Qt::AlignHCenter | Qt::AlignTop, true, true});
    plusButton = makeButton(area, u"Plus"_s, u"&Plus"_s, 8160, 4920, 975, 495, buttonFont);
    // The legend, when called up, lies over the invitation's bottom edge.
    legendLabel()->raise();

    setDefaultButton(nextButton);

    // Runs through the top buttons, the grid, the log and the sentence line from left to right,
    // then the lower buttons. A new control has to be added here to get its place.
    setTabChain(QList<QWidget *>{startButton, helpButton(), exitButton(), solutionButton}
        + gridButtons()
        + QList<QWidget *>{
            logBox, openingBox, answerBox, restBox, nextButton, plusButton, charButton()});

    onClick(startButton, this, [this] { start(); });
    onClick(nextButton, this, [this] { checkAnswer(); });
    onClick(solutionButton, this, [this] { showSolution(); });
    onClick(plusButton, this, [this] { switchToExtendedSet(); });
    // Keeps the newest sentence visible however the log's text was changed.
    connect(logBox, &QTextEdit::textChanged, this, [this] { keepEndInView(logBox); });
}

QString MissingWordWindow::captionAtLoad() const
{
    if (m_pass.presentsItems())
        return app().msgTitle + u": 2."_s;
    return windowTitle(); // the single space of the design
}

void MissingWordWindow::loadOwnSteps()
{
    // The inert window keeps the title given in the constructor.
    if (m_pass.presentsItems())
        titleLabel->setText(ExerciseTitle);
}

// Disables the grid button of the exercise now shown. It has to come after resetForSwitch(), whose
// enableGridButtons() would undo that.
void MissingWordWindow::present(Destination destination)
{
    if (destination == Destination::Exercise2) {
        gridButton(Grid2)->setEnabled(false);
        titleLabel->setText(ExerciseTitle);
        hintLabel->show();
    } else {
        gridButton(Grid4)->setEnabled(false);
    }
}

void MissingWordWindow::afterHelp()
{
    answerBox->setFocus();
}

void MissingWordWindow::resetForSwitch(Destination destination)
{
    // Closes the open run first, so that the fault check on the next line covers that write as
    // well.
    m_pass.switchTo(destination);
    tellRecordFault(this);
    enableGridButtons();
    // Ready for exercise 2, as any other switch leaves its window.
    startButton->setEnabled(true);
    setStartCaption(startButton, false);
}

void MissingWordWindow::start()
{
    // showPassEnd() disables Next and takes away its default role; both are restored here for a
    // Restart.
    nextButton->setEnabled(true);
    setDefaultButton(nextButton);
    const bool extended = m_pass.extended();
    const std::optional<SentenceItem> item = m_pass.start();
    tellRecordFault(this);
    // A standard pass keeps the earlier log and offers Plus; an extended one begins with an empty
    // log and makes no offer, as it is already the larger set.
    if (!extended) {
        presentItem(item);
        plusInvitation->show();
        plusButton->show();
    } else {
        logBox->clear();
        presentItem(item);
    }
    // The focus leaves Start before Start is disabled, so it does not wander on.
    answerBox->setFocus();
    startButton->setEnabled(false);
}

// Without an item, as in the inert window, the texts stay and only focus and caret are set.
void MissingWordWindow::presentItem(const std::optional<SentenceItem> &item)
{
    if (item) {
        openingBox->setText(item->opening);
        restBox->setText(u' ' + item->rest);
        // The leading space parts the word from the opening. Item 0 gives " kert" with the caret
        // behind it, so typing "ünk" completes " kertünk"; a pronoun item gives a single space to
        // type after.
        answerBox->setText(u' ' + item->word);
        hintLabel->setText(hintText(item->index, item->word));
    }
    // Also when the box has the focus already, the learner types behind its text.
    answerBox->setFocus();
    answerBox->putCaretAtEnd();
    if (m_pass.presentsItems())
        answerBox->reannounce();
}

void MissingWordWindow::checkAnswer()
{
    // By the time this returns, an accepted item is marked done and the next one drawn, though the
    // boxes still show the old sentence.
    const AnswerOutcome outcome = m_pass.check(answerBox->text(), openingBox->text());
    tellRecordFault(this);
    // One change of the box for the space runs, however many there were, and one for the
    // capital.
    if (outcome.collapsedAnswer != answerBox->text())
        answerBox->setText(outcome.collapsedAnswer);
    // Compared with the box as the step above left it, so an answer that needed no tidying causes
    // no change of text.
    if (outcome.boxText != answerBox->text())
        answerBox->setText(outcome.boxText);
    // Independent of the verdict: the warning comes first, then the answer is treated as accepted
    // or rejected.
    if (outcome.capitalWarning) {
        messages().beep();
        if (!messages().showMessage(this, messageTitle(), CapitalWarning, MessageIcon::Exclamation))
            return;
    }

    switch (outcome.verdict) {
    // No pass is running, or the inert window got a matching answer.
    case Verdict::NotChecked:
        return;
    case Verdict::Rejected:
        if (!showWrongAnswer(this, messageTitle(), outcome.diagnosis, outcome.answer))
            return;
        // The same item stays on show with the learner's text in the box, ready to be corrected.
        answerBox->putCaretAtEnd();
        return;
    case Verdict::Accepted:
    // Both look the same here; the difference matters only to the record.
    case Verdict::AcceptedAfterWrongTry: {
        // A cursor of its own appends at the end wherever the learner has clicked in the log.
        QTextCursor end(logBox->document());
        end.movePosition(QTextCursor::End);
        // The item is set whenever the verdict is an accepted one. Its rest is used and not the
        // text of restBox, which begins with a space: " ." would not count as a bare ending, and
        // the full stop would be set apart from the word.
        end.insertText(logLine(outcome.item->opening, outcome.answer, outcome.item->rest) + CrLf);
        if (outcome.advance == Advance::ItemDrawn)
            presentItem(outcome.next);
        else
            showPassEnd();
        return;
    }
    }
}

void MissingWordWindow::showPassEnd()
{
    messages().beep();
    // Enter must not reach Next while no item is open.
    setDefaultButton(nullptr);
    nextButton->setEnabled(false);
    // check() has already completed the run, so the last run is the pass just finished.
    const QString summary = lastRunSummaryText(MissingWordPass::kindOrder(),
        {u"sentence"_s, u"sentences"_s, [](const RecordItem &item) { return item.text; }});
    if (!messages().showMessage(this, messageTitle(), PassEndText, MessageIcon::Critical, summary))
        return;
    // Enabled before the focus is set below, as a disabled button cannot take it.
    startButton->setEnabled(true);
    setStartCaption(startButton, true);
    openingBox->clear();
    answerBox->clear();
    restBox->clear();
    hintLabel->clear();
    startButton->setFocus();
}

void MissingWordWindow::showSolution()
{
    // Changes nothing in the pass. Item 0 shows "kertünk", item 10 both accepted pronouns as
    // "Nekik/Önöknek". An answered item can still be named, since only its rest is cleared; before
    // the first fill the text is empty.
    if (!showSolutionBox(this, messageTitle(), solutionText(m_pass.lists(), m_pass.solutionItem()),
            MessageIcon::Information))
        return;
    answerBox->setFocus();
}

void MissingWordWindow::switchToExtendedSet()
{
    // Only chooses the set; the learner still has to press Start. Until then Next has no effect,
    // because the pass is no longer running.
    m_pass.switchToExtendedSet();
    tellRecordFault(this);
    logBox->clear();
    answerBox->clear();
    startButton->setEnabled(true);
    plusInvitation->hide();
    plusButton->hide();
}

void MissingWordWindow::enableGridButtons()
{
    // All eight are enabled, since the window does not remember which one present() had disabled.
    for (QPushButton *button :
        {gridButton(Grid1a), gridButton(Grid1b), gridButton(Grid1c), gridButton(Grid1ac),
            gridButton(Grid2), gridButton(GridBlank2), gridButton(Grid4), gridButton(GridBlank4)})
        button->setEnabled(true);
}

} // namespace zumpo
