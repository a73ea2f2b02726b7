/*
 * Holds one Session, made at the first call of session(); resetSession() replaces the object, so
 * references taken earlier must not be used afterwards.
 */
#include "app/session.h"

#include <memory>

namespace zumpo
{

namespace
{
std::unique_ptr<Session> g_session;
}

Session &session()
{
    if (!g_session)
        g_session = std::make_unique<Session>();
    return *g_session;
}

void resetSession()
{
    g_session = std::make_unique<Session>();
}

} // namespace zumpo
