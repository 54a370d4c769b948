// The ball's step: the hits that athletes have reached, the flight in sub-steps with
// its collisions, and the contacts that become referee messages.
#include <cmath>
#include <cstring>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/Animator.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/CommandKind.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallObstacles.h"
#include "sim/ball/BallWorld.h"
#include "sim/ball/VenueObstacles.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/statistics/MatchStatistics.h"

namespace {

// Distance covered in one sub-step, a tenth of the ball's radius, so that thin things such as
// posts and the net are not jumped over. At speed 50 a sub-step lasts 0.1 / 50 = 0.002, so a step
// of 0.02 takes about ten.
constexpr float kSubStepTravel = 0.1f;
constexpr float kTinyTime = 0.00001f;
constexpr float kTinySpeed = 0.00001f;
constexpr float kNetSlice = 0.009f;
constexpr int kMaxSubSteps = 200000;  // far beyond any real flight; ends a step that cannot
constexpr float kRunawaySpeed = 1000.0f;
constexpr float kRunawayDrop = 98.0f;

constexpr float kSandRestitution = 0.35f;
constexpr float kHardRestitution = 0.65f;   // posts, venue, chair
constexpr float kBodyRestitution = 0.2f;
constexpr float kPostZ = 51.34f;
constexpr float kPostHeight = 26.44f;
constexpr float kPostRadius = 0.62f;

constexpr float kBodyAreaX = 188.0f, kBodyAreaZ = 103.0f, kBodyAreaTop = 25.0f;

constexpr float kAntennaZ = 41.5f;
constexpr float kNetMeshHalfWidth = 40.0f;
constexpr float kDoubleTouchMs = 500.0f;
constexpr float kLocalCollisionWait = 0.4f;

// Referee messages and the reasons the ball reports.
constexpr int kRefereeTouchLeft = 5;    // one byte: the ball stays in the toucher's half
constexpr int kRefereeTouchRight = 6;
constexpr int kRefereeLanded = 7;       // twelve bytes: the position
constexpr int kRefereeFault = 8;        // none or a reason byte
constexpr int kRefereeTapeToLeft = 10;
constexpr int kRefereeTapeToRight = 11;
// The fault message carries its reason as one byte.
constexpr uint8_t kDoubleTouchByte = kReasonDoubleTouch;
constexpr uint8_t kUnderNetByte = kReasonUnderNet;

// Team and referee states the ball looks at.
constexpr int kTeamFirstTouch = 4;
constexpr int kTeamSecondTouch = 5;
constexpr int kRefereeStartPoint = 3;
constexpr int kRefereePlay = 4;
constexpr int kRefereeNetPlay = 8;

// A client that has lost its host still counts as a client, so it does not start executing pending
// hits itself during play.
bool IsClient() { return g_NetRole == kNetRoleClient || g_NetRole == kNetRoleLost; }
bool IsHost() { return g_NetRole == kNetRoleHost; }

// Right-handed turn by angle about the unit axis, in column order.
Matrix4 AxisAngle(const Vec3& axis, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle), k = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    Matrix4 r;
    r.m[0] = c + x * x * k;     r.m[4] = x * y * k - z * s; r.m[8] = x * z * k + y * s;
    r.m[1] = y * x * k + z * s; r.m[5] = c + y * y * k;     r.m[9] = y * z * k - x * s;
    r.m[2] = z * x * k - y * s; r.m[6] = z * y * k + x * s; r.m[10] = c + z * z * k;
    r.m[15] = 1.0f;
    return r;
}

float RandomSpin() { return static_cast<float>(NextRandom()) * 8.0f / kRandomMax - 4.0f; }

int PlayingClipKind(const Player* athlete)
{
    if (!athlete) return kClipKindNone;
    const Animator* animator = GetBallWorld().AthleteAnimator(*athlete);
    return ClipKindOf(animator ? animator->current.clip : nullptr);
}

// Holds the game lock for a scope and gives it back on each way out, early returns included. With
// lock false it does nothing, which lets Simulate declare it unconditionally.
class LockedGame {
public:
    explicit LockedGame(bool lock) : locked(lock)
    {
        if (locked) GetMatchHooks().LockGame();
    }
    ~LockedGame()
    {
        if (locked) GetMatchHooks().UnlockGame();
    }

private:
    bool locked;
};

}  // namespace

