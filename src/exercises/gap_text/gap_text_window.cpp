#include "exercises/gap_text/gap_text_window.h"

#include "app/answer_text.h"
#include "app/app_values.h"
#include "app/navigation.h"
#include "exercises/gap_text/gap_text_state.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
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
    QPalette palette = gap->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    gap->setPalette(palette);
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

const QString d5::CompletionText
    = u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s;
const QString d5::SolutionPrefix = u"The correct solution is: "_s;

d5::d5(GapTextState &state, QWidget *parent) : ExerciseWindow(frameDesign(), parent), m_state(state)
{
    QWidget *area = client();
    // The form font; the menu bar keeps the desktop's own, as on the other windows.
    area->setFont(designFont(u"MS Sans Serif", 12));
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    Command4 = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);
    Command2 = makeButton(area, u"Command2"_s, u"&Next"_s, 3840, 5040, 1095, 495, buttonFont);
    Label2 = makeLabel(area, u"Label2"_s, u"4.  Fill in the gaps."_s, 240, 600, 2775, 375,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Exercise title"_s);

    for (const TextBoxPlace &place : TextReadingOrder()) {
        if (place.kind == TextBoxKind::Piece) {
            auto *piece = new QLineEdit(place.pieceText.toString(), area);
            piece->setObjectName(u"Text2_%1"_s.arg(place.index));
            piece->setAccessibleName(u"Text"_s);
            styleTextBox(piece, place);
            Text2.at(std::size_t(place.index)) = piece;
            continue;
        }
        const int index = place.index;
        auto *gap = new TextBox(area);
        gap->setObjectName(u"Text1_%1"_s.arg(index));
        gap->setText(DesignText(index));
        gap->setAccessibleName(u"Gap %1: %2"_s.arg(index + 1).arg(BaseWord(index)));
        styleTextBox(gap, place);
        HungarianKeyFilter::install(gap);
        connect(gap, &TextBox::keyDown, this, [this, index] { Text1_KeyDown(index); });
        connect(gap, &TextBox::clicked, this, [this, index] { Text1_Click(index); });
        connect(gap, &TextBox::gotFocus, this, [this, index] { gapReceivedFocus(index); });
        Text1.at(std::size_t(index)) = gap;
    }

    // The gaps hold the first twenty tab positions, in index order.
    QList<QWidget *> tabOrder(Text1.begin(), Text1.end());
    tabOrder << Command1 << Command4 << Command5 << Command6 << Command7 << Command8 << Command3
             << Command2 << Command9 << Command10;
    tabOrder.append(QList<QWidget *>(Text2.begin(), Text2.begin() + 14));
    tabOrder << Command11 << Command12 << Command13 << Command14;
    tabOrder.append(QList<QWidget *>(Text2.begin() + 14, Text2.end()));
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    connect(Command1, &QPushButton::clicked, this, &d5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &d5::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &d5::Command4_Click);
    setDefaultButton(Command2);

    // Gaps track their own arrivals; any other control taking the focus is noted here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this && gapIndexOf(now) < 0)
            m_activeControl = now;
    });

    // When the window opens, gap 0 receives the focus.
    Text1.front()->setFocus(Qt::OtherFocusReason);
}

QString d5::captionAtLoad() const
{
    return app().MsgTitle + u": 4."_s;
}

std::optional<Destination> d5::gridDestination(int gridIndex) const
{
    switch (gridIndex) {
    case 0:
        return Destination::Exercise1a;
    case 1:
        return Destination::Exercise1b;
    case 2:
        return Destination::Exercise1c;
    case 3:
        return Destination::Exercise1ac;
    case 4:
        return Destination::Exercise2;
    default:
        // "&4" leads to this window itself and has no action; the others have no caption.
        return std::nullopt;
    }
}

void d5::LoadBaseWords()
{
    m_state.BaseWords.clear();
    for (int i = 0; i < GapCount; ++i)
        m_state.BaseWords.append(BaseWord(i));
}

void d5::LoadGapAnswers()
{
    m_state.GapAnswers.clear();
    for (int i = 0; i < GapCount; ++i)
        m_state.GapAnswers.append(GapAnswer(i));
}

void d5::Command1_Click()
{
    LoadBaseWords();
    LoadGapAnswers();
    m_state.ExpectedAnswers = m_state.GapAnswers;
    for (int i = 0; i < GapCount; ++i) {
        TextBox *gap = Text1.at(std::size_t(i));
        setGapColors(gap, Blue, Qt::white);
        gap->setEnabled(true);
        gap->setText(m_state.BaseWords.at(i));
    }
    m_state.SolvedCount = 0;
    // Whatever was typed before has just been replaced by the base word: nothing to check.
    m_state.AnswerTyped = false;
    Text1.front()->setFocus(Qt::OtherFocusReason);
}

