// On Top under X11, where the window manager keeps windows above others (Openbox) and where
// it does not (a stand-in manager without _NET_WM_STATE_ABOVE). Each case runs in its own
// private world; see tests/ui/CMakeLists.txt.

#include "app/main_menu.h"
#include "app/navigation.h"
#include "ui/exercise_window.h"
#include "ui/window_placement.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

const QString CannotKeepOnTop = u"This desktop cannot keep a window on top."_s;

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The client windows as the window manager stacks them, bottom first.
QList<xcb_window_t> stackingOrder()
{
    xcb_connection_t *connection = x11Connection();
    const char *name = "_NET_CLIENT_LIST_STACKING";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
    return QList<xcb_window_t>(windows, windows + count);
}

// Whether the manager stacks upper above lower. The native window is asked for its id: On Top
// re-creates it, and the widget may still name the one before.
bool stackedAbove(QWidget *upper, QWidget *lower)
{
    const QList<xcb_window_t> order = stackingOrder();
    const qsizetype up = order.indexOf(xcb_window_t(upper->windowHandle()->winId()));
    const qsizetype low = order.indexOf(xcb_window_t(lower->windowHandle()->winId()));
    return up >= 0 && low >= 0 && up > low;
}

ExerciseWindow *openFromMenu(Destination destination)
{
    auto *window = qobject_cast<ExerciseWindow *>(goToExercise(destination, showMainMenu()));
    settle();
    return window;
}

// Another program's window, opened after the exercise.
QWidget *otherWindowOnTop()
{
    auto *other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->resize(300, 200);
    other->show();
    if (!QTest::qWaitForWindowExposed(other))
        return nullptr;
    return other;
}

} // namespace

class TestKeepAbove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("On Top under an X11 window manager: runs on the xcb platform only");
        freshStart();
    }
    void cleanup() { removeAllWindows(); }

    void keptAboveWhereTheManagerCan()
    {
        QVERIFY(canKeepAbove());
        ExerciseWindow *opened = openFromMenu(Destination::Exercise1a);
        QVERIFY(opened->onTopAction->isEnabled());
        QVERIFY(opened->onTopAction->isChecked());
        QVERIFY(isTopmost(opened));

        // A window opened later goes on top of the ordinary windows: beneath the exercise
        // while it is topmost, above it once released, beneath it when topmost again.
        for (const bool topmost : {true, false, true}) {
            if (opened->onTopAction->isChecked() != topmost)
                opened->onTopAction->trigger();
            QCOMPARE(isTopmost(opened), topmost);
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            QPointer<QWidget> other = otherWindowOnTop();
            QVERIFY(other);
            if (topmost)
                QTRY_VERIFY(stackedAbove(opened, other));
            else
                QTRY_VERIFY(stackedAbove(other, opened));
            other->close();
            QTRY_VERIFY(!other);
        }
    }

    void notClaimedWhereTheManagerCannot()
    {
        QVERIFY(!canKeepAbove());
        QCOMPARE(keepAboveUnavailableReason(), CannotKeepOnTop);
        ExerciseWindow *opened = openFromMenu(Destination::Exercise4);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QAction *onTop = opened->onTopAction;
        QVERIFY(!onTop->isEnabled());
        QVERIFY(!onTop->isChecked());
        QVERIFY(!isTopmost(opened));
        // The reason where the pointer, the keyboard and a screen reader find it.
        QCOMPARE(onTop->toolTip(), CannotKeepOnTop);
        QCOMPARE(onTop->statusTip(), CannotKeepOnTop);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(opened->optionsMenu);
        QVERIFY(menu);
        QAccessibleInterface *item = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i) && menu->child(i)->object() == onTop)
                item = menu->child(i);
        }
        QVERIFY(item);
        QVERIFY(item->state().disabled);
        QCOMPARE(item->text(QAccessible::Description), CannotKeepOnTop);

        // Nothing toggles, and the native window is not re-created.
        const WId native = opened->winId();
        onTop->trigger();
        opened->toggleOnTop();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!isTopmost(opened));
        QCOMPARE(opened->winId(), native);

        // The menu and the About window claim nothing either.
        QTest::mouseClick(opened->exitButton(), Qt::LeftButton);
        settle();
        auto *menuWindow = theWindow<MainMenu>(u"alap"_s);
        QVERIFY(menuWindow);
        QVERIFY(!isTopmost(menuWindow));
        menuWindow->aboutAction->trigger();
        QWidget *about = openWindow(u"sobre"_s);
        QVERIFY(about);
        QVERIFY(!isTopmost(about));
    }
};

QTEST_MAIN(TestKeepAbove)
#include "tst_keep_above.moc"