void Ball::Update(float dt, BallObstacles& obstacles)
{
    // The negated comparison also catches NaN, which fails every ordered comparison. A bad dt
    // becomes a step of zero length, and the slots are still tracked.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    // The simulated clock runs in real seconds of the match: ball time times the scale.
    clockMs += static_cast<double>(dt) * GetBallScale() * 1000.0;

    // Must come before the slots are run: a stroke executed below sets this step's contact, and a
    // later reset would move it to the previous pair before ProcessContact reads it.
    contact.Reset();
    for (TouchSlot& slot : touchSlots) {
        if (slot.IsFree()) continue;
        TrackSlot(slot);
        // TrackSlot may have freed the slot, and RunPendingHit dereferences the slot's player, so
        // the slot is tested again.
        if (slot.IsFree() || !slot.Has(SlotInReach | SlotContactGiven)) continue;
        // When the ball has just reached a hand, the rest of the step is skipped: no flight, no
        // contact report, and flightTime stands still. The clock has already moved on.
        if (RunPendingHit(slot, dt)) return;
    }

    MatchHooks& hooks = GetMatchHooks();
    const bool cutScene = hooks.CutSceneRunning();
    if (IsClient()) {
        LockedGame lock(true);
        // The host's records wait 0.4 s of the match, whatever the ball's time scale.
        const float step = dt * GetBallScale();
        if (netHitStaged && (netHitWait -= step) <= 0.0f) netHitStaged = 0;
        // One wait serves both the host's staged record and the local mark. If both are set when
        // it runs out, the record is dropped first and the mark goes on the following step.
        if (netCollStaged || localCollMark) {
            netCollWait -= step;
            if (netCollWait <= 0.0f) {
                if (netCollStaged) netCollStaged = 0;
                else localCollMark = 0;
            }
        }
    } else if (IsHost() && !cutScene) {
        hooks.UpdateConfirmTimers(dt);
    }

    Simulate(dt, obstacles);

    // A stroke is left out because it starts a new flight and ApplyStroke has just cleared the
    // flag. Contact with a body or the net does count here, not only the sand.
    if (!cutScene && contact.kind != kContactNone && contact.kind != kContactStroke) hasBounced = 1;
    PlayContactSound();

    if (!inMatch || contact.kind == kContactNone) return;
    BallWorld& world = GetBallWorld();
    if (!world.RefereeSettled()) return;
    const int refereeState = world.RefereeStateId();
    if (refereeState == kRefereePlay || refereeState == kRefereeStartPoint ||
        (refereeState == kRefereeNetPlay && hooks.NetTouchPhase() != -1)) {
        // ApplyTouchRules compares the landing point with the toucher's half, so the prediction
        // has to be renewed before the contact is processed.
        if (!(IsClient() && hooks.NetPointEnded())) PredictLanding();
        ProcessContact();
    }
}

void Ball::Update(float dt, Net* net, const ArenaCollision* venue)
{
    // The adapter lives only for this call, so nothing may keep a reference to it after the step.
    VenueObstacles obstacles(net, venue);
    Update(dt, obstacles);
}

