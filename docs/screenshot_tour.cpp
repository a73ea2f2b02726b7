// Plays each window into a typical state on a real (virtual) X display and saves a picture
// of it, frame included: docs/screenshots.sh runs it under Xvfb with a window manager.
//
//   zumpo_screenshots OUTPUT_DIR
//
// splash.png (the splash on its first picture), menu.png (the main menu over the
// background), about.png, drill.png (exercise 1a-c during a run), sentences.png (exercise 2
// with an item on show and a few logged sentences), gap_text.png (exercise 4 with some gaps
// solved).

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/session.h"
#include "app/window_icon.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/message_service.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using zumpo::testing::typeText;

namespace
{

QDir g_output;
bool g_ok = true;

// Lets the window manager place and draw the frames, and the program paint.
void settle(int ms = 700)
{
    QTest::qWait(ms);
}

void closeAll()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->parentWidget())
            window->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetAppValues();
    resetSession();
    settle(200);
}

// The screen as the window manager shows it, cut to the window with its frame and a rim
// of the desktop; the whole screen when window is null.
void shoot(QWidget *window, const QString &file)
{
    settle();
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap picture = screen->grabWindow(0);
    if (window) {
        const qreal ratio = picture.devicePixelRatio();
        const QRect frame = window->frameGeometry().adjusted(-12, -12, 12, 12);
        const QRect device(frame.topLeft() * ratio, (QSizeF(frame.size()) * ratio).toSize());
        picture = picture.copy(device.intersected(picture.rect()));
    }
    const QString path = g_output.filePath(file);
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        g_ok = false;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
}

void answer(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QCoreApplication::processEvents();
    box->selectAll();
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void splashScene()
{
    closeAll();
    AboutWindow *splash = AboutWindow::showWindow();
    // Held on its first picture: neither the next picture nor the menu comes.
    splash->splashTimer->stop();
    splash->animationTimer->stop();
    shoot(splash, u"splash.png"_s);
}

void menuScene()
{
    closeAll();
    showMainMenu();
    shoot(nullptr, u"menu.png"_s);
}

void aboutScene()
{
    closeAll();
    app().aboutShownOnce = 1; // as after the splash
    auto *menu = qobject_cast<MainMenu *>(showMainMenu());
    menu->showAbout();
    // Held on its first picture, as the splash.
    AboutWindow::instance()->animationTimer->stop();
    // Centred over the menu, where it opens.
    shoot(AboutWindow::instance(), u"about.png"_s);
}

void drillScene()
{
    closeAll();
    auto *window
        = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1ac, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    DrillState &state = session().drill;
    for (int item = 0; item < 7; ++item) {
        // One slip on the way: the item is then logged with its star.
        if (item == 3)
            answer(window->answerBox, state.expectedAnswer + u"x"_s);
        answer(window->answerBox, state.expectedAnswer);
    }
    // The learner is half-way through the next answer.
    const QString expected = state.expectedAnswer;
    window->answerBox->setFocus();
    window->answerBox->setText(u" "_s + expected.left(expected.size() - 2));
    shoot(window, u"drill.png"_s);
}

void sentencesScene()
{
    closeAll();
    auto *window
        = qobject_cast<MissingWordWindow *>(goToExercise(Destination::Exercise2, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    MissingWordState &state = session().missingWord;
    for (int item = 0; item < 4; ++item)
        answer(window->answerBox, state.answerList[std::size_t(state.itemIndex)]);
    shoot(window, u"sentences.png"_s);
}

void gapTextScene()
{
    closeAll();
    auto *window
        = qobject_cast<GapTextWindow *>(goToExercise(Destination::Exercise4, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int gap = 0; gap < 7; ++gap) {
        answer(window->gaps.at(std::size_t(gap)), gapAnswer(gap));
        settle(50);
    }
    // The next gap is on its way to its answer, with the legend called up.
    QTest::mouseClick(window->charButton(), Qt::LeftButton);
    TextBox *gap = window->gaps.at(7);
    gap->setFocus();
    QCoreApplication::processEvents();
    gap->end(false);
    typeText(gap, u"e"_s);
    shoot(window, u"gap_text.png"_s);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"zumpo"_s);
    QGuiApplication::setDesktopFileName(u"org.example.zumpo"_s);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1]));
    if (!g_output.mkpath(u"."_s)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    installWindowIcon();
    seedRandom(11);
    // No message box stands in the way; the pictures show the windows themselves.
    MessageRecorder quiet;

    splashScene();
    menuScene();
    aboutScene();
    drillScene();
    sentencesScene();
    gapTextScene();
    closeAll();
    return g_ok ? 0 : 1;
}
