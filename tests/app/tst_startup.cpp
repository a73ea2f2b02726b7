// Start-up: the splash, the background, the main menu and the About window.

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/window_icon.h"
#include "core/app_values.h"
#include "message_recorder.h"
#include "ui/ani_button.h"
#include "ui/message_service.h"
#include "ui/modal_boxes.h"
#include "ui/panel_3d.h"
#include "ui/window_placement.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

const QString MenuTitle = u"  Zump\u00F3! --- 11. lecke"_s;

bool showsFrame(const AboutWindow *about, const QLabel *frame)
{
    return about->animation->pixmap().cacheKey() == frame->pixmap().cacheKey();
}

// The splash as the program starts it, then ended by its timer: the menu is open.
MainMenu *startAndEndSplash()
{
    AboutWindow *splash = AboutWindow::showWindow();
    splash->endSplash();
    settle();
    return theWindow<MainMenu>(u"alap"_s);
}

// Notes when a window of the given name is shown (or has another event), and whether a
// condition held then.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(const QString &name, std::function<bool()> condition)
        : ShowWatcher(name, QEvent::Show, std::move(condition))
    {
    }
    ShowWatcher(const QString &name, QEvent::Type type, std::function<bool()> condition)
        : m_name(name), m_type(type), m_condition(std::move(condition))
    {
    }
    int seen = 0;
    bool conditionWhenSeen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type && watched->objectName() == m_name && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            ++seen;
            conditionWhenSeen = m_condition();
        }
        return false;
    }