// The hit of a slot whose athlete has the ball: true when the step ends here (the
// ball has just reached the hand).
bool Ball::RunPendingHit(TouchSlot& slot, float dt)
{
    BallWorld& world = GetBallWorld();
    Player& athlete = *slot.player;
    // The hit takes two steps. In the first the ball is put into the hand and the step ends; in
    // the next the slot is already marked as reached, so this block is skipped and the launch
    // below runs.
    if (!slot.Has(SlotPlayed | SlotReached)) {
        Vec3 hand;
        if (world.BallAtHand(athlete, dt, hand) && Finite(hand)) {
            // A slot whose only flag is SlotContactGiven keeps it, so the claim given with the
            // slot is not lost. Other combinations are replaced by reached and in reach.
            if (slot.flags != SlotContactGiven) slot.flags = SlotReached | SlotInReach;
            // The height jump from flight to hand has to be taken before the ball is moved, since
            // afterwards the old height is gone.
            handOffset = hand.y - position.y;
            orientation.SetTranslation(hand);
            GetPosition();
            lastGoodPosition = position;
            hasBounced = 0;
            return true;
        }
    }
    if (!slot.Has(SlotReached | SlotContactGiven)) return false;

    MatchHooks& hooks = GetMatchHooks();
    if (!IsClient() || hooks.CutSceneRunning()) {
        // No stroke was ordered, or a bounce cancelled it through AddVelocity. The flags are
        // cleared and the ball flies on.
        if (hitKind == HitNone) {
            slot.flags = 0;
            return false;
        }
        // Done before the launch, so that the launch works with the restored scale and not with
        // one left from the previous flight.
        if (world.TeamStateId(athlete) == kTeamFirstTouch) RestoreBallScale();
        // Simulate moves the ball on before the contact is processed, so ApplyTouchRules needs
        // this copy to know from which half the ball was struck.
        strokePosition = position;
        if (inMatch)
            if (MatchStatistics* statistics = world.Statistics())
                statistics->CountAction(&athlete, PlayingClipKind(&athlete), world.TeamIndex(athlete),
                                        world.IndexInTeam(athlete));
        float param1, param2;
        // The parameters are stored as raw 32-bit patterns, so they are copied bit by bit rather
        // than converted. For HitShot the first one is an integer, and its case reads hitParam1
        // directly instead of param1.
        std::memcpy(&param1, &hitParam1, 4);
        std::memcpy(&param2, &hitParam2, 4);
        switch (hitKind) {
        case HitOverNet: LaunchThroughPoint(hitTarget, param1, param2); break;
        case HitShot: LaunchShot(hitTarget, static_cast<int32_t>(hitParam1), param2); break;
        case HitVelocity: SetVelocity(hitTarget); break;
        case HitInTime: LaunchToPoint(hitTarget, param1); break;
        default: break;
        }
        ApplyStroke(athlete);
        // The hit is used up, so it cannot be launched twice. hitTarget stays as it is, because
        // ApplyTouchRules still compares it with the striking position later in the step.
        hitKind = HitNone;
        // Sent after the launch and ApplyStroke, when velocity and spin already have their new
        // values.
        if (IsHost()) hooks.SendBallHit(*this, athlete);
        slot.flags = kSlotAfterStroke;
    } else if (hooks.ApplyBallHit(*this, athlete)) {
        // On a client the launch comes from the host's record. Until ApplyBallHit returns true
        // this branch is not entered, the slot keeps its flags and the question is put again on
        // the next step.
        strokePosition = position;
        ApplyStroke(athlete);
        localCollMark = 0;
        slot.flags = kSlotAfterStroke;
        if (MatchStatistics* statistics = world.Statistics())
            statistics->CountAction(&athlete, PlayingClipKind(&athlete), world.TeamIndex(athlete),
                                    world.IndexInTeam(athlete));
        hooks.SetNetPointEnded(false);
    }
    // False lets Update go on to Simulate, so a ball struck in this step also flies in this step.
    return false;
}

void Ball::ApplyStroke(Player& athlete)
{
    spin.x = RandomSpin();
    spin.y = RandomSpin();
    spin.z = RandomSpin();
    SetContact(kContactStroke, &athlete);
    hasBounced = 0;
}

