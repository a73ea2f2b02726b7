#include "exercises/possessive_drill/drill_window.h"

#include "app/answer_text.h"
#include "app/app_values.h"
#include "app/navigation.h"
#include "app/random_choice.h"
#include "exercises/possessive_drill/drill_state.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "text_entry/hungarian_key_filter.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/text_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

ExerciseWindow::FrameDesign frameDesign()
{
    ExerciseWindow::FrameDesign design;
    design.name = u"d1"_s;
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

// What each variant shows: its tag, its suffix hint (none: the person picture instead) and
// the tag of the message title.
struct VariantLook {
    QString tag;
    QString hint;
    QString titleTag;
};

const VariantLook *variantLook(int exerciseCode)
{
    static const std::array<VariantLook, 4> looks{{
        {u"1a."_s, u"-nk/-unk/-ünk"_s, u": 1a."_s},
        {u"1b."_s, u"-(o)tok/-(a)tok/-(e)tek/-(ö)tök"_s, u": 1b."_s},
        {u"1c."_s, u"-uk/-juk/-ük/-jük"_s, u": 1c."_s},
        {u"1a-c."_s, QString(), u": 1a-c."_s},
    }};
    if (exerciseCode < 1 || exerciseCode > 4)
        return nullptr;
    return &looks[std::size_t(exerciseCode - 1)];
}

bool isDrillCode(int exerciseCode)
{
    return exerciseCode >= 1 && exerciseCode <= 4;
}

const QString CompletionText
    = u"The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."_s;
const QString SolutionIntro = u"The correct solution is: "_s;
const QString PlusInvitation
    = u" If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"_s;

// Drawn at twice the picture box's size, so it stays sharp when stretched or on a HiDPI screen.
QPixmap personPixmap(int person)
{
    const int side = 2 * twips(735);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(u":/drill/person%1.svg"_s.arg(person));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QLabel *makeImage(QWidget *parent, const QString &name, int left, int person)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setScaledContents(true);
    image->setPixmap(personPixmap(person));
    image->setAccessibleName(u"Person %1"_s.arg(person));
    placeTwips(image, left, 4800, 480, 480);
    image->hide();
    return image;
}

} // namespace

d1::d1(DrillState &state, QWidget *parent) : ExerciseWindow(frameDesign(), parent), m_state(state)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    const QColor darkGrey(64, 64, 64);

    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    Command4 = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);

    Label7 = makeLabel(area, u"Label7"_s, QString(), 120, 600, 615, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label7->setAccessibleName(u"Variant"_s);
    Label2 = makeLabel(area, u"Label2"_s, QString(), 840, 600, 5295, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Instruction"_s);

    Text3 = new QPlainTextEdit(area);
    Text3->setObjectName(u"Text3"_s);
    Text3->setFont(designFont(u"MS Serif", 12));
    Text3->setReadOnly(true);
    Text3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text3->setFocusPolicy(Qt::StrongFocus);
    Text3->setAccessibleName(u"History"_s);
    setColors(Text3, Qt::black, Qt::white);
    placeTwips(Text3, 240, 1080, 8655, 2535);

    Label8 = makeLabel(area, u"Label8"_s, QString(), 3840, 3720, 2415, 375,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::white, darkGrey, Qt::AlignLeft | Qt::AlignVCenter, true, false});
    Label8->setAccessibleName(u"Noun"_s);
    Label5 = makeLabel(area, u"Label5"_s, PlusInvitation, 6360, 3720, 2775, 1095, buttonFont,
        LabelLook{Qt::white, darkGrey, Qt::AlignHCenter | Qt::AlignTop, true, true});
    Label5->setAccessibleName(u"Invitation"_s);

    Picture1 = new QWidget(area);
    Picture1->setObjectName(u"Picture1"_s);
    setColors(Picture1, Qt::black, Qt::white);
    placeTwips(Picture1, 3000, 3960, 735, 735);
    Image4 = new QLabel(Picture1);
    Image4->setObjectName(u"Image4"_s);
    Image4->setScaledContents(true);
    Image4->setGeometry(0, 0, Picture1->width(), Picture1->height());
    Picture1->setAccessibleName(u"Person picture"_s);
    Picture1->hide();

    Label3 = makeLabel(area, u"Label3"_s, QString(), 0, 4200, 3735, 495,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::black, Qt::white, Qt::AlignCenter, true, true});
    Label3->setAccessibleName(u"Suffix hint"_s);
    Label3->hide();

    Text1 = new TextBox(area);
    Text1->setObjectName(u"Text1"_s);
    // 13.5 points in the design; with the substitute serif the longest forms
    // ("fájdalomcsillapítójuk") fit the box whole only at 12.
    Text1->setFont(designFont(u"MS Serif", 12));
    setColors(Text1, Qt::black, Qt::white);
    Text1->setCaretToEndOnFocus(true);
    Text1->setAccessibleName(u"Answer"_s);
    placeTwips(Text1, 3840, 4200, 2415, 495);
    HungarianKeyFilter::install(Text1);

    Command2 = makeButton(area, u"Command2"_s, u"&Next"_s, 4200, 4800, 1215, 495, buttonFont);
    Command9 = makeButton(area, u"Command9"_s, u"&Plus"_s, 7320, 4800, 735, 495, buttonFont);
    setDefaultButton(Command2);

    Image1 = makeImage(area, u"Image1"_s, 960, 1);
    Image2 = makeImage(area, u"Image2"_s, 1560, 2);
    Image3 = makeImage(area, u"Image3"_s, 2160, 3);

    Text2 = new QLineEdit(u"Text2"_s, area);
    Text2->setObjectName(u"Text2"_s);
    placeTwips(Text2, 8280, 4920, 615, 375);
    Text2->hide();

    // The legend stays above the controls it may cover when shown.
    Label6->raise();

    // Tab reads the window as the eye does: the top row, the grid, then down the page.
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command3);
    setTabOrder(Command3, Command12);
    setTabOrder(Command12, Command10);
    setTabOrder(Command10, Command5);
    setTabOrder(Command5, Command13);
    setTabOrder(Command13, Command16);
    setTabOrder(Command16, Command6);
    setTabOrder(Command6, Command7);
    setTabOrder(Command7, Command15);
    setTabOrder(Command15, Command8);
    setTabOrder(Command8, Text3);
    setTabOrder(Text3, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command9);
    setTabOrder(Command9, Command11);

    connect(Command1, &QPushButton::clicked, this, &d1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &d1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &d1::Command4_Click);
    connect(Command9, &QPushButton::clicked, this, &d1::Command9_Click);
    connect(Text3, &QPlainTextEdit::textChanged, this, &d1::Text3_Change);
}

