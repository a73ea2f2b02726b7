#pragma once

// The letters of the character legend can be clicked: a click on one types it into an answer
// box, as if it had been typed on a Hungarian keyboard; with Shift, its capital. The legend
// keeps its look: the letter under the mouse is found from the text as the label draws it.

#include <QObject>
#include <QPointF>

class QLabel;
class QWidget;

namespace zumpo
{

// The position in the label's text of the Hungarian small letter drawn at position (in the
// label's coordinates), or -1 anywhere else.
qsizetype legendLetterAt(const QLabel *legend, QPointF position);

// One key press and release carrying the letter, sent to the box: it goes in at the caret or
// over the selection, with undo and the edit signals, as a typed letter does.
void typeLetter(QWidget *box, QChar letter);

// Watches a legend label for clicks on its letters.
class LegendLetterClicks : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the legend; gives it the tooltip that tells of the clicks.
    explicit LegendLetterClicks(QLabel *legend);

    static const QString ToolTip;

Q_SIGNALS:
    // Pressed and released on the same letter: the small letter, or its capital with Shift.
    void letterClicked(QChar letter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_legend;
    qsizetype m_pressedAt = -1;
};

} // namespace zumpo
