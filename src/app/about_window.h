#pragma once

// The about window. At program start it is the splash (hourglass pointer, no OK
// button): after 800 ms it shows the main menu and closes. Opened later from the menu's
// Help it is the About window with its OK button. In both modes its picture cycles through
// three frames, and its small information icon shows a message about the program.

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace zumpo
{

class Panel3D;

class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shows the about window: loads it when it is not open, else only brings it forward.
    // Where the desktop places windows, a new one is asked to go over placedOver (the menu).
    static AboutWindow *showWindow(QWidget *placedOver = nullptr);
    // The about window while it exists, else null.
    static AboutWindow *instance();

    void load();
    // About mode, as the menu's Help opens it: no splash timer, the normal pointer, OK shown.
    void presentAbout();
    void endSplash();
    void advanceAnimation();
    void confirm(); // "&OK"
    void showInformation();

    // Title and text of the information message.
    static const QString InformationTitle;
    static QString informationText();

    Panel3D *framePanel = nullptr;
    Panel3D *titlePanel = nullptr;
    QLabel *subtitleLabel = nullptr;
    QLabel *bookLabel = nullptr;
    QLabel *creditLabel = nullptr;
    QLabel *moreInfoLabel = nullptr;
    QLabel *informationIcon = nullptr; // the information icon
    QLabel *animation = nullptr; // the animated picture
    QPushButton *okButton = nullptr; // "&OK"
    std::array<QLabel *, 3> animationFrames{}; // the three frames of the animation, hidden
    QTimer *splashTimer = nullptr; // ends the splash
    QTimer *animationTimer = nullptr; // advances the animation

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inSplashMode() const;
    void focusOk();

    bool m_closingBySplashTimer = false;
    // The splash timer fired while a message box was open: the splash ends after it.
    bool m_splashEndPending = false;
};

} // namespace zumpo
