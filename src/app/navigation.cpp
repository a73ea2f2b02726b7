#include "app/navigation.h"

#include "app/background_window.h"
#include "app/session.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "ui/window_handover.h"

namespace zumpo
{

namespace
{

// A fresh window of the exercise that serves the destination, over the exercise's values.
ExerciseWindow *makeWindow(Destination destination)
{
    Session &values = session();
    switch (exerciseOf(destination)) {
    case Exercise::PossessiveDrill:
        return new DrillWindow(values.drill, destination);
    case Exercise::MissingWord:
        return new MissingWordWindow(values.missingWord, destination);
    case Exercise::GapText:
        return new GapTextWindow(values.gapText, destination);
    }
    return nullptr;
}

// Another variant of the open window's exercise: the same window, reset and presented anew.
void switchExercise(Destination destination, ExerciseWindow *window)
{
    app().currentExercise = exerciseCode(destination);
    window->switchTo(destination);
}

// The frame tells where the learner wants to go; the move itself is navigation's.
void connectFrame(ExerciseWindow *window)
{
    QObject::connect(window, &ExerciseWindow::destinationChosen, window,
        [window](Destination destination) { goToExercise(destination, window); });
    QObject::connect(window, &ExerciseWindow::switchChosen, window,
        [window](Destination destination) { switchExercise(destination, window); });
    QObject::connect(window, &ExerciseWindow::exitChosen, window, [window] { exitToMenu(window); });
}

} // namespace

QWidget *goToExercise(Destination destination, QWidget *source)
{
    app().currentExercise = exerciseCode(destination);
    ExerciseWindow *window = makeWindow(destination);
    connectFrame(window);
    window->open(BackgroundWindow::instance());
    window->present(destination);
    handOver(source, window);
    return window;
}

void exitToMenu(QWidget *exerciseWindow)
{
    handOver(exerciseWindow, showMainMenu());
}

} // namespace zumpo
