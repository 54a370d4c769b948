// The team's computer play: spots clear of the ball's path, the attack plan, the
// block and its return, interceptions at the net and the human defenders' buttons.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "shell/GameState.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kLaneWidth = 5.0f;
constexpr float kLaneStep = 7.5f;
constexpr float kSpotSpacing = 10.0f;
constexpr float kPathCone = 0.9396926f;  // cos 20 degrees
constexpr float kLineCone = 0.9659258f;  // cos 15 degrees
constexpr int kMaxTargetDraws = 64;
constexpr float kClearance = 900.0f;     // squared distance from an opponent

int Difficulty() { return std::min<int>(g_GameOptions.difficult, 4); }

float TimeLeft(const ClipState& c) { return c.clip ? c.clip->EventTime() - c.time : 0.0f; }

// The contact point of a clip in the frame of its body, and its root at that moment.
bool ClipContact(const AnimationClip* clip, Vec3& contact, Vec3& root)
{
    if (!clip || clip->eventPoints.empty())
        return false;
    contact = clip->eventPoints.front();
    ClipPose pose;
    clip->Sample(clip->EventTime(), root, pose);
    return true;
}

Vec3 Ground(const Vec3& v)
{
    Vec3 g;
    g.Set(v.x, 0.0f, v.z);
    return g;
}

}  // namespace

void Team::ComputeFormation(int phase, int position)
{
    const float s = static_cast<float>(sideSign);
    if (position == -1) {
        if (!serving && phase == kPhaseReception) {
            formation.rolePair[0] = static_cast<uint8_t>(playOrder[0]);
            formation.rolePair[1] = static_cast<uint8_t>(playOrder[1]);
        }
        for (int p = 0; p < 2; ++p) {
            formation.TargetPoint(static_cast<int8_t>(p), roleTargets[p], phase, kZoneCentre);
            roleTargets[p].x *= s;
            roleTargets[p].z *= s;
        }
        return;
    }
    if (position != 0 && position != 1)
        return;
    if (phase != kPhaseApproach) {
        formation.TargetPoint(static_cast<int8_t>(position), roleTargets[position], phase, kZoneCentre);
        roleTargets[position].x *= s;
        roleTargets[position].z *= s;
        return;
    }
    Player* athlete = PlayerByOrder(position);
    RallyBall* ball = GetRallyBall();
    if (!athlete || !ball)
        return;
    const int state = GetStateId();
    if (state == kTmOwnFirstTouch && athlete == GetSetter()) {
        Vec3& t = roleTargets[position];
        t.x = s * (6.5f + static_cast<float>(NextRandom() % 15));
        const float z0 = static_cast<float>(NextRandom() % 20) - 10.0f;
        const Player* receiver = GetReceiver();
        const float r = (control.IsAllCpu() && receiver) ? receiver->pending.target.z : ball->LandingPoint().z;
        t.z = std::fabs(z0 - r) < 15.0f ? athlete->Position().z : s * z0;
        t.y = 0.0f;
    } else if (state == kTmOwnSecondTouch && athlete == GetReceiver()) {
        const Vec3 l = ball->LandingPoint();
        const Vec3& r = athlete->Position();
        Vec3& t = roleTargets[position];
        t.x = s * 25.0f;
        t.y = 0.0f;
        if (std::fabs(l.x) > std::fabs(r.x) + 10.0f || std::fabs(l.z - r.z) > 15.0f) {
            t.z = r.z;
        } else if (std::fabs(r.z) < std::fabs(l.z)) {
            t.z = 0.0f;
        } else {
            const float k = l.z > 0.0f ? 1.0f : -1.0f;
            t.z = l.z + (std::fabs(l.z) < 20.0f ? 25.0f : 15.0f) * k;
        }
    }
}

