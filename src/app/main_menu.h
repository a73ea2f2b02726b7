#pragma once

// The main menu from which the learner chooses an exercise. Eight rows of a picture
// button and its description under a heading panel; "&End" ends the program; the Help menu
// opens the About window; the Progress menu opens My progress. Every showing creates it afresh
// and runs load().

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zumpo
{

class AniButton;
class Panel3D;

class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);

    // Shows the background, centres the menu, rebuilds the message texts and the caption.
    void load();

    QWidget *client() const { return m_client; }

    Panel3D *headingPanel = nullptr;

    AniButton *button1a = nullptr; // "1&a"
    AniButton *button1b = nullptr; // "1&b"
    AniButton *button1c = nullptr; // "1&c"
    AniButton *button1ac = nullptr; // "&1a-c"
    AniButton *button2 = nullptr; // "&2"
    AniButton *button3 = nullptr; // "&3"
    AniButton *button4 = nullptr; // "&4"
    AniButton *button6 = nullptr; // "&6", no action

    QLabel *description1a = nullptr;
    QLabel *description1b = nullptr;
    QLabel *description1c = nullptr;
    QLabel *description1ac = nullptr;
    QLabel *description2 = nullptr;
    QLabel *description3 = nullptr;
    QLabel *description4 = nullptr;
    QLabel *description6 = nullptr;

    QPushButton *endButton = nullptr; // "&End"

    QMenu *progressMenu = nullptr;
    QAction *progressAction = nullptr; // "&My progress..."
    QMenu *helpMenu = nullptr;
    QAction *aboutAction = nullptr;
    QAction *howToAction = nullptr; // hidden, no action

    void endProgram();
    void showAbout();
    void showProgress();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_client = nullptr;
};

} // namespace zumpo
