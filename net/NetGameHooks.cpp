#include "net/NetGameHooks.h"

namespace {
NetGameHooks g_DefaultHooks;
NetGameHooks* g_Hooks = &g_DefaultHooks;
}  // namespace

NetGameHooks& GetNetGameHooks() { return *g_Hooks; }

void SetNetGameHooks(NetGameHooks* hooks) { g_Hooks = hooks ? hooks : &g_DefaultHooks; }
