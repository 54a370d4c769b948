/*
 * Holds one global callback; TickLoading does nothing while it is null.
 */
#include "sim/teams/LoadingTick.h"

namespace {

LoadingTickFunction g_LoadingTick = nullptr;

}  // namespace

void SetLoadingTick(LoadingTickFunction tick) { g_LoadingTick = tick; }

void TickLoading()
{
    if (g_LoadingTick) g_LoadingTick();
}
