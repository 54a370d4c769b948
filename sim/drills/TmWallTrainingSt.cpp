/*
 * Lets the opposing team build an attack that the human must block, with the steps kept in the
 * host's shared counters. Reset places all four athletes, and the button makes the opposing
 * attacker toss to its setter. StartAttack then chooses between a quick and a normal set, and
 * PlayRally registers the set, the attack and the block's return as each athlete reaches the ball.
 * The bounce is judged by which side the block sent the ball to, or as a fault when the step still
 * shows no block.
 */
#include "sim/drills/TmWallTrainingSt.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/BlockSpot.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/RallyBall.h"
#include "sim/drills/DrillCycle.h"
#include "sim/drills/DrillHost.h"
#include "sim/drills/DrillSupport.h"
#include "sim/teams/StickBits.h"
#include "sim/teams/Team.h"

namespace {

constexpr const char* kTutorial = "WallTutorial";
constexpr int kOpponentSpread = 4000;
constexpr int8_t kAttackInPlay = 5;
constexpr int8_t kBlockStayed = 6;   // the block left the ball in the team's half
constexpr int8_t kBlockOver = 7;     // the block sent it back over the net
constexpr int8_t kLastPlayStep = 9;

}  // namespace

TmWallTrainingSt::TmWallTrainingSt(Team* owner) : DrillState(kTmWallTraining, owner, {kTutorial, true, true}) {}

// The drill runs from the team on the negative half only; for the other team BindAthletes refuses
// and Execute returns at once.
bool TmWallTrainingSt::IsDrillTeam() const { return team->GetSideSign() == -1; }

// This drill picks no target cell of its own and gives back the marker point already set.
Vec3 TmWallTrainingSt::MarkerPoint() const { return GetDrillMarker(); }

bool TmWallTrainingSt::BindAthletes()
{
    if (!IsDrillTeam()) return false;
    blocker = team->PlayerByIndex(0);
    second = team->PlayerByIndex(1);
    team->activePosition = 0;
    if (Team* opponents = team->GetOpponent()) {
        opposingSetter = opponents->PlayerByIndex(0);
        opposingAttacker = opponents->PlayerByIndex(1);
        // The opposing roles are the setter in slot 0 with the second touch and the attacker in
        // slot 1 with the third.
        opponents->secondTouchSlot = 0;
        opponents->GetFormation().thirdTouchSlot = 1;
    }
    return true;
}

void TmWallTrainingSt::Reset()
{
    GetDrillHost().counters.step = kStepReady;
    RallyBall& ball = *GetRallyBall();
    ball.ReleaseTouchSlots();
    // The attacker is held until the setter reaches the ball in PlayRally; Restart lifts the hold
    // as well.
    ball.SetAttackerHold(true);
    ResetBallScale(*team);
    Vec3 place;
    // The distance to the net depends on the blocker's scale, and the minus sign puts the blocker
    // on the drill team's half; the opponents below stand at positive x.
    place.Set(-BlockNetDistance(blocker->GetScale()), 0.0f, 0.0f);
    PlaceAthlete(blocker, place, kSlotNetSignals);
    place.Set(-45.0f, 0.0f, 0.0f);
    PlaceAthlete(second, place, kSlotReady);
    Vec3 attackerPlace;
    attackerPlace.Set(35.0f, 0.0f, SignedOffset(kOpponentSpread));
    PlaceAthlete(opposingAttacker, attackerPlace, kSlotServeWait);
    Vec3 setterPlace;
    setterPlace.Set(15.0f, 0.0f, SignedOffset(kOpponentSpread));
    const Facing towardAttacker = FacingToward(setterPlace, attackerPlace);
    PlaceAthlete(opposingSetter, setterPlace, kSlotReady, &towardAttacker);
}

void TmWallTrainingSt::Restart()
{
    GetRallyBall()->SetAttackerHold(false);
    RestartDrill(*team, kTutorial);
}

// The opponents' pass has been struck: the setter runs to it, and a pass that lands
// near the attacker becomes a quick set, marked on the net for the blocker.
void TmWallTrainingSt::StartAttack()
{
    RallyBall& ball = *GetRallyBall();
    Team& opponents = *team->GetOpponent();
    GetDrillHost().counters.step = kAttackInPlay;
    opponents.quickSet = Distance(ball.LandingPoint(), opposingAttacker->Position()) < kQuickSetReach ? 1 : 0;
    if (opponents.quickSet) {
        GiveStroke(opposingAttacker, OneInTwo() ? kStrokeQuick : kStrokeChained, opposingSetter);
        // For a quick set the hitter is shown now, before the set; for a normal one PlayRally
        // shows it when the set is played.
        team->Hud().ShowHitter(opposingAttacker);
    }
    CommandRequest pass;
    pass.other = opposingAttacker;
    pass.chained = &opponents.quickSet;
    opposingSetter->IssueCommand(CmdPassTo, pass);
    const AnimationClip* clip = opposingSetter->pending.GetAnimation();
    // The quick set survives only if the setter's pending command still chains it and has a clip
    // that is not a dive. Otherwise PlayRally plays a normal set and gives the attacker a new
    // stroke.
    opponents.quickSet = opposingSetter->pending.chained && clip && clip->kind != kClipKindDive ? 1 : 0;
}

