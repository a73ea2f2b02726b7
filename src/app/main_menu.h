#pragma once

// alap: the main menu from which the learner chooses an exercise.

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zumpo
{

class alap : public QMainWindow
{
    Q_OBJECT
public:
    explicit alap(QWidget *parent = nullptr);

    // Shows the background, centres the menu, rebuilds the message texts and the caption.
    void Form_Load();

    QPushButton *AniButton1 = nullptr; // "1&a"
    QPushButton *AniPushButton1 = nullptr; // "1&b"
    QPushButton *AniButton4 = nullptr; // "1&c"
    QPushButton *AniButton3 = nullptr; // "&1a-c"
    QPushButton *AniPushButton3 = nullptr; // "&2"
    QPushButton *AniPushButton4 = nullptr; // "&3"
    QPushButton *AniPushButton2 = nullptr; // "&4"
    QPushButton *AniPushButton5 = nullptr; // "&6", no action
    QPushButton *Command1 = nullptr; // "&End"

    QMenu *mnuHelp = nullptr;
    QAction *mnuabout = nullptr;
    QAction *mnuHow = nullptr;

    void Command1_Click();

private:
    QWidget *m_client = nullptr;
};

} // namespace zumpo
