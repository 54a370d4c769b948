/*
 * Shows on a client the points that the host has judged. Local touches, landings and the serve
 * clock only raise the shared point-ended flag in MatchHooks; the winner and the reason come from
 * TakeNetPointResult, and phase tracks how far the show has got. The referee's timer serves twice,
 * as the serve clock during a rally and as the countdown after it, so phase and timer have to be
 * changed together.
 */
#include "sim/referee/states/RfNetPlayState.h"

#include <cmath>
#include <string>

#include "platform/Random.h"
#include "sim/athletes/CommandKind.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/referee/RefereeStates.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"

namespace {

// After the pause the referee waits this long before the match may end.
constexpr float kAfterPauseSeconds = 2.0f;

bool MatchWon()
{
    for (int t = 0; t < 2; ++t)
        if (const Team* team = FindTeam(t); team && team->GetSetsWon() >= kMatchSetsToWin) return true;
    return false;
}

// Arms up half of the time, else a fist pump or a double fist.
int RandomCheer()
{
    switch (NextRandom() % 4) {
    case 2: return kSlotFistPump;
    case 3: return kSlotDoubleFist;
    default: return kSlotArmsUp;
    }
}

}  // namespace

RfNetPlayState::RfNetPlayState(Referee* owner) : RefereeState(kRfNetPlay, owner) {}

void RfNetPlayState::Enter()
{
    phase = kPhaseWaiting;
    matchEnded = false;
    MatchHooks& net = GetMatchHooks();
    if (net.NetLocalHumanPlays() || net.NetPreMatchFlag()) {
        GetRallyHooks().StartScript("PreMatch");
        net.SetNetTouchPhase(-1);
    }
    referee->ChooseFirstServer();
}

BaseState* RfNetPlayState::OnMessage(int32_t message, const uint8_t*)
{
    // A touch also drops whatever is left of the previous point's pause, so the next result is
    // awaited afresh.
    if (message == kRefTouchLeftHalf || message == kRefTouchRightHalf) {
        phase = kPhaseWaiting;
        // The flag test lets only the first landing or fault through. A second bounce would
        // otherwise put the phase back to waiting and stop the timer in the middle of the pause.
        referee->timer = kRefereeTimerStopped;
    } else if ((message == kRefLanded || message == kRefFault) && !GetMatchHooks().NetPointEnded()) {
        MarkPointEnded();
        if (RallyBall* ball = GetRallyBall())
            ball->ForgetLastToucher();
    }
    return this;
}

void RfNetPlayState::MarkPointEnded()
{
    GetMatchHooks().SetNetPointEnded(true);
    phase = kPhaseWaiting;
    referee->timer = kRefereeTimerStopped;
}

void RfNetPlayState::Execute(float dt)
{
    MatchHooks& net = GetMatchHooks();
    RallyHooks& rally = GetRallyHooks();
    if (!net.NetPointEnded()) {
        const RallyBall* ball = GetRallyBall();
        const bool leftSand =
            ball && (std::fabs(ball->Position().x) > kSandAreaX || std::fabs(ball->Position().z) > kSandAreaZ);
        if (leftSand) {
            net.SetNetPointEnded(true);
        } else if (referee->timer != kRefereeTimerStopped && rally.CanResumePlay()) {
            // The serve clock, restarted by the host's start of a point.
            referee->timer -= dt;
            if (referee->timer < 0.0f) MarkPointEnded();
        }
    }
    // Tested anew rather than as an else, so a point ended just above can use a result that has
    // already come in the same step.
    if (net.NetPointEnded()) {
        switch (phase) {
        case kPhaseWaiting: {
            int winner = 0;
            // Without a result the phase stays as it is and the next step asks again.
            if (net.TakeNetPointResult(receivedReason, winner)) StartEndOfPoint(winner, dt);
            break;
        }
        case kPhasePause:
            CountDown(dt);
            // The stopped value of -1000 is below zero as well, so it is ruled out here or it
            // would pass for a finished pause.
            if (referee->timer < 0.0f && referee->timer != kRefereeTimerStopped) phase = kPhaseAfter;
            break;
        case kPhaseAfter:
            CountDown(dt);
            // The timer runs on below zero: the pause ends at 0 and this wait ends once the timer
            // is under -2.
            if (referee->timer < -kAfterPauseSeconds) {
                phase = kPhaseDone;
                if (MatchWon()) {
                    EndMatchOnce();
                    return;
                }
            }
            break;
        default: {
            // A result that comes when no touch or landing was seen here since the last
            // one is the next point's: played now, never kept for a later point.
            int winner = 0;
            if (net.TakeNetPointResult(receivedReason, winner)) StartEndOfPoint(winner, dt);
            // The score that wins the match may come after the pause (the host held
            // its own pause longer): the match still ends.
            else if (MatchWon())
                EndMatchOnce();
            break;
        }
        }
    }
    // Asked for in every phase, as a scene from the host need not belong to the end of a point; an
    // empty name means none is waiting.
    const std::string scene = net.TakeNetPendingScript();
    if (!scene.empty()) rally.StartScript(scene.c_str());
}

