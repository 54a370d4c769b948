/*
 * Takes a toss, the human's set and a possible partner attack through steps kept in the host's
 * shared counters. Reset places both athletes and chooses whether the set should go to the partner
 * or over the net. The button calls Toss, and once that is struck the human gets control to set.
 * From then on either PartnerAttack sends the set on or the ball comes down, and JudgeLanding
 * rates the attempt by the step it had reached and the side the target was on.
 */
#include "sim/drills/TmSetTrainingSt.h"

#include <cmath>

#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/RallyBall.h"
#include "sim/drills/DrillCycle.h"
#include "sim/drills/DrillHost.h"
#include "sim/drills/DrillSupport.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/teams/StickBits.h"
#include "sim/teams/Team.h"

namespace {

constexpr const char* kTutorial = "SetTutorial";
constexpr int8_t kSetInAir = 5;       // the human's set flies; the partner may attack it
constexpr int8_t kPartnerAttack = 6;
constexpr float kTossSpread = 30.0f;
constexpr float kMinTossX = 20.0f;
constexpr float kWaitDelay = 0.4f;    // keeps the free stick control off while the drill waits

}  // namespace

TmSetTrainingSt::TmSetTrainingSt(Team* owner) : DrillState(kTmSetTraining, owner, {kTutorial, true, true}) {}

Vec3 TmSetTrainingSt::MarkerPoint() const { return targetPoint; }

bool TmSetTrainingSt::BindAthletes()
{
    setter = team->PlayerByIndex(0);
    partner = team->PlayerByIndex(1);
    // The partner's toss counts as the first touch, so slot 1 owns it.
    team->GetFormation().firstTouchSlot = 1;
    return true;
}

void TmSetTrainingSt::Reset()
{
    GetDrillHost().counters.step = kStepReady;
    ResetBallScale(*team);
    const float s = static_cast<float>(team->GetSideSign());

    Vec3 partnerPlace;
    PickRandomZone(&partnerPlace, 5, 1);
    partnerPlace.x *= s;
    partnerPlace.z *= s;
    PlaceAthlete(partner, partnerPlace, kSlotServeWait);

    Vec3 setterPlace;
    PickRandomZone(&setterPlace, 5, 1);
    setterPlace.x *= s;
    setterPlace.y = 0.0f;
    Facing towardPartner;
    // The setter faces straight along z to the partner's side: from z = 20 with the partner at -10
    // that is -1.
    towardPartner.Set(0.0f, setterPlace.z > partnerPlace.z ? -1.0f : 1.0f);
    PlaceAthlete(setter, setterPlace, kSlotReady, &towardPartner);
    team->Control().StartAction(team->GetHumanSlot(), kModeSetWalk, setter);

    // Three of the four remainders ask for a set to the partner, one for a set over the net.
    if (NextRandom() % 4 != 0) {  // a set to the partner
        // The target is the point of the cell the partner stands in, not the partner's exact
        // place; that point comes without a side, so it is mirrored afterwards.
        targetCell = static_cast<uint8_t>(BallZoneOf(partnerPlace, kAimRowsShort));
        ZoneToCourtPoint(targetCell, kAimRowsShort, targetPoint);
        targetPoint.x *= s;
        targetPoint.z *= s;
    } else {  // a set played over the net
        targetCell = PickRandomZone(&targetPoint, 5, 0);
        targetPoint.x *= -s;
    }
    SetDrillMarker(true, targetPoint);
}

void TmSetTrainingSt::Restart()
{
    team->Hud().TakePower(1);
    team->Hud().ClearPowerHold();
    GetRallyBall()->SetAttackerHold(false);
    RestartDrill(*team, kTutorial);
}