bool Team::AvoidBallPath(Vec3& t, const Vec3& p, const Vec3& d, const Vec3& q, const Player* athlete) const
{
    Vec3 run = Ground(t);
    run.x -= p.x;
    run.z -= p.z;
    Vec3 track = Ground(d);
    Vec3 runDir = run, trackDir = track;
    runDir.NormalizeXZ();
    trackDir.NormalizeXZ();
    if (runDir.x * trackDir.x + runDir.z * trackDir.z > kPathCone)
        return true;
    // The crossing of the run (P to T) and the ball's track (Q along D) on the ground.
    Vec3 x;
    const float det = run.x * track.z - run.z * track.x;
    if (std::fabs(det) < 1e-6f)
        return false;
    const float u = ((q.x - p.x) * track.z - (q.z - p.z) * track.x) / det;
    x.Set(p.x + run.x * u, 0.0f, p.z + run.z * u);
    float height = q.y;
    if (d.z != 0.0f)
        height = q.y + d.y * (x.z - q.z) / d.z;
    else if (d.x != 0.0f)
        height = q.y + d.y * (x.x - q.x) / d.x;
    else
        height = 0.0f;
    const float head = athlete && athlete->info ? static_cast<float>(athlete->info->height) / 10.0f + 1.0f : 20.0f;
    const bool inBox = x.x >= std::min(p.x, t.x) && x.x <= std::max(p.x, t.x) && x.z >= std::min(p.z, t.z) &&
                       x.z <= std::max(p.z, t.z);
    if (inBox && height <= head)
        return true;
    Vec3 v;
    v.Set(t.x - x.x, 0.0f, t.z - x.z);
    const float len = std::hypot(v.x, v.z);
    if (len < kSpotSpacing && len > 0.0f) {
        v.x *= kSpotSpacing / len;
        v.z *= kSpotSpacing / len;
        if (run.x * v.x + run.z * v.z > 0.0f) {
            t.x = x.x - v.x;
            t.z = x.z - v.z;
        } else {
            t.x += v.x;
            t.z += v.z;
        }
    }
    const float s = static_cast<float>(sideSign);
    const float margin = athlete == GetSetter() ? 6.5f : 10.0f;
    if (std::fabs(t.x) < margin || t.x * s < 0.0f)
        t.x = s * margin;
    return false;
}

