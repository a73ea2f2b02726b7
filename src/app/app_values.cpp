#include "app/app_values.h"

namespace zumpo
{

namespace
{
AppValues g_values;
}

AppValues &app()
{
    return g_values;
}

void resetAppValues()
{
    g_values = AppValues{};
}

void InitMessageTexts()
{
    g_values.MsgWrong
        = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    g_values.MsgTitle = QStringLiteral("  Zump\u00F3!");
}

} // namespace zumpo