void TmSetTrainingSt::JudgeLanding(int32_t step)
{
    const int s = team->GetSideSign();
    const Vec3 at = GetRallyBall()->Position();
    // The fault stands unless a case below lifts it. In step 5 that covers a set meant for the
    // partner that fell untouched and a set meant to go over that fell in the team's own half. In
    // step 6 it covers an attack on a set that should have crossed.
    int32_t result = kDrillNo;
    if (step == kSetInAir) {  // the partner never played the ball
        // Target and ball must both be beyond the net: with side sign -1 an x of 50 gives -50, the
        // far half.
        if (s * targetPoint.x < 0.0f && s * at.x < 0.0f)
            result = BallZoneOf(at, kAimRowsLong) == targetCell ? kDrillPoint : kDrillOk;
    } else if (s * targetPoint.x > 0.0f) {  // the partner played a set meant for it
        result = kDrillPoint;
    }
    DrillCounters& c = GetDrillHost().counters;
    JudgeAttempt(c, result);
    c.step = kResultStep;
    SetDrillMarker(false, targetPoint);
}

void TmSetTrainingSt::PartnerAttack()
{
    const int s = team->GetSideSign();
    Vec3 target;
    PickRandomZone(&target, 0, 0);
    target.x *= -s;
    target.z *= -s;
    // The random draw can be negative, so only its size is used as the power.
    const float power = std::fabs(SkillGaussian(static_cast<float>(partner->EffectiveSkill(kStatAttack))));
    GetRallyBall()->SetPendingHit(partner, target, kRallyHitShot, Shot(kShotAttack), power);
    GetDrillHost().counters.step = kPartnerAttack;
}

void TmSetTrainingSt::Toss()
{
    const int s = team->GetSideSign();
    const Vec3& at = setter->Position();
    Vec3 point;
    // The remainder 0 to 29 less 15 shifts the toss by -15 to 14, here in x and below in z.
    point.x = static_cast<float>(NextRandom() % 30) - kTossSpread / 2 + at.x;
    // Keeps the toss off the net and in the team's half: with side sign -1 and the setter at -30,
    // a shift of 14 gives -16, which is moved to -20.
    if (std::fabs(point.x) < kMinTossX) point.x = s * kMinTossX;
    point.z = static_cast<float>(NextRandom() % 30) - kTossSpread / 2 + at.z;
    point.y = kDrillTossHeight;
    TossBall(*GetRallyBall(), partner, point);
    team->Control().KeepInputCopy(team->GetHumanSlot());
}

void TmSetTrainingSt::Execute(float dt)
{
    DrillHost& host = GetDrillHost();
    DrillCounters& c = host.counters;
    RallyBall* ball = GetRallyBall();
    if (!ball || !setter || !partner) return;
    TeamControl& control = team->Control();
    const int human = team->GetHumanSlot();

    if (c.step == kStepSetUp) Reset();
    if (c.step == kStepRestart) {
        Restart();
        return;
    }
    if (c.step >= kEndStep) {
        if (EndAttempt(host, kEndStep, kBitSet) == kAttemptNext) Reset();
        return;
    }
    if (c.step >= kSetInAir && c.step <= kResultStep) {
        // Judged before the partner's touch is tested: JudgeLanding sets the result step, so a set
        // that has already bounced cannot be attacked in the same update.
        if (ball->HasBounced() && (c.step == kSetInAir || c.step == kPartnerAttack)) JudgeLanding(c.step);
        if (ball->IsReachedBy(*setter)) ball->SetAttackerHold(false);
        // Only a set still in the air may be attacked, so no attempt is judged twice.
        if (c.step == kSetInAir && ball->IsReachedBy(*partner)) PartnerAttack();
    }
    // Placed after the flight block, so a touch by the partner, who has just tossed, is not looked
    // at before the next update.
    if (c.step == kStepExercise && !HitPending(*ball)) {  // the toss has been played
        control.SetInputDelay(0.0f);
        control.StartAction(human, kModeSet, setter);
        MarkLanding(*team, *ball);
        c.step = kSetInAir;
    }
    if (c.step == kStepReady) {
        c.step = kStepGo;
        ShowGo(c);
    }
    if (c.step == kStepWaiting && !c.Fading()) {
        if (control.ButtonPressed(human, 0, nullptr)) {
            c.step = kStepExercise;
            Toss();
            return;
        }
        // Renewed at each waiting update and set back to 0 once the toss has been struck, when the
        // human needs the stick for the set.
        control.SetInputDelay(kWaitDelay);
    }
    // The athlete is not updated in the steps before waiting.
    if (c.step >= kStepWaiting) control.UpdatePlayer(human, dt);
}