void Team::SendPlayersToSpots(int position, int kind)
{
    RallyBall* ball = GetRallyBall();
    Vec3 q, l;
    if (ball) {
        float time = 0.0f;
        if (!ball->Predict(1, 21.0f, &q, &time) || time == 0.0f)
            q = ball->Position();
        l = ball->LandingPoint();
    }
    Vec3 d;
    d.Set(l.x - q.x, l.y - q.y, l.z - q.z);
    const float s = static_cast<float>(sideSign);
    const int state = GetStateId();
    const bool ownTouch = state == kTmOwnFirstTouch || state == kTmOwnSecondTouch || state == kTmOwnThirdTouch;
    const bool receiving = ball && s * l.x > 0.0f && kind != CmdPlace && ownTouch;
    auto towardAthlete = [&](const Player* a) {
        if (!ball)
            return false;
        const float bx = ball->Position().x, vx = ball->Velocity().x;
        return (bx - a->Position().x) * vx < 0.0f;
    };
    auto facingTo = [](const Vec3& from, const Vec3& to, Facing& f) {
        float dx = to.x - from.x, dz = to.z - from.z;
        const float len = std::hypot(dx, dz);
        if (len > 0.0f)
            f.Set(dx / len, dz / len);
    };

    if (position == 0 || position == 1) {
        Player* a = PlayerByOrder(position);
        if (!a)
            return;
        Vec3 t = roleTargets[position];
        if (receiving && position != activePosition && towardAthlete(a) && AvoidBallPath(t, a->Position(), d, q, a))
            return;
        roleTargets[position] = t;
        if (a == GetSetter()) {
            Facing f;
            if (state == kTmOwnFirstTouch || state == kTmOwnSecondTouch)
                facingTo(t, l, f);
            else
                f.Set(-s, 0.0f);
            CommandRequest r;
            r.argument = 1;
            r.point = &t;
            r.facing = &f;
            a->IssueCommand(static_cast<uint32_t>(kind), r);
        } else {
            CommandRequest r;
            r.argument = 1;
            r.point = &t;
            r.clip = (serving && std::fabs(t.x) <= 6.0f) ? 30 : -1;
            a->IssueCommand(static_cast<uint32_t>(kind), r);
        }
        return;
    }

    int order[2] = {0, 1};
    const bool swap = s > 0.0f ? roleTargets[1].x < roleTargets[0].x : roleTargets[1].x > roleTargets[0].x;
    if (swap)
        std::swap(order[0], order[1]);
    Vec3 targets[2] = {roleTargets[order[0]], roleTargets[order[1]]};
    if (order[0] != activePosition && order[1] != activePosition) {
        const float dz = targets[1].z - targets[0].z;
        const float dx = targets[1].x - targets[0].x;
        if (dx * dx + dz * dz < kSpotSpacing * kSpotSpacing && std::fabs(dz) < kSpotSpacing)
            targets[1].x = targets[0].x + s * std::sqrt(kSpotSpacing * kSpotSpacing - dz * dz);
    }
    for (int i = 0; i < 2; ++i) {
        const int p = order[i];
        Player* a = PlayerByOrder(p);
        if (!a)
            continue;
        Vec3 t = targets[i];
        if (receiving && p != activePosition && towardAthlete(a) && AvoidBallPath(t, a->Position(), d, q, a))
            continue;
        roleTargets[p] = t;
        CommandRequest r;
        r.argument = 1;
        r.point = &t;
        if (serving && p == 0 && kind == CmdPlace) {
            t.x = s * 120.0f;
            roleTargets[p] = t;
            r.argument = -1;
            r.clip = 47;
            a->IssueCommand(static_cast<uint32_t>(kind), r);
            continue;
        }
        if (ownTouch) {
            if (a == GetAttacker()) {
                a->IssueCommand(static_cast<uint32_t>(kind), r);
            } else if (a == GetSetter()) {
                Vec3 look;
                if (kind == CmdPlace) {
                    if (std::fabs(t.x) < 30.0f)
                        look.Set(s * 60.0f, 0.0f, 0.0f);
                    else
                        look.Set(t.x - s * 10.0f, 0.0f, t.z);
                } else {
                    look = l;
                }
                Facing f;
                facingTo(t, look, f);
                r.facing = &f;
                a->IssueCommand(static_cast<uint32_t>(kind), r);
            }
            continue;
        }
        if (std::fabs(t.x) > 30.0f)
            r.clip = (kind == CmdPlace && serving) ? 50 : 44;
        else if ((serving && std::fabs(t.x) < 10.0f) || p == activePosition)
            r.clip = 31;
        a->IssueCommand(static_cast<uint32_t>(kind), r);
    }
}

void Team::ClearAttackLane()
{
    const Player* a = GetAttacker();
    if (!a)
        return;
    const float s = static_cast<float>(sideSign);
    for (Player* p : players) {
        if (!p || p == a)
            continue;
        const Vec3& pos = p->Position();
        if (!(s * a->Position().x > s * pos.x))
            continue;
        const float az = a->Position().z;
        Vec3 t = pos;
        if (az - kLaneWidth < pos.z && pos.z <= az)
            t.z = pos.z - kLaneStep;
        else if (az < pos.z && pos.z < az + kLaneWidth)
            t.z = pos.z + kLaneStep;
        else
            continue;
        OrderMove(p, 1, t);
    }
}

void Team::ResetToFormation()
{
    const int remembered = activePosition;
    formation.AssignRoles(false, kNoSlot);
    if (control.BothHuman()) {
        if (remembered != kNoSlot)
            SendPlayersToSpots(remembered, CmdMove);
    } else {
        for (int i = 0; i < 2 && formation.rolePair[i] != kNoSlot; ++i)
            SendPlayersToSpots(formation.rolePair[i], CmdMove);
    }
    hitter = nullptr;
    if (control.IsAllCpu())
        control.hud.ClearPlayerMarkers();
}

int Team::ReadOpponentLayout() const
{
    const Team* other = GetOpponent();
    const Player* o0 = other ? other->PlayerByOrder(0) : nullptr;
    const Player* o1 = other ? other->PlayerByOrder(1) : nullptr;
    if (!o0 || !o1)
        return 4;
    const float s = static_cast<float>(sideSign);
    const Vec3& a = o0->Position();
    const Vec3& b = o1->Position();
    if (std::fabs(a.x) < 40.0f && std::fabs(b.x) < 40.0f)
        return 1;
    if (std::fabs(a.x) >= 40.0f && std::fabs(b.x) >= 40.0f)
        return 0;
    if (s * a.z > 0.0f && s * b.z > 0.0f)
        return 3;
    if (s * a.z <= 0.0f && s * b.z <= 0.0f)
        return 2;
    return 4;
}

