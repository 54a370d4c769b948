/*
 * Runs an attack attempt as a chain of steps kept in the host's shared counters, moved on by
 * Execute at each update. Reset places the athletes and picks the target, and the button leads to
 * Toss. Once the toss is struck, AnswerPass sends the setter after it; PlaySet registers the set
 * when the setter reaches the ball, and Attack follows the ball until it bounces and is judged.
 * The steps must keep their rising order, because stages are tested by range.
 */
#include "sim/drills/TmAtkTrainingSt.h"

#include "graphics/animation/AnimationBank.h"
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

constexpr const char* kTutorial = "AttackTutorial";
constexpr float kAttackerX = -40.0f;
constexpr int kAttackerSpread = 4000;
constexpr int8_t kPassInAir = 5;     // the human's toss flies to the setter
constexpr int8_t kSetInAir = 6;
constexpr int8_t kAttackStarted = 7;
constexpr int8_t kAttackPlayed = 8;
constexpr int8_t kAttackOver = 9;    // the attack has crossed the net
// Compared with the plain world x, without the side sign, like the attacker's fixed place at -40:
// the human attacks from negative x toward positive x.
constexpr float kCrossedX = 1.0f;

}  // namespace

TmAtkTrainingSt::TmAtkTrainingSt(Team* owner) : DrillState(kTmAttackTraining, owner, {kTutorial, true, false}) {}

Vec3 TmAtkTrainingSt::MarkerPoint() const { return targetPoint; }

bool TmAtkTrainingSt::BindAthletes()
{
    attacker = team->PlayerByIndex(0);
    setter = team->PlayerByIndex(1);
    Formation& formation = team->GetFormation();
    // Slot 0 both tosses and attacks, so it owns the first and third touch; the setter in slot 1
    // has the second.
    formation.thirdTouchSlot = formation.firstTouchSlot = 0;
    team->secondTouchSlot = 1;
    lowCrossing = 0;
    return true;
}

void TmAtkTrainingSt::Reset()
{
    GetDrillHost().counters.step = kStepReady;
    // Forgetting the last position keeps the ball's move to a new attempt from being taken for a
    // net crossing.
    previousBall.Clear();
    ResetBallScale(*team);
    // The hold lasts until PlaySet registers the set; Restart drops it too, as a drill can restart
    // before any set.
    if (RallyBall* ball = GetRallyBall()) ball->SetAttackerHold(true);
    const float s = static_cast<float>(team->GetSideSign());

    Vec3 attackerPlace;
    attackerPlace.Set(kAttackerX, 0.0f, SignedOffset(kAttackerSpread));
    PlaceAthlete(attacker, attackerPlace, kSlotServeWait);
    Vec3 setterPlace;
    setterPlace.Set(-15.0f, 0.0f, -40.0f);
    const Facing towardAttacker = FacingToward(setterPlace, attackerPlace);
    const AnimationBank* bank = team->animations;
    const int16_t idle = bank ? bank->RandomIdleAnimation(false) : static_cast<int16_t>(kSlotReady);
    PlaceAthlete(setter, setterPlace, idle, &towardAttacker);

    targetCell = PickRandomZone(&targetPoint, 3, 0);
    // Moves the picked point into the far half: with side sign -1 the factor is 1 and the point
    // stays, with 1 both axes are mirrored.
    targetPoint.x *= -s;
    targetPoint.z *= -s;
    SetDrillMarker(true, targetPoint);
}

void TmAtkTrainingSt::Restart()
{
    team->Hud().TakePower(1);
    team->Hud().ClearPowerHold();
    GetRallyBall()->SetAttackerHold(false);
    RestartDrill(*team, kTutorial);
}

// The set, played when the setter has the ball: a quick set times the ball to the
// attacker's chained stroke, a normal set sends it to the stroke's contact point.
void TmAtkTrainingSt::PlaySet()
{
    RallyBall& ball = *GetRallyBall();
    if (team->quickSet) {
        // The attacker got its stroke in AnswerPass, so its current contact point is used, and the
        // ball is given the setter's own flight time to reach it.
        ball.SetPendingHit(setter, attacker->current.contactPoint, kRallyHitToPoint, setter->current.flightTime, 0.0f);
    } else {
        Vec3 contact = attacker->current.contactPoint;
        // An idle attacker gets its stroke only now, and the contact point is then read from the
        // pending command because the stroke is not yet the current one. A busy attacker keeps the
        // contact point it has.
        if (attacker->current.kind == CmdNone) {
            GiveStroke(attacker, kStrokeAttack, setter);
            contact = attacker->pending.contactPoint;
        }
        ball.SetPendingHit(setter, contact, kRallyHitShot, Shot(kShotSet), -1.0f);
    }
    ball.SetAttackerHold(false);
    GetDrillHost().counters.step = kSetInAir;
}

