/*
 * Carries a team through its second touch, which is either a set or already the attack. Enter
 * tells them apart by whether an attacker is named, and keeps the setter's index in setterSlot,
 * where kNoSlot means no set is played. ExecuteCpu orders the strokes, waits for the ball to reach
 * the setter and gives it a pending hit. AimSetAtAttacker runs after the human or computer step
 * and corrects that hit to the attacker's contact point, so it depends on this order.
 */
#include "sim/teams/states/TmOwnSndTchSt.h"

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamAiTuning.h"
#include "sim/teams/states/RallyHelpers.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kMinSetDistance = 15.0f;

// Time left until the clip's event: with the event at 0.6 and the clip at 0.2 it is 0.4. It turns
// negative once the event has passed and is 0 without a clip.
float TimeToContact(const ClipState& clip)
{
    return clip.clip ? clip.clip->EventTime() - clip.time : 0.0f;
}

// The ball's pending hit again, to a new target.
void ReissueHit(RallyBall& ball, Player* athlete, const Vec3& target)
{
    float first = 0.0f, second = 0.0f;
    ball.GetHitParams(first, second);
    ball.SetPendingHit(athlete, target, ball.GetPendingHitKind(), first, second);
}

}  // namespace

void TmOwnSndTchSt::Enter()
{
    team->antennaFlag = 0;
    Player* setter = team->GetSetter();
    if (!setter)
        return;
    RallyBall* ball = Ball();
    Player* attacker = team->GetAttacker();
    TeamControl& control = team->Control();
    if (!attacker) {
        // The planned setter took the first touch, so the two trade places: setter 1 becomes first
        // and player 0 second. The local pointer is fetched again because it still names the old
        // setter.
        if (ball && ball->LastToucher() == setter) {
            team->formation.firstTouchSlot = setter->index;
            team->secondTouchSlot = static_cast<int8_t>(1 - setter->index);
            setter = team->GetSetter();
        }
        if (!AllCpu() && !TwoHumans()) {
            if (Player* receiver = team->GetReceiver()) {
                const int position = team->OrderPosition(receiver->index);
                team->ComputeFormation(kPhaseApproach, position);
                team->SendPlayersToSpots(position, CmdMove);
            }
        }
        setterSlot = setter ? setter->index : kNoSlot;
        if (!AllCpu() && setter) {
            if (!TwoHumans())
                control.StartAction(team->GetHumanSlot(), kModeSet, setter);
            if (ball) {
                const float scale = team->level ? team->level->GetBallScale() : 1.0f;
                const float duration = ball->LandingTime() * scale;
                team->Hud().SetBallTarget(ball->LandingPoint());
                team->Hud().StartTimedMarker(0.2f * duration, duration);
            }
        }
        planned = 0;
        return;
    }
    team->ClearAttackLane();
    setterSlot = kNoSlot;
    if (!AllCpu())
        team->Hud().ClearBallTarget();
    HandOverAttack(attacker);
}

void TmOwnSndTchSt::Execute(float dt)
{
    if (!AllCpu())
        ExecuteHuman(dt);
    else
        ExecuteCpu();
    AimSetAtAttacker();
}

void TmOwnSndTchSt::ExecuteHuman(float dt)
{
    TeamControl& control = team->Control();
    Player* attacker = team->GetAttacker();
    control.UpdatePlayer(team->GetHumanSlot(), dt);
    if (TwoHumans() || attacker)
        control.UpdatePlayer(team->GetPartnerSlot(), dt);
    HumanAttackBlockCheck(*team);
}

