/*
 * Takes a team from the ball crossing the net to its first touch. Enter clears what the last
 * exchange left on the team. Execute first lets HitterReturn settle an open block touch; without a
 * hitter it chooses a receiver and then runs the human controls or CpuReception, which ends in an
 * attack, a played-on dive, or a good or poor reception, each stored as the ball's pending hit.
 * The touch slots written here tell the next state who receives, sets and attacks, and
 * OnTeamMessage picks that state.
 */
#include "sim/teams/states/TmOwnFstTchSt.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamAiTuning.h"
#include "sim/teams/states/RallyHelpers.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kLetGoDepth = 90.0f;   // a computer lets balls landing beyond these go
constexpr float kLetGoWidth = 47.5f;
constexpr float kFastBall = 100.0f;
constexpr float kPassHeight = 20.0f;

// Without a level the landing time is used unscaled.
float BallScaleOf(const Team& team) { return team.level ? team.level->GetBallScale() : 1.0f; }

}  // namespace

void TmOwnFstTchSt::Enter()
{
    Team* other = team->GetOpponent();
    // The opponents' flag is reported as the ball comes over, while this team's own flag is
    // cleared below, ready for its own play.
    if (other && other->antennaFlag) {
        if (Referee* referee = FindReferee()) {
            const uint8_t reason = kReasonAntenna;
            referee->Post(kRefFault, &reason, 1);
        }
    }
    team->intercepting = 0;
    team->plainReceptionSlot = kNoSlot;
    team->formation.thirdTouchSlot = kNoSlot;
    newDue = 0;
    team->antennaFlag = 0;
    team->attackPlanned = 0;
    GetRallyHooks().SetCrowdMood(NextRandom() % 2);
    team->Hud().HideHitter();
    if (other)
        other->Hud().HideHitter();
    Player* due = team->GetActivePlayer();
    // An athlete in mid-strike, or a hitter whose touch is still open, keeps their command;
    // resetting the controls here would cut a block short.
    if (!AllCpu() && due && due->current.kind != CmdStriking && !team->GetHitter()) {
        if (!TwoHumans())
            team->Control().CancelAction(team->GetHumanSlot());
        else
            team->Control().StartAction(SlotFor(*team, due), kModeReception, due);
        team->GetFormation().AssignRoles(false, kNoSlot);
    }
    RallyBall* ball = Ball();
    lowBall = ball && ball->WillCrossNetLow();
    // The hold stays on until OnTeamMessage or a later state releases it, once a named attacker
    // may play the ball.
    if (ball) ball->SetAttackerHold(true);
    team->planResult = 8;
    team->planMade = 0;
    // The delay lies between 0.026 and 0.035 and is counted down by dt in Execute; a team with a
    // human has none.
    reactionDelay = AllCpu() ? 0.035f - static_cast<float>(NextRandom() % 10) / 1000.0f : 0.0f;
}

