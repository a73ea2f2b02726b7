#include "ui/shared_palettes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace zumpo
{

namespace
{

// The palette a widget had as designed, kept on it once its window shares its palettes.
constexpr char DesignPaletteProperty[] = "zumpoDesignPalette";

constexpr auto Groups = int(QPalette::NColorGroups);
constexpr auto Roles = int(QPalette::NColorRoles);

size_t colourHash(const QPalette &palette)
{
    size_t hash = 0;
    for (int group = 0; group < Groups; ++group) {
        for (int role = 0; role < Roles; ++role) {
            const QBrush &brush
                = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            hash = qHashMulti(hash, quint64(brush.color().rgba64()), int(brush.style()));
        }
    }
    return hash;
}

QPalette fullyResolved(const QPalette &palette)
{
    QPalette full = palette;
    for (int group = 0; group < Groups; ++group) {
        for (int role = 0; role < Roles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            full.setBrush(g, r, palette.brush(g, r));
        }
    }
    return full;
}

// One palette for each set of colours the windows have shown since the application's
// palette last changed: a few dozen at most. Those of older colours go as their windows
// let them go.
QHash<size_t, QList<QPalette>> &sharedPalettes()
{
    static QHash<size_t, QList<QPalette>> palettes;
    static qint64 applicationPalette = 0;
    const qint64 current = QGuiApplication::palette().cacheKey();
    if (current != applicationPalette) {
        palettes.clear();
        applicationPalette = current;
    }
    return palettes;
}

// The widget and every widget in it, each after its parent.
QList<QWidget *> widgetsOf(QWidget *root)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    return widgets;
}

bool isShared(const QWidget *widget)
{
    return widget->property(DesignPaletteProperty).isValid();
}

void share(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        if (!isShared(widget)) {
            // A widget without colours of its own inherits; an empty palette says so.
            const QPalette design
                = widget->testAttribute(Qt::WA_SetPalette) ? widget->palette() : QPalette();
            widget->setProperty(DesignPaletteProperty, QVariant::fromValue(design));
        }
        widget->setPalette(sharedPalette(widget->palette()));
    }
}

// The widgets take their designed palettes again, resolved against what they inherit now,
// then share them.
void reshare(QWidget *root)
{
    const QList<QWidget *> widgets = widgetsOf(root);
    for (QWidget *widget : widgets) {
        if (isShared(widget))
            widget->setPalette(designPalette(widget));
    }
    share(widgets);
}

// Takes up the desktop's new colours: Qt posts the change to every window once the
// application's palette has changed.
class DesktopColoursFollower : public QObject
{
public:
    explicit DesktopColoursFollower(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::ApplicationPaletteChange)
            reshare(m_window);
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

QPalette sharedPalette(const QPalette &palette)
{
    QList<QPalette> &candidates = sharedPalettes()[colourHash(palette)];
    for (const QPalette &candidate : std::as_const(candidates)) {
        if (candidate == palette)
            return candidate;
    }
    candidates.append(fullyResolved(palette));
    return candidates.constLast();
}

void sharePalettes(QWidget *window)
{
    // A style may give widgets palettes of its own when it polishes them; let it do so first.
    window->ensurePolished();
    if (!isShared(window))
        new DesktopColoursFollower(window);
    share(widgetsOf(window));
}

QPalette designPalette(const QWidget *control)
{
    const QVariant design = control->property(DesignPaletteProperty);
    return design.isValid() ? design.value<QPalette>() : control->palette();
}

void setDesignPalette(QWidget *control, const QPalette &palette)
{
    if (!isShared(control)) {
        control->setPalette(palette);
        return;
    }
    control->setProperty(DesignPaletteProperty, QVariant::fromValue(palette));
    reshare(control);
}

} // namespace zumpo
