#pragma once

// sobre: the about window. At program start it is the splash (hourglass pointer, no OK
// button): after 800 ms it shows the main menu and closes. Opened later from the menu's
// Help it is the About window with its OK button. In both modes its picture cycles through
// three frames, and its small information icon shows a message about the program.

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace zumpo
{

class Panel3D;

class sobre : public QWidget
{
    Q_OBJECT
public:
    explicit sobre(QWidget *parent = nullptr);

    // Shows the about window: loads it when it is not open, else only brings it forward.
    static sobre *showWindow();
    // The about window while it exists, else null.
    static sobre *instance();

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Image2_Click();

    // Title and text of the information message.
    static const QString InformationTitle;
    static QString InformationText();

    Panel3D *SSPanel1 = nullptr;
    Panel3D *SSPanel2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Image2 = nullptr; // the information icon
    QLabel *Image1 = nullptr; // the animated picture
    QPushButton *Command1 = nullptr; // "&OK"
    QLabel *Image3 = nullptr; // the three frames of the animation, hidden
    QLabel *Image4 = nullptr;
    QLabel *Image5 = nullptr;
    QTimer *Timer1 = nullptr; // ends the splash
    QTimer *Timer2 = nullptr; // advances the animation

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inSplashMode() const;

    bool m_closingBySplashTimer = false;
    bool m_informationOpen = false;
    bool m_splashEndPending = false;
};

} // namespace zumpo
