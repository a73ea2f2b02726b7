#include "app/navigation.h"

#include "app/background_window.h"
#include "app/main_menu.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/session.h"
#include "ui/window_handover.h"

namespace zumpo
{

namespace
{

// The frame tells where the learner wants to go; the move itself is navigation's.
void connectFrame(ExerciseWindow *window)
{
    QObject::connect(window, &ExerciseWindow::destinationChosen, window,
        [window](Destination destination) { goToExercise(destination, window); });
    QObject::connect(window, &ExerciseWindow::exitChosen, window, [window] { exitToMenu(window); });
}

QWidget *openDrill(Destination destination)
{
    auto *window = new DrillWindow(session().drill);
    connectFrame(window);
    window->open(BackgroundWindow::instance());
    window->showVariant(exerciseCode(destination));
    return window;
}

QWidget *openMissingWord(Destination destination)
{
    auto *window = new MissingWordWindow(session().missingWord);
    connectFrame(window);
    window->open(BackgroundWindow::instance());
    window->showMode(destination);
    return window;
}

QWidget *openGapText()
{
    auto *window = new GapTextWindow(session().gapText);
    connectFrame(window);
    window->open(BackgroundWindow::instance());
    window->showExercise();
    return window;
}

} // namespace

QWidget *goToExercise(Destination destination, QWidget *source)
{
    app().currentExercise = exerciseCode(destination);
    QWidget *opened = nullptr;
    switch (destination) {
    case Destination::Exercise1a:
    case Destination::Exercise1b:
    case Destination::Exercise1c:
    case Destination::Exercise1ac:
        opened = openDrill(destination);
        break;
    case Destination::Exercise2:
    case Destination::Exercise3:
        opened = openMissingWord(destination);
        break;
    case Destination::Exercise4:
        opened = openGapText();
        break;
    }
    handOver(source, opened);
    return opened;
}

void exitToMenu(QWidget *exerciseWindow)
{
    handOver(exerciseWindow, showMainMenu());
}

} // namespace zumpo
