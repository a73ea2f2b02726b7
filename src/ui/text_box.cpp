#include "ui/text_box.h"

#include "ui/text_box_accessible.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace zumpo
{

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // Before anything here changes the box: Qt fixes the interface of a widget the first time
    // it reports a change of it, screen reader or not.
    TextBoxAccessible::install();
    setFrame(true);
    // A box holds whatever the learner types or pastes, not just Qt's default 32767
    // characters.
    setMaxLength(std::numeric_limits<int>::max());
}

QRect TextBox::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the caret, which already has the alignment and the scrolling in it.
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int caretX = caret.center().x();
    const int x = caretX + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
}

void TextBox::putCaretAtEnd()
{
    deselect();
    setCursorPosition(int(text().size()));
}

void TextBox::reannounce()
{
    if (hasFocus())
        TextBoxAccessible::reannounce(this);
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