void Ball::Simulate(float dt, BallObstacles& obstacles)
{
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    if (Finite(position)) lastGoodPosition = position;
    float left = dt;
    // Countdown to the next net slice, in ball time. A step of 0.02 relaxes the net when about
    // 0.009 and 0.018 have been flown; a step shorter than a slice, such as 0.005, still relaxes
    // it once at its end. With dt 0 the net is not relaxed.
    float relax = dt < kNetSlice ? dt : kNetSlice;
    {
        LockedGame lock(IsClient());
        // The translation is taken out while the spin turns the matrix; otherwise each turn would
        // swing the ball about the world's origin. It is put back from position after the loop.
        orientation.m[12] = orientation.m[13] = orientation.m[14] = 0.0f;
        for (int count = 0; count < kMaxSubSteps; ++count) {
            const float speed = velocity.Length();
            float h;
            // A nearly still ball ends the loop, unless the net is moving and may yet push it. A
            // speed of exactly zero takes the other branch, so a ball released at rest falls for
            // all the time left in one sub-step.
            if (speed > 0.0f && speed < kTinySpeed) {
                if (!obstacles.NetMoving()) break;
                h = kNetSlice;
            } else {
                h = kSubStepTravel / speed;  // infinite for a ball at rest
                if (left < h) h = left;
                left -= h;
                if (h < kTinyTime && !obstacles.NetMoving()) break;
            }
            subStep = h;

            const float turn = spin.Length() * h;
            if (turn > 0.001f) {
                Vec3 axis = spin;
                axis.Normalize();
                Matrix4 turned;
                turned.Multiply(AxisAngle(axis, turn), orientation);
                orientation = turned;
            }

            // Gravity is applied in two halves around the move, which makes free flight an exact
            // parabola whatever the sub-step. From rest with h = 0.01 the velocity becomes
            // -0.4905, the ball drops 0.004905, which is half of 98.1 times h squared, and the
            // second half brings the velocity to -0.981.
            velocity.y -= kHalfGravity * h;
            position.AddScaled(velocity, h);
            // The collision tests that follow need a finite position, so a broken one is replaced
            // first.
            CheckRunaway();
            SubStep(h, obstacles);
            if (relax != 0.0f) {
                relax -= h;
                if (relax < kTinyTime) {
                    // One slice at most is relaxed per sub-step. If a slow ball's sub-step is
                    // longer than a slice, relax stays low or negative and the next sub-step
                    // relaxes the net again.
                    obstacles.RelaxNet(kNetSlice);
                    relax += kNetSlice;
                }
            }
            velocity.y -= kHalfGravity * h;
            if (left <= kTinyTime) break;
        }
    }
    CheckRunaway();
    orientation.SetTranslation(position);
    orientation.m[3] = orientation.m[7] = orientation.m[11] = 0.0f;
    orientation.m[15] = 1.0f;
    obstacles.UpdateNetMeshes();
    // Counts the whole step in ball time, even if the loop ended early.
    flightTime += dt;
}

// The collisions of one sub-step, after the first half of gravity and the move.
void Ball::SubStep(float h, BallObstacles& obstacles)
{
    const Vec3 up{0.0f, 1.0f, 0.0f};
    Vec3 point, normal;
    if (position.y <= kBallRadius) {
        SetContact(kContactSand, nullptr);
        Bounce(Vec3{position.x, 0.0f, position.z}, up, kSandRestitution, h);
        // Sand takes half of the horizontal speed, on top of the one per cent that Bounce removes.
        velocity.x *= 0.5f;
        velocity.z *= 0.5f;
        // The vertical speed is read after the bounce: landing at -40 leaves 40 * 0.35 = 14, so
        // the spurt gets 140.
        GetBallWorld().SpawnSandSpurt(position.x, position.z, velocity.y * 10.0f);
        CheckRunaway();
    }
    for (float postZ : {kPostZ, -kPostZ}) {
        if (CollideCylinder(Vec3{0.0f, 0.0f, postZ}, up, kPostHeight, kPostRadius, point, normal)) {
            SetContact(kContactPost, nullptr);
            Bounce(point, normal, kHardRestitution, h);
            CheckRunaway();
        }
    }
    // The net gets the ball itself and makes its own response, so no Bounce follows here as it
    // does for the rigid obstacles.
    obstacles.CollideNet(*this, h);
    CheckRunaway();
    if (obstacles.CollideVenue(position, kBallRadius, point, normal)) {
        SetContact(kContactVenue, nullptr);
        Bounce(point, normal, kHardRestitution, h);
    }
    CheckRunaway();
    Aabb chair;
    if (obstacles.ChairBox(chair) && CollideBox(chair.min, chair.max, point, normal)) {
        SetContact(kContactChair, nullptr);
        Bounce(point, normal, kHardRestitution, h);
    }
    CheckRunaway();
    if (inMatch) CollideBodies(h);
}

