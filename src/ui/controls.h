#pragma once

// Builders for the designed controls: each takes its objectName, text, place in twips and
// font, so a window reads like its design table. Every click handler is connected through
// onClick(), which keeps clicks from acting behind an open message box.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace zumpo
{

// A caption without its access-key marker, for accessible names ("1&a" -> "1a").
QString withoutAccessKey(const QString &caption);

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
    int top, int width, int height, const QFont &font);

struct LabelLook {
    QColor text = Qt::black;
    QColor background; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
    bool wordWrap = true;
};

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
    int width, int height, const QFont &font, const LabelLook &look);

// Text and background colour of any control; an invalid background leaves it transparent.
void setColors(QWidget *control, const QColor &text, const QColor &background);

// Connects a button's click to its handler, which runs while context lives; see runClick().
void onClick(QAbstractButton *button, QObject *context, std::function<void()> handler);

// Runs the handler of a click on control while the control is on screen and enabled: at
// once, unless a message box is open. Then nothing acts behind the box: an access key
// clicks its button about 100 ms after the key, so the click can come due inside the box's
// event loop. It runs once every box has closed, if the control is still there, on screen
// and enabled. The learner pressed the key before the box appeared: acting on it afterwards
// keeps what the keyboard promised, in the order pressed, without ever acting on a window
// the box is meant to hold still.
void runClick(QWidget *control, QObject *context, std::function<void()> handler);

} // namespace zumpo