void d5::Command2_Click()
{
    // Nothing to compare with before the first Start of the run.
    if (m_state.ExpectedAnswers.size() != GapCount)
        return;
    const int current = m_state.CurrentGap;
    CollapseDoubleSpaces(current);
    if (GapAnswerAccepted(
            current, Text1.at(std::size_t(current))->text(), m_state.ExpectedAnswers.at(current)))
        AcceptGap();
    else
        ShowWrongAnswer();
    m_state.AnswerTyped = false;
}

void d5::Command4_Click()
{
    if (m_state.ExpectedAnswers.size() != GapCount)
        return;
    const int current = m_state.CurrentGap;
    messages().showMessage(this, messageTitle(),
        SolutionPrefix + GapSolution(current, m_state.ExpectedAnswers.at(current)),
        MessageIcon::Exclamation);
    // A solved gap cannot take the focus; then the focus stays where it is.
    Text1.at(std::size_t(current))->setFocus(Qt::OtherFocusReason);
}

void d5::Text1_KeyDown(int)
{
    m_state.GapEntered = false;
    m_state.AnswerTyped = true;
}

void d5::Text1_Click(int)
{
    m_state.GapEntered = true;
}

void d5::Text1_GotFocus(int)
{
    m_state.GapEntered = true;
    // CurrentGap still names the gap just left, so the check examines that one.
    if (m_state.AnswerTyped)
        Command2_Click();
    const int focused = focusedGap();
    if (focused < 0)
        return;
    m_state.CurrentGap = focused;
    Text1.at(std::size_t(focused))->putCaretAtEnd();
}

void d5::gapReceivedFocus(int index)
{
    TextBox *gap = Text1.at(std::size_t(index));
    if (m_activeControl == gap)
        return;
    m_activeControl = gap;
    QMetaObject::invokeMethod(
        this, [this, index] { Text1_GotFocus(index); }, Qt::QueuedConnection);
}

void d5::CollapseDoubleSpaces(int gap)
{
    TextBox *box = Text1.at(std::size_t(gap));
    const SpaceRunEdit edit = CollapseSpaceRuns(box->text());
    if (edit.length == 0)
        return;
    // One replacement in the box, as if the runs had been selected and retyped.
    box->setSelection(int(edit.start), int(edit.length));
    box->insert(edit.replacement);
}

void d5::AcceptGap()
{
    TextBox *gap = Text1.at(std::size_t(m_state.CurrentGap));
    setGapColors(gap, Qt::black, Cyan);
    gap->setEnabled(false);
    // The gaps solved on the screen: a reopened window shows every gap open again, and
    // counting on from the last opening would pass 20. A gap accepted again counts once.
    m_state.SolvedCount = GapCount - openGapCount();
    if (allGapsSolved()) {
        messages().showMessage(this, messageTitle(), CompletionText, MessageIcon::Critical);
        Command1->setText(u"&Restart"_s);
        Command1->setAccessibleName(u"Restart"_s);
        return;
    }
    MoveToNextGap();
}

void d5::MoveToNextGap()
{
    // Reached by moving into a gap, with no key pressed in a gap since: the learner is there.
    if (m_state.GapEntered)
        return;
    int candidate = m_state.CurrentGap;
    for (int tried = 0; tried < GapCount; ++tried) {
        candidate = candidate < GapCount - 1 ? candidate + 1 : 0;
        if (Text1.at(std::size_t(candidate))->isEnabled()) {
            m_state.CurrentGap = candidate;
            Text1.at(std::size_t(candidate))->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void d5::ShowWrongAnswer()
{
    messages().beep();
    messages().showMessage(this, messageTitle(), app().MsgWrong, MessageIcon::Exclamation);
    Text1.at(std::size_t(m_state.CurrentGap))->setFocus(Qt::OtherFocusReason);
}

int d5::gapIndexOf(const QWidget *control) const
{
    for (int i = 0; i < GapCount; ++i) {
        if (Text1.at(std::size_t(i)) == control)
            return i;
    }
    return -1;
}

int d5::focusedGap() const
{
    return gapIndexOf(focusWidget());
}

int d5::openGapCount() const
{
    int open = 0;
    for (const TextBox *gap : Text1)
        open += gap->isEnabled() ? 1 : 0;
    return open;
}

bool d5::allGapsSolved() const
{
    return openGapCount() == 0;
}

} // namespace zumpo