bool Team::ShouldPlanShot()
{
    const int r = NextRandom() % 2;
    const float rho = level ? level->tacticRatio : 0.5f;
    const bool none = attacksLaunched == 0;
    // The whole-number quotient, as the tuning was made with it.
    const int q = none ? 0 : attacksPlanned / attacksLaunched;
    bool answer = false;
    if (r == 1)
        answer = none || static_cast<float>(q) < rho;
    else
        answer = !none && static_cast<float>(q) >= rho;
    if (answer && attacksPlanned < 255)
        ++attacksPlanned;
    return answer;
}

int Team::RandomTargetPoint(int kind, Vec3& out) const
{
    const Team* other = GetOpponent();
    const Player* o[2] = {other ? other->PlayerByOrder(0) : nullptr, other ? other->PlayerByOrder(1) : nullptr};
    const float s = static_cast<float>(sideSign);
    Vec3 best;
    float bestClearance = -1.0f;
    bool found = false;
    for (int draw = 0; draw < kMaxTargetDraws && !found; ++draw) {
        float x = 0.0f, z = 0.0f;
        if (kind == 0)
            x = 40.0f + 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else if (kind == 1)
            x = 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else
            x = 10.0f * static_cast<float>(NextRandom() % 800) / 100.0f;
        if (kind == 2)
            z = -10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else if (kind == 3)
            z = 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else
            z = 10.0f * static_cast<float>(NextRandom() % 800) / 100.0f - 40.0f;
        Vec3 point;
        point.Set(-s * x, 0.0f, s * z);
        float clearance = 1e9f;
        for (const Player* p : o) {
            if (!p)
                continue;
            const float dx = p->Position().x - point.x, dz = p->Position().z - point.z;
            clearance = std::min(clearance, dx * dx + dz * dz);
        }
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = point;
        }
        found = clearance >= kClearance;
    }
    // After 64 draws the candidate farthest from both opponents.
    out = best;
    if (kind == 0) {
        if (std::fabs(out.x) > MinNetDistance(0))
            return 0;
        if (std::fabs(out.x) < MinNetDistance(1))
            out.x = (out.x < 0.0f ? -1.0f : 1.0f) * MinNetDistance(1);
        return 1;
    }
    const RallyBall* ball = GetRallyBall();
    if (!ball)
        return 0;
    const Vec3 b = ball->Position();
    Vec3 toPoint;
    toPoint.Set(out.x - b.x, 0.0f, out.z - b.z);
    toPoint.NormalizeXZ();
    for (const Player* p : o) {
        if (!p)
            continue;
        Vec3 toAthlete;
        toAthlete.Set(p->Position().x - b.x, 0.0f, p->Position().z - b.z);
        toAthlete.NormalizeXZ();
        if (toPoint.x * toAthlete.x + toPoint.z * toAthlete.z > kLineCone)
            return 1;
    }
    return 0;
}