private:
    QString m_name;
    QEvent::Type m_type;
    std::function<bool()> m_condition;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installWindowIcon(); }
    void init() { freshStart(); }
    void cleanup() { removeAllWindows(); }

    void splashAtStart()
    {
        AboutWindow *splash = AboutWindow::showWindow();
        QCOMPARE(openWindow(u"sobre"_s), splash);
        QCOMPARE(splash->windowTitle(), u"  About Zump\u00F3!"_s);
        QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!splash->okButton->isVisible());
        const Qt::WindowFlags flags = splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        // On Wayland the desktop alone keeps windows on top: the program claims nothing.
        QCOMPARE(isTopmost(splash), !onWayland());
        QVERIFY(splash->splashTimer->isActive());
        QCOMPARE(splash->splashTimer->interval(), 800);
        QVERIFY(splash->animationTimer->isActive());
        QCOMPARE(splash->animationTimer->interval(), 700);
        QVERIFY(showsFrame(splash, splash->animationFrames[0]));
        // Nothing else exists before the splash ends.
        QVERIFY(!BackgroundWindow::instance());
        QVERIFY(!openWindow(u"alap"_s));
        QCOMPARE(app().aboutShownOnce, 0);

        // No way to dismiss it.
        QVERIFY(!splash->close());
        QVERIFY(splash->isVisible());
    }

    void animationCyclesThroughTheThreeFrames()
    {
        AboutWindow *splash = AboutWindow::showWindow();
        const std::array<QLabel *, 4> expected{splash->animationFrames[1],
            splash->animationFrames[2], splash->animationFrames[0], splash->animationFrames[1]};
        for (QLabel *frame : expected) {
            splash->advanceAnimation();
            QVERIFY(showsFrame(splash, frame));
        }
        // A picture that is none of the frames stays.
        splash->animation->setPixmap(splash->informationIcon->pixmap());
        const qint64 other = splash->animation->pixmap().cacheKey();
        splash->advanceAnimation();
        QCOMPARE(splash->animation->pixmap().cacheKey(), other);
    }

    void splashTimerShowsMenuThenCloses()
    {
        AboutWindow::showWindow();
        // The real timers: the menu comes on screen and the splash goes.
        QTRY_VERIFY(openWindow(u"alap"_s));
        QTRY_VERIFY(!AboutWindow::instance());
        QCOMPARE(app().aboutShownOnce, 1);
        QVERIFY(!openWindow(u"sobre"_s));
    }

    void splashEndShowsMenuBeforeClosing()
    {
        AboutWindow *splash = AboutWindow::showWindow();
        QPointer<AboutWindow> watched(splash);
        // Look at the splash at the moment the menu comes on screen.
        ShowWatcher watcher(u"alap"_s, [&] { return watched && watched->isVisible(); });
        qApp->installEventFilter(&watcher);
        splash->endSplash();
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.seen, 1);
        QVERIFY(watcher.conditionWhenSeen);
        // Gone once the menu is on screen: at once headless, a moment later on a desktop.
        settle();
        QVERIFY(!watched);
        MainMenu *menu = theWindow<MainMenu>(u"alap"_s);
        QVERIFY(menu);
        QCOMPARE(isTopmost(menu), !onWayland()); // on Wayland: not claimed
        BackgroundWindow *background = BackgroundWindow::instance();
        QVERIFY(background && background->isVisible());
        QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(!isTopmost(background));
        QCOMPARE(background->windowTitle(), u"   Z U M P \u00D3  !"_s);
        QCOMPARE(app().msgTitle, MenuTitle);
        QCOMPARE(menu->windowTitle(), MenuTitle);
        QCOMPARE(
            app().msgWrong, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s);
    }

    void aBoxOverTheComingMenuKeepsTheFocus()
    {
        // A box that opens over the menu as soon as it has painted, before the splash has left
        // (the record's, when it cannot be used), has the focus once the splash has gone, on
        // every desktop: Enter closes it, and then the menu has the focus.
        AboutWindow *splash = AboutWindow::showWindow();
        QPointer<AboutWindow> watched(splash);
        QPointer<QMessageBox> box;
        std::unique_ptr<ModalBoxes::OpenBox> open; // as the program's boxes are, while it shows
        ShowWatcher painted(u"alap"_s, QEvent::Paint, [&] {
            if (painted.seen > 1) // once, at the first paint
                return true;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    box = new QMessageBox(QMessageBox::Warning, MenuTitle,
                        u"The record cannot be used."_s, QMessageBox::Ok, openWindow(u"alap"_s));
                    box->setWindowModality(Qt::ApplicationModal);
                    open = std::make_unique<ModalBoxes::OpenBox>(openWindow(u"alap"_s));
                    box->show();
                },
                Qt::QueuedConnection);
            return true;
        });
        qApp->installEventFilter(&painted);
        splash->endSplash();
        QTRY_VERIFY(box);
        qApp->removeEventFilter(&painted);
        settle();
        QVERIFY(!watched);
        QTRY_COMPARE(QApplication::activeWindow(), box.data());
        MainMenu *menu = theWindow<MainMenu>(u"alap"_s);
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!box || !box->isVisible());
        open.reset();
        if (!windowsShowAtOnce()) // headless no desktop gives the focus back to a window
            QTRY_COMPARE(QApplication::activeWindow(), menu);
    }

    void msgTitleAfterReopenings()
    {
        MainMenu *menu = startAndEndSplash();
        QVERIFY(menu);
        // Menu -> exercise -> Exit, several times over; the suffix must appear once.
        const std::array<QString, 3> rows{
            u"AniButton1"_s, u"AniPushButton3"_s, u"AniPushButton2"_s};
        const std::array<QString, 3> windows{u"d1"_s, u"d4"_s, u"d5"_s};
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                menu = theWindow<MainMenu>(u"alap"_s);
                QVERIFY(menu);
                QTest::mouseClick(menu->findChild<AniButton *>(rows[i]), Qt::LeftButton);
                settle();
                QWidget *exercise = openWindow(windows[i]);
                QVERIFY(exercise);
                QVERIFY(exercise->windowTitle().startsWith(MenuTitle));
                QCOMPARE(exercise->windowTitle().count(LessonSuffix), 1);
                QTest::mouseClick(
                    exercise->findChild<QPushButton *>(u"Command3"_s), Qt::LeftButton);
                settle();
                QCOMPARE(app().msgTitle, MenuTitle);
                QCOMPARE(theWindow<MainMenu>(u"alap"_s)->windowTitle(), MenuTitle);
            }
        }
        // One background throughout.
        QCOMPARE(openWindows(u"hatter"_s).size(), 1);
    }

    void aboutModeFromHelpMenu()
    {
        MainMenu *menu = startAndEndSplash();
        menu->aboutAction->trigger();
        AboutWindow *about = AboutWindow::instance();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(about->okButton->isVisible());
        QVERIFY(about->okButton->isEnabled());
        QCOMPARE(about->okButton->text(), u"&OK"_s);
        QVERIFY(!about->splashTimer->isActive());
        QVERIFY(about->animationTimer->isActive());
        QVERIFY(showsFrame(about, about->animationFrames[0]));
        QCOMPARE(isTopmost(about), !onWayland()); // on Wayland: not claimed

        // A second choice only brings the same window forward.
        menu->aboutAction->trigger();
        QCOMPARE(AboutWindow::instance(), about);
        QCOMPARE(openWindows(u"sobre"_s).size(), 1);
        QVERIFY(about->okButton->isVisible());

        QTest::mouseClick(about->okButton, Qt::LeftButton);
        settle();
        QVERIFY(!AboutWindow::instance());
        QCOMPARE(app().aboutShownOnce, 1);

        // Opened again, it is a new window in about mode.
        menu->aboutAction->trigger();
        QVERIFY(AboutWindow::instance());
        QVERIFY(AboutWindow::instance()->okButton->isVisible());
        QVERIFY(showsFrame(AboutWindow::instance(), AboutWindow::instance()->animationFrames[0]));
    }

    void enterClosesAbout()
    {
        // OK has the focus when About opens, so Enter closes it; the information picture,
        // which had the focus while OK was hidden, stays one Tab away.
        MainMenu *menu = startAndEndSplash();
        menu->aboutAction->trigger();
        QPointer<AboutWindow> about = AboutWindow::instance();
        QVERIFY(about);
        QCOMPARE(about->focusWidget(), about->okButton);
        QTest::keyClick(about->okButton, Qt::Key_Tab);
        QCOMPARE(about->focusWidget(), about->informationIcon);
        QTest::keyClick(about->informationIcon, Qt::Key_Backtab);
        QCOMPARE(about->focusWidget(), about->okButton);
        // Chosen again while open, OK has the focus again.
        about->informationIcon->setFocus();
        menu->aboutAction->trigger();
        QCOMPARE(about->focusWidget(), about->okButton);

        QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(!about);
        QVERIFY(!openWindow(u"sobre"_s));
        QCOMPARE(openWindow(u"alap"_s), menu);
    }

    void focusReturnsToTheMenuAfterAbout()
    {
        if (windowsShowAtOnce())
            QSKIP("Headless no desktop gives the focus back to a window");
        // About goes over the menu, so the desktop gives the focus back to the menu when
        // About closes; over the background, mutter gave it to the background.
        MainMenu *menu = startAndEndSplash();
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        menu->aboutAction->trigger();
        QPointer<AboutWindow> about = AboutWindow::instance();
        QVERIFY(about);
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(!about);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
    }

    void aboutClickEnforcesAboutMode()
    {
        // Even a window loaded in splash mode turns into the About window.
        MainMenu *menu = startAndEndSplash();
        app().aboutShownOnce = 0;
        menu->aboutAction->trigger();
        AboutWindow *about = AboutWindow::instance();
        QVERIFY(about);
        QVERIFY(!about->splashTimer->isActive());
        QVERIFY(about->okButton->isVisible());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        // It closes, unlike the splash: at once, or on Wayland a moment later.
        about->close();
        settle();
        QVERIFY(!AboutWindow::instance());
    }

    void menuWorksBesideAboutWindow()
    {
        MainMenu *menu = startAndEndSplash();
        menu->aboutAction->trigger();
        QTest::mouseClick(menu->button4, Qt::LeftButton);
        settle();
        QVERIFY(openWindow(u"d5"_s));
        QVERIFY(!openWindow(u"alap"_s));
        QVERIFY(openWindow(u"sobre"_s));
    }

    void informationMessage_data()
    {
        QTest::addColumn<bool>("splashMode");
        QTest::newRow("from the splash") << true;
        QTest::newRow("from the About window") << false;
    }

    void informationMessage()
    {
        QFETCH(bool, splashMode);
        MessageRecorder recorder;
        AboutWindow *about = nullptr;
        if (splashMode) {
            about = AboutWindow::showWindow();
        } else {
            startAndEndSplash()->aboutAction->trigger();
            about = AboutWindow::instance();
        }
        QTest::mouseClick(about->informationIcon, Qt::LeftButton);
        QCOMPARE(recorder.messagesOnly().size(), 1);
        const MessageRecorder::Entry shown = recorder.lastMessage();
        QCOMPARE(shown.title, u"About Zump\u00F3!"_s);
        QCOMPARE(shown.icon, MessageIcon::Information);

        const QStringList paragraphs = shown.text.split(CrLf + CrLf);
        QCOMPARE(paragraphs.size(), 3);
        for (const QString &paragraph : paragraphs) {
            QVERIFY(paragraph.startsWith(QString(5, u' ')));
            QVERIFY(!paragraph.startsWith(QString(6, u' ')));
        }
        QVERIFY(!paragraphs[0].contains(CrLf));
        QVERIFY(!paragraphs[1].contains(CrLf));
        // The request to get in touch, two spaces, then the address on a line of its own.
        const QStringList contact = paragraphs[2].split(CrLf);
        QCOMPARE(contact.size(), 2);
        QVERIFY(contact[0].endsWith(u":  "_s));
        QVERIFY(!contact[0].endsWith(u":   "_s));
        QVERIFY(contact[1].startsWith(QString(49, u' ')));
        QCOMPARE(contact[1].trimmed(), u"zumpo@example.org"_s);
        QCOMPARE(contact[1].size(), 49 + qsizetype(u"zumpo@example.org"_s.size()));
    }

    void informationIconFromKeyboard()
    {
        MessageRecorder recorder;
        AboutWindow *about = AboutWindow::showWindow();
        about->informationIcon->setFocus();
        QTest::keyClick(about->informationIcon, Qt::Key_Space);
        QCOMPARE(recorder.lastMessage().title, u"About Zump\u00F3!"_s);
    }

    void splashWaitsForItsOpenMessage()
    {
        // The splash's time runs out while its information message is open: the menu
        // comes once the message is closed, and the splash closes after it.
        MessageRecorder recorder;
        AboutWindow *splash = AboutWindow::showWindow();
        QPointer<AboutWindow> watched(splash);
        bool menuWhileOpen = true;
        recorder.onMessage = [&](const MessageRecorder::Entry &) {
            splash->endSplash();
            menuWhileOpen = openWindow(u"alap"_s) != nullptr;
        };
        splash->showInformation();
        QVERIFY(!menuWhileOpen);
        // The splash ends from the event loop, once the box has gone.
        QTRY_VERIFY(openWindow(u"alap"_s));
        settle();
        QVERIFY(!watched);
        QCOMPARE(app().aboutShownOnce, 1);
    }

    void menuLayout_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("1a") << u"AniButton1"_s << u"1&a"_s << u"Label1"_s
                            << u"Put in the correct possessive suffixes. (1st person plural)"_s;
        QTest::newRow("1b") << u"AniPushButton1"_s << u"1&b"_s << u"Label3"_s
                            << u"Put in the correct possessive suffixes. (2nd person plural)"_s;
        QTest::newRow("1c") << u"AniButton4"_s << u"1&c"_s << u"Label4"_s
                            << u"Put in the correct possessive suffixes. (3rd person plural)"_s;
        QTest::newRow("1a-c") << u"AniButton3"_s << u"&1a-c"_s << u"Label2"_s
                              << u"Put in the correct possessive suffixes. (plural)"_s;
        QTest::newRow("2") << u"AniPushButton3"_s << u"&2"_s << u"Label6"_s
                           << u"Put in the missing word  or suffix."_s;
        QTest::newRow("3") << u"AniPushButton4"_s << u"&3"_s << u"Label7"_s << QString();
        QTest::newRow("4") << u"AniPushButton2"_s << u"&4"_s << u"Label5"_s
                           << u"Fill in the gaps."_s;
        QTest::newRow("6") << u"AniPushButton5"_s << u"&6"_s << u"Label8"_s << QString();
    }

    void menuLayout()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        MainMenu *menu = startAndEndSplash();
        auto *row = menu->findChild<AniButton *>(button);
        QVERIFY(row);
        QCOMPARE(row->text(), caption);
        QCOMPARE(row->accessibleName(), QString(caption).remove(u'&'));
        QVERIFY(!row->frame(0).isNull());
        QVERIFY(!row->frame(1).isNull());
        QVERIFY(row->frame(0).toImage() != row->frame(1).toImage());
        auto *description = menu->findChild<QLabel *>(label);
        QVERIFY(description);
        QCOMPARE(description->text(), labelText);
    }

    void pictureFollowsThePointer()
    {
        MainMenu *menu = startAndEndSplash();
        AniButton *row = menu->button1a;
        QCOMPARE(row->currentFrame(), 0);
        row->setDown(true);
        QCOMPARE(row->currentFrame(), 1);
        row->setDown(false);
        QCOMPARE(row->currentFrame(), 0);
    }

    void accessKeysChooseRows_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("code");
        QTest::newRow("Alt+1: 1a-c") << Qt::Key_1 << 4;
        QTest::newRow("Alt+B: 1b") << Qt::Key_B << 2;
    }

    void accessKeysChooseRows()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, code);
        // The start-up as the program runs it, with its real timers, and no click: the menu
        // has the keyboard focus as soon as it is on screen, on every desktop.
        AboutWindow::showWindow();
        QTRY_VERIFY(openWindow(u"alap"_s));
        auto *menu = theWindow<MainMenu>(u"alap"_s);
        QTRY_VERIFY(!AboutWindow::instance());
        // Qt's own view, which the keys follow, comes a moment after the desktop's.
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QTest::keyClick(menu, key, Qt::AltModifier);
        // An access key presses the button visibly, then clicks it.
        QTRY_VERIFY(openWindow(u"d1"_s));
        QCOMPARE(app().currentExercise, code);
        settle();
        QVERIFY(!openWindow(u"alap"_s));
    }

    void endButtonAndHelpMenu()
    {
        MainMenu *menu = startAndEndSplash();
        QCOMPARE(menu->endButton->text(), u"&End"_s);
        QCOMPARE(menu->helpMenu->title(), u"&Help"_s);
        QCOMPARE(menu->aboutAction->text(), u"&About..."_s);
        QCOMPARE(menu->howToAction->text(), u"&How to ..."_s);
        QVERIFY(!menu->howToAction->isVisible());
        QCOMPARE(menu->headingPanel->caption(), u"Choose an exercise and click the icon"_s);
    }

    void rowSixDoesNothing()
    {
        MessageRecorder recorder;
        MainMenu *menu = startAndEndSplash();
        app().currentExercise = 4;
        QTest::mouseClick(menu->button6, Qt::LeftButton);
        settle();
        QCOMPARE(openWindow(u"alap"_s), menu);
        QCOMPARE(app().currentExercise, 4);
        for (const QString &name : {u"d1"_s, u"d4"_s, u"d5"_s, u"sobre"_s})
            QVERIFY(!openWindow(name));
        QVERIFY(recorder.entries.isEmpty());
    }

    void closingMenuByFrameKeepsProgramRunning()
    {
        MainMenu *menu = startAndEndSplash();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Closed at once, or on Wayland between two of its pictures, a moment later.
        menu->close();
        settle();
        QVERIFY(!openWindow(u"alap"_s));
        QVERIFY(openWindow(u"hatter"_s));
        QCOMPARE(lastClosed.count(), 0);
    }

    void windowIconOnEveryWindow()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(16).size(), QSize(16, 16));
        QCOMPARE(icon.pixmap(32).size(), QSize(32, 32));
        MainMenu *menu = startAndEndSplash();
        menu->aboutAction->trigger();
        QTest::mouseClick(menu->button1a, Qt::LeftButton);
        settle();
        for (const QString &name : {u"sobre"_s, u"hatter"_s, u"d1"_s}) {
            QWidget *window = openWindow(name);
            QVERIFY2(window, qPrintable(name));
            QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
        }
    }

    void controlsNamedAndInsideTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("sobre") << u"sobre"_s
                               << QStringList{u"SSPanel1"_s, u"SSPanel2"_s, u"Label5"_s,
                                      u"Label1"_s, u"Label4"_s, u"Label6"_s, u"Image2"_s,
                                      u"Image1"_s, u"Command1"_s, u"Image3"_s, u"Image4"_s,
                                      u"Image5"_s};
        QTest::newRow("alap") << u"alap"_s
                              << QStringList{u"Panel3D1"_s, u"AniButton1"_s, u"AniPushButton1"_s,
                                     u"AniButton4"_s, u"AniButton3"_s, u"AniPushButton3"_s,
                                     u"AniPushButton4"_s, u"AniPushButton2"_s, u"AniPushButton5"_s,
                                     u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s,
                                     u"Label5"_s, u"Label6"_s, u"Label7"_s, u"Label8"_s,
                                     u"Command1"_s};
    }

    void controlsNamedAndInsideTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, names);
        MainMenu *menu = startAndEndSplash();
        menu->aboutAction->trigger();
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        // The controls lie on the client area below the menu bar, if there is one.
        QWidget *area = shown == menu ? menu->client() : shown;
        for (const QString &name : names) {
            auto *control = shown->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            // A label says what it shows, nothing when it shows nothing; every other control
            // has a name of its own.
            const auto *label = qobject_cast<const QLabel *>(control);
            if (label && label->pixmap().isNull())
                QCOMPARE(accessible->text(QAccessible::Name), label->text());
            else
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
            // The hidden animation frames only hold pictures. By their design a few edges
            // reach a pixel or two past the border.
            if (control->isHidden())
                continue;
            const QRect place(control->mapTo(area, QPoint(0, 0)), control->size());
            QVERIFY2(area->rect().contains(place.topLeft()), qPrintable(name));
            QVERIFY2(area->rect().contains(place.center()), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
