/*
 * Opens a point and waits for the serve to be decided. Enter restarts the clock, tells both teams
 * and shows which side serves. After that the state is left through OnMessage: a touch on either
 * half goes to ServeCheck, which answers with play or end of point, and kRefServeTimeOver ends the
 * point directly. Execute never switches state itself; it posts that message to the referee, so a
 * timeout takes the same route as a touch.
 */
#include "sim/referee/states/RfStartPointState.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/RallyBall.h"
#include "sim/teams/Team.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kServeLine = 80.0f;
constexpr float kJumpServeLine = 70.5f;
constexpr float kDefaultServeTime = 8.0f;
constexpr float kMessageShowTime = 2.0f;

}  // namespace

RfStartPointState::RfStartPointState(Referee* owner) : RefereeState(kRfStartPoint, owner) {}

void RfStartPointState::Enter()
{
    const LevelConfig* level = referee->GetLevel();
    serveClock = level ? level->serveTime : kDefaultServeTime;
    GetRallyHooks().SetCrowdMood(0);
    GetRallyHooks().StartRally();
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    left->Post(kMsgPointStart);
    right->Post(kMsgPointStart);
    if (RallyBall* ball = GetRallyBall())
        ball->SetUnderNetSide(0);
    const int gesture = left->IsServing() ? kSlotRefereeServeLeft : kSlotRefereeServeRight;
    referee->StartAnimation(gesture);
    GetRallyHooks().PlayWhistle();
    if (g_NetRole == kNetRoleHost) {
        GetMatchHooks().SendRefereeAnim(gesture);
        GetMatchHooks().SendPlayFx(kEffectWhistle, false);
    }
    referee->CheckSetPoint();
}

void RfStartPointState::Execute(float dt)
{
    const LevelConfig* level = referee->GetLevel();
    const float serveTime = level ? level->serveTime : kDefaultServeTime;
    const float before = serveClock;
    serveClock -= dt;
    Team* left = referee->TeamInSlot(0);
    Team* server = left->IsServing() ? left : referee->TeamInSlot(1);
    const Player* p = server->PlayerByOrder(0);
    // A server already in CmdStriking holds the timeout back, so a stroke begun in time can still
    // be judged by where the ball lands.
    if (serveClock <= 0.0f && p && p->current.kind != CmdStriking)
        referee->Post(kRefServeTimeOver);
    // Comparing the clock before and after the step makes this true on the one frame that crosses
    // the mark. With a serve time of 8 the message is cleared as the clock passes 6, two seconds
    // into the state.
    if (before >= serveTime - kMessageShowTime && serveClock < serveTime - kMessageShowTime)
        GetRallyHooks().SetGameMessage(kGameMessageNone);
}

// Judges the serve as if t had sent the ball over: OnMessage passes the team of the half that was
// not touched. Either outcome informs both teams before the next state is returned.
BaseState* RfStartPointState::ServeCheck(Team* t)
{
    Team* other = t->GetOpponent();
    auto fault = [&](int reason) {
        t->Post(kMsgFault);
        if (other)
            other->Post(kMsgFault);
        referee->SetPointReason(reason);
        return referee->StateById(kRfEndPoint);
    };
    // If t is not the serving team, the ball came down on the server's own half, and the reason
    // names that half.
    if (!t->IsServing())
        return fault(t == referee->GetLeftTeam() ? kReasonRightCourt : kReasonLeftCourt);
    const Player* server = t->PlayerByOrder(0);
    if (server) {
        const AnimationClip* clip = server->animator.current.clip;
        // A server at |x| = 75 is at fault with an ordinary serve (limit 80) but not with the jump
        // serve clip (limit 70.5). Without a clip the stricter 80 applies.
        const float limit = (clip && clip->slot == kSlotJumpServe) ? kJumpServeLine : kServeLine;
        const Vec3& pos = server->Position();
        if (std::fabs(pos.x) < limit || std::fabs(pos.z) > kCourtSideZ) return fault(kReasonServeZone);
    }
    if (other)
        other->Post(kMsgBallOwnHalf);
    t->Post(kMsgBallOppHalf);
    return referee->StateById(kRfPlay);
}

BaseState* RfStartPointState::OnMessage(int32_t message, const uint8_t*)
{
    switch (message) {
    case kRefServeTimeOver:
        referee->TeamInSlot(0)->Post(kMsgFault);
        referee->TeamInSlot(1)->Post(kMsgFault);
        referee->SetPointReason(kReasonServeTime);
        return referee->StateById(kRfEndPoint);
    case kRefTouchLeftHalf: return ServeCheck(referee->TeamInSlot(1));
    case kRefTouchRightHalf: return ServeCheck(referee->TeamInSlot(0));
    default: return this;
    }
}
