// Handing the keyboard focus on from one window to the next while a box is open over them.

#include "ui/modal_boxes.h"
#include "window_helpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

class TestWindowHandover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { removeAllWindows(); }

    // A box that opened over the next window before the hand-over ended keeps the focus until
    // it has gone, and then the next window has it: the hand-over's request waits for the box.
    void aBoxOpenMeanwhileKeepsTheFocus()
    {
        QPointer<QWidget> leaving = new QWidget;
        leaving->show();
        QVERIFY(activateAndWait(leaving));
        auto *next = new QWidget;
        next->show();
        auto *box
            = new QMessageBox(QMessageBox::Warning, u"Title"_s, u"Text"_s, QMessageBox::Ok, next);
        box->setWindowModality(Qt::ApplicationModal);
        // Open as the program's boxes are, for as long as it shows.
        auto open = std::make_unique<ModalBoxes::OpenBox>(next);
        box->show();
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QList<QWindow *> focused;
        const QMetaObject::Connection watch = connect(qApp, &QGuiApplication::focusWindowChanged,
            this, [&focused](QWindow *window) { focused.append(window); });

        handOver(leaving, next);
        settle();
        QTRY_VERIFY(!leaving || !leaving->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(!focused.contains(next->windowHandle()));

        box->done(QMessageBox::Ok);
        QVERIFY(!box->isVisible());
        open.reset();
        QTRY_COMPARE(QApplication::activeWindow(), next);
        disconnect(watch);
    }
};

QTEST_MAIN(TestWindowHandover)
#include "tst_window_handover.moc"
