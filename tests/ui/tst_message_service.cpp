// The question box of the Qt message service, as the learner answers it: No unless Yes is
// chosen, also by Enter and Escape; a window that goes while the box is open is told apart.
// The real QMessageBox runs here, answered from inside its own event loop.

#include "ui/message_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

Q_DECLARE_METATYPE(zumpo::Reply)

namespace
{

enum class Answer { Enter, Escape, ClickYes, ClickNo, CloseTheWindow };

// Does what is asked once the question box is on screen.
void whenTheBoxShows(const std::function<void(QMessageBox *)> &action)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action(box);
    });
    poll->start(10);
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestMessageService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionIsAnsweredAsTheLearnerChose_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Reply>("reply");
        QTest::newRow("Enter takes the default, No") << Answer::Enter << Reply::No;
        QTest::newRow("Escape is No") << Answer::Escape << Reply::No;
        QTest::newRow("a click on Yes") << Answer::ClickYes << Reply::Yes;
        QTest::newRow("a click on No") << Answer::ClickNo << Reply::No;
        QTest::newRow("the window goes meanwhile") << Answer::CloseTheWindow << Reply::WindowGone;
    }

    void questionIsAnsweredAsTheLearnerChose()
    {
        QFETCH(Answer, answer);
        QFETCH(Reply, reply);
        auto window = std::make_unique<QWidget>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QString shownTitle;
        QString shownText;
        QString shownInformation;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        whenTheBoxShows([&](QMessageBox *box) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownInformation = box->informativeText();
            shownIcon = box->icon();
            switch (answer) {
            case Answer::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::ClickYes:
                box->button(QMessageBox::Yes)->click();
                break;
            case Answer::ClickNo:
                box->button(QMessageBox::No)->click();
                break;
            case Answer::CloseTheWindow:
                window.reset();
                break;
            }
        });
        QtMessageService service;
        const Reply got = service.askQuestion(
            window.get(), u"Title"_s, u"Forget it all?"_s, u"It cannot be undone."_s);
        QCOMPARE(got, reply);
        QCOMPARE(shownTitle, u"Title"_s);
        QCOMPARE(shownText, u"Forget it all?"_s);
        QCOMPARE(shownInformation, u"It cannot be undone."_s);
        QCOMPARE(shownIcon, QMessageBox::Question);
    }
};

QTEST_MAIN(TestMessageService)
#include "tst_message_service.moc"
