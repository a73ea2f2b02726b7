#pragma once

// What a screen reader learns of a TextBox. Qt's own interface for line edits reports every
// character's attributes as a run of its own, and a screen reader that joins the runs then
// reads the box one letter short ("há" for "ház"); this one reports the text as a single run.
// It also gives the box's context (the sentence it stands in, the person of the item) as its
// description, asked for each time it is read, so a change needs no change event: Qt 6.4
// sends those without the new text, and screen readers drop them.

#include <QAccessibleWidget>

namespace zumpo
{

class TextBox;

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

} // namespace zumpo
