#include "exercises/gap_text/gap_text_window.h"

#include "core/app_values.h"
#include "core/destination.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/answer_feedback.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"
#include "ui/record_feedback.h"
#include "ui/shared_palettes.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

const QColor Grey(128, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Cyan(0, 255, 255);

ExerciseWindow::FrameDesign frameDesign()
{
    ExerciseWindow::FrameDesign design;
    design.name = u"d5"_s;
    design.exercise = Exercise::GapText;
    design.clientWidth = 9210;
    design.clientHeight = 5880;
    design.background = Grey;
    design.gridLabel = {4680, 0, 1935, 375};
    design.gridLabelBackground = Grey;
    design.gridLabelCentred = true;
    design.gridNames = {u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s, u"Command11"_s,
        u"Command12"_s, u"Command13"_s, u"Command14"_s};
    design.gridLefts = {6600, 7200, 7800, 8400};
    design.gridFourthWidth = 855;
    design.exit = {3240, 0, 1095, 495};
    design.helpName = u"Command9"_s;
    design.help = {2160, 0, 1095, 495};
    design.charName = u"Command10"_s;
    design.charButton = {0, 5400, 735, 495};
    design.legendName = u"Label3"_s;
    design.legend = {720, 5520, 8655, 375};
    design.legendText = QColor(255, 255, 192);
    design.legendBackground = QColor(64, 64, 64);
    design.legendFamily = u"MS Serif"_s;
    design.legendPoints = 13.5;
    design.helpText = ExerciseWindow::HelpSeveralGaps;
    return design;
}

// A solved gap is disabled, yet its answer stays part of the text and reads in black.
void setGapColors(QLineEdit *gap, const QColor &text, const QColor &background)
{
    setColors(gap, text, background);
    QPalette palette = designPalette(gap);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    setDesignPalette(gap, palette);
}

// The look every box of the text shares.
void styleTextBox(QLineEdit *box, const TextBoxPlace &place)
{
    box->setFont(designFont(u"MS Serif", 12));
    box->setAlignment(Qt::AlignCenter);
    setColors(box, Qt::black, Qt::white);
    placeTwips(box, place.left, place.top(), place.width, TextBoxHeight);
}

} // namespace

const QString GapTextWindow::CompletionText
    = u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s;

GapTextWindow::GapTextWindow(GapTextState &state, Destination destination, QWidget *parent)
    : ExerciseWindow(frameDesign(), parent), m_run(state, destination)
{
    QWidget *area = client();
    // The form font; the menu bar keeps the desktop's own, as on the other windows.
    area->setFont(designFont(u"MS Sans Serif", 12));
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    startButton = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    solutionButton
        = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);
    nextButton = makeButton(area, u"Command2"_s, u"&Next"_s, 3840, 5040, 1095, 495, buttonFont);
    titleLabel = makeLabel(area, u"Label2"_s, u"4.  Fill in the gaps."_s, 240, 600, 2775, 375,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});

    for (const TextBoxPlace &place : textReadingOrder()) {
        if (place.kind == TextBoxKind::Piece) {
            // A box of our own, so that a screen reader reads the piece whole.
            auto *piece = new TextBox(area);
            piece->setText(place.pieceText.toString());
            piece->setObjectName(u"Text2_%1"_s.arg(place.index));
            piece->setAccessibleName(place.pieceText.toString());
            styleTextBox(piece, place);
            pieces.at(std::size_t(place.index)) = piece;
            continue;
        }
        const int index = place.index;
        auto *gap = new TextBox(area);
        gap->setObjectName(u"Text1_%1"_s.arg(index));
        gap->setText(designText(index));
        gap->setAccessibleName(u"Gap %1: %2"_s.arg(index + 1).arg(baseWord(index)));
        gap->setSpokenContext([this, index] { return spokenSentence(index); });
        styleTextBox(gap, place);
        HungarianKeyFilter::install(gap);
        addAnswerBox(gap);
        connect(gap, &TextBox::keyDown, this, [this] { m_run.keyPressed(); });
        connect(gap, &TextBox::clicked, this, [this] { m_run.gapClicked(); });
        connect(gap, &TextBox::gotFocus, this, [this, index] { gapReceivedFocus(index); });
        gaps.at(std::size_t(index)) = gap;
    }

    // The gaps hold the first twenty tab positions, in index order.
    QList<QWidget *> tabOrder(gaps.begin(), gaps.end());
    tabOrder << startButton << solutionButton << gridButton(Grid1a) << gridButton(Grid1b)
             << gridButton(Grid1c) << gridButton(Grid1ac) << exitButton() << nextButton
             << helpButton() << charButton();
    tabOrder.append(QList<QWidget *>(pieces.begin(), pieces.begin() + 14));
    tabOrder << gridButton(Grid2) << gridButton(GridBlank2) << gridButton(Grid4)
             << gridButton(GridBlank4);
    tabOrder.append(QList<QWidget *>(pieces.begin() + 14, pieces.end()));
    setTabChain(tabOrder);

    onClick(startButton, this, [this] { start(); });
    onClick(nextButton, this, [this] { checkGap(); });
    onClick(solutionButton, this, [this] { showSolution(); });
    setDefaultButton(nextButton);

    // Gaps track their own arrivals; any other control taking the focus is noted here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this && gapIndexOf(now) < 0)
            m_activeControl = now;
    });

    // When the window opens, gap 0 receives the focus.
    gaps.front()->setFocus(Qt::OtherFocusReason);
}

