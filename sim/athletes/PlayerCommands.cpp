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
#include "sim/teams/TeamStateId.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"

namespace {

constexpr float kLineMargin = 1.5f;  // a landing this close to a line is judged by the defence
constexpr float kSandHalfLength = 187.0f;
constexpr float kSandHalfWidth = 103.0f;
constexpr float kStickReach = 90.0f;
constexpr float kSetterReach = 20.0f;     // how far a setter goes to a reception with a given clip
constexpr float kBlockSideLimit = 32.5f;  // no side-step block toward a side line beyond this z
constexpr float kBlockStepGap = 10.0f;    // an attacker farther along the net asks for a side step

int16_t RandomIdle(const Player& athlete, bool forceCalm)
{
    AnimationBank* bank = GetPlayBank();
    if (!bank) return kNoClip;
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
    const float depth = std::fabs(landing.x), width = std::fabs(landing.z);
    if (depth > kCourtEndX + kLineMargin || width > kCourtSideZ + kLineMargin) return true;
    const int defence = athlete.EffectiveSkill(kStatDefence);
    if (depth > kCourtEndX - kLineMargin) return std::fabs(depth + 0.3f * SkillGaussian(defence)) > kCourtEndX;
    if (width > kCourtSideZ - kLineMargin) return std::fabs(width + 0.3f * SkillGaussian(defence)) > kCourtSideZ;
    return false;
}

}  // namespace

