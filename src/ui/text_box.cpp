#include "ui/text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace zumpo
{

// What a screen reader learns of a TextBox. Qt's own interface for line edits reports every
// character's attributes as a run of its own, and a screen reader that joins the runs then
// reads the box one letter short ("há" for "ház"); this one reports the text as a single run.
// It also gives the box's context (the sentence it stands in, the person of the item) as its
// description, asked for each time it is read, so a change needs no change event: Qt 6.4
// sends those without the new text, and screen readers drop them.

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box);

    // Makes every TextBox speak through this interface; called by each TextBox, acts once.
    static void install();

    // Gives the focused box a new accessible object that takes the focus. A screen reader
    // announces the object that takes the focus, but stays silent when the focus comes back
    // to the one it holds already, and it never learns of a new description (Qt 6.4 sends
    // the change without the new text): a new object is announced whole, as it is now.
    static void reannounce(TextBox *box);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
        int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextBox *box() const;
};

namespace
{

QAccessibleInterface *textBoxFactory(const QString &className, QObject *object)
{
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
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextBoxAccessible::reannounce(TextBox *box)
{
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    // Asked for anew, the box gets a new interface and, with it, a new id: Qt 6.4 gives each
    // new interface an id not used before.
    QAccessibleEvent focus(box, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

TextBox *TextBoxAccessible::box() const
{
    return static_cast<TextBox *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    if (t == QAccessible::Description) {
        const QString context = box()->spokenContext();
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
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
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
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// The box has one font and colour throughout: its whole text is one run.
QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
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
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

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
