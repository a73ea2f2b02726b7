#pragma once

// Builders for the designed controls: each takes its objectName, text, place in twips and
// font, so a window reads like its design table.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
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

} // namespace zumpo
