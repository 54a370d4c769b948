/*
 * Keeps the installed drill host, falling back on a built-in one, and reads the last contact from
 * the global ball.
 */
#include "sim/drills/DrillHost.h"

#include "sim/ball/Ball.h"

namespace {

DrillHost g_HeadlessHost;
DrillHost* g_Host = &g_HeadlessHost;

}  // namespace

int32_t DrillHost::BallContactKind() const { return g_Ball ? g_Ball->contact.kind : kContactNone; }

DrillHost& GetDrillHost() { return *g_Host; }

void SetDrillHost(DrillHost* host) { g_Host = host ? host : &g_HeadlessHost; }
