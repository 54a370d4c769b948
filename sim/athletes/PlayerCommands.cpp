// Player::IssueCommand: every order an athlete takes is completed here (clip, facing,
// standing point, contact point, timing) and made pending.
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/GaitSpeeds.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr int kLetGoSlot = 114;
constexpr int kBlockSlot = 66;
constexpr int kBlockRightSlot = 67;
constexpr int kBlockLeftSlot = 68;
constexpr float kLineMargin = 1.5f;
constexpr float kSandHalfLength = 187.0f;
constexpr float kSandHalfWidth = 103.0f;
constexpr float kStickReach = 90.0f;

int16_t RandomIdle(const Player& athlete, bool forceCalm)
{
    AnimationBank* bank = GetPlayBank();
    if (!bank) return -1;
    bool calm = forceCalm || (athlete.info && athlete.info->stamina < 50);
    return bank->RandomIdleAnimation(calm);
}

bool OutsideSand(const Vec3& p, bool inclusive)
{
    if (inclusive) return std::fabs(p.x) >= kSandHalfLength || std::fabs(p.z) >= kSandHalfWidth;
    return std::fabs(p.x) > kSandHalfLength || std::fabs(p.z) > kSandHalfWidth;
}

// The own first touch judges a ball about to land near the lines; true when it lets it go.
bool JudgedOut(const Player& athlete, const Vec3& landing)
{
    float ax = std::fabs(landing.x), az = std::fabs(landing.z);
    if (ax > 80.0f + kLineMargin || az > 40.0f + kLineMargin) return true;
    int defence = athlete.EffectiveSkill(2);
    if (ax > 80.0f - kLineMargin) return std::fabs(ax + 0.3f * SkillGaussian(defence)) > 80.0f;
    if (az > 40.0f - kLineMargin) return std::fabs(az + 0.3f * SkillGaussian(defence)) > 40.0f;
    return false;
}

}  // namespace

void Player::StoreCommand(PlayerCommand& command, bool stoppedReceive)
{
    AthleteWorld& world = GetAthleteWorld();
    const bool hostSends = g_NetRole == kNetRoleHost && !GetMatchHooks().CutSceneRunning();
    // A clip slot the bank leaves empty counts as no clip: the order is dropped.
    if (command.kind != CmdNone && command.animation != -1 && command.GetAnimation()) {
        world.LockPlayer(*this);
        pending = command;
        world.UnlockPlayer(*this);
        if (hostSends) world.SendSetAction(*this);
        if (current.kind == CmdReceive && pending.kind == CmdStroke) current.Reset(CmdNone);
        return;
    }
    if (stoppedReceive && hostSends) world.SendSetAction(*this);
}

