/*
 * Holds the one set of hooks in use, with a built-in default so that callers always get an object,
 * and passes the base class's stage, match, camera and device calls on to the play hooks.
 */
#include "net/NetGameHooks.h"

#include "net/NetPlayHooks.h"

namespace {
NetGameHooks g_DefaultHooks;
NetGameHooks* g_Hooks = &g_DefaultHooks;
}  // namespace

NetGameHooks& GetNetGameHooks() { return *g_Hooks; }

// Only the pointer is kept, so the installed object must live until it is replaced.
void SetNetGameHooks(NetGameHooks* hooks) { g_Hooks = hooks ? hooks : &g_DefaultHooks; }

void NetGameHooks::ShowStage(uint8_t stage) { GetNetPlayHooks().ShowStage(stage); }
void NetGameHooks::ApplyMatchMessage(const NetMessage& message) { GetNetPlayHooks().ApplyMatchMessage(message); }
Vec3 NetGameHooks::PadViewDirection() { return GetNetPlayHooks().PadViewDirection(); }
void NetGameHooks::DropRemoteDevice(int team, uint8_t controller)
{
    GetNetPlayHooks().DropRemoteDevice(team, controller);
}