void GapTextWindow::present(Destination)
{
    gridButton(Grid4)->setEnabled(false);
    titleLabel->setText(u"4. Fill in the gaps."_s);
}

QString GapTextWindow::captionAtLoad() const
{
    return app().msgTitle + u": 4."_s;
}

QLineEdit *GapTextWindow::defaultAnswerBox() const
{
    return gap(m_run.currentGap());
}

void GapTextWindow::returnFocusAfterLetter(QLineEdit *box)
{
    // Back into the current gap the learner is still typing in: not a move into a gap, which
    // would check it.
    if (box == gap(m_run.currentGap()))
        m_activeControl = box;
    box->setFocus(Qt::OtherFocusReason);
}

void GapTextWindow::start()
{
    m_run.start();
    tellRecordFault(this);
    for (int i = 0; i < GapCount; ++i) {
        TextBox *box = gap(i);
        setGapColors(box, Blue, Qt::white);
        box->setEnabled(true);
        box->setText(m_run.startText(i));
    }
    gaps.front()->setFocus(Qt::OtherFocusReason);
    // Also when the learner was in gap 0 already: it now holds its base word.
    gaps.front()->reannounce();
}

void GapTextWindow::checkGap()
{
    checkCurrentGap();
}

bool GapTextWindow::checkCurrentGap()
{
    const GapCheck check = m_run.check(gap(m_run.currentGap())->text());
    if (check.verdict == Verdict::NotChecked)
        return true;
    tellRecordFault(this);
    TextBox *checked = gap(check.gap);
    showSpaceEdit(checked, check.spaceEdit);
    if (check.verdict == Verdict::Rejected) {
        if (!showWrongAnswer(this, messageTitle(), check.diagnosis, check.answer))
            return false;
        checked->setFocus(Qt::OtherFocusReason);
        return true;
    }
    showSolved(checked);
    if (check.advance == Advance::Complete) {
        const QString summary = m_run.completedARun()
            ? lastRunSummaryText(GapTextRun::kindOrder(),
                {u"gap"_s, u"gaps"_s,
                    [](const RecordItem &item) { return u"gap %1"_s.arg(item.number); }})
            : QString();
        if (!messages().showMessage(
                this, messageTitle(), CompletionText, MessageIcon::Critical, summary))
            return false;
        setStartCaption(startButton, true);
    } else if (check.nextGap != GapCheck::NoGap) {
        gap(check.nextGap)->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void GapTextWindow::showSolution()
{
    if (!m_run.isStarted())
        return;
    const int current = m_run.currentGap();
    if (!showSolutionBox(this, messageTitle(), gapSolution(current, m_run.expectedAnswer(current)),
            MessageIcon::Exclamation))
        return;
    // A solved gap cannot take the focus; then the focus stays where it is.
    gap(current)->setFocus(Qt::OtherFocusReason);
}

void GapTextWindow::enterGap()
{
    // The current gap still names the gap just left, so the check examines that one.
    if (m_run.enterGap() && !checkCurrentGap())
        return;
    const int focused = focusedGap();
    if (focused < 0)
        return;
    m_run.settleIn(focused);
    gap(focused)->putCaretAtEnd();
}

void GapTextWindow::gapReceivedFocus(int index)
{
    TextBox *box = gap(index);
    if (m_activeControl == box)
        return;
    m_activeControl = box;
    // From the event loop, and after any message box open by then.
    ModalBoxes::runWhenClear(this, [this] { enterGap(); });
}

void GapTextWindow::showSpaceEdit(TextBox *box, const SpaceRunEdit &edit)
{
    if (edit.length == 0)
        return;
    // One replacement in the box, as if the runs had been selected and retyped.
    box->setSelection(int(edit.start), int(edit.length));
    box->insert(edit.replacement);
}

void GapTextWindow::showSolved(TextBox *box)
{
    setGapColors(box, Qt::black, Cyan);
    box->setEnabled(false);
}

QString GapTextWindow::spokenSentence(int index) const
{
    return sentenceAround(
        index, [this](int i) { return gap(i)->text(); }, u"gap"_s);
}

int GapTextWindow::gapIndexOf(const QWidget *control) const
{
    for (int i = 0; i < GapCount; ++i) {
        if (gaps.at(std::size_t(i)) == control)
            return i;
    }
    return -1;
}

int GapTextWindow::focusedGap() const
{
    return gapIndexOf(focusWidget());
}

} // namespace zumpo
