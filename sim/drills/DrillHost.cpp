#include "sim/drills/DrillHost.h"

namespace {

DrillHost g_HeadlessHost;
DrillHost* g_Host = &g_HeadlessHost;

}  // namespace

DrillHost& GetDrillHost() { return *g_Host; }

void SetDrillHost(DrillHost* host) { g_Host = host ? host : &g_HeadlessHost; }
