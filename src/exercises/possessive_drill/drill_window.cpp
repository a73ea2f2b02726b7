#include "exercises/possessive_drill/drill_window.h"

#include "app/app_values.h"
#include "app/navigation.h"
#include "exercises/possessive_drill/drill_state.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

ExerciseWindow::FrameSpec frameSpec()
{
    ExerciseWindow::FrameSpec spec;
    spec.name = u"d1"_s;
    spec.clientWidth = 9210;
    spec.clientHeight = 5880;
    spec.background = QColor(0, 128, 128);
    spec.gridLabel = {4680, 120, 2055, 375};
    spec.gridNames = {u"Command10"_s, u"Command5"_s, u"Command13"_s, u"Command16"_s, u"Command6"_s,
        u"Command7"_s, u"Command15"_s, u"Command8"_s};
    spec.gridLefts = {6600, 7200, 7800, 8400};
    spec.gridFourthWidth = 855;
    spec.exit = {2160, 0, 1095, 495};
    spec.helpName = u"Command12"_s;
    spec.help = {3240, 0, 1095, 495};
    spec.charName = u"Command11"_s;
    spec.charButton = {120, 5280, 735, 495};
    spec.legendName = u"Label6"_s;
    spec.legend = {840, 5400, 8295, 375};
    spec.legendText = QColor(128, 64, 0);
    spec.legendBackground = Qt::white;
    spec.legendFamily = u"MS Sans Serif"_s;
    spec.legendPoints = 12;
    spec.legendLeadingSpace = true;
    spec.helpText = ExerciseWindow::HelpOneGap;
    return spec;
}

} // namespace

d1::d1(DrillState &state, QWidget *parent) : ExerciseWindow(frameSpec(), parent), m_state(state)
{
    QWidget *area = client();
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    Command4 = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);

    Label7 = makeLabel(area, u"Label7"_s, QString(), 120, 600, 615, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label7->setAccessibleName(u"Variant"_s);
    Label2 = makeLabel(area, u"Label2"_s, QString(), 840, 600, 5295, 375, designFont(u"Arial", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Instruction"_s);
    Label3 = makeLabel(area, u"Label3"_s, QString(), 0, 4200, 3735, 495,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::black, Qt::white, Qt::AlignCenter, true, true});
    Label3->setAccessibleName(u"Suffix hint"_s);
    Label3->hide();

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
}

QString d1::captionAtLoad() const
{
    return app().MsgTitle + u": 1."_s;
}

void d1::loadOwnSteps()
{
    Label2->setText(u"Put in the correct possesive suffixes."_s);
    (void)m_state;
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

} // namespace zumpo
