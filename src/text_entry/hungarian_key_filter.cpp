#include "text_entry/hungarian_key_filter.h"

#include "text_entry/hungarian_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zumpo
{

HungarianKeyFilter::HungarianKeyFilter(QObject *parent) : QObject(parent) { }

void HungarianKeyFilter::install(QWidget *box)
{
    static HungarianKeyFilter *shared = new HungarianKeyFilter(QCoreApplication::instance());
    box->installEventFilter(shared);
}

bool HungarianKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    char16_t code = text.at(0).unicode();
    mapHungarianKey(code);
    if (code == text.at(0).unicode())
        return false;

    // Deliver the letter in place of the typed character; the box inserts it itself.
    // The produced letter is not in the table, so the resent event passes untouched.
    QKeyEvent mapped(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
        key->nativeVirtualKey(), key->nativeModifiers(), QString(QChar(code)), key->isAutoRepeat(),
        key->count());
    QCoreApplication::sendEvent(watched, &mapped);
    event->setAccepted(mapped.isAccepted());
    return true;
}

} // namespace zumpo
