#pragma once

// A single-line text box with the events the exercises handle: key-down for every key that
// reaches it (before the box acts on it), click, and got-focus. Optionally it puts the caret
// after its text whenever it receives the focus, with nothing selected. A screen reader reads
// it through an accessible interface of its own, and hears its spoken context as its
// description.

#include <QLineEdit>

#include <functional>

namespace zumpo
{

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    void setCaretToEndOnFocus(bool on) { m_caretToEndOnFocus = on; }
    // Selection start to the length of the text: the caret after the last character.
    void putCaretAtEnd();

    // What the box stands in, for a screen reader: the sentence around a gap, the person of
    // the item. Asked for each time the box is read, so it is never out of date.
    void setSpokenContext(std::function<QString()> context)
    {
        m_spokenContext = std::move(context);
    }
    QString spokenContext() const { return m_spokenContext ? m_spokenContext() : QString(); }

    // Where the character at offset is drawn, in the box's coordinates; null when there is none.
    QRect characterRect(int offset) const;

    // Tells a screen reader what the box now holds, when it has the focus, as if the learner
    // had just moved into it. Call it after the box has been given something new to show.
    void reannounce();

Q_SIGNALS:
    void keyDown(int key);
    void clicked();
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_caretToEndOnFocus = false;
    std::function<QString()> m_spokenContext;
};

} // namespace zumpo