void Team::CpuDecide()
{
    Player* a = GetAttacker();
    RallyBall* ball = GetRallyBall();
    if (!a || !ball)
        return;
    if (!planMade) {
        if (GetStateId() != kTmOwnSecondTouch) {
            planKind = ReadOpponentLayout();
            if (planKind != 4 && ShouldPlanShot()) {
                planResult = RandomTargetPoint(planKind, planTarget);
                if (planResult == 1)
                    attackPlanned = 1;
            }
        }
        planMade = 1;
    }
    if (!ball->IsReachedBy(*a) || ball->GetPendingHitKind() != kRallyHitNone)
        return;
    const float v = std::fabs(SkillGaussian(a->EffectiveSkill(1)));
    int event = kPlayerEventHit;
    if (attackPlanned) {
        if (planResult == 8)
            ChooseShotTarget(*a, 1, 100.0f * v, planTarget);
        ball->SetPendingHit(a, planTarget, kRallyHitShot, static_cast<float>(kShotDink), a->TimingValue(100.0f * v));
        event = kPlayerEventLob;
    } else {
        event = a->current.chained ? kPlayerEventFixed : kPlayerEventHit;
        if (planResult == 8)
            ChooseShotTarget(*a, 0, 100.0f * v, planTarget);
        Team* other = GetOpponent();
        Player* blocker = other ? other->DecideBlocker(planTarget) : nullptr;
        if (other)
            other->hitter = blocker;
        if (blocker && blocker->current.kind == CmdStriking)
            ball->SetPendingHit(a, blocker->current.contactPoint, kRallyHitToPoint,
                                std::max(TimeLeft(blocker->PlayingClip()), 0.01f), 0.0f);
        else if (blocker)
            ball->SetPendingHit(a, blocker->current.contactPoint, kRallyHitShot, static_cast<float>(kShotBlock), -1.0f);
        else
            ball->SetPendingHit(a, planTarget, kRallyHitShot, static_cast<float>(kShotAttack),
                                a->TimingValue(100.0f * v));
    }
    AdjustMood(formation.thirdTouchSlot, static_cast<PlayerEvent>(event), 1);
}

Player* Team::DecideBlocker(const Vec3& target)
{
    Player* b = GetActivePlayer();
    RallyBall* ball = GetRallyBall();
    const Team* attackers = GetOpponent();
    if (!b || !ball || !attackers)
        return nullptr;
    const ClipState& clip = b->PlayingClip();  // a jump that is fading in counts, not the stance
    const bool blockClip = ClipKindOf(clip.clip) == 3 && (clip.clip ? clip.time <= clip.clip->duration : false);
    if (!blockClip || !(blockDecided || !attackers->control.IsAllCpu()))
        return nullptr;
    const Vec3 bp = ball->Position();
    const bool match = InMatch();
    if (match) {
        if (std::fabs(bp.x) > 40.0f)
            return nullptr;
        if (attackers->attackPlanned && (std::fabs(bp.x) > 15.0f || NextRandom() % 5 == 1))
            return nullptr;
    }
    float t = target.z;
    const float s = static_cast<float>(sideSign);
    const float netX = 7.0f * s;
    if (bp.z != target.z) {
        if (target.x == bp.x)
            t = 0.0f;
        else
            t = bp.z + (target.z - bp.z) * (netX - bp.x) / (target.x - bp.x);
    }
    float reach = 15.0f;
    if (match) {
        const float a = (Difficulty() == 4 && control.IsAllCpu()) ? 2.5f : 5.5f;
        const float f = attackers->control.IsAllCpu() ? 2.5f : 1.5f;
        reach = a - std::fabs(SkillGaussian(b->EffectiveSkill(2))) * f;
    }
    const float bz = b->Position().z;
    if (!(bz - reach < t && t < bz + reach))
        return nullptr;
    if (!(b->current.kind == CmdBlock || (b->current.kind == CmdStriking && ClipKindOf(clip.clip) == 3)))
        return nullptr;
    if (g_NetRole == kNetRoleNone && std::fabs(bz) < 32.5f) {
        const bool plusX = b->Position().x >= 0.0f;
        if (bz - t > 2.0f)
            b->SwitchStroke(plusX ? 67 : 68);
        else if (bz - t < -2.0f)
            b->SwitchStroke(plusX ? 68 : 67);
    }
    if (b->current.kind == CmdStriking && TimeLeft(b->PlayingClip()) < 0.1f)
        return nullptr;
    ball->TakeTouchSlot(*b, false);
    return b;
}