void TmOwnFstTchSt::Execute(float dt)
{
    RallyBall* ball = Ball();
    if (!ball)
        return;
    // s is the sign of x on this team's half, so s * x > 0 means the own side and -s * x mirrors a
    // point over the net.
    const float s = static_cast<float>(team->GetSideSign());
    if (!team->GetHitter()) {
        if (team->GetActivePlayer())
            newDue = 1;
        const Vec3 b = ball->Position();
        // A low ball is ignored until it is more than 1 past the net on this side. With s = -1, x
        // = -0.8 and x = 3 both wait, while x = -1.5 goes on.
        const bool waitLow = lowBall && (std::fabs(b.x) <= 1.0f || s * b.x <= 0.0f);
        if (!waitLow) {
            const bool intercept = OpponentIntercepts(*team);
            if (!AllCpu() && !team->Hud().IsBallTargetShown() && !intercept)
                team->Hud().SetBallTarget(ball->LandingPoint());
            if (!team->GetReceiver()) {
                // An intercept needs no delay. Otherwise a computer waits out its reaction time, a
                // single human gets a receiver at once, and two humans get none here: their
                // receiver is whoever touches the ball, as OnTeamMessage records.
                bool choose = intercept;
                if (!choose && AllCpu()) {
                    reactionDelay -= dt;
                    choose = reactionDelay <= 0.0f;
                }
                if (!choose && !AllCpu() && !TwoHumans())
                    choose = true;
                if (choose)
                    ChooseReceiver();
            }
        }
        if (!AllCpu()) {
            team->Control().UpdatePlayer(team->GetHumanSlot(), dt);
            if (TwoHumans())
                team->Control().UpdatePlayer(team->GetPartnerSlot(), dt);
        } else if (team->GetReceiver()) {
            CpuReception();
        }
    } else {
        HitterReturn();
    }

    Player* due = team->GetActivePlayer();
    const Vec3 b = ball->Position();
    // The roles are dealt again only when the ball is more than 15 deep on this side, and once per
    // newly active player, since newDue is cleared at the end.
    if (newDue && due && b.x * s >= 0.0f && std::fabs(b.x) > 15.0f) {
        // The due player and its position are taken before the roles are dealt again,
        // which clears the active position.
        const int duePosition = team->activePosition;
        team->GetFormation().AssignRoles(false, kNoSlot);
        const Vec3 landing = ball->LandingPoint();
        // For a short ball, landing less than 40 from the net and within 20 of the player
        // sideways, the role's spot is pulled up to 10 from the net. This has to follow
        // AssignRoles, which deals the roles anew.
        if (std::fabs(landing.x) < 40.0f && std::fabs(landing.z - due->Position().z) < 20.0f)
            team->RoleTarget(duePosition).x = s * 10.0f;
        if (TwoHumans()) {
            team->Control().StartAction(SlotFor(*team, due), kModeReception, due);
        } else {
            // kNoSlot ends the role list early. The receiver is skipped, because a move to the
            // formation spot would replace the run to the ball.
            for (int i = 0; i < 2 && team->formation.roles[i] != kNoSlot; ++i) {
                const int position = team->formation.roles[i];
                if (team->PlayerByOrder(position) != team->GetReceiver())
                    team->SendPlayersToSpots(position, CmdMove);
            }
        }
        newDue = 0;
    }
}

void TmOwnFstTchSt::ChooseReceiver()
{
    RallyBall* ball = Ball();
    if (!ball)
        return;
    const Vec3 landing = ball->LandingPoint();
    // Returning without a receiver makes Execute ask again on the next frame, so a ball that
    // changes course can still be taken. A landing at x = 92 or z = -48 is let go; one at x = 80,
    // z = 30 is played.
    if (AllCpu() && (std::fabs(landing.x) >= kLetGoDepth || std::fabs(landing.z) >= kLetGoWidth))
        return;
    Formation& formation = team->GetFormation();
    formation.firstTouchSlot = formation.NearestToLanding(landing.x, landing.z);
    team->secondTouchSlot = formation.firstTouchSlot == 0 ? 1 : 0;
    Player* receiver = team->GetReceiver();
    if (!receiver)
        return;
    // The setter may still hold the active position from the defence. Dropping it together with
    // newDue keeps Execute from dealing the roles again on their account.
    if (team->GetActivePlayer() && team->GetActivePlayer() == team->GetSetter()) {
        newDue = 0;
        team->activePosition = kNoSlot;
    }
    const bool intercept = OpponentIntercepts(*team);
    if (!AllCpu()) {
        const float duration = ball->LandingTime() * BallScaleOf(*team);
        team->Hud().StartTimedMarker(0.2f * duration, duration);
        if (!intercept) {
            // The walk leads to the receiver's own position, so it sends them nowhere; the
            // reception mode started next takes over the movement.
            OrderMove(receiver, kGaitWalk, receiver->Position());
            team->Control().StartAction(team->GetHumanSlot(), kModeReception, receiver);
            team->Hud().SetBallTarget(landing);
        } else {
            team->Control().StartAction(SlotFor(*team, receiver), kModeAttack, receiver);
        }
    } else if (!intercept) {
        OrderChase(receiver);
    }
    // On a computer team the partner leaves for the approach spot only when the receiver's chase
    // is really pending. With one human the partner is sent regardless, and two humans move
    // themselves.
    const bool approach = AllCpu() && receiver->pending.kind == CmdChase;
    if (approach || (!AllCpu() && !TwoHumans())) {
        if (Player* setter = team->GetSetter()) {
            const int position = team->OrderPosition(setter->index);
            team->ComputeFormation(kPhaseApproach, position);
            team->SendPlayersToSpots(position, CmdMove);
        }
    }
}

