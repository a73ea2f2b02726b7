#include "exercises/gap_text/gap_text_window.h"

#include "app/app_values.h"
#include "app/navigation.h"
#include "exercises/gap_text/gap_text_state.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

const QColor Grey(128, 128, 128);

ExerciseWindow::FrameSpec frameSpec()
{
    ExerciseWindow::FrameSpec spec;
    spec.name = u"d5"_s;
    spec.clientWidth = 9210;
    spec.clientHeight = 5880;
    spec.background = Grey;
    spec.gridLabel = {4680, 0, 1935, 375};
    spec.gridLabelBackground = Grey;
    spec.gridLabelCentred = true;
    spec.gridNames = {u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s, u"Command11"_s,
        u"Command12"_s, u"Command13"_s, u"Command14"_s};
    spec.gridLefts = {6600, 7200, 7800, 8400};
    spec.gridFourthWidth = 855;
    spec.exit = {3240, 0, 1095, 495};
    spec.helpName = u"Command9"_s;
    spec.help = {2160, 0, 1095, 495};
    spec.charName = u"Command10"_s;
    spec.charButton = {0, 5400, 735, 495};
    spec.legendName = u"Label3"_s;
    spec.legend = {720, 5520, 8655, 375};
    spec.legendText = QColor(255, 255, 192);
    spec.legendBackground = QColor(64, 64, 64);
    spec.legendFamily = u"MS Serif"_s;
    spec.legendPoints = 13.5;
    spec.helpText = ExerciseWindow::HelpSeveralGaps;
    return spec;
}

} // namespace

d5::d5(GapTextState &state, QWidget *parent) : ExerciseWindow(frameSpec(), parent), m_state(state)
{
    QWidget *area = client();
    setFont(designFont(u"MS Sans Serif", 12));
    const QFont buttonFont = designFont(u"MS Sans Serif", 9.75);
    Command1 = makeButton(area, u"Command1"_s, u"&Start"_s, 0, 0, 1095, 495, buttonFont);
    Command4 = makeButton(area, u"Command4"_s, u"S&olution"_s, 1080, 0, 1095, 495, buttonFont);
    Label2 = makeLabel(area, u"Label2"_s, u"4.  Fill in the gaps."_s, 240, 600, 2775, 375,
        designFont(u"MS Sans Serif", 12),
        LabelLook{Qt::white, {}, Qt::AlignLeft | Qt::AlignTop, false, false});
    Label2->setAccessibleName(u"Exercise title"_s);
    (void)m_state;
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

} // namespace zumpo
