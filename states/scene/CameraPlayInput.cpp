/*
 * Copies the live simulation into a plain record for the camera director and finds the athlete on
 * the current touch. Both functions ask the ball's first touch slot for an athlete; TouchAthlete
 * falls back on the teams' states when the ball or its holder is missing. Neither keeps state
 * between calls.
 */
#include "states/scene/CameraPlayInput.h"

#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teams/Team.h"

void FillCameraInput(MatchCameraInput& out, uint8_t gameStateId, int8_t drillStep, bool replayPlaying)
{
    // The record is reset first, so an absent team or ball shows its defaults instead of last
    // frame's values.
    out = MatchCameraInput{};
    out.gameStateId = gameStateId;
    out.replayPlaying = replayPlaying ? 1 : 0;
    out.drillStep = drillStep;
    for (int index = 0; index < 2; ++index) {
        const Team* team = FindTeam(index);
        MatchCameraTeam& view = out.teams[index];
        // A team counts as present once its first player exists; until then its view keeps the
        // defaults.
        if (!team || !team->PlayerByIndex(0)) continue;
        view.present = 1;
        view.stateId = team->GetStateId();
        view.serving = team->IsServing();
        view.sideSign = team->GetSideSign();
        if (const Player* first = team->PlayerByOrder(0)) view.firstPosition = first->Position();
        view.hasHitter = team->GetHitter() != nullptr;
    }
    if (Ball* ball = g_Ball) {
        out.ballPosition = ball->GetPosition();
        out.ballVelocity = ball->velocity;
        out.flightTime = ball->GetFlightTime();
        out.landingTime = ball->GetLandingTime();
        out.landingPoint = ball->GetLandingPoint();
        if (const Player* holder = ball->GetTouchSlotPlayer(0)) {
            out.touchAthletePresent = 1;
            out.touchAthletePosition = holder->Position();
        }
    }
    out.netClient = g_NetRole == kNetRoleClient ? 1 : 0;
    const int phase = GetMatchHooks().NetTouchPhase();
    // The field is unsigned, so a negative phase becomes 255, while phase 2 stays 2.
    out.touchPhase = phase < 0 ? 255 : static_cast<uint8_t>(phase);
}

Player* TouchAthlete()
{
    if (g_Ball)
        if (Player* holder = g_Ball->GetTouchSlotPlayer(0)) return holder;
    for (int index = 0; index < 2; ++index) {
        const Team* team = FindTeam(index);
        if (!team) continue;
        // The first team found in a touch state settles the answer, even when its receiver, setter
        // or attacker is null; the other team is then not asked.
        switch (team->GetStateId()) {
        case kTmOwnFirstTouch: return team->GetReceiver();
        case kTmOwnSecondTouch: return team->GetSetter();
        case kTmOwnThirdTouch: return team->GetAttacker();
        default: break;
        }
    }
    return nullptr;
}