// Step 5: the set, the attack into the block or past it, and the block's return.
void TmWallTrainingSt::PlayRally()
{
    RallyBall& ball = *GetRallyBall();
    Team& opponents = *team->GetOpponent();
    DrillCounters& c = GetDrillHost().counters;
    // The branches form one chain, so at most one touch is handled per update: the setter's first,
    // then the attacker's, then the blocker's.
    if (ball.IsReachedBy(*opposingSetter)) {
        ball.SetAttackerHold(false);
        if (opponents.quickSet) {
            ball.SetPendingHit(opposingSetter, opposingAttacker->current.contactPoint, kRallyHitToPoint,
                               opposingSetter->current.flightTime, 0.0f);
        } else {
            GiveStroke(opposingAttacker, kStrokeAttack, opposingSetter);
            // The stroke was issued on the line before, so its contact point is read from the
            // pending command; the quick branch reads the current one, given in StartAttack.
            ball.SetPendingHit(opposingSetter, opposingAttacker->pending.contactPoint, kRallyHitShot,
                               Shot(kShotSet), -1.0f);
            team->Hud().ShowHitter(opposingAttacker);
        }
    } else if (ball.IsReachedBy(*opposingAttacker) && !HitPending(ball)) {
        const float s = static_cast<float>(team->GetSideSign());
        Vec3 target;
        PickRandomZone(&target, 0, 0);
        // Multiplied by the team's own sign, not its negative, because the opponents attack into
        // this half: with -1 an x of 60 becomes -60.
        target.x *= s;
        target.z *= s;
        Player* b = team->DecideBlocker(target);
        team->SetHitter(b);
        if (b) {
            float t = 0.0f;
            const ClipState& running = b->PlayingClip();
            // The flight time must match the blocker's hands: a jump under way leaves only the
            // time to its event, one not yet begun takes the clip's whole event time, and without
            // a clip the time is 0.
            if (b->current.kind == CmdStriking && running.clip) {
                t = running.TimeToEvent();  // the jump is on: the ball meets the hands at its contact
            } else if (const AnimationClip* clip = b->current.GetAnimation()) {
                t = clip->EventTime();
            }
            // The attack meets the block.
            ball.SetPendingHit(opposingAttacker, b->current.contactPoint, kRallyHitToPoint, t, 0.0f);
        } else {
            // With no blocker the attack goes to the target; the step stays at 5, so its bounce
            // counts as a fault.
            ball.SetPendingHit(opposingAttacker, target, kRallyHitShot, Shot(kShotAttack), -1.0f);
        }
    } else if (ball.IsReachedBy(*blocker) && !HitPending(ball)) {
        Vec3 velocity;
        team->BlockReturn(velocity);
        ball.SetPendingHit(blocker, velocity, kRallyHitVelocity, 0.0f, 0.0f);
        // Negative x is the drill team's half, so the sign of the return tells where the ball is
        // going. Leaving step 5 also ends the calls to PlayRally, so the return is registered
        // once.
        c.step = velocity.x < 0.0f ? kBlockStayed : kBlockOver;
        team->SetHitter(nullptr);
    }
}

void TmWallTrainingSt::Execute(float dt)
{
    if (!IsDrillTeam()) return;
    DrillHost& host = GetDrillHost();
    DrillCounters& c = host.counters;
    RallyBall* ball = GetRallyBall();
    if (!ball || !blocker || !second || !opposingSetter || !opposingAttacker) return;
    if (!team->GetOpponent()) return;
    TeamControl& control = team->Control();
    const int human = team->GetHumanSlot();

    if (c.step == kStepRestart) {
        Restart();
        return;
    }
    if (c.step == kStepSetUp) {
        Reset();
        // The ready step is taken up in the next update.
        return;
    }
    if (c.step == kStepReady) {
        c.step = kStepGo;
        ShowGo(c);
        team->GetFormation().AssignRoles(true, 0);
        control.StartAction(human, kModeBlockShuffle, blocker);
    }
    if (c.step == kStepWaiting && control.ButtonPressed(human, 0, nullptr)) {
        c.step = kStepExercise;
        control.StartAction(human, kModeBlock, blocker);
        // The toss comes from the opposing attacker and goes up above its setter; the human has
        // already been given the block.
        Vec3 point = opposingSetter->Position();
        point.y = kDrillTossHeight;
        TossBall(*ball, opposingAttacker, point);
        control.KeepInputCopy(human);
        return;
    }
    control.UpdatePlayer(human, dt);
    // StartAttack moves to step 5, so PlayRally already runs in the same update.
    if (c.step == kStepExercise && !HitPending(*ball)) StartAttack();
    if (c.step == kAttackInPlay) PlayRally();

    // Step 6 keeps the valid result. Step 7 is a success when the ball comes down inside the end
    // and side lines, and only valid when it lands out.
    if (ball->HasBounced() && c.step >= kAttackInPlay && c.step <= kLastPlayStep) {
        int32_t result = kDrillOk;  // a block that stayed in the team's half
        const Vec3 at = ball->Position();
        if (c.step == kAttackInPlay)
            result = kDrillNo;  // nothing blocked the attack
        else if (c.step == kBlockOver)
            result = std::fabs(at.x) < kCourtEndX && std::fabs(at.z) < kCourtSideZ ? kDrillPoint : kDrillOk;
        JudgeAttempt(c, result);
        c.step = kResultStep;
    }
    if (c.step >= kEndStep && EndAttempt(host, kEndStep, kBitBlock) == kAttemptNext) Reset();
}
