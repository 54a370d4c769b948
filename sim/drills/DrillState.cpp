/*
 * Opens a drill in a fixed order: the marker is cleared even when no athletes are then bound, and
 * the step is reset before the tutorial starts.
 */
#include "sim/drills/DrillState.h"

#include "sim/drills/DrillHost.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/TeamHud.h"

void DrillState::Enter()
{
    SetDrillMarker(false, MarkerPoint());
    if (!BindAthletes()) return;
    if (opening.releasesAttackerHold)
        if (RallyBall* ball = GetRallyBall()) ball->SetAttackerHold(false);
    DrillHost& host = GetDrillHost();
    if (opening.setsUpAttempt) host.counters.step = kStepSetUp;
    host.StartScript(opening.tutorial);
}

BaseState* DrillState::OnMessage(int32_t, const uint8_t*) { return this; }
