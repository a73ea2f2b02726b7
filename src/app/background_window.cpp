#include "app/background_window.h"

#include "ui/controls.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{
QPointer<hatter> g_background;
}

hatter::hatter(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"hatter"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"   Z U M P \u00D3  !"_s);
    setColors(this, Qt::black, QColor(224, 224, 224));
}

hatter *hatter::showBackground()
{
    if (!g_background)
        g_background = new hatter;
    g_background->showMaximized();
    return g_background;
}

hatter *hatter::instance()
{
    return g_background;
}

} // namespace zumpo
