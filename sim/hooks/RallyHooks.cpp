/*
 * Falls back to a static base object when null is installed, and reseeds from the tick count while
 * reseedFromClock is set.
 */
#include "sim/hooks/RallyHooks.h"

#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

RallyHooks g_HeadlessRally;
RallyHooks* g_Rally = &g_HeadlessRally;

}  // namespace

RallyHooks& GetRallyHooks() { return *g_Rally; }
void SetRallyHooks(RallyHooks* hooks) { g_Rally = hooks ? hooks : &g_HeadlessRally; }

void RallyHooks::ReseedAfterPoint()
{
    if (reseedFromClock)
        SeedRandom(GetTickCount());
}