void Player::IssueCommand(uint32_t kind, const CommandRequest& request)
{
    AthleteWorld& world = GetAthleteWorld();
    world.LockPlayer(*this);
    world.UnlockPlayer(*this);

    PlayerCommand c;
    c.Reset(CmdNone);
    c.facing = FacingTowardNet(animator.position.x);
    bool stoppedReceive = false;
    const LevelConfig* tuning = Tuning();

    switch (kind) {
    case CmdPlace:
        c.kind = CmdPlace;
        c.target = request.point ? *request.point : animator.position;
        c.animation = request.clip >= 0 ? request.clip : RandomIdle(*this, false);
        c.facing = request.facing ? *request.facing : FacingTowardNet(c.target.x);
        break;
    case CmdMove:
        c.kind = CmdMove;
        c.gait = request.argument;
        if (request.point) c.target.Set(request.point->x, 0.0f, request.point->z);
        if (request.clip >= 0)
            c.animation = request.clip;
        else if (c.gait == 4)
            c.animation = (NextRandom() & 1) ? 47 : 48;
        else
            c.animation = RandomIdle(*this, false);
        if (request.facing) c.facing = *request.facing;
        if (!request.point) c.animation = -1;
        break;
    case CmdAnimate:
        c.kind = CmdAnimate;
        c.animation = request.clip;
        break;
    case CmdChase: {
        int state = world.TeamStateId(*this);
        Vec3 landing = world.LandingPoint();
        if (state == 4 && JudgedOut(*this, landing)) {
            PlayAnimation(kLetGoSlot, animator.facing);
            return;
        }
        if (state == 5 && OutsideSand(landing, false)) return;
        c.kind = CmdChase;
        PlanReception(c, request.point);
        break;
    }
    case CmdPassTo: {
        Player* mate = request.other;
        if (!mate) return;
        c.kind = CmdPassTo;
        c.SetTargetPlayer(mate);
        c.gait = 1;
        if (request.chained) c.chained = *request.chained;
        world.LockPlayer(*mate);
        Vec3 aim = mate->Position();
        if (mate->pending.kind == CmdStroke)
            aim = mate->pending.contactPoint;
        else if (mate->current.kind == CmdMove)
            aim = mate->current.target;
        else if (mate->pending.kind == CmdMove)
            aim = mate->pending.target;
        world.UnlockPlayer(*mate);
        if (OutsideSand(world.LandingPoint(), true)) return;
        int clip = ChooseDirectedStroke(0, true, aim, animator.facing, c);
        if (clip < 0) {
            PlanFallbackStroke(c);
            c.chained = 0;
        } else if (c.chained) {
            ChainPassTime(*mate, c);
        }
        break;
    }
    case CmdStroke:
        c.kind = CmdStroke;
        PlanStroke(request.argument, c);
        c.SetTargetPlayer(request.other);
        break;
    case CmdReceive: {
        c.kind = CmdReceive;
        auto chain = [&]() {
            if (request.chained) {
                c.chained = *request.chained;
                if (c.chained && request.other) ChainPassTime(*request.other, c);
            } else {
                c.chained = 0;
                c.targetPlayer = kNoTargetPlayer;
            }
        };
        if (request.clip < 0) {
            if (current.kind != CmdNone) {
                current.target = animator.position;
                stoppedReceive = true;
            }
            PlanReception(c, request.point);
            chain();
            break;
        }
        c.animation = request.clip;
        if (request.facing) c.facing = *request.facing;
        chain();
        AnimationClip* clip = PlayBankClip(request.clip);
        if (!clip) {
            c.animation = -1;
            break;
        }
        Vec3 o = clip->ContactOffset(animator.scale, c.facing);
        if (GetMatchHooks().CutSceneRunning()) {
            c.contactPoint.Set(animator.position.x + o.x, o.y, animator.position.z + o.z);
            break;
        }
        const float maxSlide = MaxSlide();
        const bool setter = world.Setter(*this) == this;
        auto tooFar = [&](const Vec3& stand) {
            float d = GroundDistance(stand, animator.position);
            return setter ? d > 20.0f : d > maxSlide;
        };
        Vec3 p;
        float t = 0.0f;
        world.Predict(1, o.y, &p, &t);
        Vec3 stand{p.x - o.x, 0.0f, p.z - o.z};
        if (tooFar(stand)) {
            world.Predict(0, o.y, &p, &t);
            stand.Set(p.x - o.x, 0.0f, p.z - o.z);
        }
        c.contactPoint = p;
        if (tooFar(stand)) {
            c.target = animator.position;
            c.canReach = 0;
        } else {
            c.target = stand;
        }
        break;
    }
    case CmdBlock: {
        Player* attacker = request.other;
        if (!attacker) return;
        c.kind = CmdBlock;
        c.target.Set(animator.position.x, 0.0f, animator.position.z);
        c.SetTargetPlayer(attacker);
        const float side = world.SideSign(*this);
        const float s = -side;
        const float dz = attacker->Position().z - animator.position.z;
        int slot = kBlockSlot;
        if (animator.position.z < 32.5f && dz * s > 10.0f)
            slot = kBlockRightSlot;
        else if (animator.position.z > -32.5f && dz * s < -10.0f)
            slot = kBlockLeftSlot;
        auto contactFor = [&](int which, Vec3& out) {
            AnimationClip* clip = PlayBankClip(which);
            if (!clip) return false;
            Vec3 local = clip->ContactPoint();
            Vec3 turned;
            turned = animator.ToWorld(local, false);
            out.Set(c.target.x + turned.x, c.target.y + turned.y, c.target.z + turned.z);
            return true;
        };
        Vec3 contact;
        bool found = contactFor(slot, contact);
        if (slot != kBlockSlot && (!found || std::fabs(contact.z) > 40.0f)) {
            slot = kBlockSlot;
            found = contactFor(slot, contact);
        }
        if (!found) return;
        c.animation = static_cast<int16_t>(slot);
        contact.x = std::fabs(contact.x) * side;
        c.contactPoint = contact;
        world.LockPlayer(*attacker);
        const PlayerCommand& hitting =
            (attacker->pending.kind == CmdStroke || attacker->pending.kind == CmdPassTo) ? attacker->pending
                                                                                        : attacker->current;
        float d = GroundDistance(hitting.contactPoint, c.contactPoint);
        world.UnlockPlayer(*attacker);
        if (tuning) c.flightTime = tuning->ActionTime(kActionBlock, d) * tuning->GetBallScale();
        break;
    }
    case CmdStickMove:
        IssueStickMove(request.argument, request.gait, request.clip, request.facing);
        return;
    default:
        return;
    }
    StoreCommand(c, stoppedReceive);
}

void Player::IssueStickMove(int stickBits, int gait, int16_t clip, const Facing* clipFacing)
{
    AthleteWorld& world = GetAthleteWorld();
    world.LockPlayer(*this);
    world.UnlockPlayer(*this);
    if (current.kind == CmdStriking || pending.kind == CmdPlace) return;
    PlayerCommand c;
    c.Reset(CmdNone);
    c.facing = FacingTowardNet(animator.position.x);
    if (stickBits < 0) {
        if (current.kind != CmdMove) return;
        c.kind = CmdMove;
        c.animation = current.animation;
        c.target = animator.position;
        StoreCommand(c, false);
        return;
    }
    Vec3 dir;
    if (stickBits & 3)
        dir.x = 1.0f;
    else if (stickBits & 12)
        dir.x = -1.0f;
    if (stickBits & 16)
        dir.z = 1.0f;
    else if (stickBits & 32)
        dir.z = -1.0f;
    Vec3 landing = world.PredictLanding();
    Vec3 toLanding{landing.x - animator.position.x, 0.0f, landing.z - animator.position.z};
    float landingDistance = toLanding.NormalizeXZ();
    Vec3 unit = dir;
    if (landingDistance > 10.0f && unit.NormalizeXZ() > 0.0f && unit.x * toLanding.x + unit.z * toLanding.z > 0.9f)
        dir = toLanding;
    c.kind = CmdMove;
    c.target.Set(animator.position.x + dir.x * kStickReach, 0.0f, animator.position.z + dir.z * kStickReach);
    c.gait = gait;
    c.animation = clip >= 0 ? clip : RandomIdle(*this, true);
    if (clipFacing) c.facing = *clipFacing;
    StoreCommand(c, false);
}