void Player::StoreCommand(PlayerCommand& command, bool stoppedReceive)
{
    AthleteWorld& world = GetAthleteWorld();
    const bool hostSends = g_NetRole == kNetRoleHost && !GetMatchHooks().CutSceneRunning();
    // A clip slot the bank leaves empty counts as no clip: the order is dropped.
    if (command.kind != CmdNone && command.animation != kNoClip && command.GetAnimation()) {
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
    bool complete = true;
    switch (kind) {
    case CmdPlace: CompletePlace(request, c); break;
    case CmdMove: CompleteMove(request, c); break;
    case CmdAnimate:
        c.kind = CmdAnimate;
        c.animation = request.clip;
        break;
    case CmdChase: complete = CompleteChase(request, c); break;
    case CmdPassTo: complete = CompletePassTo(request, c); break;
    case CmdStroke:
        c.kind = CmdStroke;
        PlanStroke(request.argument, c);
        c.SetTargetPlayer(request.other);
        break;
    case CmdReceive: stoppedReceive = CompleteReceive(request, c); break;
    case CmdBlock: complete = CompleteBlock(request, c); break;
    case CmdStickMove: IssueStickMove(request.argument, request.gait, request.clip, request.facing); return;
    default: return;
    }
    if (complete) StoreCommand(c, stoppedReceive);
}

void Player::CompletePlace(const CommandRequest& request, PlayerCommand& c)
{
    c.kind = CmdPlace;
    c.target = request.point ? *request.point : animator.position;
    c.animation = request.clip >= 0 ? request.clip : RandomIdle(*this, false);
    c.facing = request.facing ? *request.facing : FacingTowardNet(c.target.x);
}

// A move ends in the given clip, else the serve walk's in a ball-holding wait and any
// other in an idle; a move without a point is dropped.
void Player::CompleteMove(const CommandRequest& request, PlayerCommand& c)
{
    c.kind = CmdMove;
    c.gait = request.argument;
    if (request.point) c.target.Set(request.point->x, 0.0f, request.point->z);
    if (request.clip >= 0)
        c.animation = request.clip;
    else if (c.gait == kGaitServeWalk)
        c.animation = (NextRandom() & 1) ? kSlotServeWait : kSlotServeWaitSpin;
    else
        c.animation = RandomIdle(*this, false);
    if (request.facing) c.facing = *request.facing;
    if (!request.point) c.animation = kNoClip;
}

// The reception approach. On the own first touch a ball judged out is let go, and on
// the second touch a ball landing off the sand is left.
bool Player::CompleteChase(const CommandRequest& request, PlayerCommand& c)
{
    AthleteWorld& world = GetAthleteWorld();
    const int state = world.TeamStateId(*this);
    const Vec3 landing = world.LandingPoint();
    if (state == kTmOwnFirstTouch && JudgedOut(*this, landing)) {
        PlayAnimation(kSlotLetGo, animator.facing);
        return false;
    }
    if (state == kTmOwnSecondTouch && OutsideSand(landing, false)) return false;
    c.kind = CmdChase;
    PlanReception(c, request.point);
    return true;
}

// A pass to the partner, aimed where the partner will play the ball: its stroke's
// contact, else the end of its move.
bool Player::CompletePassTo(const CommandRequest& request, PlayerCommand& c)
{
    AthleteWorld& world = GetAthleteWorld();
    Player* mate = request.other;
    if (!mate) return false;
    c.kind = CmdPassTo;
    c.SetTargetPlayer(mate);
    c.gait = kGaitRun;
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
    if (OutsideSand(world.LandingPoint(), true)) return false;
    const int clip = ChooseDirectedStroke(0, true, aim, animator.facing, c);
    if (clip < 0) {
        PlanFallbackStroke(c);
        c.chained = 0;
    } else if (c.chained) {
        ChainPassTime(*mate, c);
    }
    return true;
}

// A reception: planned from the ball without a clip, else placed for the given clip.
// Returns whether a running command was stopped for it.
bool Player::CompleteReceive(const CommandRequest& request, PlayerCommand& c)
{
    c.kind = CmdReceive;
    if (request.clip >= 0) {
        c.animation = request.clip;
        if (request.facing) c.facing = *request.facing;
        PlaceReceiveClip(c);
        ChainReception(request, c);  // times the quick set from the standing point
        return false;
    }
    bool stopped = false;
    if (current.kind != CmdNone) {
        current.target = animator.position;
        stopped = true;
    }
    PlanReception(c, request.point);
    ChainReception(request, c);
    return stopped;
}

// The chained byte of a reception; a chained one takes the flight time of the quick
// set from its standing point to the partner's contact.
void Player::ChainReception(const CommandRequest& request, PlayerCommand& c)
{
    if (request.chained) {
        c.chained = *request.chained;
        if (c.chained && request.other) ChainPassTime(*request.other, c);
    } else {
        c.chained = 0;
        c.targetPlayer = kNoTargetPlayer;
    }
}

// The standing point and contact of a reception with a given clip: where the falling
// ball (or, too far off, the rising one) passes the clip's contact height. Out of
// reach the athlete stays and cannot reach. An empty clip slot drops the command.
void Player::PlaceReceiveClip(PlayerCommand& c)
{
    AthleteWorld& world = GetAthleteWorld();
    AnimationClip* clip = PlayBankClip(c.animation);
    if (!clip) {
        c.animation = kNoClip;
        return;
    }
    const Vec3 offset = clip->ContactOffset(animator.scale, c.facing);
    if (GetMatchHooks().CutSceneRunning()) {
        c.contactPoint.Set(animator.position.x + offset.x, offset.y, animator.position.z + offset.z);
        return;
    }
    const float reach = world.Setter(*this) == this ? kSetterReach : MaxSlide();
    auto tooFar = [&](const Vec3& stand) { return GroundDistance(stand, animator.position) > reach; };
    Vec3 ballPoint;
    float ballTime = 0.0f;
    world.Predict(1, offset.y, &ballPoint, &ballTime);
    Vec3 stand{ballPoint.x - offset.x, 0.0f, ballPoint.z - offset.z};
    if (tooFar(stand)) {
        world.Predict(0, offset.y, &ballPoint, &ballTime);
        stand.Set(ballPoint.x - offset.x, 0.0f, ballPoint.z - offset.z);
    }
    c.contactPoint = ballPoint;
    if (tooFar(stand)) {
        c.target = animator.position;
        c.canReach = 0;
    } else {
        c.target = stand;
    }
}

// The block jump against the attacker: a side step toward an attacker more than 10
// along the net (not toward a near side line), else straight up; its contact is kept
// on the blocker's side and its timing is the ball's flight from the attacker's hand.
bool Player::CompleteBlock(const CommandRequest& request, PlayerCommand& c)
{
    AthleteWorld& world = GetAthleteWorld();
    Player* attacker = request.other;
    if (!attacker) return false;
    c.kind = CmdBlock;
    c.target.Set(animator.position.x, 0.0f, animator.position.z);
    c.SetTargetPlayer(attacker);
    const float side = world.SideSign(*this);
    const float towardNet = -side;
    const float alongNet = attacker->Position().z - animator.position.z;
    int slot = kSlotBlock;
    if (animator.position.z < kBlockSideLimit && alongNet * towardNet > kBlockStepGap)
        slot = kSlotBlockStepRight;
    else if (animator.position.z > -kBlockSideLimit && alongNet * towardNet < -kBlockStepGap)
        slot = kSlotBlockStepLeft;
    Vec3 contact;
    bool found = BlockContact(slot, c.target, contact);
    if (slot != kSlotBlock && (!found || std::fabs(contact.z) > kCourtSideZ)) {
        slot = kSlotBlock;
        found = BlockContact(slot, c.target, contact);
    }
    if (!found) return false;
    c.animation = static_cast<int16_t>(slot);
    contact.x = std::fabs(contact.x) * side;
    c.contactPoint = contact;
    world.LockPlayer(*attacker);
    const PlayerCommand& hitting = (attacker->pending.kind == CmdStroke || attacker->pending.kind == CmdPassTo)
                                       ? attacker->pending
                                       : attacker->current;
    const float distance = GroundDistance(hitting.contactPoint, c.contactPoint);
    world.UnlockPlayer(*attacker);
    if (const LevelConfig* tuning = Tuning())
        c.flightTime = tuning->ActionTime(kActionBlock, distance) * tuning->GetBallScale();
    return true;
}

// The world contact point of a block clip jumped from the standing point.
bool Player::BlockContact(int slot, const Vec3& stand, Vec3& out) const
{
    AnimationClip* clip = PlayBankClip(slot);
    if (!clip) return false;
    const Vec3 turned = animator.ToWorld(clip->ContactPoint(), false);
    out.Set(stand.x + turned.x, stand.y + turned.y, stand.z + turned.z);
    return true;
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