// The computer's first touch, played when the ball reaches the receiver: an attack at
// once when the opponents leave the net open, a dive played on, or a reception whose
// skill roll decides between a good touch and a poor one.
void TmOwnFstTchSt::CpuReception()
{
    RallyBall* ball = Ball();
    Player* receiver = team->GetReceiver();
    // Execute calls this on each frame, but a hit that is already pending ends it here, so the
    // touch is decided and the skill rolled just once per ball.
    if (!ball || !receiver || !ball->IsReachedBy(*receiver) || ball->GetPendingHitKind() != kRallyHitNone) return;
    if (OpponentIntercepts(*team)) {
        AttackAtOnce(*ball, receiver);
        return;
    }
    AthleteMood(*team, receiver, kPlayerEventBump);
    const int clipKind = CurrentClipKind(receiver);
    if (clipKind == kClipKindDive) {
        PlayDiveOn(*ball, receiver);
        return;
    }
    const float speed = ball->Velocity().Length();
    // The order matters: ReceptionSucceeds updates the streak counters for each reception, while
    // the shank is drawn only for a pass that has already succeeded.
    const bool success = ReceptionSucceeds(receiver, speed) && !HardServeShanked(speed);
    const int shot = clipKind == kClipKindBump ? kShotBump : clipKind == kClipKindSet ? kShotSet : kShotDive;
    if (success)
        PlayGoodReception(*ball, receiver, shot);
    else
        PlayPoorReception(*ball, receiver, shot, speed);
}

// The first touch as an attack: at a target of the attack plan, or chosen by the
// receiver's attack draw.
void TmOwnFstTchSt::AttackAtOnce(RallyBall& ball, Player* receiver)
{
    const float s = static_cast<float>(team->GetSideSign());
    Vec3 target;
    target.Set(-s * kMidCourt, 0.0f, 0.0f);
    // The draw has a sign, and only its size counts as power: -0.3 and 0.3 both give 30.
    const float power = std::fabs(SkillGaussian(receiver->EffectiveSkill(kStatAttack))) * 100.0f;
    const int layout = team->ReadOpponentLayout();
    int shot = kShotAttack;
    // Layout 4, or a plan that declines, leaves the aim to the receiver's skill. Otherwise
    // RandomTargetPoint fills the target, and its result decides between a dink and a full attack.
    if (layout == 4 || !team->ShouldPlanShot())
        ChooseShotTarget(*receiver, kAimHit, power, target);
    else
        shot = team->RandomTargetPoint(layout, target) ? kShotDink : kShotAttack;
    ball.SetPendingHit(receiver, target, kRallyHitShot, static_cast<float>(shot), receiver->TimingValue(power));
}

// A dive plays the ball on in the direction of the dive (less far for the dives
// behind), at pass height.
void TmOwnFstTchSt::PlayDiveOn(RallyBall& ball, Player* receiver)
{
    const float s = static_cast<float>(team->GetSideSign());
    const Vec3 ballAt = ball.Position();
    Vec3 direction;
    // The dive runs from the command's target to the contact point. From (40, 10) to (43, 14) the
    // direction is (0.6, 0.8), so a reach of 30 moves the ball 18 in x and 24 in z.
    direction.Set(receiver->current.contactPoint.x - receiver->current.target.x, 0.0f,
                  receiver->current.contactPoint.z - receiver->current.target.z);
    direction.NormalizeXZ();
    const int slot = CurrentClipSlot(receiver);
    const float reach = (slot == kSlotDiveBehindRight || slot == kSlotDiveBehindLeft) ? 20.0f : 30.0f;
    Vec3 target;
    target.Set(ballAt.x + direction.x * reach, kPassHeight, ballAt.z + direction.z * reach);
    receiver->ApplyAimError(kAimPass, target, kAimRowsShort);
    // Tested after the aim error, because the error alone can carry a target near the net over to
    // the other side.
    if (s * target.x < 0.0f) team->OpponentIntercept(target);
    ball.SetPendingHit(receiver, target, kRallyHitShot, static_cast<float>(kShotBump), -1.0f);
}