void Team::DecideBlock()
{
    if (blockDecided)
        return;
    Team* other = GetOpponent();
    Player* a = other ? other->GetAttacker() : nullptr;
    Player* b = GetActivePlayer();
    RallyBall* ball = GetRallyBall();
    if (!a || !b || !ball)
        return;
    bool go = b->current.kind != CmdMove && b->pending.kind != CmdMove;
    const PlayerCommand& move = b->current.kind == CmdMove ? b->current : b->pending;
    const PlayerCommand* stroke = a->current.kind == CmdStroke   ? &a->current
                                  : a->pending.kind == CmdStroke ? &a->pending
                                  : a->current.kind == CmdStriking ? &a->current
                                                                   : nullptr;
    const float s = static_cast<float>(sideSign);
    if (!go && move.kind == CmdMove && move.gait == 3 && stroke) {
        int c = 66;
        const float w = -s * (a->Position().z - b->Position().z);
        if (std::fabs(b->Position().z) < 32.5f)
            c = w > 10.0f ? 67 : w < -10.0f ? 68 : 66;
        const AnimationClip* clip = animations ? animations->GetClip(c) : nullptr;
        Vec3 contact, root, p;
        if (clip && ClipContact(clip, contact, root)) {
            b->GetFacing().RotateScaled(p, contact, b->GetScale());
            p.AddAssign(b->Position());
            if (c != 66 && std::fabs(p.z) > 40.0f) {
                clip = animations->GetClip(66);
                if (clip && ClipContact(clip, contact, root)) {
                    b->GetFacing().RotateScaled(p, contact, b->GetScale());
                    p.AddAssign(b->Position());
                }
            }
            const float h = p.y - b->Position().y;
            p.x = s * std::fabs(p.x);
            const float d = std::hypot(p.x - stroke->target.x, p.z - stroke->target.z);
            float time = 0.0f;
            ball->Predict(1, h, nullptr, &time);
            const float scale = level ? level->GetBallScale() : 1.0f;
            const float action = level ? level->ActionTime(kShotBlock, d) : 0.3f;
            go = clip && time > 0.0f && clip->EventTime() + 0.05f > time + action * scale;
        }
    } else if (!go && b->current.kind == CmdMove && move.gait != 3) {
        go = false;
    }
    if (go && (a->current.kind == CmdStroke || a->current.kind == CmdStriking)) {
        OrderBlock(b, a);
        AdjustMood(b->index, kPlayerEventBlock, 1);
        blockDecided = 1;
    }
}

int Team::BlockReturn(Vec3& v)
{
    RallyBall* ball = GetRallyBall();
    Player* active = GetActivePlayer();
    Player* h = hitter ? hitter : active;
    if (!ball || !h) {
        v.Clear();
        return kRallyHitVelocity;
    }
    const float q = 1.0f - std::fabs(SkillGaussian((active ? active : h)->EffectiveSkill(2)));
    const Vec3 bp = ball->Position();
    const Vec3 bv = ball->Velocity();
    const float s = static_cast<float>(sideSign);
    if (h->SkillRoll(2, false)) {
        const float back = Difficulty() > 2 ? 20.0f : 30.0f;
        Vec3 aim;
        aim.Set(-s * (20.0f * q + back), 0.0f, bp.z);
        Vec3 dir;
        dir.Set(aim.x - bp.x, aim.y - bp.y, aim.z - bp.z);
        dir.Normalize();
        const float speed = 0.6f * std::hypot(bv.x, bv.y);
        v.Set(dir.x * speed, dir.y * speed, 0.6f * bv.z);
        if (!control.IsAllCpu())
            control.SteerBlockReturn(v);
    } else {
        v.Set(0.3f * bv.x, std::fabs(bv.y), 0.3f * bv.z);
    }
    return kRallyHitVelocity;
}

void Team::OpponentIntercept(Vec3& target)
{
    Team* other = GetOpponent();
    if (!other)
        return;
    const bool serve = PreviousStateId() == kTmWaitServe;
    for (int position = 0; position < 2; ++position) {
        Player* p = other->PlayerByOrder(position);
        if (!p || p == other->GetActivePlayer())
            continue;
        if (p->current.kind == CmdStriking && ClipKindOf(p->animator.current.clip) == 3)
            continue;
        if (serve && std::fabs(p->Position().x) > 55.0f)
            continue;
        const Vec3& pos = p->Position();
        const float d = std::sqrt((pos.x - target.x) * (pos.x - target.x) + (pos.y - target.y) * (pos.y - target.y) +
                                  (pos.z - target.z) * (pos.z - target.z));
        if (d >= 15.0f)
            continue;
        if (SkillGaussian(p->EffectiveSkill(1)) < 0.3f) {
            intercepting = 1;
            OrderStroke(p, 0, nullptr);
            if (p->pending.kind == CmdStroke)
                target = p->pending.contactPoint;
        }
        return;
    }
}

