#pragma once

// alap: the main menu from which the learner chooses an exercise. Eight rows of a picture
// button and its description under a heading panel; "&End" ends the program; the Help menu
// opens the About window. Every showing creates it afresh and runs Form_Load.

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zumpo
{

class AniButton;
class Panel3D;

class alap : public QMainWindow
{
    Q_OBJECT
public:
    explicit alap(QWidget *parent = nullptr);

    // Shows the background, centres the menu, rebuilds the message texts and the caption.
    void Form_Load();

    QWidget *client() const { return m_client; }

    Panel3D *Panel3D1 = nullptr;

    AniButton *AniButton1 = nullptr; // "1&a"
    AniButton *AniPushButton1 = nullptr; // "1&b"
    AniButton *AniButton4 = nullptr; // "1&c"
    AniButton *AniButton3 = nullptr; // "&1a-c"
    AniButton *AniPushButton3 = nullptr; // "&2"
    AniButton *AniPushButton4 = nullptr; // "&3"
    AniButton *AniPushButton2 = nullptr; // "&4"
    AniButton *AniPushButton5 = nullptr; // "&6", no action

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label8 = nullptr;

    QPushButton *Command1 = nullptr; // "&End"

    QMenu *mnuHelp = nullptr;
    QAction *mnuabout = nullptr;
    QAction *mnuHow = nullptr; // hidden, no action

    void Command1_Click();
    void mnuabout_Click();

private:
    QWidget *m_client = nullptr;
};

} // namespace zumpo