QString d1::captionAtLoad() const
{
    return app().MsgTitle + u": 1."_s;
}

void d1::loadOwnSteps()
{
    Label2->setText(u"Put in the correct possesive suffixes."_s);
    m_state.CorrectCount = 0;
    m_state.ItemRow = 0;
    m_state.DrillTitle = app().MsgTitle;
}

QString d1::messageTitle() const
{
    return m_state.DrillTitle;
}

void d1::afterLegendShown()
{
    if (Text1->isVisible())
        Text1->setFocus();
}

std::optional<Destination> d1::gridDestination(int gridIndex) const
{
    switch (gridIndex) {
    case 4:
        return Destination::Exercise2;
    case 6:
        return Destination::Exercise4;
    default:
        // The first row switches the variant in place; the captionless buttons do nothing.
        return std::nullopt;
    }
}

bool d1::switchInPlace(int gridIndex)
{
    if (gridIndex < 0 || gridIndex > 3)
        return false;
    EnableVariantButtons();
    ResetDrill();
    app().CurrentExercise = gridIndex + 1;
    showVariant(gridIndex + 1);
    gridButton(gridIndex)->setEnabled(false);
    return true;
}

void d1::showVariant(int exerciseCode)
{
    const VariantLook *look = variantLook(exerciseCode);
    if (!look)
        return;
    Label7->setText(look->tag);
    if (look->hint.isEmpty()) {
        Label3->hide();
        Picture1->show();
    } else {
        Label3->show();
        Label3->setText(look->hint);
        Picture1->hide();
    }
}

void d1::EnableVariantButtons()
{
    for (int i = 0; i < 4; ++i)
        gridButton(i)->setEnabled(true);
}

void d1::ResetDrill()
{
    Command1->setEnabled(true);
    Command1->setText(u"&Start"_s);
    Command1->setAccessibleName(u"Start"_s);
    Label5->show();
    Command9->show();
    Text1->clear();
    Label8->clear();
    Text3->clear();
    Picture1->hide();
    m_state.ItemRow = 0;
    m_state.CorrectCount = 0;
    m_state.ItemTotal = 0;
    m_state.PlusMode = 0;
    m_itemOnShow = false;
}

