/*
 * Runs one athlete's step on the court and the rules that keep it in bounds, off the net and clear
 * of its teammates. Update first lets the handler of the current order act under the world's
 * player lock, then corrects the position, then steps the body, and then checks the result. The
 * net and spacing corrections are skipped while a cut scene runs. Roles, sides and partners are
 * asked of GetAthleteWorld when needed, so they are not stored here. Spacing may also move a
 * teammate and end its move, so one athlete's step can write to another.
 */
#include "sim/athletes/Player.h"

#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/BlockSpot.h"
#include "sim/athletes/PlayBank.h"
#include "sim/athletes/PlayerGeometry.h"
#include "sim/teams/TeamStateId.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"

namespace {

constexpr float kSandHalfLength = 187.0f;
constexpr float kSandHalfWidth = 103.0f;
constexpr float kHumanHalfLength = 182.0f;
constexpr float kHumanHalfWidth = 98.0f;
constexpr float kRunawayLimit = 1050.0f;
constexpr float kRunawayHeight = 40.0f;
constexpr float kServeWaitHalfLength = 130.0f;
constexpr float kServeWaitHalfWidth = 100.0f;
constexpr float kSpacing = 10.0f;

void Limit(float& v, float limit)
{
    if (v > limit) v = limit;
    if (v < -limit) v = -limit;
}

}  // namespace

Player::Player(uint8_t playerIndex) : index(playerIndex)
{
    current.Reset(CmdNone);
    pending.Reset(CmdNone);
    // Update calls through this table without a null check, so a kind added below
    // kCommandKindCount needs an entry here.
    actionHandlers[CmdNone] = &Player::ActIdle;
    actionHandlers[CmdPlace] = &Player::ActStep;
    actionHandlers[CmdMove] = &Player::ActMove;
    actionHandlers[CmdAnimate] = &Player::ActAnimate;
    actionHandlers[CmdChase] = &Player::ActMove;
    actionHandlers[CmdPassTo] = &Player::ActMove;
    actionHandlers[CmdStroke] = &Player::ActReceive;
    actionHandlers[CmdReceive] = &Player::ActReceive;
    actionHandlers[CmdBlock] = &Player::ActBlock;
    actionHandlers[CmdStriking] = &Player::ActStroke;
    actionHandlers[CmdStickMove] = &Player::ActMove;
    for (auto& memory : shotMemory) memory[0] = memory[1] = 0;
    ResetSkillStreaks();
    animator.bank = GetPlayBank();
}

Player::~Player()
{
    FreeBlockThresholds();
    Unload();
}

void Player::UpdateBody(float dt) { BodyModel::Update(dt, GetAthleteWorld().BallPosition()); }

const LevelConfig* Player::Tuning() const { return info ? info->tuning : nullptr; }

float Player::MaxSlide() const
{
    const LevelConfig* tuning = Tuning();
    return tuning ? tuning->maxSlide : 10.0f;
}

Player* Player::Partner() const
{
    return GetAthleteWorld().PlayerByIndex(GetAthleteWorld().TeamIndex(*this), index == 0 ? 1 : 0);
}

bool Player::IsHumanDriven() const
{
    AthleteWorld& world = GetAthleteWorld();
    if (world.AllCpu(*this)) return false;
    return world.SlotPlayer(*this, 0) == this || world.SlotPlayer(*this, 1) == this;
}

bool Player::CrossFadeRunning() const { return animator.target.clip && animator.crossFadeLeft >= 0.0f; }

Player* Player::TouchPlayer() const
{
    AthleteWorld& world = GetAthleteWorld();
    switch (world.TeamStateId(*this)) {
    case kTmOwnFirstTouch: return world.Receiver(*this);
    case kTmOwnSecondTouch: return world.Setter(*this);
    case kTmOwnThirdTouch: return world.Attacker(*this);
    default: return nullptr;
    }
}

bool Player::HasCommand() const { return current.kind != CmdNone || pending.kind != CmdNone; }

// Refuses while fading into a clip with a contact event, and while the current clip's contact is
// still to come or due now. Once that moment has passed, the rest of the clip no longer blocks a
// new action.
bool Player::CanAct() const
{
    if (CrossFadeRunning() && animator.target.clip->eventKind == kClipEventPoint) return false;
    if (animator.current.clip && animator.current.clip->eventKind == kClipEventPoint &&
        animator.current.TimeToEvent() >= 0.0f)
        return false;
    return true;
}

// Ends a run whose target lies within kSpacing of the partner, since spacing would keep pushing
// the athlete off that point. With a standing clip the order is finished; otherwise it becomes
// CmdStriking, so that ActStroke carries on from the next step.
void Player::StopMoveNear(const Player& partner)
{
    if (GroundDistance(current.target, partner.Position()) >= kSpacing) return;
    PlayAnimation(current.animation, current.facing);
    AnimationClip* clip = current.GetAnimation();
    if (clip && clip->kind == kClipKindStanding)
        current.Reset(CmdNone);
    else
        current.kind = CmdStriking;
}

float Player::NetLimit() const
{
    AthleteWorld& world = GetAthleteWorld();
    const AnimationClip* clip = animator.current.clip;
    bool fading = CrossFadeRunning();
    if (world.ActivePlayer(*this) == this) return BlockNetDistance(GetScale());
    if (!fading && clip && (clip->slot == kSlotBlock || clip->kind == kClipKindBlock))
        return BlockNetDistance(GetScale());
    if (world.Setter(*this) == this) return 6.5f;
    return 10.0f;
}

