#include "ui/controls.h"

#include "ui/geometry.h"
#include "ui/modal_boxes.h"
#include "ui/shared_palettes.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace zumpo
{

QString withoutAccessKey(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&') {
            // "&&" stands for a literal ampersand.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                plain.append(u'&');
                ++i;
            }
            continue;
        }
        plain.append(c);
    }
    return plain;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
    int top, int width, int height, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setAutoDefault(false);
    button->setAccessibleName(
        caption.isEmpty() ? QStringLiteral("Unused button") : withoutAccessKey(caption));
    placeTwips(button, left, top, width, height);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
    int width, int height, const QFont &font, const LabelLook &look)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    if (look.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    setColors(label, look.text, look.background);
    placeTwips(label, left, top, width, height);
    return label;
}

void setColors(QWidget *control, const QColor &text, const QColor &background)
{
    QPalette palette = designPalette(control);
    // The disabled group keeps its greyed text, so a disabled button inside looks disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        control->setAutoFillBackground(true);
    } else {
        control->setAutoFillBackground(false);
    }
    setDesignPalette(control, palette);
}

void onClick(QAbstractButton *button, QObject *context, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context,
        [button, context, handler = std::move(handler)] { runClick(button, context, handler); });
}

void runClick(QWidget *control, QObject *context, std::function<void()> handler)
{
    // An access key clicks its button about 100 ms after the key, whatever happened
    // meanwhile: a click that comes due on a control no longer on screen (its window has
    // closed and waits to be deleted) or disabled since is dropped, as after a box.
    if (!control->isVisible() || !control->isEnabled())
        return;
    if (!ModalBoxes::anyOpen()) {
        handler();
        return;
    }
    ModalBoxes::runWhenClear(
        context, [control = QPointer<QWidget>(control), handler = std::move(handler)] {
            if (control && control->isVisible() && control->isEnabled())
                handler();
        });
}

} // namespace zumpo