// A slow ball after a success in the defence window succeeds at once (and is counted
// so); any other reception rolls the defence, with the rescue allowed.
bool TmOwnFstTchSt::ReceptionSucceeds(Player* receiver, float speed)
{
    if (speed < kFastBall) {
        // Both counters must be non-zero beforehand to skip the roll. With 0 attempts and 1
        // success they become 1 and 2 and the roll still follows; with 1 and 1 they become 2 and 2
        // and the ball is good. Without a success only that counter rises before the roll.
        uint8_t& attempts = receiver->skillStreaks[kStatDefence][0];
        uint8_t& successes = receiver->skillStreaks[kStatDefence][1];
        const bool hadSuccess = successes != 0;
        ++successes;
        if (hadSuccess) {
            const bool hadAttempt = attempts != 0;
            ++attempts;
            if (hadAttempt) return true;
        }
    }
    return receiver->SkillRoll(kStatDefence, true);
}

// The hardest serves beat even a perfect passer now and then: past kHardServeSpeed
// the chance of a shanked pass grows with the serve's speed. Below the top level the
// defence roll already lets hard serves through; at the top a computer's rolls never
// fail, and only the serve itself can beat the pass.
bool TmOwnFstTchSt::HardServeShanked(float speed) const
{
    const bool perfectRolls = g_GameOptions.difficult == kTopDifficulty && AllCpu();
    if (!perfectRolls || team->PreviousStateId() != kTmWaitServe || !(speed > kHardServeSpeed)) return false;
    // Halfway through kHardServeSpan the chance is half of kHardServeShankChance; from the end of
    // the span on it stays at the full value.
    const float excess = std::min((speed - kHardServeSpeed) / kHardServeSpan, 1.0f);
    return static_cast<float>(NextRandom()) < excess * kHardServeShankChance * kRandomMax;
}

// A good reception: an imprecise one (by the defence draw) goes to a random zone of
// the own half; otherwise a pass to the setter, or, when the attack plan says so, a
// set straight to the partner's attack.
void TmOwnFstTchSt::PlayGoodReception(RallyBall& ball, Player* receiver, int shot)
{
    const float s = static_cast<float>(team->GetSideSign());
    Vec3 target;
    target.Set(-s * kMidCourt, 0.0f, 0.0f);
    Player* setter = team->GetSetter();
    const Team* other = team->GetOpponent();
    // The sign of the draw is kept here, unlike in AttackAtOnce, so only results of 0.4 and above
    // are imprecise; -0.6 still counts as precise.
    if (SkillGaussian(receiver->EffectiveSkill(kStatDefence)) >= 0.4f) {
        PickRandomZone(&target, 5, 1);
        // The zone is turned to this team's side by flipping both axes: with s = -1, (60, 20)
        // becomes (-60, -20).
        target.x *= s;
        target.z *= s;
        receiver->ApplyAimError(kAimPass, target, kAimRowsShort);
    } else if (!setter || CurrentClipKind(setter) == kClipKindBlock ||
               (team->ReadOpponentLayout() == 0 && other && !other->GetActivePlayer()) || !team->ShouldPlanShot()) {
        if (setter) {
            const int position = team->OrderPosition(setter->index);
            // A setter on the move gets the ball where they are heading, not where they stand.
            // Without a setter the target keeps its x and z from above, across the net.
            const bool walks = setter->current.kind == CmdMove || setter->pending.kind == CmdMove;
            target = walks ? team->RoleTarget(position) : setter->Position();
        }
        target.y = kPassHeight;
        receiver->ApplyAimError(kAimPass, target, kAimRowsShort);
    } else {
        // Naming the partner as attacker now turns this touch into the set: the next state finds
        // an attacker on entry and goes straight to the attack.
        team->formation.thirdTouchSlot = static_cast<uint8_t>(team->secondTouchSlot);
        if (Player* attacker = team->GetAttacker()) {
            // The stroke has to be ordered first, since its pending contact point is the target of
            // the pass.
            OrderStroke(attacker, kStrokeAttack, nullptr);
            target = attacker->pending.contactPoint;
        }
    }
    ball.SetPendingHit(receiver, target, kRallyHitShot, static_cast<float>(shot), -1.0f);
}

