/*
 * Gives assistive tools an accessible object for a menu action: its caption, status tip, keys,
 * place, state and a press action. install() registers a factory with Qt, which calls it when the
 * interface of an object is wanted; a null answer leaves the object to Qt's other factories. The
 * interface keeps no copy of caption or state but reads the action and its menu when asked, and
 * answers empty or invalid when they are gone.
 */
#include "ui/menu_item_accessible.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// An action can belong to several widgets; the first menu among them counts, and without one the
// factory makes no interface.
QMenu *menuOf(const QAction *action)
{
    const QObjectList owners = action->associatedObjects();
    for (QObject *owner : owners) {
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return menu;
    }
    return nullptr;
}

// Only items of a drop-down menu without a submenu, and only those with a status tip.
QAccessibleInterface *menuItemFactory(const QString &className, QObject *object)
{
    // Qt asks with the object's own class name and then with those of its base classes, so a
    // subclass of QAction also gets here under this name.
    if (className != u"QAction"_s)
        return nullptr;
    auto *action = qobject_cast<QAction *>(object);
    if (!action || action->statusTip().isEmpty() || action->menu() || action->isSeparator())
        return nullptr;
    QMenu *menu = menuOf(action);
    return menu ? new MenuItemAccessible(menu, action) : nullptr;
}

// Finds the letter after the first single ampersand: "On&Top" gives Alt with T. A double ampersand
// stands for a literal one, so both characters are skipped; one at the very end is ignored.
QString accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(i + 1);
        ++i;
    }
    return QString();
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QMenu *menu, QAction *action)
    : m_menu(menu), m_action(action)
{
}

void MenuItemAccessible::install()
{
    // The static initialiser runs once, so repeated calls register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(menuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

bool MenuItemAccessible::isValid() const
{
    return m_menu && m_action;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    if (!m_menu)
        return nullptr;
    // A menu has a window handle of its own only once its native window exists; until then the
    // nearest native parent's window serves.
    if (QWindow *own = m_menu->windowHandle())
        return own;
    const QWidget *native = m_menu->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!m_action)
        return QString();
    switch (t) {
    case QAccessible::Name:
        return withoutAccessKey(m_action->text());
    case QAccessible::Description:
        return m_action->statusTip();
    case QAccessible::Accelerator:
        return m_action->shortcut().isEmpty() ? accessKey(m_action->text())
                                              : m_action->shortcut().toString();
    default:
        return QString();
    }
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect place = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role MenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    if (!m_menu->isVisible() || !m_action->isVisible())
        s.invisible = true;
    // Keyboard focus stays with the menu widget, so the highlighted item is the one reported as
    // focused.
    if (m_menu->activeAction() == m_action)
        s.focused = true;
    if (m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
        s.hotTracked = true;
    if (!m_action->isEnabled())
        s.disabled = true;
    if (m_action->isCheckable())
        s.checkable = true;
    if (m_action->isChecked())
        s.checked = true;
    return s;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast must come before the conversion to void pointer: the action interface is a separate
    // base class, and its address can differ from this.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                             : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (!m_action || !m_action->isEnabled())
        return {};
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (m_action && m_action->isEnabled() && actionName == pressAction())
        m_action->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace zumpo