void TmOwnSndTchSt::ExecuteCpu()
{
    RallyBall* ball = Ball();
    if (!ball)
        return;
    // No setter means the attack is already under way: the stroke is ordered once, and CpuDecide
    // then runs on each frame.
    Player* setter = setterSlot != kNoSlot ? team->PlayerByIndex(setterSlot) : nullptr;
    if (!setter) {
        if (!planned) {
            planned = 1;
            OrderStroke(team->GetAttacker(), kStrokeAttack, nullptr);
        }
        if (team->GetAttacker())
            team->CpuDecide();
        return;
    }
    Player* partner = team->PlayerByIndex(1 - setter->index);
    if (!planned) {
        planned = 1;
        // The cap at 4 keeps the divisor below at 2 or more. Difficulty 0 gives a quick set one
        // time in six, difficulty 4 one in two, and only to a partner who is close and not diving.
        const int difficulty = g_GameOptions.difficult > 4 ? 4 : g_GameOptions.difficult;
        const bool close = partner && GroundDistance(setter->Position(), partner->Position()) < kQuickSetReach;
        team->quickSet = NextRandom() % (6 - difficulty) == 0 && close && CurrentClipKind(partner) != kClipKindDive;
        if (team->quickSet) OrderStroke(partner, NextRandom() % 2 ? kStrokeQuick : kStrokeChained, setter);
        OrderPass(setter, partner, &team->quickSet);
        // OrderPass is given the flag, and the setter's resulting command has the last word on
        // whether the set is quick.
        team->quickSet = setter->pending.kind == CmdPassTo ? setter->pending.chained : team->quickSet;
    }
    if (!ball->IsReachedBy(*setter) || ball->GetPendingHitKind() != kRallyHitNone)
        return;
    team->SetAttackerToReceiver();
    Player* attacker = team->GetAttacker();
    const float s = static_cast<float>(team->GetSideSign());
    const int clipKind = CurrentClipKind(setter);
    Vec3 target;
    // With no partner free to attack, the setter has to play the ball on alone. Far from the net
    // that is a ball to the partner half of the time and otherwise a lob over; near the net it
    // goes over to a random zone.
    if (!attacker || attacker == setter) {
        team->formation.thirdTouchSlot = kNoSlot;
        if (std::fabs(setter->Position().x) >= kFarFromNet) {
            if (NextRandom() % 2 == 0 && partner) {
                target = partner->Position();
                setter->ApplyAimError(kAimSet, target, kAimRowsShort);
                AthleteMood(*team, setter, kPlayerEventAssist);
            } else {
                const float attackDraw = std::fabs(SkillGaussian(setter->EffectiveSkill(kStatAttack)));
                const Team* other = team->GetOpponent();
                // The skill-based aim is used only against a team with a human; an all-computer
                // team gets a random zone, turned to its side by -s.
                if (other && !other->Control().IsAllCpu()) {
                    ChooseShotTarget(*setter, kAimLob, attackDraw * 100.0f, target);
                } else {
                    PickRandomZone(&target, 1, 0);
                    target.x *= -s;
                    target.z *= -s;
                    setter->ApplyAimError(kAimLob, target, kAimRowsLong);
                }
                AthleteMood(*team, setter, kPlayerEventLob);
            }
        } else {
            PickRandomZone(&target, 5, 0);
            target.x *= -s;
            target.z *= -s;
            setter->ApplyAimError(kAimPass, target, kAimRowsLong);
            AthleteMood(*team, setter, kPlayerEventBump);
        }
        const int shot = clipKind == kClipKindAttack                                ? kShotDink
                         : (clipKind == kClipKindBump || clipKind == kClipKindDive) ? kShotBump
                         : clipKind == kClipKindSet                                 ? kShotSet
                                                                                    : kShotDive;
        ball->SetPendingHit(setter, target, kRallyHitShot, static_cast<float>(shot), -1.0f);
        return;
    }
    if (!team->quickSet) {
        team->attackPlanned = 0;
        // The contact point read below comes from this order, so the order has to be given first.
        OrderStroke(attacker, kStrokeAttack, nullptr);
        AthleteMood(*team, setter, kPlayerEventAssist);
        ball->SetPendingHit(setter, attacker->pending.contactPoint, kRallyHitShot,
                            static_cast<float>(clipKind == kClipKindSet ? kShotSet : kShotBump), -1.0f);
    } else {
        AthleteMood(*team, setter, kPlayerEventAssist);
        // In a quick set the attacker is already moving, so the ball is sent to the current
        // contact point, with a flight time of at least 0.05.
        ball->SetPendingHit(setter, attacker->current.contactPoint, kRallyHitToPoint,
                            std::fmax(setter->current.flightTime, 0.05f), 0.0f);
    }
}