void Ball::CollideBodies(float h)
{
    BallWorld& world = GetBallWorld();
    Vec3 point, normal;
    if (std::fabs(position.x) < kBodyAreaX && std::fabs(position.z) < kBodyAreaZ && position.y < kBodyAreaTop) {
        for (int order = 0; order < kCourtAthletes; ++order) {
            Player* athlete = world.CourtAthlete(order);
            // An athlete who holds a touch slot is about to play the ball, so her body must not
            // knock it away first.
            if (!athlete || HoldsTouchSlot(athlete)) continue;
            if (world.CollideAthleteBody(*athlete, position, kBallRadius, point, normal)) {
                SetContact(kContactBody, athlete);
                Bounce(point, normal, kBodyRestitution, h);
                CheckRunaway();
                // One body per sub-step: the first hit in court order wins, and a second bounce
                // from an overlapping athlete is avoided.
                break;
            }
        }
    }
    // A cheap box around the referee's place, tested before the costlier body collision.
    if (std::fabs(position.x) < 4.0f && position.z > -64.0f && position.z < -55.0f && position.y > 25.0f &&
        position.y < 35.0f && world.CollideRefereeBody(position, kBallRadius, point, normal)) {
        SetContact(kContactReferee, nullptr);
        Bounce(point, normal, kBodyRestitution, h);
        CheckRunaway();
    }
}

bool Ball::CollideCylinder(const Vec3& base, const Vec3& axis, float length, float radius, Vec3& point,
                           Vec3& normal) const
{
    Vec3 d, across;
    d.Sub(position, base);
    // The length of this cross product is the distance from the axis only if axis has unit length,
    // which callers must ensure. For a post the ball touches within 0.62 + 1 = 1.62.
    across.Cross(d, axis);
    const float reach = radius + kBallRadius;
    if (across.LengthSquared() > reach * reach) return false;
    const float s = axis.Dot(d);
    if (s > length + kBallRadius || s < -kBallRadius) return false;
    // Beyond an end the cylinder acts as a flat cap, and the point lies one radius from the ball's
    // centre. At height 27 over a post of 26.44 the normal is up and the point is at 26, so Bounce
    // leaves the ball at 27.
    if (s > length || s < 0.0f) {
        normal = axis;
        if (s < 0.0f) normal.Scale(-1.0f);
        point.Sub(position, normal);
        return true;
    }
    Vec3 centre;
    centre.MulAdd(base, axis, s);
    normal.Sub(position, centre);
    normal.Normalize();
    point.MulAdd(centre, normal, radius);
    return true;
}

bool Ball::CollideBox(const Vec3& boxMin, const Vec3& boxMax, Vec3& point, Vec3& normal) const
{
    const float p[3] = {position.x, position.y, position.z};
    const float lo[3] = {boxMin.x, boxMin.y, boxMin.z};
    const float hi[3] = {boxMax.x, boxMax.y, boxMax.z};
    for (int i = 0; i < 3; ++i)
        if (p[i] < lo[i] - kBallRadius || p[i] > hi[i] + kBallRadius) return false;
    // The centre must lie within the box on two axes, and the third gives the face. A ball that
    // meets just an edge or a corner is reported as no hit. A centre inside on all three axes is
    // resolved along z.
    auto inside = [&](int i) { return p[i] > lo[i] && p[i] < hi[i]; };
    int axis;
    if (inside(0)) {
        if (inside(1)) axis = 2;
        else if (inside(2)) axis = 1;
        else return false;
    } else {
        if (inside(1) && inside(2)) axis = 0;
        else return false;
    }
    // Picks the face on the ball's side of the middle. For a box from 0 to 10 and a ball at -0.5,
    // the middle 5 is greater, so the normal is -1, the point is at 0 and Bounce moves the centre
    // to -1.
    const float sign = (lo[axis] + hi[axis]) * 0.5f > p[axis] ? -1.0f : 1.0f;
    float n[3] = {0.0f, 0.0f, 0.0f};
    float q[3] = {p[0], p[1], p[2]};
    n[axis] = sign;
    q[axis] = sign < 0.0f ? lo[axis] : hi[axis];
    normal.Set(n[0], n[1], n[2]);
    point.Set(q[0], q[1], q[2]);
    return true;
}

void Ball::Bounce(const Vec3& point, const Vec3& normal, float restitution, float h)
{
    const float vn = velocity.Dot(normal);
    // A ball already moving away is left alone; otherwise an overlap lasting several sub-steps
    // would turn it back into the obstacle.
    if (vn > 0.0f) return;
    // Puts the centre one normal length from the contact point. This fits only because the normal
    // is a unit vector and kBallRadius is 1; another radius would need scaling here.
    position.Add(point, normal);
    if (h < kTinyTime) return;
    Vec3 tangential, change, normalPart;
    tangential.MulAdd(velocity, normal, -vn);
    // The change is an acceleration, and AddVelocity multiplies it by h again, so the result does
    // not depend on h. With restitution 0.35 a normal speed of -40 becomes 14, and a tangential
    // speed of 20 becomes 19.8. The division is why a tiny h returns above.
    normalPart.SetScaled(normal, vn * (-(1.0f + restitution) / h));
    change.MulAdd(normalPart, tangential, -0.01f / h);
    AddVelocity(change, h);
    SetSpinFromContact(normal);
}

