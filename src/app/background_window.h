#pragma once

// The maximised, empty background that stays behind every other window from the
// first showing of the main menu until the program ends. It is never topmost.

#include <QWidget>

namespace zumpo
{

class BackgroundWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BackgroundWindow(QWidget *parent = nullptr);

    // The one background window; created and shown maximised at the first call,
    // only brought up at later calls.
    static BackgroundWindow *showBackground();
    // The background window while it exists, else null.
    static BackgroundWindow *instance();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace zumpo
