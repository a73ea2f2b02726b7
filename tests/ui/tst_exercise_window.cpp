// The frame the three exercise windows share: the set-up at every opening, On Top, Char with
// its legend, Help, and the order in which the frame calls a window's own focus rules.

#include "app/main_menu.h"
#include "app/navigation.h"
#include "core/app_values.h"
#include "message_recorder.h"
#include "ui/exercise_window.h"
#include "ui/message_service.h"
#include "ui/window_placement.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

Q_DECLARE_METATYPE(zumpo::Destination)

namespace
{

const QString MenuTitle = u"  Zump\u00F3! --- 11. lecke"_s;
const QString Legend
    = u"\u00E1  ( ' );  \u00E9 ( ; );  \u00ED ( ` );  \u00F3 ( = );  \u00F6 ( 0 );  \u0151 ( [ );  \u00FA ( ] );  \u00FC ( - );  \u0171 ( \\ )"_s;
const QString HelpOneGap
    = u"Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on."_s;
const QString HelpSeveralGaps
    = u"Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on."_s;
const QString HelpCharacters
    = u"If you want to see how to type the special Hungarian characters (\u00E1, \u00E9 etc.) on an English keyboard, click the \"Char\" button. If you want that information to desappear, click again."_s;

// Opened as the learner opens it: from a freshly loaded main menu.
ExerciseWindow *openFromMenu(Destination destination)
{
    auto *window = qobject_cast<ExerciseWindow *>(goToExercise(destination, showMainMenu()));
    settle();
    return window;
}

// The accessible item of the menu that carries the action.
// "&Exit" to the menu, then the same exercise again from there; null when the menu is missing.
ExerciseWindow *exitAndReopen(ExerciseWindow *opened, Destination destination)
{
    QTest::mouseClick(opened->exitButton(), Qt::LeftButton);
    settle();
    auto *menu = theWindow<MainMenu>(u"alap"_s);
    if (!menu)
        return nullptr;
    auto *reopened = qobject_cast<ExerciseWindow *>(goToExercise(destination, menu));
    settle();
    return reopened;
}

QAccessibleInterface *menuItem(QMenu *menu, const QAction *action)
{
    QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    if (!accessibleMenu)
        return nullptr;
    for (int i = 0; i < accessibleMenu->childCount(); ++i) {
        QAccessibleInterface *item = accessibleMenu->child(i);
        if (item && item->object() == action)
            return item;
    }
    return nullptr;
}

void addWindowColumns()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("window");
}

void addWindowRows()
{
    QTest::newRow("d1") << Destination::Exercise1a << u"d1"_s;
    QTest::newRow("d4") << Destination::Exercise2 << u"d4"_s;
    QTest::newRow("d5") << Destination::Exercise4 << u"d5"_s;
}

// A frame with the hooks counted, to see when the frame calls them.
class ProbeWindow : public ExerciseWindow
{
public:
    explicit ProbeWindow(const MessageRecorder &recorder)
        : ExerciseWindow(design()), m_recorder(recorder)
    {
    }

    int legendShownCalls = 0;
    int helpCalls = 0;
    qsizetype messagesAtHelpHook = -1;

protected:
    QString captionAtLoad() const override { return u"probe"_s; }
    void afterLegendShown() override { ++legendShownCalls; }
    void afterHelp() override
    {
        ++helpCalls;
        messagesAtHelpHook = m_recorder.messagesOnly().size();
    }
    void present(Destination) override { }

private:
    static FrameDesign design() { return testing::testFrameDesign(u"probe"_s); }
    const MessageRecorder &m_recorder;
};

// Wayland: the desktop alone keeps a window on top, and its window menu offers "Keep
// above". The item stays, disabled and without a check mark, and gives that reason where
// the pointer (a tooltip in the menu), the keyboard (the status tip) and a screen reader
// (the item's description) reach it. Nothing toggles, and the surface is not re-created,
// which would put the window somewhere new.
void onTopWhereTheDesktopDecides(
    ExerciseWindow *opened, Destination destination, const QString &window)
{
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QAction *onTop = opened->onTopAction;
    QVERIFY(!onTop->isEnabled());
    QVERIFY(!onTop->isChecked());
    QVERIFY(!isTopmost(opened));
    const QString reason = keepAboveUnavailableReason();
    QVERIFY(reason.contains(u"\"Keep above\""_s));
    QVERIFY(opened->optionsMenu->toolTipsVisible());
    QCOMPARE(onTop->toolTip(), reason);
    QCOMPARE(onTop->statusTip(), reason);
    QAccessibleInterface *item = menuItem(opened->optionsMenu, onTop);
    QVERIFY(item);
    QVERIFY(item->state().disabled);
    QVERIFY(!item->state().checked);
    QCOMPARE(item->text(QAccessible::Description), reason);

    const WId surface = opened->winId();
    onTop->trigger();
    opened->toggleOnTop();
    QVERIFY(!onTop->isChecked());
    QVERIFY(!isTopmost(opened));
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->winId(), surface);

    // The same at the next opening.
    ExerciseWindow *reopened = exitAndReopen(opened, destination);
    QVERIFY(reopened);
    QCOMPARE(openWindow(window), reopened);
    QVERIFY(!reopened->onTopAction->isEnabled());
    QVERIFY(!reopened->onTopAction->isChecked());
}

} // namespace

class TestExerciseWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshStart(); }
    void cleanup() { removeAllWindows(); }

    void commonSetUp_data()
    {
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("d1") << Destination::Exercise1c << u"d1"_s << MenuTitle + u": 1."_s;
        QTest::newRow("d4 under 5") << Destination::Exercise2 << u"d4"_s << MenuTitle + u": 2."_s;
        QTest::newRow("d4 under 7") << Destination::Exercise3 << u"d4"_s << u" "_s;
        QTest::newRow("d5") << Destination::Exercise4 << u"d5"_s << MenuTitle + u": 4."_s;
    }

    void commonSetUp()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        ExerciseWindow *opened = openFromMenu(destination);
        QCOMPARE(openWindow(window), opened);
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(opened->optionsMenu->title(), u"&Options"_s);
        QCOMPARE(opened->onTopAction->text(), u"On&Top"_s);
        // Kept on top from the opening. On Wayland the desktop alone keeps windows on top:
        // no check mark, nothing claimed (see onTopTwice).
        QCOMPARE(isTopmost(opened), !onWayland());
        QCOMPARE(opened->onTopAction->isChecked(), !onWayland());
        QVERIFY(!opened->legendLabel()->isVisible());
        // The disabled grid button looks disabled.
        for (int i = 0; i < 8; ++i) {
            const QPushButton *grid = opened->gridButton(i);
            if (!grid->isEnabled()) {
                const QPalette palette = grid->palette();
                QVERIFY(palette.color(QPalette::Disabled, QPalette::ButtonText)
                    != palette.color(QPalette::Active, QPalette::ButtonText));
            }
        }
        // No label covers a button.
        const QList<QPushButton *> buttons = opened->client()->findChildren<QPushButton *>();
        for (const QPushButton *button : buttons) {
            if (button->isHidden())
                continue;
            const QRect inner = button->geometry().adjusted(2, 2, -3, -3);
            for (const QPoint corner :
                {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
                QVERIFY2(
                    opened->client()->childAt(corner) == button, qPrintable(button->objectName()));
            }
        }
        if (onWayland()) {
            // Wayland: the desktop places the window, and Qt would report a place asked for
            // as if it were applied. What holds: the desktop has put the window on screen.
            QVERIFY(QTest::qWaitForWindowExposed(opened));
        } else {
            // The whole window stands in the middle of the screen.
            const QPoint middle = opened->screen()->geometry().center();
            const QPoint centre = opened->frameGeometry().center();
            QVERIFY(qAbs(centre.x() - middle.x()) <= 1);
            QVERIFY(qAbs(centre.y() - middle.y()) <= 1);
        }
        // Every control stands on the client area, down to the lowest ones (Char, the
        // legend). By their design a few edges reach a pixel or three past the border.
        QWidget *area = opened->client();
        const QList<QWidget *> controls = area->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            const QRect place(control->mapTo(area, QPoint(0, 0)), control->size());
            QVERIFY2(area->rect().contains(place.topLeft()), qPrintable(control->objectName()));
            QVERIFY2(area->rect().contains(place.center()), qPrintable(control->objectName()));
        }
    }

    void frameControlsNamedForScreenReaders_data()
    {
        addWindowColumns();
        addWindowRows();
    }

    void frameControlsNamedForScreenReaders()
    {
        QFETCH(Destination, destination);
        ExerciseWindow *opened = openFromMenu(destination);
        QList<QWidget *> frame{opened->exitButton(), opened->helpButton(), opened->charButton(),
            opened->legendLabel(), opened->gridLabel()};
        for (int i = 0; i < 8; ++i)
            frame.append(opened->gridButton(i));
        for (QWidget *control : frame) {
            QVERIFY(!control->objectName().isEmpty());
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(
                !accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            QVERIFY(!accessible->text(QAccessible::Name).contains(u'&'));
        }
    }

    void onTopTwice_data()
    {
        addWindowColumns();
        addWindowRows();
    }

    void onTopTwice()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, window);
        ExerciseWindow *opened = openFromMenu(destination);
        if (onWayland()) {
            onTopWhereTheDesktopDecides(opened, destination, window);
            return;
        }
        const QRect place = opened->geometry();

        // The flag change maps the window anew; on a desktop it comes back on screen a
        // moment later, where it was.
        opened->onTopAction->trigger();
        QVERIFY(!isTopmost(opened));
        QVERIFY(!opened->onTopAction->isChecked());
        QVERIFY(opened->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTRY_COMPARE(opened->geometry(), place);

        opened->onTopAction->trigger();
        QVERIFY(isTopmost(opened));
        QVERIFY(opened->onTopAction->isChecked());
        QVERIFY(opened->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTRY_COMPARE(opened->geometry(), place);

        // Released when left, topmost again at the next opening.
        opened->onTopAction->trigger();
        ExerciseWindow *reopened = exitAndReopen(opened, destination);
        QVERIFY(reopened);
        QCOMPARE(openWindow(window), reopened);
        QVERIFY(isTopmost(reopened));
        QVERIFY(reopened->onTopAction->isChecked());
    }

    void charTwice_data()
    {
        addWindowColumns();
        QTest::addColumn<QString>("legendName");
        QTest::addColumn<QString>("legendText");
        QTest::addColumn<QString>("charName");
        QTest::addColumn<bool>("focusStaysOnShow");
        // The drill window moves the focus to its answer box on showing: its own rule.
        QTest::newRow("d1") << Destination::Exercise1b << u"d1"_s << u"Label6"_s << u" "_s + Legend
                            << u"Command11"_s << false;
        QTest::newRow("d4") << Destination::Exercise2 << u"d4"_s << u"Label5"_s << Legend
                            << u"Command9"_s << true;
        QTest::newRow("d5") << Destination::Exercise4 << u"d5"_s << u"Label3"_s << Legend
                            << u"Command10"_s << true;
    }

    void charTwice()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, legendName);
        QFETCH(QString, legendText);
        QFETCH(QString, charName);
        QFETCH(bool, focusStaysOnShow);
        ExerciseWindow *opened = openFromMenu(destination);
        QPushButton *charButton = opened->charButton();
        QCOMPARE(charButton->objectName(), charName);
        QCOMPARE(charButton->text(), u"&Char"_s);
        QLabel *legend = opened->legendLabel();
        QCOMPARE(legend->objectName(), legendName);
        QCOMPARE(legend->text(), legendText);

        QTest::mouseClick(charButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(legend->isVisible());
        if (focusStaysOnShow)
            QCOMPARE(opened->focusWidget(), charButton);

        QTest::mouseClick(charButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!legend->isVisible());
        QCOMPARE(opened->focusWidget(), charButton);
    }

    void help_data()
    {
        addWindowColumns();
        QTest::addColumn<QString>("helpName");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<bool>("focusStays");
        // The sentence window moves the focus to its answer box afterwards: its own rule.
        QTest::newRow("d1") << Destination::Exercise1ac << u"d1"_s << u"Command12"_s << HelpOneGap
                            << true;
        QTest::newRow("d4") << Destination::Exercise2 << u"d4"_s << u"Command4"_s << HelpOneGap
                            << false;
        QTest::newRow("d5") << Destination::Exercise4 << u"d5"_s << u"Command9"_s << HelpSeveralGaps
                            << true;
    }

    void help()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, helpName);
        QFETCH(QString, firstText);
        QFETCH(bool, focusStays);
        MessageRecorder recorder;
        ExerciseWindow *opened = openFromMenu(destination);
        QPushButton *helpButton = opened->helpButton();
        QCOMPARE(helpButton->objectName(), helpName);
        QCOMPARE(helpButton->text(), u"&Help"_s);

        QTest::mouseClick(helpButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(recorder.entries.size(), 1);
        const MessageRecorder::Entry shown = recorder.lastMessage();
        QCOMPARE(shown.title, MenuTitle);
        QCOMPARE(shown.icon, MessageIcon::Information);
        // One empty line between the two texts.
        QCOMPARE(shown.text, firstText + u"\r\n\r\n"_s + HelpCharacters);
        if (focusStays)
            QCOMPARE(opened->focusWidget(), helpButton);
    }

    void windowRulesRunAfterTheFrameActs()
    {
        MessageRecorder recorder;
        auto *probe = new ProbeWindow(recorder);
        probe->open();
        QCOMPARE(probe->windowTitle(), u"probe"_s);

        probe->toggleLegend();
        QVERIFY(probe->legendLabel()->isVisible());
        QCOMPARE(probe->legendShownCalls, 1);
        probe->toggleLegend();
        QVERIFY(!probe->legendLabel()->isVisible());
        QCOMPARE(probe->legendShownCalls, 1);

        probe->showHelp();
        QCOMPARE(probe->helpCalls, 1);
        QCOMPARE(probe->messagesAtHelpHook, 1);
    }
};

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercise_window.moc"
