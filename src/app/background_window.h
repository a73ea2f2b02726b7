#pragma once

// hatter: the maximised, empty background that stays behind every other window from the
// first showing of the main menu until the program ends. It is never topmost.

#include <QWidget>

namespace zumpo
{

class hatter : public QWidget
{
    Q_OBJECT
public:
    explicit hatter(QWidget *parent = nullptr);

    // The one background window; created and shown maximised at the first call,
    // only brought up at later calls.
    static hatter *showBackground();
    // The background window while it exists, else null.
    static hatter *instance();
};

} // namespace zumpo