// A poor reception: one in eight goes straight at an opponent; a slow ball is shanked
// 10 to 19 aside, a fast one flies off toward the net.
void TmOwnFstTchSt::PlayPoorReception(RallyBall& ball, Player* receiver, int shot, float speed)
{
    const float s = static_cast<float>(team->GetSideSign());
    Vec3 target;
    target.Set(-s * kMidCourt, 0.0f, 0.0f);
    if ((NextRandom() & 7) == 0) {
        const Team* other = team->GetOpponent();
        // Without an opponent to aim at, the middle of the other half stays the target.
        if (const Player* opponent = other ? other->PlayerByOrder(0) : nullptr) target = opponent->Position();
        team->OpponentIntercept(target);
        ball.SetPendingHit(receiver, target, kRallyHitShot, static_cast<float>(shot), -1.0f);
        return;
    }
    const Vec3 velocity = ball.Velocity();
    if (speed <= kFastBall) {
        Facing heading;
        // A quarter turn of the ball's ground velocity: (30, 40) gives (40, -30), which is scaled
        // to (0.8, -0.6). A ball with no ground speed skips the scaling, which would divide by
        // zero.
        heading.Set(velocity.z, -velocity.x);
        const float length = std::hypot(heading.x, heading.z);
        if (length > 0.0f) heading.Set(heading.x / length, heading.z / length);
        Vec3 offset, turned;
        offset.Set(static_cast<float>(NextRandom() % 10 + 10), 0.0f, 0.0f);
        offset.RotateY(turned, heading);
        target.Set(receiver->Position().x + turned.x, 0.0f, receiver->Position().z + turned.z);
        ball.SetPendingHit(receiver, target, kRallyHitToPoint, 0.2f, 0.0f);
    } else {
        // The factor runs from 0.5 to 0.794, so a receiver at x = 60 sends the ball to between 30
        // and 47.6, nearer the net but still on this side.
        target.Set(receiver->Position().x * (0.5f + 0.006f * static_cast<float>(NextRandom() % 50)), 0.0f,
                   static_cast<float>(NextRandom() % 50 - 100) * 0.02f);
        ball.SetPendingHit(receiver, target, kRallyHitToPoint, 0.6f, 0.0f);
    }
}

void TmOwnFstTchSt::HitterReturn()
{
    RallyBall* ball = Ball();
    Player* hitter = team->GetHitter();
    if (!ball || !hitter)
        return;
    const float s = static_cast<float>(team->GetSideSign());
    // The block counts as the team's first touch, so the hitter takes the first slot and the
    // partner, 1 - index, the second. Clearing the hitter lets Execute return to its normal path
    // on the next frame.
    if (ball->IsReachedBy(*hitter) && ball->GetPendingHitKind() == kRallyHitNone) {
        team->formation.firstTouchSlot = hitter->index;
        Vec3 point;
        const int kind = team->BlockReturn(point);
        // The first parameter depends on where the block sends the ball: 5 when the point is on
        // this side, 0 when it goes back over the net.
        if (kind == kRallyHitShot)
            ball->SetPendingHit(hitter, point, kind, s * point.x > 0.0f ? 5.0f : 0.0f, 0.0f);
        else if (kind != kRallyHitNone)
            ball->SetPendingHit(hitter, point, kind, 0.0f, 0.0f);
        team->secondTouchSlot = static_cast<int8_t>(1 - hitter->index);
        team->SetHitter(nullptr);
        return;
    }
    const Vec3 b = ball->Position();
    // The block has missed once the ball is more than 2 deeper than the contact point. With
    // contact at x = 4, a ball at 5.5 still waits and one at 6.5 frees the hitter, so a receiver
    // can be chosen.
    if (s * b.x > 0.0f && std::fabs(b.x) > std::fabs(hitter->current.contactPoint.x) + 2.0f) {
        ball->ReleaseTouchSlot(*hitter);
        team->SetHitter(nullptr);
    }
}

