#pragma once

// A single-line text box with the events the exercises handle: key-down for every key that
// reaches it (before the box acts on it), click, and got-focus. Optionally it puts the caret
// after its text whenever it receives the focus, with nothing selected.

#include <QLineEdit>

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
};

} // namespace zumpo
