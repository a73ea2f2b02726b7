/*
 * Answers a screen reader by asking the TextBox anew at each call, so no copy of its text, caret
 * or selection is kept here to fall out of step. install() registers a factory with Qt, which
 * calls it when a widget's interface is first needed and keeps the result until it is deleted.
 * Offsets count characters from 0, and the end of a range is exclusive.
 */
#include "ui/text_box_accessible.h"

#include "ui/text_box.h"

#include <QAccessible>

namespace zumpo
{

namespace
{

QAccessibleInterface *textBoxFactory(const QString &className, QObject *object)
{
    // Qt tries the class names of an object from its own class up through its bases, so a class
    // derived from TextBox is served as well. Null leaves the object to other factories.
    if (className != QLatin1StringView(TextBox::staticMetaObject.className()))
        return nullptr;
    auto *box = qobject_cast<TextBox *>(object);
    return box ? new TextBoxAccessible(box) : nullptr;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

void TextBoxAccessible::install()
{
    // The initializer of a static local runs on the first call only, so later boxes register
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextBoxAccessible::reannounce(TextBox *box)
{
    // Qt caches one interface per object, so the old one must go before the event is sent. The
    // face pointer is dangling after this. The event names the box, not an interface, which makes
    // Qt look up a new one.
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    // Asked for anew, the box gets a new interface and, with it, a new id: Qt 6.4 gives each
    // new interface an id not used before.
    QAccessibleEvent focus(box, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

TextBox *TextBoxAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a TextBox.
    return static_cast<TextBox *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    if (t == QAccessible::Description) {
        const QString context = box()->spokenContext();
        // With no context set, the description falls through to the widget's own.
        if (!context.isEmpty())
            return context;
    }
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each base interface lies at its own address within this object, and the caller gets a bare
    // void pointer. Without these casts it would call through the wrong part of the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, at index 0; for anything else the caller gets the
    // empty range 0 to 0. Three characters selected from 2 give 2 and 5.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectionLength();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces whatever was selected, since the box cannot hold a second selection.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

// Offset -2 stands for the caret, as in Qt's own line edit interface.
QString TextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    // The base class finds the word or other boundary from this object's text. Only -2 is
    // translated here; every other offset goes on unchanged.
    return QAccessibleTextInterface::textBeforeOffset(
        offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(
        offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(
        offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QRect local = box()->characterRect(offset);
    // An offset with no character, such as the caret's place after the last one, has no rectangle.
    if (local.isNull())
        return {};
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep its caret in view. Going to the end first and the start last leaves
    // the start visible, and the caret stays there.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// The box has one font and colour throughout: its whole text is one run.
QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    // An offset equal to the count is accepted, as the caret may stand after the last character:
    // in "ház", 0 to 3 give the run 0 to 3, while 4 gives -1 and -1.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    // insert() replaces the selected text, so the range is selected first. An empty range, as from
    // insertText(), just moves the caret there, and an empty text, as from deleteText(), just
    // removes the range.
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

} // namespace zumpo
