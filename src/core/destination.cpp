#include "core/destination.h"

namespace zumpo
{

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

} // namespace zumpo
