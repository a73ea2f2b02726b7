#include "exercises/missing_word/missing_word_window.h"

#include "app/answer_text.h"
#include "app/app_values.h"
#include "app/navigation.h"
#include "app/random_choice.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/missing_word_state.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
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
const QString SolutionPrefix = u"The correct solution is: "_s;
// No space before the quoted button name: the window has always said it so.
const QString PassEndText
    = u"The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."_s;

ExerciseWindow::FrameDesign frameDesign()
{
    ExerciseWindow::FrameDesign design;
    design.name = u"d4"_s;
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

d4::d4(MissingWordState &state, QWidget *parent)
    : ExerciseWindow(frameDesign(), parent), m_state(state)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1215, 495, buttonFont);
    Command8 = makeButton(area, u"Command8"_s, u"So&lution"_s, 3600, 0, 1215, 495, buttonFont);

    Label2 = makeLabel(area, u"Label2"_s, u"2.  Answer the questions according to the signs."_s,
        240, 600, 6615, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Exercise title"_s);

    Text4 = new QTextEdit(area);
    Text4->setObjectName(u"Text4"_s);
    Text4->setAccessibleName(u"Log"_s);
    Text4->setAcceptRichText(false);
    Text4->setTabChangesFocus(true);
    Text4->setFont(designFont(u"MS Serif", 12));
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text4->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    setColors(Text4, Qt::black, LightGreen);
    placeTwips(Text4, 240, 960, 8775, 2175);

    Label3 = makeLabel(area, u"Label3"_s, QString(), 3480, 3480, 3735, 375,
        designFont(u"MS Serif", 12),
        LabelLook{Qt::white, Teal, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label3->setAccessibleName(u"Hint"_s);

    // The three boxes overlap by one pixel and read as one line.
    Text2 = makeSentenceBox(area, u"Text2"_s, u"Sentence opening"_s, 0, 2775, Qt::AlignRight);
    Text2->setCaretToEndOnFocus(true);
    Text1 = makeSentenceBox(area, u"Text1"_s, u"Answer"_s, 2760, 3255, Qt::AlignHCenter);
    Text1->setCaretToEndOnFocus(true);
    HungarianKeyFilter::install(Text1);
    Text3 = makeSentenceBox(area, u"Text3"_s, u"Sentence rest"_s, 6000, 3135, Qt::AlignLeft);
    Text3->setReadOnly(true);

    Command2 = makeButton(area, u"Command2"_s, u"&Next"_s, 4080, 4440, 1215, 495, buttonFont);

    Label1 = makeLabel(area, u"Label1"_s,
        u"If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button."_s,
        3120, 4920, 5055, 615, buttonFont,
        LabelLook{PaleYellow, DarkNavy, Qt::AlignHCenter | Qt::AlignTop, true, true});
    Label1->setAccessibleName(u"Extended variant"_s);
    Plus = makeButton(area, u"Plus"_s, u"&Plus"_s, 8160, 4920, 975, 495, buttonFont);
    // The legend, when called up, lies over the invitation's bottom edge.
    Label5->raise();

    setDefaultButton(Command2);

    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command3);
    setTabOrder(Command3, Command8);
    setTabOrder(Command8, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
    setTabOrder(Command7, Command10);
    setTabOrder(Command10, Command11);
    setTabOrder(Command11, Command12);
    setTabOrder(Command12, Command13);
    setTabOrder(Command13, Command14);
    setTabOrder(Command14, Text4);
    setTabOrder(Text4, Text2);
    setTabOrder(Text2, Text1);
    setTabOrder(Text1, Text3);
    setTabOrder(Text3, Command2);
    setTabOrder(Command2, Plus);
    setTabOrder(Plus, Command9);

    connect(Command1, &QPushButton::clicked, this, &d4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &d4::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &d4::Command8_Click);
    connect(Plus, &QPushButton::clicked, this, &d4::Plus_Click);
    connect(Text4, &QTextEdit::textChanged, this, &d4::Text4_Change);
}

QString d4::captionAtLoad() const
{
    if (app().CurrentExercise == 5)
        return app().MsgTitle + u": 2."_s;
    return windowTitle(); // the single space of the design
}

void d4::loadOwnSteps()
{
    if (app().CurrentExercise == 5)
        Label2->setText(ExerciseTitle);
}

void d4::afterHelp()
{
    Text1->setFocus();
}

bool d4::switchInPlace(int gridIndex)
{
    if (gridIndex != 4)
        return false;
    Command11_Click();
    return true;
}

std::optional<Destination> d4::gridDestination(int gridIndex) const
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
    case 6:
        return Destination::Exercise4;
    default:
        // "&2" switches in place; the captionless buttons do nothing.
        return std::nullopt;
    }
}

void d4::Command1_Click()
{
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    FillLists(m_state);
    m_passRunning = true;
    m_state.ItemIndex = 0;
    if (m_state.ExtendedMode == 0) {
        m_state.ItemLimit = StandardRange.size();
        PresentItem(StandardRange.low, StandardRange.high);
        Label1->show();
        Plus->show();
    } else {
        Text4->clear();
        m_state.ItemLimit = ExtendedRange.size();
        PresentItem(ExtendedRange.low, ExtendedRange.high);
    }
    // The focus leaves Start before Start is disabled, so it does not wander on.
    Text1->setFocus();
    Command1->setEnabled(false);
}

