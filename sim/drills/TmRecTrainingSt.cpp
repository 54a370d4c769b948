/*
 * Takes a serve and its reception through steps kept in the host's shared counters. Reset places
 * both athletes and lets the human walk; the button calls StartServe, which picks the target and
 * registers the serve as a pending hit. Execute then waits for the strike, hands the human the
 * reception, stores where the received ball will land and judges that point at the bounce.
 * EndAttempt tells when Reset may begin the next attempt.
 */
#include "sim/drills/TmRecTrainingSt.h"

#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/RallyBall.h"
#include "sim/drills/DrillCycle.h"
#include "sim/drills/DrillHost.h"
#include "sim/drills/DrillSupport.h"
#include "sim/teams/StickBits.h"
#include "sim/teams/Team.h"

namespace {

constexpr const char* kTutorial = "ReceiveTutorial";
constexpr float kReceiverX = -40.0f;
constexpr float kServerX = 110.0f;
constexpr int kServeSpread = 3500;
constexpr float kShortServeX = 32.0f;   // a serve short over the net for a pass straight back
constexpr float kNetHeightBase = 32.0f;
constexpr float kServePower = 0.75f;
constexpr int8_t kWaitReception = 5;
constexpr int8_t kReceived = 6;
constexpr int8_t kReceivedInAir = 7;

}  // namespace

TmRecTrainingSt::TmRecTrainingSt(Team* owner) : DrillState(kTmReceiveTraining, owner, {kTutorial, false, true}) {}

Vec3 TmRecTrainingSt::MarkerPoint() const { return targetPoint; }

bool TmRecTrainingSt::BindAthletes()
{
    receiver = team->PlayerByOrder(1);
    server = team->PlayerByOrder(0);
    return true;
}

void TmRecTrainingSt::Reset()
{
    GetDrillHost().counters.step = kStepReady;
    ResetBallScale(*team);
    SetDrillMarker(false, targetPoint);
    Vec3 place;
    place.Set(kReceiverX, 0.0f, 0.0f);
    PlaceAthlete(receiver, place, kSlotReady);
    team->Control().StartAction(team->GetHumanSlot(), kModeSetWalk, receiver);
    place.Set(kServerX, 0.0f, SignedOffset(kServeSpread));
    PlaceAthlete(server, place, kSlotServeWait);
}

void TmRecTrainingSt::StartServe()
{
    const int s = team->GetSideSign();
    // The bit of value 4 decides: a draw ending in 4 to 7 (modulo 8) asks for a pass, one ending
    // in 0 to 3 for a ball over the net.
    if (NextRandom() & 4) {  // a pass inside the team's own half
        targetCell = PickRandomZone(&targetPoint, 5, 1);
        // The signs are opposite in the two branches: with side sign -1 a picked x of 50 becomes
        // -50 here, in the team's own half, and stays 50 in the other.
        targetPoint.x *= s;
        targetPoint.z *= s;
    } else {  // a reception played straight over the net
        targetCell = PickRandomZone(&targetPoint, 5, 0);
        targetPoint.x *= -s;
        targetPoint.z *= -s;
    }
    SetDrillMarker(true, targetPoint);

    const int16_t clip = OneInTwo() ? kSlotTopspinServe : kSlotStandingServe;
    Vec3 serveTo;
    PickRandomZone(&serveTo, 0, 0);
    // For a target over the net in cells 0 to 8 the serve drops short: x is redrawn from 32 to 41,
    // which side sign -1 turns into -32 to -41.
    if (targetCell < 9 && s * targetPoint.x < 0.0f)
        serveTo.x = kShortServeX + static_cast<float>(NextRandom() % 10);
    serveTo.x *= s;  // into the receiver's half
    serveTo.z *= s;
    serveTo.y = 0.0f;
    // Gives whole heights from 32 to 47.
    const float netHeight = kNetHeightBase + static_cast<float>(NextRandom() % 16);
    GetRallyBall()->SetPendingHit(server, serveTo, kRallyHitOverNet, netHeight, kServePower);
    CommandRequest toss;
    toss.clip = clip;
    server->IssueCommand(CmdAnimate, toss);
    team->Control().KeepInputCopy(team->GetHumanSlot());
}

void TmRecTrainingSt::Execute(float dt)
{
    DrillHost& host = GetDrillHost();
    DrillCounters& c = host.counters;
    RallyBall* ball = GetRallyBall();
    if (!ball || !server || !receiver) return;
    TeamControl& control = team->Control();
    const int human = team->GetHumanSlot();
    const int s = team->GetSideSign();

    if (c.step == kStepRestart) {
        RestartDrill(*team, kTutorial);
        return;
    }
    if (c.step == kStepSetUp) Reset();
    if (c.Fading()) return;
    if (c.step >= kEndStep) {
        if (EndAttempt(host, kEndStep, kBitReception) == kAttemptNext) Reset();
        return;
    }
    if (c.step == kStepReady) {
        c.step = kStepGo;
        ShowGo(c);
    }
    if (c.step == kStepWaiting && control.ButtonPressed(human, 0, nullptr)) {
        c.step = kStepExercise;
        StartServe();
        return;
    }
    control.UpdatePlayer(human, dt);
    // StartServe registered the hit in an earlier update, so none pending now means the server has
    // struck the ball.
    if (c.step == kStepExercise && !HitPending(*ball)) {  // the serve has been struck
        control.SetInputDelay(0.0f);
        control.StartAction(human, kModeReception, receiver);
        MarkLanding(*team, *ball);
        c.step = kWaitReception;
    }
    if (ball->HasBounced() && c.step >= kWaitReception && c.step <= kReceivedInAir) {
        int32_t result = kDrillNo;  // down before the reception
        // Only step 7 has a stored landing; a bounce in step 5 or 6 stays a fault.
        if (c.step == kReceivedInAir) {
            // The cell rows depend on the half: with side sign -1 a landing at x = -50 gives 50,
            // the team's own half, and uses the short rows.
            const int rows = s * landing.x > 0.0f ? kAimRowsShort : kAimRowsLong;
            result = BallZoneOf(landing, rows) == targetCell ? kDrillPoint : kDrillOk;
        }
        JudgeAttempt(c, result);
        c.step = kResultStep;
    }
    if (c.step == kReceived) {
        c.step = kReceivedInAir;
        landing = ball->LandingPoint();  // the received ball's flight
        return;
    }
    // Tested after the step 6 block, so the landing is predicted one update after the touch is
    // noticed.
    if (c.step == kWaitReception && ball->IsReachedBy(*receiver)) c.step = kReceived;
}