// The human's toss has been struck: the setter runs to it, and a toss that lands
// near the attacker becomes a quick set.
void TmAtkTrainingSt::AnswerPass()
{
    RallyBall& ball = *GetRallyBall();
    const bool quick = Distance(ball.LandingPoint(), attacker->Position()) < kQuickSetReach;
    team->quickSet = quick ? 1 : 0;
    if (quick) GiveStroke(attacker, OneInTwo() ? kStrokeQuick : kStrokeChained, setter);
    CommandRequest pass;
    pass.other = attacker;
    pass.chained = &team->quickSet;
    setter->IssueCommand(CmdPassTo, pass);
    // The distance test only proposes a quick set; the setter's pending command has the last word.
    // PlaySet may therefore play a normal set to an attacker that already has a stroke, which is
    // why it tests for an idle one.
    team->quickSet = setter->pending.chained;
    GetDrillHost().counters.step = kPassInAir;
}

void TmAtkTrainingSt::Toss()
{
    const int human = team->GetHumanSlot();
    team->Control().CancelAction(human);
    Vec3 point = setter->Position();
    point.y = kDrillTossHeight;
    TossBall(*GetRallyBall(), attacker, point);
    // The toss is aimed at where the setter stands now, so a move still under way is ended there.
    if (setter->current.kind == CmdMove) setter->current.target = setter->Position();  // it stays
    team->Control().KeepInputCopy(human);
}

void TmAtkTrainingSt::Attack()
{
    DrillCounters& c = GetDrillHost().counters;
    RallyBall& ball = *GetRallyBall();
    // The tests run from the last stage back to the first, so one update moves the attempt on by
    // one test at most. A bounce is judged by the stage reached in earlier updates: in steps 5 to
    // 8, before the crossing was seen, it is a fault.
    if (ball.HasBounced() && c.step >= kPassInAir && c.step <= kAttackOver) {
        int32_t result = kDrillNo;
        // The cell comes from the landing predicted at the crossing, not from where the ball is
        // after its bounce.
        if (c.step == kAttackOver && !lowCrossing)
            result = BallZoneOf(landing, kAimRowsLong) == targetCell ? kDrillPoint : kDrillOk;
        JudgeAttempt(c, result);
        c.step = kResultStep;
    }
    if (c.step == kAttackPlayed && ball.Position().x > kCrossedX) {
        c.step = kAttackOver;
        landing = ball.LandingPoint();
    }
    // Also accepts step 6, so a touch counts even when the start of the stroke was not seen; the
    // step then goes from 6 straight to 8.
    if (c.step <= kAttackStarted && ball.IsReachedBy(*attacker)) c.step = kAttackPlayed;
    if (c.step == kSetInAir && (attacker->current.kind == CmdStroke || attacker->current.kind == CmdStriking)) {
        team->Control().StartAction(team->GetHumanSlot(), kModeAttack, attacker);
        c.step = kAttackStarted;
    }
    if (c.step == kPassInAir && ball.IsReachedBy(*setter)) PlaySet();
}

void TmAtkTrainingSt::Execute(float dt)
{
    DrillHost& host = GetDrillHost();
    DrillCounters& c = host.counters;
    RallyBall* ball = GetRallyBall();
    if (!ball || !setter || !attacker) return;
    TeamControl& control = team->Control();
    const int human = team->GetHumanSlot();

    if (c.step == kStepSetUp) Reset();
    if (c.Fading()) return;
    if (c.step == kStepRestart) {
        Restart();
        return;
    }
    if (c.step >= kEndStep) {
        if (EndAttempt(host, kEndStep, kBitAttack) == kAttemptNext) Reset();
        return;
    }
    if (c.step >= kPassInAir) Attack();
    // Toss left this step in an earlier update with a hit pending, so no pending hit now means the
    // toss has been struck.
    if (c.step == kStepExercise && !HitPending(*ball)) AnswerPass();
    if (c.step == kStepWaiting && control.ButtonPressed(human, 0, nullptr)) {
        c.step = kStepExercise;
        Toss();
        return;
    }
    control.UpdatePlayer(human, dt);
    if (c.step == kStepReady) {
        c.step = kStepGo;
        ShowGo(c);
        control.StartAction(human, kModeServeWalk, attacker);
    }

    const Vec3 at = ball->Position();
    // A change of sign in x between two updates is a crossing: from -2 to 3 the product is -6. The
    // height is the one after the crossing, so 20.5 sets the flag and 21 clears it; each later
    // crossing overwrites it.
    if (previousBall.x * at.x < 0.0f) lowCrossing = at.y < kLowCrossing ? 1 : 0;
    previousBall = at;
}
