#include "sim/teams/states/TmOwnFstTchSt.h"

#include <cmath>

#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/referee/Referee.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/teams/states/RallyHelpers.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kLetGoDepth = 90.0f;   // a computer lets balls landing beyond these go
constexpr float kLetGoWidth = 47.5f;
constexpr float kFastBall = 100.0f;
constexpr float kPassHeight = 20.0f;

float BallScaleOf(const Team& team) { return team.level ? team.level->GetBallScale() : 1.0f; }

}  // namespace

void TmOwnFstTchSt::Enter()
{
    Team* other = team->GetOpponent();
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
    if (!AllCpu() && due && due->current.kind != CmdStriking && !team->GetHitter()) {
        if (!TwoHumans())
            team->Control().CancelAction(team->GetHumanSlot());
        else
            team->Control().StartAction(SlotFor(*team, due), kModeReception, due);
        team->GetFormation().AssignRoles(false, kNoSlot);
    }
    RallyBall* ball = Ball();
    lowBall = ball && ball->WillCrossNetLow();
    if (ball)
        ball->SetFirstTouchFlag(true);
    team->planResult = 8;
    team->planMade = 0;
    reactionDelay = AllCpu() ? 0.035f - static_cast<float>(NextRandom() % 10) / 1000.0f : 0.0f;
}

