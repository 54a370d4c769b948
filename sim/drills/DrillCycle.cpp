/*
 * Moves a drill from attempt to attempt through the host's shared counters. ShowGo and
 * JudgeAttempt start timed messages whose expiry raises the step, and EndAttempt fades, grants a
 * suit or ends the run.
 */
#include "sim/drills/DrillCycle.h"

#include "shell/settings/GameOptions.h"
#include "sim/drills/DrillHost.h"
#include "sim/teams/Team.h"

void RestartDrill(Team& team, const char* tutorial)
{
    DrillHost& host = GetDrillHost();
    host.counters.step = kStepSetUp;
    team.Control().CancelAction(team.GetHumanSlot());
    host.StartScript(tutorial);
}

void ShowGo(DrillCounters& counters) { counters.ShowMessage(kGoSeconds, kDrillGo); }

void JudgeAttempt(DrillCounters& counters, int32_t result)
{
    // The counter is unsigned, so taking one from 0 would wrap to 255.
    if (counters.attemptsLeft > 0) --counters.attemptsLeft;
    if (result == kDrillPoint && counters.successes < kDrillAttempts) ++counters.successes;
    counters.ShowMessage(kResultSeconds, result);
}

AttemptEnd EndAttempt(DrillHost& host, int8_t endStep, uint8_t drillBit)
{
    DrillCounters& counters = host.counters;
    if (counters.attemptsLeft != 0) {
        host.StartFade();
        return kAttemptNext;
    }
    GameOptions& options = g_GameOptions;
    // The drill's bit limits it to one suit: with lTutorial 3 and bit 4 a perfect run makes it 7,
    // and the next one fails this test.
    if (counters.step == endStep && counters.successes == kDrillAttempts && options.suit < kSuitCount &&
        (options.lTutorial & drillBit) == 0) {
        options.lTutorial = static_cast<uint8_t>(options.lTutorial | drillBit);
        ++options.suit;
        SaveGameOptions();  // the reward is kept even if the game ends now
        host.StartScript("NewSuit");
        counters.step = kStepRunOver;
        return kAttemptNewSuit;
    }
    host.EndRun();
    return kAttemptRunOver;
}
