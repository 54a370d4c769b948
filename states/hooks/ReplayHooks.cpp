/*
 * Makes replay recorders through an installable factory, falling back to the do-nothing base while
 * the factory is null.
 */
#include "states/hooks/ReplayHooks.h"

namespace {

ReplayHooksFactory g_ReplayFactory = nullptr;

}  // namespace

ReplayHooks* CreateReplayHooks() { return g_ReplayFactory ? g_ReplayFactory() : new ReplayHooks; }
void SetReplayHooksFactory(ReplayHooksFactory factory) { g_ReplayFactory = factory; }
ReplayHooksFactory GetReplayHooksFactory() { return g_ReplayFactory; }
