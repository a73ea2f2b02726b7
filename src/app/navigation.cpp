#include "app/navigation.h"

#include "app/app_values.h"
#include "app/main_menu.h"
#include "app/session.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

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
    auto *window = new d1(session().drill);
    window->open();
    switch (destination) {
    case Destination::Exercise1a:
        window->Command10->setEnabled(false);
        window->Label7->setText(u"1a."_s);
        window->Label3->show();
        window->Label3->setText(u"-nk/-unk/-\u00FCnk"_s);
        break;
    case Destination::Exercise1b:
        window->Command5->setEnabled(false);
        window->Label7->setText(u"1b."_s);
        window->Label3->show();
        window->Label3->setText(u"-(o)tok/-(a)tok/-(e)tek/-(\u00F6)t\u00F6k"_s);
        break;
    case Destination::Exercise1c:
        window->Command13->setEnabled(false);
        window->Label7->setText(u"1c."_s);
        window->Label3->show();
        window->Label3->setText(u"-uk/-juk/-\u00FCk/-j\u00FCk"_s);
        break;
    default:
        window->Command16->setEnabled(false);
        window->Label7->setText(u"1a-c."_s);
        window->Label3->hide();
        window->Picture1->show();
        break;
    }
    return window;
}

QWidget *openMissingWord(Destination destination)
{
    auto *window = new d4(session().missingWord);
    window->open();
    if (destination == Destination::Exercise2) {
        window->Command11->setEnabled(false);
        window->Label2->setText(u"2. Put in the missing word or suffix."_s);
        window->Label3->show();
    } else {
        window->Command13->setEnabled(false);
    }
    return window;
}

QWidget *openGapText()
{
    auto *window = new d5(session().gapText);
    window->open();
    window->Command13->setEnabled(false);
    window->Label2->setText(u"4. Fill in the gaps."_s);
    return window;
}

} // namespace

QWidget *GoToExercise(Destination destination, QWidget *source)
{
    app().CurrentExercise = exerciseCode(destination);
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

void ExitToMenu(QWidget *exerciseWindow)
{
    ShowMainMenu();
    exerciseWindow->close();
}

} // namespace zumpo