void TmOwnFstTchSt::Execute(float dt)
{
    RallyBall* ball = Ball();
    if (!ball)
        return;
    const float s = static_cast<float>(team->GetSideSign());
    if (!team->GetHitter()) {
        if (team->GetActivePlayer())
            newDue = 1;
        const Vec3 b = ball->Position();
        const bool waitLow = lowBall && (std::fabs(b.x) <= 1.0f || s * b.x <= 0.0f);
        if (!waitLow) {
            const bool intercept = OpponentIntercepts(*team);
            if (!AllCpu() && !team->Hud().IsBallTargetShown() && !intercept)
                team->Hud().SetBallTarget(ball->LandingPoint());
            if (!team->GetReceiver()) {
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
    if (newDue && due && b.x * s >= 0.0f && std::fabs(b.x) > 15.0f) {
        // The due player and its position are taken before the roles are dealt again,
        // which clears the active position.
        const int duePosition = team->activePosition;
        team->GetFormation().AssignRoles(false, kNoSlot);
        const Vec3 landing = ball->LandingPoint();
        if (std::fabs(landing.x) < 40.0f && std::fabs(landing.z - due->Position().z) < 20.0f)
            team->RoleTarget(duePosition).x = s * 10.0f;
        if (TwoHumans()) {
            team->Control().StartAction(SlotFor(*team, due), kModeReception, due);
        } else {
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
    if (AllCpu() && (std::fabs(landing.x) >= kLetGoDepth || std::fabs(landing.z) >= kLetGoWidth))
        return;
    Formation& formation = team->GetFormation();
    formation.firstTouchSlot = formation.NearestToLanding(landing.x, landing.z);
    team->secondTouchSlot = formation.firstTouchSlot == 0 ? 1 : 0;
    Player* receiver = team->GetReceiver();
    if (!receiver)
        return;
    if (team->GetActivePlayer() && team->GetActivePlayer() == team->GetSetter()) {
        newDue = 0;
        team->activePosition = kNoSlot;
    }
    const bool intercept = OpponentIntercepts(*team);
    if (!AllCpu()) {
        const float duration = ball->LandingTime() * BallScaleOf(*team);
        team->Hud().StartTimedMarker(0.2f * duration, duration);
        if (!intercept) {
            OrderMove(receiver, 0, receiver->Position());
            team->Control().StartAction(team->GetHumanSlot(), kModeReception, receiver);
            team->Hud().SetBallTarget(landing);
        } else {
            team->Control().StartAction(SlotFor(*team, receiver), kModeAttack, receiver);
        }
    } else if (!intercept) {
        OrderChase(receiver);
    }
    const bool approach = AllCpu() && receiver->pending.kind == CmdChase;
    if (approach || (!AllCpu() && !TwoHumans())) {
        if (Player* setter = team->GetSetter()) {
            const int position = team->OrderPosition(setter->index);
            team->ComputeFormation(kPhaseApproach, position);
            team->SendPlayersToSpots(position, CmdMove);
        }
    }
}

void TmOwnFstTchSt::CpuReception()
{
    RallyBall* ball = Ball();
    Player* r = team->GetReceiver();
    if (!ball || !r || !ball->IsReachedBy(*r) || ball->GetPendingHitKind() != kRallyHitNone)
        return;
    const float s = static_cast<float>(team->GetSideSign());
    Vec3 target;
    target.Set(-s * 40.0f, 0.0f, 0.0f);
    int shot = 7;

    if (OpponentIntercepts(*team)) {
        const float q = std::fabs(SkillGaussian(r->EffectiveSkill(1)));
        const int layout = team->ReadOpponentLayout();
        if (layout == 4 || !team->ShouldPlanShot()) {
            ChooseShotTarget(*r, 0, q * 100.0f, target);
            shot = 0;
        } else {
            shot = team->RandomTargetPoint(layout, target) ? 4 : 0;
        }
        ball->SetPendingHit(r, target, kRallyHitShot, static_cast<float>(shot), r->TimingValue(q * 100.0f));
        return;
    }

    AthleteMood(*team, r, kPlayerEventBump);
    const int clipKind = CurrentClipKind(r);
    const Vec3 bp = ball->Position();
    const Vec3 v = ball->Velocity();
    if (clipKind == 5) {  // a dive
        Vec3 d;
        d.Set(r->current.contactPoint.x - r->current.target.x, 0.0f, r->current.contactPoint.z - r->current.target.z);
        d.NormalizeXZ();
        const int slot = CurrentClipSlot(r);
        const float reach = (slot == 97 || slot == 98) ? 20.0f : 30.0f;
        target.Set(bp.x + d.x * reach, kPassHeight, bp.z + d.z * reach);
        r->ApplyAimError(7, target, 3);
        if (s * target.x < 0.0f)
            team->OpponentIntercept(target);
        ball->SetPendingHit(r, target, kRallyHitShot, 3.0f, -1.0f);
        return;
    }

    const float speed = v.Length();
    bool success = false;
    bool decided = false;
    if (speed < kFastBall) {
        uint8_t& attempts = r->skillStreaks[2][0];
        uint8_t& successes = r->skillStreaks[2][1];
        const bool hadSuccess = successes != 0;
        ++successes;
        if (hadSuccess) {
            const bool hadAttempt = attempts != 0;
            ++attempts;
            if (hadAttempt)
                success = decided = true;
        }
    }
    if (!decided)
        success = r->SkillRoll(2, true);
    shot = clipKind == 2 ? 3 : clipKind == 4 ? 1 : 7;

    if (success) {
        Player* setter = team->GetSetter();
        const Team* other = team->GetOpponent();
        if (SkillGaussian(r->EffectiveSkill(2)) >= 0.4f) {
            PickRandomZone(&target, 5, 1);
            target.x *= s;
            target.z *= s;
            r->ApplyAimError(7, target, 3);
        } else if (!setter || CurrentClipKind(setter) == 3 ||
                   (team->ReadOpponentLayout() == 0 && other && !other->GetActivePlayer()) || !team->ShouldPlanShot()) {
            if (setter) {
                const int position = team->OrderPosition(setter->index);
                const bool walks = setter->current.kind == CmdMove || setter->pending.kind == CmdMove;
                target = walks ? team->RoleTarget(position) : setter->Position();
            }
            target.y = kPassHeight;
            r->ApplyAimError(7, target, 3);
        } else {
            team->formation.thirdTouchSlot = static_cast<uint8_t>(team->secondTouchSlot);
            if (Player* attacker = team->GetAttacker()) {
                OrderStroke(attacker, 0, nullptr);
                target = attacker->pending.contactPoint;
            }
        }
        ball->SetPendingHit(r, target, kRallyHitShot, static_cast<float>(shot), -1.0f);
        return;
    }

    if ((NextRandom() & 7) == 0) {
        const Team* other = team->GetOpponent();
        if (const Player* o = other ? other->PlayerByOrder(0) : nullptr)
            target = o->Position();
        team->OpponentIntercept(target);
        ball->SetPendingHit(r, target, kRallyHitShot, static_cast<float>(shot), -1.0f);
        return;
    }
    // A wild ball.
    if (speed <= kFastBall) {
        Facing heading;
        heading.Set(v.z, -v.x);
        const float len = std::hypot(heading.x, heading.z);
        if (len > 0.0f)
            heading.Set(heading.x / len, heading.z / len);
        Vec3 offset, turned;
        offset.Set(static_cast<float>(NextRandom() % 10 + 10), 0.0f, 0.0f);
        offset.RotateY(turned, heading);
        target.Set(r->Position().x + turned.x, 0.0f, r->Position().z + turned.z);
        ball->SetPendingHit(r, target, kRallyHitToPoint, 0.2f, 0.0f);
    } else {
        target.Set(r->Position().x * (0.5f + 0.006f * static_cast<float>(NextRandom() % 50)), 0.0f,
                   static_cast<float>(NextRandom() % 50 - 100) * 0.02f);
        ball->SetPendingHit(r, target, kRallyHitToPoint, 0.6f, 0.0f);
    }
}

void TmOwnFstTchSt::HitterReturn()
{
    RallyBall* ball = Ball();
    Player* hitter = team->GetHitter();
    if (!ball || !hitter)
        return;
    const float s = static_cast<float>(team->GetSideSign());
    if (ball->IsReachedBy(*hitter) && ball->GetPendingHitKind() == kRallyHitNone) {
        team->formation.firstTouchSlot = hitter->index;
        Vec3 point;
        const int kind = team->BlockReturn(point);
        if (kind == kRallyHitShot)
            ball->SetPendingHit(hitter, point, kind, s * point.x > 0.0f ? 5.0f : 0.0f, 0.0f);
        else if (kind != kRallyHitNone)
            ball->SetPendingHit(hitter, point, kind, 0.0f, 0.0f);
        team->secondTouchSlot = static_cast<int8_t>(1 - hitter->index);
        team->SetHitter(nullptr);
        return;
    }
    const Vec3 b = ball->Position();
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
        for (int i = 0; i < 2; ++i) {
            Team* t = FindTeam(i);
            if (t && !t->GetActivePlayer())
                t->GetFormation().AssignRoles(false, kNoSlot);
        }
        next = kTmOppFirstTouch;
        break;
    case kMsgFault: next = OwnOrOppPoint(); break;
    case kMsgOutOwnSide:
    case kMsgOutOppSide:
        Mood(kPlayerEventBallOut, Own() ? 1 : 0);
        next = OwnOrOppPoint();
        break;
    case kMsgInOwnCourt:
        Mood(kPlayerEventUntouchedBall, 1);
        next = kTmOwnPoint;
        break;
    case kMsgInOppCourt: next = kTmOppPoint; break;
    case kMsgTapeIntoOwn:
        if (!AllCpu()) {
            if (!TwoHumans())
                ChooseReceiver();
            else if (RallyBall* ball = Ball())
                team->Hud().SetBallTarget(ball->LandingPoint());
        }
        for (int i = 0; i < 2; ++i)
            if (Team* t = FindTeam(i))
                t->Control().SetInputDelay(0.4f);
        break;
    case kMsgTapeIntoOpp: next = PreviousWasServe() ? kTmOppPoint : kTmOppFirstTouch; break;
    default: break;
    }
    if (next == kTmOwnSecondTouch && team->GetAttacker())
        if (RallyBall* ball = Ball())
            ball->SetFirstTouchFlag(false);
    return next;
}
