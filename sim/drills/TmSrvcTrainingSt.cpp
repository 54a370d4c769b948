/*
 * Gives the human a serve and rates where the ball comes down, with the steps kept in the host's
 * shared counters. Reset places the athletes and hides the old target; Execute picks and shows the
 * new one together with the go sign. The waiting step hands over the serve by itself, without a
 * button, and the attempt is then judged at the bounce or when ServerLeftServingArea reports the
 * server out of place.
 */
#include "sim/drills/TmSrvcTrainingSt.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/RallyBall.h"
#include "sim/drills/DrillCycle.h"
#include "sim/drills/DrillHost.h"
#include "sim/drills/DrillSupport.h"
#include "sim/teams/StickBits.h"
#include "sim/teams/Team.h"

namespace {

constexpr const char* kTutorial = "ServiceTutorial";
constexpr float kServeLineX = -110.0f;
constexpr int kServeSpread = 3000;
constexpr float kJumpServeLimit = 70.0f;  // a jump serve may land the server inside the end line

}  // namespace

TmSrvcTrainingSt::TmSrvcTrainingSt(Team* owner) : DrillState(kTmServeTraining, owner, {kTutorial, false, true}) {}

Vec3 TmSrvcTrainingSt::MarkerPoint() const { return targetPoint; }

bool TmSrvcTrainingSt::BindAthletes()
{
    server = team->PlayerByIndex(0);
    return true;
}

void TmSrvcTrainingSt::Reset()
{
    GetDrillHost().counters.step = kStepReady;
    ResetBallScale(*team);
    SetDrillMarker(false, targetPoint);
    Vec3 place;
    place.Set(kServeLineX, 0.0f, SignedOffset(kServeSpread));
    PlaceAthlete(server, place, kSlotServeWait);
    place.Set(30.0f, 0.0f, -55.0f);  // beside the court on the far half
    Facing alongCourt;
    // The untouched facing is passed on purpose, as a null one would turn the athlete to the net.
    PlaceAthlete(team->PlayerByIndex(1), place, OneInTwo() ? kSlotBystanderSitting : kSlotBystander, &alongCourt);
}

bool TmSrvcTrainingSt::ServerLeftServingArea() const
{
    // The position counts only once the serve clip has ended, so steps taken during the run-up are
    // not held against the server.
    if (!ServeClipEnded(*server)) return false;
    const Vec3& p = server->Position();
    const AnimationClip* clip = server->animator.current.clip;
    // A jump serve may carry the server in as far as 70: ending at x = -80 is allowed, at -65 it
    // is not. Other serves must end no nearer the net than the end line.
    const float limit = clip->slot == kSlotJumpServe ? kJumpServeLimit : kCourtEndX;
    return std::fabs(p.x) < limit || std::fabs(p.z) > kCourtSideZ;
}

void TmSrvcTrainingSt::Restart()
{
    team->Hud().TakePower(1);
    team->Hud().ClearPowerHold();
    RestartDrill(*team, kTutorial);
}

void TmSrvcTrainingSt::Execute(float dt)
{
    DrillHost& host = GetDrillHost();
    DrillCounters& c = host.counters;
    RallyBall* ball = GetRallyBall();
    if (!ball || !server) return;
    const int human = team->GetHumanSlot();
    const int s = team->GetSideSign();

    if (c.step >= kEndStep) {
        if (EndAttempt(host, kEndStep, kBitServe) == kAttemptNext) Reset();
        return;
    }
    team->Control().UpdatePlayer(human, dt);
    if (c.step == kStepWaiting) {
        team->Control().StartAction(human, kModeServe, server);
        c.step = kStepExercise;
    }
    if (c.step == kStepExercise && (ball->HasBounced() || ServerLeftServingArea())) {
        const Vec3 at = ball->Position();
        int32_t result;
        // This also covers a server who walks in without serving: with side sign -1 a ball still
        // at x = -100 gives 100, the team's own half, and so a fault.
        if (host.BallContactKind() == kContactNetMesh || s * at.x > 0.0f || std::fabs(at.x) > kCourtEndX)
            result = kDrillNo;
        else if (BallZoneOf(at, kAimRowsLong) == targetCell)
            result = kDrillPoint;
        else
            result = kDrillOk;
        JudgeAttempt(c, result);
        c.step = kResultStep;
    }
    if (c.step == kStepRestart) {
        Restart();
        return;
    }
    // Reset leaves the ready step, so the block below runs in the same update and picks the target
    // at once.
    if (c.step == kStepSetUp) Reset();
    if (c.step == kStepReady) {
        c.step = kStepGo;
        ShowGo(c);
        targetCell = PickRandomZone(&targetPoint, 0, 0);
        targetPoint.x *= -s;  // the far half
        targetPoint.z *= -s;
        SetDrillMarker(true, targetPoint);
    }
}