void TmOwnSndTchSt::AimSetAtAttacker()
{
    RallyBall* ball = Ball();
    Player* setter = setterSlot != kNoSlot ? team->PlayerByIndex(setterSlot) : nullptr;
    Player* attacker = team->GetAttacker();
    // Nothing is corrected until a hit is pending: a computer's may have been set earlier in this
    // same frame.
    if (!ball || !setter || !attacker || attacker == setter || !ball->IsReachedBy(*setter) ||
        ball->GetPendingHitKind() == kRallyHitNone)
        return;
    // Read before the call below, so that a change it makes to the pending command cannot alter
    // the answer.
    const bool fromPending = attacker->pending.kind == CmdStroke;
    PlayerCommand* command = team->SetAttackerContactPoint();
    if (!command) {
        Vec3 target = ball->GetHitTarget();
        const float s = static_cast<float>(team->GetSideSign());
        // No contact point was found, so the set becomes a plain ball at least 15 from the net on
        // this side: x = 4 with s = -1 turns into -15. The attacker is then dropped, and the team
        // goes on without one.
        if (std::fabs(target.x) < kMinSetDistance)
            target.x = s * kMinSetDistance;
        ReissueHit(*ball, setter, target);
        attacker->pending.Reset(CmdNone);
        team->formation.thirdTouchSlot = kNoSlot;
        return;
    }
    const Vec3 contact = command->target;
    // An attacker already in the swing cannot wait, so the ball's flight is fitted to the time
    // left until the attack clip's event. The clip being blended to is tried first, then the
    // queued one, then the current one.
    if (attacker->current.kind == CmdStriking && !fromPending) {
        const Animator& animation = attacker->animator;
        float timeToContact = 0.0f;
        if (ClipKindOf(animation.target.clip) == kClipKindAttack)
            timeToContact = TimeToContact(animation.target);
        else if (ClipKindOf(animation.queued.clip) == kClipKindAttack)
            timeToContact = TimeToContact(animation.queued);
        else
            timeToContact = TimeToContact(animation.current);
        // An event already past falls back to 0.5; exactly 0 offers no time to fit, and the hit is
        // only given its new target.
        if (timeToContact < 0.0f) timeToContact = 0.5f;
        if (timeToContact == 0.0f)
            ReissueHit(*ball, setter, contact);
        else
            ball->SetPendingHit(setter, attacker->current.contactPoint, kRallyHitToPoint, timeToContact, 0.0f);
        return;
    }
    ReissueHit(*ball, setter, contact);
}

void TmOwnSndTchSt::Exit()
{
    // Without an attacker a human team's setter would carry their order into the next state.
    if (!team->GetAttacker() && !AllCpu() && setterSlot != kNoSlot)
        OrderStop(team->PlayerByIndex(setterSlot));
}

int TmOwnSndTchSt::OnTeamMessage(int message)
{
    int next = id;
    switch (message) {
    case kMsgBallOwnHalf: {
        RallyBall* ball = Ball();
        if (ball && ball->LastToucher() && !Own()) {
            next = kTmOwnFirstTouch;
            break;
        }
        if (!TwoHumans()) {
            // The setter's spot: set from the half of the court the partner is not in.
            if (Player* setter = team->GetSetter()) {
                const int position = team->OrderPosition(setter->index);
                // This refers to the team's stored spot, so the mirroring and the flip below
                // change it before the player is sent there.
                Vec3& target = team->RoleTarget(position);
                team->GetFormation().TargetPoint(static_cast<int8_t>(position), target, kPhaseApproach, kZoneCentre);
                const float s = static_cast<float>(team->GetSideSign());
                target.x *= s;
                target.z *= s;
                const Player* partner = team->PlayerByIndex(1 - setter->index);
                // A positive product means both are on the same side: a partner at z = 12 moves a
                // spot at 20 to -20. A partner exactly at 0 leaves it alone.
                if (partner && partner->Position().z * target.z > 0.0f)
                    target.z = -target.z;
                team->SendPlayersToSpots(position, CmdMove);
            }
        }
        next = kTmOwnThirdTouch;
        break;
    }
    case kMsgBallOppHalf:
        Roles();
        if (!AllCpu())
            team->Hud().ClearBallTarget();
        next = kTmOppFirstTouch;
        break;
    case kMsgFault:
        GetRallyHooks().ReplayMarkEvent(0);
        next = OwnOrOppPoint();
        break;
    // Out on either side loses the rally, but only a ball out on the own side sets a mood here.
    case kMsgOutOwnSide:
        Mood(kPlayerEventBallOut, 1);
        next = kTmOwnPoint;
        break;
    case kMsgOutOppSide: next = kTmOwnPoint; break;
    case kMsgTapeIntoOwn: break;
    default: next = UsualNextState(message); break;
    }
    // With an attacker named, the third touch may be played, so the hold is lifted.
    if (next == kTmOwnThirdTouch && team->GetAttacker())
        if (RallyBall* ball = Ball()) ball->SetAttackerHold(false);
    return next;
}