bool Team::CheckAttackZone(StickBits bits, bool testOnly)
{
    const int state = GetStateId();
    if (state == kTmOwnFirstTouch)
        formation.thirdTouchSlot = static_cast<uint8_t>(secondTouchSlot);
    else if (state == kTmOwnSecondTouch || state == kTmSetTraining)
        formation.thirdTouchSlot = formation.firstTouchSlot;
    if (testOnly)
        return formation.thirdTouchSlot != kNoSlot;
    const Player* attacker = GetAttacker();
    if (!attacker)
        return false;
    int cell = StickToZone(bits, kAimRowsShort);
    if (sideSign == -1)
        cell = 8 - cell;
    Vec3 z;
    ZoneToCourtPoint(cell, kAimRowsShort, z);
    const float s = static_cast<float>(sideSign);
    const float ax = attacker->Position().x * s, az = attacker->Position().z * s;
    const float edge = 13.333333f;
    const float back = ax > 80.0f ? ax : 40.0f;
    float lower = az > 40.0f ? az - edge : edge;
    float upper = az < -40.0f ? -az - edge : edge;
    if (std::fabs(az - edge) < 2.0f)
        (az > edge ? lower : upper) += 2.0f;
    if (std::fabs(az + edge) < 2.0f)
        (az > -edge ? lower : upper) += 2.0f;
    if (az - lower < z.z && z.z < az + upper && ax - back < z.x && z.x < ax + edge)
        return true;
    formation.thirdTouchSlot = kNoSlot;
    return false;
}

void Team::HumanButtons()
{
    const Team* other = GetOpponent();
    if (!other || other->plainReceptionSlot != kNoSlot)
        return;
    if (!control.BothHuman()) {
        if (!control.ButtonPressed(humanSlot, 0, nullptr))
            return;
        blockDecided = 0;
        formation.AssignRoles(true, kNoSlot);
        SendPlayersToSpots(-1, CmdMove);
        hitter = nullptr;
        control.StartAction(humanSlot, kModeBlock, GetActivePlayer());
        return;
    }
    for (int slot = 0; slot < 2; ++slot) {
        const int device = slot == 0 ? humanSlot : GetPartnerSlot();
        if (!control.ButtonPressed(device, 0, nullptr))
            continue;
        blockDecided = 0;
        formation.AssignRoles(true, static_cast<uint8_t>(OrderPosition(slot)));
        control.StartAction(device, kModeBlock, GetActivePlayer());
        control.StartAction(1 - device, kModeReception, players[1 - slot]);
        SendPlayersToSpots(activePosition, CmdMove);
        hitter = nullptr;
        return;
    }
}

PlayerCommand* Team::SetAttackerContactPoint()
{
    Player* a = GetAttacker();
    if (!a)
        return nullptr;
    PlayerCommand* command = a->current.kind == CmdStroke   ? &a->current
                             : a->pending.kind == CmdStroke ? &a->pending
                             : a->current.kind == CmdStriking ? &a->current
                                                              : nullptr;
    if (!command)
        return nullptr;
    const AnimationClip* clip = command->GetAnimation();
    if (!clip && command == &a->current)
        clip = a->animator.current.clip;
    Vec3 contact, root;
    if (!ClipContact(clip, contact, root))
        return nullptr;
    if (command->kind == CmdStriking) {
        const Vec3& sampled = a->animator.current.sampledRoot;
        contact.x -= sampled.x;
        contact.z -= sampled.z;
        root.x -= sampled.x;
        root.z -= sampled.z;
    }
    Vec3 p, r;
    a->GetFacing().RotateScaled(p, contact, a->GetScale());
    a->GetFacing().RotateScaled(r, root, a->GetScale());
    // The clip's contact height is measured from the sand, not from the root.
    p.x += a->Position().x;
    p.z += a->Position().z;
    r.AddAssign(a->Position());
    if (std::fabs(r.x) < 10.0f)
        p.x += (a->Position().x > 0.0f ? 10.0f : -10.0f) - r.x;
    command->target = p;
    return command;
}