int TmOwnFstTchSt::OnTeamMessage(int message)
{
    int next = id;
    switch (message) {
    case kMsgBallOwnHalf: {
        RallyBall* ball = Ball();
        // A touch by the other team (a block) starts this team's count again.
        if (ball && ball->LastToucher() && !Own())
            break;
        // Two humans decide the receiver by touching the ball, so the slots are filled afterwards:
        // the toucher first, the partner as setter. An attacker already named needs no set, and
        // the control modes stay as they are.
        if (TwoHumans() && ball && ball->LastToucher()) {
            Player* receiver = ball->LastToucher();
            team->formation.firstTouchSlot = receiver->index;
            team->secondTouchSlot = static_cast<int8_t>(1 - receiver->index);
            if (!team->GetAttacker()) {
                Player* setter = team->GetSetter();
                team->Control().StartAction(SlotFor(*team, setter), kModeSet, setter);
                team->Control().StartAction(SlotFor(*team, receiver), kModeSetWalk, receiver);
            }
        }
        next = kTmOwnSecondTouch;
        break;
    }
    case kMsgBallOppHalf:
        if (AllCpu()) {
            if (team->GetActivePlayer()) {
                team->GetFormation().UpdateRolePositions();
                Spots();
            }
        } else {
            team->Hud().ClearBallTarget();
        }
        // Both teams are covered, but one with an active player keeps its roles, since dealing
        // them again would clear that position.
        for (int i = 0; i < 2; ++i) {
            Team* t = FindTeam(i);
            if (t && !t->GetActivePlayer())
                t->GetFormation().AssignRoles(false, kNoSlot);
        }
        next = kTmOppFirstTouch;
        break;
    case kMsgOutOwnSide:
    case kMsgOutOppSide:
        // Own() tells whether this team sent the ball out, and so sets the mood.
        Mood(kPlayerEventBallOut, Own() ? 1 : 0);
        next = OwnOrOppPoint();
        break;
    case kMsgInOwnCourt:
        Mood(kPlayerEventUntouchedBall, 1);
        next = kTmOwnPoint;
        break;
    case kMsgTapeIntoOwn:
        if (!AllCpu()) {
            // The tape changes the ball's path, so a single human's receiver is chosen again from
            // the new landing point; two humans only get the marker moved.
            if (!TwoHumans())
                ChooseReceiver();
            else if (RallyBall* ball = Ball())
                team->Hud().SetBallTarget(ball->LandingPoint());
        }
        // The input delay goes to both teams, whichever side the ball falls on.
        for (int i = 0; i < 2; ++i)
            if (Team* t = FindTeam(i))
                t->Control().SetInputDelay(0.4f);
        break;
    // After a serve this wins the rally at once; later in the rally the opponents play on with a
    // fresh first touch.
    case kMsgTapeIntoOpp: next = PreviousWasServe() ? kTmOppPoint : kTmOppFirstTouch; break;
    default: next = UsualNextState(message); break;
    }
    // This undoes the hold set in Enter when the first touch was already a set to a named
    // attacker.
    if (next == kTmOwnSecondTouch && team->GetAttacker())
        if (RallyBall* ball = Ball()) ball->SetAttackerHold(false);
    return next;
}
