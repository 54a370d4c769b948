/*
 * Holds the one pointer to the installed hooks; it falls back to a do-nothing default, so callers
 * need no null test.
 */
#include "net/NetPlayHooks.h"

namespace {
NetPlayHooks g_DefaultPlayHooks;
NetPlayHooks* g_PlayHooks = &g_DefaultPlayHooks;
}  // namespace

NetPlayHooks& GetNetPlayHooks() { return *g_PlayHooks; }

void SetNetPlayHooks(NetPlayHooks* hooks) { g_PlayHooks = hooks ? hooks : &g_DefaultPlayHooks; }

void ClearNetPlayHooks(const NetPlayHooks* hooks)
{
    if (g_PlayHooks == hooks) g_PlayHooks = &g_DefaultPlayHooks;
}
