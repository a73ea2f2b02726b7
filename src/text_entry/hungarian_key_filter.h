#pragma once

#include <QObject>

class QWidget;

namespace zumpo
{

// Applies mapHungarianKey() to the key presses of a text box before the box sees them.
// The box receives a key event carrying the Hungarian letter instead, so it inserts it as
// a typed letter: a selection is replaced, undo and the edit signals behave as usual.
// Pasted text does not come through key presses and stays unmapped.
class HungarianKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit HungarianKeyFilter(QObject *parent = nullptr);

    // Installs one shared filter on the box.
    static void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zumpo