void d1::Command1_Click()
{
    Command2->setEnabled(true);
    Text3->clear();
    Label3->show();
    Picture1->hide();

    LoadNounTable(m_state.nounTable);

    const int code = app().CurrentExercise;
    if (code >= 1 && code <= 3)
        m_state.Person = code;
    showVariant(code);
    const VariantLook *look = variantLook(code);
    // The title carries the tag of the variant started last, and only that one.
    m_state.DrillTitle = app().MsgTitle + (look ? look->titleTag : QString());

    if (m_state.PlusMode == 0) {
        m_state.ItemTotal = CoreRowCount;
        PickItem(0, CoreRowCount - 1);
    } else {
        m_state.ItemTotal = NounRowCount;
        PickItem(0, NounRowCount - 1);
    }

    // A run completed inside PickItem has already given Start the focus back.
    if (!m_itemOnShow)
        return;
    Text1->setFocus();
    Command1->setEnabled(false);
}

void d1::PickItem(int low, int high)
{
    if (m_state.CorrectCount < m_state.ItemTotal) {
        const NounTable &table = m_state.nounTable;
        bool anyLeft = false;
        for (int row = low; row <= high && !anyLeft; ++row)
            anyLeft = !table.isRowEmpty(row);
        // Cannot happen while the count agrees with the table; end quietly rather than hang.
        if (!anyLeft)
            return;
        do {
            m_state.ItemRow = RandomChoice(low, high);
        } while (table.isRowEmpty(m_state.ItemRow));

        const QString &noun = table.noun(m_state.ItemRow);
        Text1->setText(u" "_s + noun);
        Label8->setText(u"  "_s + noun);
        if (app().CurrentExercise == 4)
            m_state.Person = RandomChoice(1, 3);
        m_state.ExpectedAnswer = GenerateAnswer(m_state.ItemRow, m_state.Person);
        m_state.Solution = SolutionText(m_state.ItemRow, m_state.Person);
        showPersonPicture(m_state.Person);
        m_itemOnShow = true;

        // Through another control and back, so the answer box's focus rule puts the caret
        // after the noun.
        Command12->setFocus();
        Text1->setFocus();
        return;
    }

    messages().showMessage(this, m_state.DrillTitle, CompletionText, MessageIcon::Critical);
    m_itemOnShow = false;
    Command2->setEnabled(false);
    m_state.CorrectCount = 0;
    m_state.ItemTotal = 0;
    Command1->setEnabled(true);
    Command1->setText(u"&Restart"_s);
    Command1->setAccessibleName(u"Restart"_s);
    Command1->setFocus();
}

void d1::showPersonPicture(int person)
{
    const QLabel *source = person == 1 ? Image1 : person == 2 ? Image2 : Image3;
    Image4->setPixmap(source->pixmap());
    Picture1->setAccessibleName(u"Person %1"_s.arg(person));
}

void d1::AdvanceItem()
{
    if (m_state.PlusMode == 0)
        PickItem(0, CoreRowCount - 1);
    else
        PickItem(0, NounRowCount - 1);
}

void d1::Command2_Click()
{
    // Outside a run there is no item to check.
    if (!isDrillCode(app().CurrentExercise) || !m_itemOnShow)
        return;
    CheckAnswer();
}

void d1::CheckAnswer()
{
    m_state.LearnerAnswer = TrimSpaces(Text1->text());
    if (IsAnswerAccepted(
            m_state.ItemRow, m_state.Person, m_state.LearnerAnswer, m_state.ExpectedAnswer))
        AcceptAnswer();
    else
        RejectAnswer();
}

void d1::RejectAnswer()
{
    m_state.WrongFlag = 1;
    messages().beep();
    messages().showMessage(this, m_state.DrillTitle, app().MsgWrong, MessageIcon::Exclamation);
}

void d1::AcceptAnswer()
{
    if (m_state.WrongFlag == 0) {
        appendHistory(m_state.LearnerAnswer + u"; "_s);
        m_state.nounTable.emptyRow(m_state.ItemRow);
        ++m_state.CorrectCount;
    } else {
        appendHistory(m_state.LearnerAnswer + u"*; "_s);
        m_state.WrongFlag = 0;
    }
    Text1->clear();
    Label8->clear();
    Text1->setFocus();
    AdvanceItem();
}

void d1::appendHistory(const QString &text)
{
    QTextCursor cursor(Text3->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void d1::Text3_Change()
{
    // The end of the history stays in view.
    Text3->moveCursor(QTextCursor::End);
    Text3->ensureCursorVisible();
}

void d1::Command4_Click()
{
    messages().showMessage(
        this, m_state.DrillTitle, SolutionIntro + m_state.Solution, MessageIcon::Exclamation);
}

void d1::Command9_Click()
{
    ResetDrill();
    m_state.PlusMode = 1;
    Label5->hide();
    Command9->hide();
    Command1->setFocus();
}

} // namespace zumpo