void Player::KeepFromNet()
{
    float limit = NetLimit();
    Vec3& p = animator.position;
    // The side sign decides which way to push, not the sign of x: with limit 10 and side sign 1, x
    // = -3 becomes 10.
    if (std::fabs(p.x) < limit) p.x = GetAthleteWorld().SideSign(*this) * limit;
}

namespace {

bool StrikingBeforeContact(const Player& p)
{
    if (p.current.kind != CmdStriking) return false;
    const AnimationClip* clip = p.animator.current.clip;
    // A striking order whose clip is absent or has no contact event counts as before contact for
    // as long as it lasts.
    return !clip || clip->eventKind != kClipEventPoint || p.animator.current.TimeToEvent() > 0.0f;
}

}  // namespace

void Player::SpaceFromPartners()
{
    AthleteWorld& world = GetAthleteWorld();
    Player* touch = TouchPlayer();
    Player* setter = nullptr;
    // The setter gets precedence during the first touch, and then only with an order to carry out;
    // in the second touch it is already the touch player.
    if (world.TeamStateId(*this) == kTmOwnFirstTouch) {
        Player* s = world.Setter(*this);
        if (s && s->HasCommand()) setter = s;
    }
    Player* active = world.ActivePlayer(*this);
    auto special = [&](const Player* p) { return p == touch || p == setter || StrikingBeforeContact(*p); };
    for (int order = 0; order < 2; ++order) {
        Player* b = world.PlayerByOrder(*this, order);
        if (!b || b == this) continue;
        Vec3& pa = animator.position;
        Vec3& pb = b->animator.position;
        float dx = pa.x - pb.x, dz = pa.z - pb.z;
        float d2 = dx * dx + dz * dz;
        if (!(d2 < kSpacing * kSpacing)) continue;
        float d = std::sqrt(d2);
        if (d < 1e-4f) {
            // Two athletes on one point: part them across the court by their index.
            dx = 0.0f;
            dz = index == 0 ? 1.0f : -1.0f;
            d = 1.0f;
        }
        // Half of the missing distance, as a factor on dx and dz. At 4 apart, k = 6 / 8 = 0.75, so
        // each athlete shifts 3 and they end 10 apart; if one alone yields, the gap is 7 after
        // this pass.
        float k = (kSpacing - std::sqrt(d2)) / (2.0f * d);
        float sx = dx * k, sz = dz * k;
        bool moveA = false, moveB = false;
        // Who yields, in order of precedence: the active player never moves here; this athlete
        // gives way to an active or blocking teammate; a special athlete makes the other yield and
        // moves too if both are special; an ordinary one yields to the touch player or setter; two
        // ordinary ones share the shift.
        if (active == this) {
        } else if (b == active || (b->animator.current.clip && b->animator.current.clip->kind == kClipKindBlock)) {
            moveA = true;
        } else if (special(this)) {
            moveA = special(b);
            moveB = true;
        } else if (b == touch || b == setter) {
            moveA = true;
        } else {
            moveA = moveB = true;
        }
        if (moveA) {
            pa.x += sx;
            pa.z += sz;
            if (current.kind == CmdMove) StopMoveNear(*b);
        }
        if (moveB) {
            pb.x -= sx;
            pb.z -= sz;
            float limit = NetLimit();
            if (std::fabs(pb.x) < limit) pb.x = world.SideSign(*b) * limit;
            if (b->current.kind == CmdMove) b->StopMoveNear(*this);
        }
        KeepFromNet();
    }
}

void Player::Update(float dt)
{
    AthleteWorld& world = GetAthleteWorld();
    const Vec3 remembered = animator.position;

    world.LockPlayer(*this);
    // A place order takes effect in this same step, before the handler runs. A run in progress
    // first gets its closing clip, because current is overwritten right after.
    if (pending.kind == CmdPlace) {
        if (current.kind == CmdMove || current.kind == CmdStickMove) PlayAnimation(current.animation, current.facing);
        current = pending;
        pending.Reset(CmdNone);
    }
    if (current.kind >= kCommandKindCount) current.Reset(CmdNone);
    (this->*actionHandlers[current.kind])(dt);
    world.UnlockPlayer(*this);

    const bool cutScene = GetMatchHooks().CutSceneRunning();
    if (!cutScene) {
        Vec3& p = animator.position;
        if (!world.AllCpu(*this) && std::fabs(p.x) < kSandHalfLength && std::fabs(p.z) < kSandHalfWidth) {
            // Inside the sand the bound is 5 short of the edge, so x = 185 becomes 182. At x = 190
            // the test above fails and the athlete is not pulled back.
            Limit(p.x, kHumanHalfLength);
            Limit(p.z, kHumanHalfWidth);
        }
        KeepFromNet();
        SpaceFromPartners();
    }

    UpdateBody(dt);

    if (!cutScene) {
        const Vec3& p = animator.position;
        // Written so that it also fires on a position that is not a number.
        if (!(std::fabs(p.x) <= kRunawayLimit && std::fabs(p.y) <= kRunawayHeight && std::fabs(p.z) <= kRunawayLimit)) {
            // Goes back to where the step began, or to 40 from the net on the own side if that
            // point was not finite either. The drift is cleared as well, so that it does not carry
            // the athlete off again.
            animator.position = Finite(remembered) ? remembered : Vec3{world.SideSign(*this) * 40.0f, 0.0f, 0.0f};
            animator.current.drift.Clear();
            world.ReleaseTouchSlot(*this);
        }
    }
    if (world.TeamSettled(*this) && (world.TrainingDrill() || world.TeamStateId(*this) == kTmWaitServe)) {
        Limit(animator.position.x, kServeWaitHalfLength);
        Limit(animator.position.z, kServeWaitHalfWidth);
    }
}
