#pragma once

// What the three exercise windows show alike around an answer: the wrong-answer beep and
// box, the solution box, the Start/Restart caption and the end of a log kept in view.

#include "core/judgement.h"
#include "ui/message_service.h"

#include <QScrollBar>
#include <QString>
#include <QTextCursor>

class QPushButton;
class QWidget;

namespace zumpo
{

// The beep, then the wrong-answer text in a box with the exclamation icon; the diagnosis's
// findings, when there are any, stand under it, one to a line, and under them the answer as
// it was checked with the letters they concern marked. False when the window has gone
// meanwhile.
[[nodiscard]] bool showWrongAnswer(QWidget *window, const QString &title,
    const Diagnosis &diagnosis = {}, const QString &checkedAnswer = {});

// "The correct solution is: " and the solution. False when the window has gone meanwhile.
[[nodiscard]] bool showSolutionBox(
    QWidget *window, const QString &title, const QString &solution, MessageIcon icon);

// "&Start" before a first run, "&Restart" once a run has been completed; the accessible name
// is the caption without its access key.
void setStartCaption(QPushButton *startButton, bool restart);

// The end of a growing log stays in view (a QTextEdit or a QPlainTextEdit).
template <typename LogBox>
void keepEndInView(LogBox *box)
{
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    QScrollBar *bar = box->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace zumpo
