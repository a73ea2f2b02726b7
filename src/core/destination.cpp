#include "core/destination.h"

namespace zumpo
{

Exercise exerciseOf(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
    case Destination::Exercise1b:
    case Destination::Exercise1c:
    case Destination::Exercise1ac:
        return Exercise::PossessiveDrill;
    case Destination::Exercise2:
    case Destination::Exercise3:
        return Exercise::MissingWord;
    case Destination::Exercise4:
        return Exercise::GapText;
    }
    return Exercise::PossessiveDrill;
}

int exerciseCode(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
        return ExerciseCode::Drill1a;
    case Destination::Exercise1b:
        return ExerciseCode::Drill1b;
    case Destination::Exercise1c:
        return ExerciseCode::Drill1c;
    case Destination::Exercise1ac:
        return ExerciseCode::Drill1ac;
    case Destination::Exercise2:
        return ExerciseCode::Sentences;
    case Destination::Exercise3:
    case Destination::Exercise4:
        return ExerciseCode::GapText;
    }
    return ExerciseCode::None;
}

int fixedPerson(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
        return 1;
    case Destination::Exercise1b:
        return 2;
    case Destination::Exercise1c:
        return 3;
    default:
        return 0;
    }
}

QStringView exerciseKey(Exercise exercise)
{
    switch (exercise) {
    case Exercise::PossessiveDrill:
        return u"1";
    case Exercise::MissingWord:
        return u"2";
    case Exercise::GapText:
        return u"4";
    }
    return {};
}

QStringView variantKey(Destination destination)
{
    switch (destination) {
    case Destination::Exercise1a:
        return u"1a";
    case Destination::Exercise1b:
        return u"1b";
    case Destination::Exercise1c:
        return u"1c";
    case Destination::Exercise1ac:
        return u"1a-c";
    case Destination::Exercise2:
        return u"2";
    case Destination::Exercise3:
        return u"3";
    case Destination::Exercise4:
        return u"4";
    }
    return {};
}

} // namespace zumpo
