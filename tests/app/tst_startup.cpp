// Start-up: the splash, the background, the main menu and the About window.

#include "app/about_window.h"
#include "app/app_values.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/window_icon.h"
#include "ui/ani_button.h"
#include "ui/message_service.h"
#include "ui/panel_3d.h"
#include "ui/window_placement.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

const QString MenuTitle = u"  Zump\u00F3! --- 11. lecke"_s;

bool showsFrame(const sobre *about, const QLabel *frame)
{
    return about->Image1->pixmap().cacheKey() == frame->pixmap().cacheKey();
}

// The splash as the program starts it, then ended by its timer: the menu is open.
alap *startAndEndSplash()
{
    sobre *splash = sobre::showWindow();
    splash->Timer1_Timer();
    settle();
    return theWindow<alap>(u"alap"_s);
}

// Notes when a window of the given name is shown, and whether a condition held then.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(const QString &name, std::function<bool()> condition)
        : m_name(name), m_condition(std::move(condition))
    {
    }
    int seen = 0;
    bool conditionWhenSeen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name
            && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            ++seen;
            conditionWhenSeen = m_condition();
        }
        return false;
    }

private:
    QString m_name;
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
        sobre *splash = sobre::showWindow();
        QCOMPARE(openWindow(u"sobre"_s), splash);
        QCOMPARE(splash->windowTitle(), u"  About Zump\u00F3!"_s);
        QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!splash->Command1->isVisible());
        const Qt::WindowFlags flags = splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(IsTopmost(splash));
        QVERIFY(splash->Timer1->isActive());
        QCOMPARE(splash->Timer1->interval(), 800);
        QVERIFY(splash->Timer2->isActive());
        QCOMPARE(splash->Timer2->interval(), 700);
        QVERIFY(showsFrame(splash, splash->Image3));
        // Nothing else exists before the splash ends.
        QVERIFY(!hatter::instance());
        QVERIFY(!openWindow(u"alap"_s));
        QCOMPARE(app().AboutShownOnce, 0);

        // No way to dismiss it.
        QVERIFY(!splash->close());
        QVERIFY(splash->isVisible());
    }

    void animationCyclesThroughTheThreeFrames()
    {
        sobre *splash = sobre::showWindow();
        const std::array<QLabel *, 4> expected{
            splash->Image4, splash->Image5, splash->Image3, splash->Image4};
        for (QLabel *frame : expected) {
            splash->Timer2_Timer();
            QVERIFY(showsFrame(splash, frame));
        }
        // A picture that is none of the frames stays.
        splash->Image1->setPixmap(splash->Image2->pixmap());
        const qint64 other = splash->Image1->pixmap().cacheKey();
        splash->Timer2_Timer();
        QCOMPARE(splash->Image1->pixmap().cacheKey(), other);
    }

    void splashTimerShowsMenuThenCloses()
    {
        sobre::showWindow();
        // The real timers: the menu comes on screen and the splash goes.
        QTRY_VERIFY(openWindow(u"alap"_s));
        QTRY_VERIFY(!sobre::instance());
        QCOMPARE(app().AboutShownOnce, 1);
        QVERIFY(!openWindow(u"sobre"_s));
    }

    void splashEndShowsMenuBeforeClosing()
    {
        sobre *splash = sobre::showWindow();
        QPointer<sobre> watched(splash);
        // Look at the splash at the moment the menu comes on screen.
        ShowWatcher watcher(u"alap"_s, [&] { return watched && watched->isVisible(); });
        qApp->installEventFilter(&watcher);
        splash->Timer1_Timer();
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.seen, 1);
        QVERIFY(watcher.conditionWhenSeen);
        QVERIFY(!splash->isVisible());
        settle();
        QVERIFY(!watched);
        alap *menu = theWindow<alap>(u"alap"_s);
        QVERIFY(menu);
        QVERIFY(IsTopmost(menu));
        hatter *background = hatter::instance();
        QVERIFY(background && background->isVisible());
        QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(!IsTopmost(background));
        QCOMPARE(background->windowTitle(), u"   Z U M P \u00D3  !"_s);
        QCOMPARE(app().MsgTitle, MenuTitle);
        QCOMPARE(menu->windowTitle(), MenuTitle);
        QCOMPARE(
            app().MsgWrong, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s);
    }

    void msgTitleAfterReopenings()
    {
        alap *menu = startAndEndSplash();
        QVERIFY(menu);
        // Menu -> exercise -> Exit, several times over; the suffix must appear once.
        const std::array<QString, 3> rows{
            u"AniButton1"_s, u"AniPushButton3"_s, u"AniPushButton2"_s};
        const std::array<QString, 3> windows{u"d1"_s, u"d4"_s, u"d5"_s};
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                menu = theWindow<alap>(u"alap"_s);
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
                QCOMPARE(app().MsgTitle, MenuTitle);
                QCOMPARE(theWindow<alap>(u"alap"_s)->windowTitle(), MenuTitle);
            }
        }
        // One background throughout.
        QCOMPARE(openWindows(u"hatter"_s).size(), 1);
    }

    void aboutModeFromHelpMenu()
    {
        alap *menu = startAndEndSplash();
        menu->mnuabout->trigger();
        sobre *about = sobre::instance();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(about->Command1->isVisible());
        QVERIFY(about->Command1->isEnabled());
        QCOMPARE(about->Command1->text(), u"&OK"_s);
        QVERIFY(!about->Timer1->isActive());
        QVERIFY(about->Timer2->isActive());
        QVERIFY(showsFrame(about, about->Image3));
        QVERIFY(IsTopmost(about));

        // A second choice only brings the same window forward.
        menu->mnuabout->trigger();
        QCOMPARE(sobre::instance(), about);
        QCOMPARE(openWindows(u"sobre"_s).size(), 1);
        QVERIFY(about->Command1->isVisible());

        QTest::mouseClick(about->Command1, Qt::LeftButton);
        settle();
        QVERIFY(!sobre::instance());
        QCOMPARE(app().AboutShownOnce, 1);

        // Opened again, it is a new window in about mode.
        menu->mnuabout->trigger();
        QVERIFY(sobre::instance());
        QVERIFY(sobre::instance()->Command1->isVisible());
        QVERIFY(showsFrame(sobre::instance(), sobre::instance()->Image3));
    }

    void aboutClickEnforcesAboutMode()
    {
        // Even a window loaded in splash mode turns into the About window.
        alap *menu = startAndEndSplash();
        app().AboutShownOnce = 0;
        menu->mnuabout->trigger();
        sobre *about = sobre::instance();
        QVERIFY(about);
        QVERIFY(!about->Timer1->isActive());
        QVERIFY(about->Command1->isVisible());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(about->close());
    }

    void menuWorksBesideAboutWindow()
    {
        alap *menu = startAndEndSplash();
        menu->mnuabout->trigger();
        QTest::mouseClick(menu->AniPushButton2, Qt::LeftButton);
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
        sobre *about = nullptr;
        if (splashMode) {
            about = sobre::showWindow();
        } else {
            startAndEndSplash()->mnuabout->trigger();
            about = sobre::instance();
        }
        QTest::mouseClick(about->Image2, Qt::LeftButton);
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
        sobre *about = sobre::showWindow();
        about->Image2->setFocus();
        QTest::keyClick(about->Image2, Qt::Key_Space);
        QCOMPARE(recorder.lastMessage().title, u"About Zump\u00F3!"_s);
    }

    void splashWaitsForItsOpenMessage()
    {
        // The splash's time runs out while its information message is open: the menu
        // comes once the message is closed, and the splash closes after it.
        MessageRecorder recorder;
        sobre *splash = sobre::showWindow();
        QPointer<sobre> watched(splash);
        bool menuWhileOpen = true;
        recorder.onMessage = [&](const MessageRecorder::Entry &) {
            splash->Timer1_Timer();
            menuWhileOpen = openWindow(u"alap"_s) != nullptr;
        };
        splash->Image2_Click();
        QVERIFY(!menuWhileOpen);
        settle();
        QVERIFY(openWindow(u"alap"_s));
        QVERIFY(!watched);
        QCOMPARE(app().AboutShownOnce, 1);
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
        alap *menu = startAndEndSplash();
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
        alap *menu = startAndEndSplash();
        AniButton *row = menu->AniButton1;
        QCOMPARE(row->currentFrame(), 0);
        row->setDown(true);
        QCOMPARE(row->currentFrame(), 1);
        row->setDown(false);
        QCOMPARE(row->currentFrame(), 0);
    }

    void accessKeysChooseRows()
    {
        alap *menu = startAndEndSplash();
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_B, Qt::AltModifier);
        // An access key presses the button visibly, then clicks it.
        QTRY_VERIFY(openWindow(u"d1"_s));
        QCOMPARE(app().CurrentExercise, 2);
    }

    void endButtonAndHelpMenu()
    {
        alap *menu = startAndEndSplash();
        QCOMPARE(menu->Command1->text(), u"&End"_s);
        QCOMPARE(menu->mnuHelp->title(), u"&Help"_s);
        QCOMPARE(menu->mnuabout->text(), u"&About..."_s);
        QCOMPARE(menu->mnuHow->text(), u"&How to ..."_s);
        QVERIFY(!menu->mnuHow->isVisible());
        QCOMPARE(menu->Panel3D1->caption(), u"Choose an exercise and click the icon"_s);
    }

    void rowSixDoesNothing()
    {
        MessageRecorder recorder;
        alap *menu = startAndEndSplash();
        app().CurrentExercise = 4;
        QTest::mouseClick(menu->AniPushButton5, Qt::LeftButton);
        settle();
        QCOMPARE(openWindow(u"alap"_s), menu);
        QCOMPARE(app().CurrentExercise, 4);
        for (const QString &name : {u"d1"_s, u"d4"_s, u"d5"_s, u"sobre"_s})
            QVERIFY(!openWindow(name));
        QVERIFY(recorder.entries.isEmpty());
    }

    void closingMenuByFrameKeepsProgramRunning()
    {
        alap *menu = startAndEndSplash();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QVERIFY(menu->close());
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
        alap *menu = startAndEndSplash();
        menu->mnuabout->trigger();
        QTest::mouseClick(menu->AniButton1, Qt::LeftButton);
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
        alap *menu = startAndEndSplash();
        menu->mnuabout->trigger();
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        // The controls lie on the client area below the menu bar, if there is one.
        QWidget *area = shown == menu ? menu->client() : shown;
        for (const QString &name : names) {
            auto *control = shown->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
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