void Ball::AddVelocity(const Vec3& change, float h)
{
    velocity.AddScaled(change, h);
    // A ball that was deflected no longer matches the planned stroke, so the pending hit is
    // dropped.
    hitKind = HitNone;
}

// Replaces the old spin with that of a ball of radius 1 rolling on the surface: on level ground a
// velocity of 10 along x gives -10 about z. The part of the velocity along the normal adds
// nothing.
void Ball::SetSpinFromContact(const Vec3& normal) { spin.Cross(normal, velocity); }

void Ball::CheckRunaway()
{
    // Written as a negated less-than so that NaN counts as wild too.
    auto wild = [](float c) { return !(std::fabs(c) < kRunawaySpeed); };
    if (wild(velocity.x) || wild(velocity.y) || wild(velocity.z)) velocity.Set(0.0f, -kRunawayDrop / GetBallScale(), 0.0f);
    if (Finite(position)) lastGoodPosition = position;
    else position = lastGoodPosition;
    if (!Finite(spin)) spin.Clear();
}

// Referee messages

void Ball::ProcessContact()
{
    const int32_t kind = contact.kind;
    // A deflection ends the slowed or quickened flight. A stroke has just chosen its own scale and
    // a ball off the tape is still in play, so both keep it.
    if (kind != kContactStroke && kind != kContactTape) RestoreBallScale();
    BallWorld& world = GetBallWorld();
    MatchHooks& hooks = GetMatchHooks();
    switch (kind) {
    case kContactSand:
        if (IsClient() && hooks.NetPointEnded()) return;
        hooks.SetPendingReplayMark(kReplayMarkGround);
        {
            const float where[3] = {position.x, position.y, position.z};
            world.PostToReferee(kRefereeLanded, where, sizeof where);
        }
        return;
    case kContactPost:
    case kContactAntenna:
        hooks.SetPendingReplayMark(kReplayMarkGround);
        world.PostToReferee(kRefereeFault, nullptr, 0);
        return;
    case kContactNetMesh:
        // Touching the mesh is no fault in itself; it becomes one beyond 40 from the middle of the
        // net.
        if (std::fabs(position.z) > kNetMeshHalfWidth) world.PostToReferee(kRefereeFault, nullptr, 0);
        return;
    case kContactTape:
        world.PostToReferee(velocity.x > 0.0f ? kRefereeTapeToRight : kRefereeTapeToLeft, nullptr, 0);
        for (TouchSlot& slot : touchSlots) {
            if (slot.IsFree()) continue;
            const uint32_t command = world.CommandKind(*slot.player);
            // The tape changes the path, so athletes who are receiving or striking lose their
            // claim on the old flight.
            if (command == CmdReceive || command == CmdStriking) slot.Free();
        }
        return;
    case kContactVenue:
    case kContactChair:
    case kContactReferee: world.PostToReferee(kRefereeFault, nullptr, 0); return;
    case kContactBody:
    case kContactStroke: ApplyTouchRules(kind); return;
    default: return;
    }
}

