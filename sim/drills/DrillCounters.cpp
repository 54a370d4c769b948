/*
 * Runs the message countdown, whose end moves the drill on by a step, and refills the attempts for
 * a restart.
 */
#include "sim/drills/DrillCounters.h"

void DrillCounters::Tick(float dt)
{
    if (messageTimer <= 0.0f) return;
    messageTimer -= dt;
    if (messageTimer < 0.0f) {
        messageTimer = 0.0f;
        ++step;
        messageId = 0;
    }
}

void DrillCounters::ShowMessage(float seconds, int32_t id)
{
    messageTimer = seconds;
    messageId = id;
}

void DrillCounters::RequestRestart()
{
    attemptsLeft = kDrillAttempts;
    successes = 0;
    step = kStepRestart;
}
