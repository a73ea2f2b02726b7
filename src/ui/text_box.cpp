#include "ui/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace zumpo
{

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setFrame(true);
    // A box holds whatever the learner types or pastes, not just Qt's default 32767
    // characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::putCaretAtEnd()
{
    deselect();
    setCursorPosition(int(text().size()));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown(event->key());
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // The line edit selects all on Tab; the caret rule then takes over.
    QLineEdit::focusInEvent(event);
    if (m_caretToEndOnFocus)
        putCaretAtEnd();
    Q_EMIT gotFocus();
}

} // namespace zumpo