void d4::PresentItem(int low, int high)
{
    if (app().CurrentExercise == 5) {
        MissingWordState &s = m_state;
        const auto available = [&](int i) { return !s.SentenceEndList[std::size_t(i)].isEmpty(); };
        bool any = false;
        for (int i = low; i <= high && !any; ++i)
            any = available(i);
        if (any) {
            int i = RandomChoice(low, high);
            while (!available(i))
                i = RandomChoice(low, high);
            s.ItemIndex = i;
            const std::size_t at = std::size_t(i);
            Text2->setText(s.SentenceStartList[at]);
            Text3->setText(u' ' + s.SentenceEndList[at]);
            Text1->setText(u' ' + s.WordList[at]);
            Label3->setText(s.WordList[at]);
            if (isHintItem(i))
                Label3->setText(u"  "_s + s.WordList[at] + u"..."_s);
            // A pass reopened on its last item shows that one again without counting it
            // twice, so the count never passes the pass's limit.
            if (s.ShownCount < s.ItemLimit)
                ++s.ShownCount;
        }
    }
    // Also when the box has the focus already, the learner types behind its text.
    Text1->setFocus();
    Text1->putCaretAtEnd();
}

void d4::Command2_Click()
{
    if (!m_passRunning)
        return;
    CollapseSpaces(u"  "_s);
    if (Text2->text().isEmpty())
        CapitalizeFirst();
    if (isAnswerCorrect(m_state, m_state.ItemIndex, Text1->text()))
        AcceptAnswer();
    else
        ShowWrong();
}

void d4::CollapseSpaces(const QString &search)
{
    const QString text = Text1->text();
    const QString collapsed = collapsedSpaces(text, search);
    // One change of the box, however many runs there were.
    if (collapsed != text)
        Text1->setText(collapsed);
}

void d4::CapitalizeFirst()
{
    const CapitalizedText corrected = capitalizedFirst(Text1->text());
    if (corrected.text != Text1->text())
        Text1->setText(corrected.text);
    if (corrected.wasSmall) {
        messages().beep();
        messages().showMessage(this, messageTitle(), CapitalWarning, MessageIcon::Exclamation);
    }
}

void d4::AcceptAnswer()
{
    if (app().CurrentExercise != 5)
        return;
    MissingWordState &s = m_state;
    const std::size_t at = std::size_t(s.ItemIndex);
    QTextCursor end(Text4->document());
    end.movePosition(QTextCursor::End);
    end.insertText(logLine(s.SentenceStartList[at], Text1->text(), s.SentenceEndList[at]) + CrLf);
    s.SentenceEndList[at].clear();
    if (s.ShownCount < s.ItemLimit)
        presentNext();
    else
        EndExercise();
}

void d4::presentNext()
{
    if (m_state.ExtendedMode == 0)
        PresentItem(StandardRange.low, StandardRange.high);
    else
        PresentItem(ExtendedRange.low, ExtendedRange.high);
}

void d4::EndExercise()
{
    messages().beep();
    setDefaultButton(nullptr);
    Command2->setEnabled(false);
    messages().showMessage(this, messageTitle(), PassEndText, MessageIcon::Critical);
    Command1->setEnabled(true);
    setStartCaption(u"&Restart"_s);
    Text2->clear();
    Text1->clear();
    Text3->clear();
    Label3->clear();
    m_state.ShownCount = 0;
    m_state.ItemLimit = 0;
    m_passRunning = false;
    Command1->setFocus();
}

void d4::ShowWrong()
{
    messages().beep();
    messages().showMessage(this, messageTitle(), app().MsgWrong, MessageIcon::Exclamation);
    Text1->putCaretAtEnd();
}

void d4::Command8_Click()
{
    messages().showMessage(this, messageTitle(),
        SolutionPrefix + solutionText(m_state, m_state.ItemIndex), MessageIcon::Information);
    Text1->setFocus();
}

void d4::Plus_Click()
{
    m_state.ExtendedMode = 1;
    m_state.ItemLimit = 0;
    m_state.ShownCount = 0;
    m_passRunning = false;
    Text4->clear();
    Text1->clear();
    Command1->setEnabled(true);
    Label1->hide();
    Plus->hide();
}

void d4::Command11_Click()
{
    app().CurrentExercise = 5;
    m_state.ExtendedMode = 0;
    m_state.ShownCount = 0;
    m_passRunning = false;
    EnableGoToButtons();
    Command11->setEnabled(false);
    Label3->show();
    Label2->setText(ExerciseTitle);
    // Ready for exercise 2, as any other switch leaves its window.
    Command1->setEnabled(true);
    setStartCaption(u"&Start"_s);
}

void d4::EnableGoToButtons()
{
    for (QPushButton *button :
        {Command5, Command6, Command7, Command10, Command11, Command12, Command13, Command14})
        button->setEnabled(true);
}

void d4::Text4_Change()
{
    // The end of the log stays in view as lines are added.
    QTextCursor cursor = Text4->textCursor();
    cursor.movePosition(QTextCursor::End);
    Text4->setTextCursor(cursor);
    QScrollBar *bar = Text4->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void d4::setStartCaption(const QString &caption)
{
    Command1->setText(caption);
    Command1->setAccessibleName(withoutAccessKey(caption));
}

} // namespace zumpo
