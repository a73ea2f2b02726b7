#include "app/navigation.h"

#include "app/app_values.h"
#include "app/main_menu.h"
#include "app/session.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"

namespace zumpo
{

int exerciseCode(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
        return 1;
    case Destination::Exercise1b:
        return 2;
    case Destination::Exercise1c:
        return 3;
    case Destination::Exercise1ac:
        return 4;
    case Destination::Exercise2:
        return 5;
    case Destination::Exercise3:
    case Destination::Exercise4:
        return 7;
    }
    return 0;
}

namespace
{

QWidget *openDrill(Destination destination)
{
    auto *window = new DrillWindow(session().drill);
    window->open();
    window->showVariant(exerciseCode(destination));
    return window;
}

QWidget *openMissingWord(Destination destination)
{
    auto *window = new MissingWordWindow(session().missingWord);
    window->open();
    window->showMode(destination);
    return window;
}

QWidget *openGapText()
{
    auto *window = new GapTextWindow(session().gapText);
    window->open();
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
    if (source)
        source->close();
    return opened;
}

void exitToMenu(QWidget *exerciseWindow)
{
    showMainMenu();
    exerciseWindow->close();
}

} // namespace zumpo