void Ball::ApplyTouchRules(int32_t kind)
{
    Player* toucher = contact.toucher;
    if (!toucher) return;
    BallWorld& world = GetBallWorld();
    MatchHooks& hooks = GetMatchHooks();
    const bool client = IsClient();
    const bool stroke = kind == kContactStroke;
    const Vec3 from = stroke ? strokePosition : position;

    // Replay marks: later rules win.
    const int teamState = world.TeamStateId(*toucher);
    const int phase = hooks.NetTouchPhase();
    int mark = -1;
    if (teamState == kTeamFirstTouch || (client && phase == 1)) mark = kReplayMarkReception;
    if (teamState == kTeamSecondTouch || (client && phase == 2)) mark = kReplayMarkSetTouch;
    if (stroke) {
        switch (PlayingClipKind(toucher)) {
        case kClipKindBlock: mark = kReplayMarkBlock; break;
        case kClipKindAttack: mark = kReplayMarkAttack; break;
        case kClipKindServe:
            hooks.ClearReplayMarks();
            mark = kReplayMarkAttack;
            break;
        default: break;
        }
    }
    if (mark >= 0) hooks.SetPendingReplayMark(mark);

    if (!stroke) {
        if (IsHost()) {
            hooks.SendBallBodyCollision(*this);
        } else if (client) {
            LockedGame lock(true);
            // If there is no host record to apply, the client keeps its own bounce and marks it
            // for 0.4 seconds of match time.
            if (!hooks.ApplyBallCollision(*this)) {
                localCollMark = 1;
                netCollWait = kLocalCollisionWait;
            }
        }
        world.ClearAttackerChoices();
    }

    // The previous touch sent the ball below the tape, and it is now touched in the other half, so
    // it went under the net. No touch message follows this fault.
    if ((underNetSide == 1 && from.x < 0.0f) || (underNetSide == 2 && from.x > 0.0f)) {
        world.PostToReferee(kRefereeFault, &kUnderNetByte, 1);
        return;
    }
    underNetSide = 0;
    // A product of the two x values is negative only when they lie in different halves: from -30
    // to a target at 40 the ball leaves. Zero counts as staying.
    bool stays = stroke ? from.x * hitTarget.x >= 0.0f : from.x * landingPoint.x >= 0.0f;
    // A stroke aimed into the own half is checked against the predicted landing as well, since the
    // ball may still come down across the net.
    const bool crossing = stroke && stays ? landingPoint.x * hitTarget.x <= 0.0f : !stays;
    // A ball without speed across the court never reaches the net plane.
    if (crossing && std::fabs(velocity.x) > 1e-6f) {
        const float t = std::fabs(position.x / velocity.x);
        // Height on reaching the net plane at x = 0. From x = -20 and y = 15 with velocity 40
        // across and 30 up, t is 0.5 and the height is 15 + 15 - 12.26 = 17.74, below the tape at
        // 21, so the ball counts as staying.
        const float yn = position.y + velocity.y * t - kHalfGravity * t * t;
        if (yn < kNetTapeHeight) {
            stays = true;
            underNetSide = from.x > 0.0f ? 1 : 2;
        } else {
            Vec3 atNet;
            Predict(0, yn, &atNet, nullptr, nullptr);
            // The parabola passes the height yn up to twice. If the first passage is not at the
            // net plane, the second one is taken, and its z shows whether the ball crosses outside
            // the antennas.
            if (std::fabs(atNet.x) > 0.001f) Predict(1, yn, &atNet, nullptr, nullptr);
            if (std::fabs(atNet.z) > kAntennaZ) world.SetAntennaFlag(*toucher);
        }
    }

    const float now = contact.time;
    if (lastToucher == toucher) {
        // Measured from this athlete's own last touch, so a net or sand contact in
        // between cannot hide a second touch.
        if (now - lastTouchTimeMs > kDoubleTouchMs) world.PostToReferee(kRefereeFault, &kDoubleTouchByte, 1);
        // Renewed on each contact, so a chain of close contacts counts as one touch: 1000, 1400
        // and 1800 ms raise no fault, but a next one at 2400 does.
        lastTouchTimeMs = now;
        return;
    }
    lastToucher = toucher;
    lastTouchTimeMs = now;

    const uint8_t staysByte = stays ? 1 : 0;
    const uint8_t leaves = 0;
    // The message names the half where the ball is heading, and the byte tells whether it stays
    // there. A touch at x = 20 that stays sends right with 1; one that crosses sends left with 0.
    if (from.x > 0.0f) world.PostToReferee(stays ? kRefereeTouchRight : kRefereeTouchLeft, stays ? &staysByte : &leaves, 1);
    else world.PostToReferee(stays ? kRefereeTouchLeft : kRefereeTouchRight, stays ? &staysByte : &leaves, 1);

    // The client counts the touches of a side itself: a ball that stays raises the phase by one,
    // and one that crosses starts the other side at 1. A phase of -1 is left untouched.
    if (client && phase != -1) hooks.SetNetTouchPhase(stays ? phase + 1 : 1);
}