void RfNetPlayState::StartEndOfPoint(int winnerIndex, float dt)
{
    Team* left = referee->TeamInSlot(0);
    referee->StartAnimation(left && left->GetIndex() == winnerIndex ? kSlotRefereePoint : kSlotRefereePointLeftLost);
    // Comes before the cheers, because it restarts the clip of a moving athlete and would override
    // an animation started earlier.
    HaltPlayers();
    GetRallyHooks().PlayWhistle();
    Team* winner = FindTeam(winnerIndex);
    Team* loser = winner ? winner->GetOpponent() : nullptr;
    for (int i = 0; i < 2; ++i) {
        if (Player* p = winner ? winner->PlayerByIndex(i) : nullptr) p->PlayAnimation(RandomCheer(), p->GetFacing());
        if (Player* p = loser ? loser->PlayerByIndex(i) : nullptr) p->animator.StartClipByIndex(kSlotReady);
    }
    // This step's dt is taken off here because CountDown first runs in the next step.
    referee->timer = kPointPauseSeconds - dt;
    // Cleared by hand, since RfEndPointState is not entered on a client and its Enter cannot do
    // it.
    referee->states->endPoint.timeoutTeam = nullptr;
    phase = kPhasePause;
}

void RfNetPlayState::CountDown(float dt)
{
    // A won match counts on even when play may not resume; otherwise the end of the match might
    // never be reached.
    if (!GetRallyHooks().CanResumePlay() && !MatchWon()) return;
    float& timer = referee->timer;
    if (phase == kPhasePause && timer >= kPointGestureSeconds && timer - dt <= kPointGestureSeconds) {
        // The host's reason has to be stored first, because PointGesture works from the referee's
        // own reason.
        referee->SetPointReason(receivedReason);
        const int gesture = referee->PointGesture();
        if (gesture >= 0) referee->StartAnimation(gesture);
    }
    timer -= dt;
}

void RfNetPlayState::EndMatchOnce()
{
    // In the done phase a won match brings Execute here on each step, so the flag keeps EndMatch
    // to a single call.
    if (matchEnded) return;
    matchEnded = true;
    GetRallyHooks().EndMatch();
}

void RfNetPlayState::HaltPlayers()
{
    for (int t = 0; t < 2; ++t) {
        Team* team = FindTeam(t);
        for (int i = 0; i < 2; ++i) {
            Player* p = team ? team->PlayerByIndex(i) : nullptr;
            if (!p) continue;
            // The clip number is read from the command before Reset replaces that command.
            if (p->current.kind == CmdMove) p->animator.StartClipByIndex(p->current.animation);
            p->current.Reset(CmdNone);
            p->pending.Reset(CmdNone);
        }
    }
}
