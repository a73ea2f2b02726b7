/*
 * Keeps the one AppValues object. Resetting assigns new contents to it, so references taken from
 * app() stay valid.
 */
#include "core/app_values.h"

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

void initMessageTexts()
{
    g_values.msgWrong
        = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    g_values.msgTitle = QStringLiteral("  Zump\u00F3!");
}

} // namespace zumpo
