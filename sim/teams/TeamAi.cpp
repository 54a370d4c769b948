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
#include "sim/athletes/PlayerGeometry.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallKinds.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/RallyBall.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamAiTuning.h"
#include "sim/tuning/LevelConfig.h"

namespace {

// Caps the difficulty setting at 4, so the test for exactly 4 in DecideBlocker also holds for a
// higher setting.
int Difficulty() { return std::min<int>(g_GameOptions.difficult, 4); }

// Goes negative once the clip has passed its event, and is 0 without a clip. DecideBlocker counts
// on the negative value to reject a jump whose contact is already over.
float TimeLeft(const ClipState& c) { return c.clip ? c.clip->EventTime() - c.time : 0.0f; }

// The contact point of a clip in the frame of its body, and its root at that moment.
bool ClipContact(const AnimationClip* clip, Vec3& contact, Vec3& root)
{
    // The outputs stay untouched on failure, so a caller must test the result before it reads
    // them.
    if (!clip || clip->eventPoints.empty())
        return false;
    // Only the first event point counts as the contact. The sampled pose is thrown away; the clip
    // is sampled for the root at the event time.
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

// Fills roleTargets, which the SendPlayersToSpots family later turns into orders; nothing moves
// here. Position -1 fills both entries, 0 or 1 fills one, and any other value is ignored.
void Team::ComputeFormation(int phase, int position)
{
    // Formation points are used as if the team stood on the +x side. Multiplying both x and z by
    // the side sign turns them half round the court centre: (40, 20) becomes (-40, -20) for side
    // -1, which keeps left and right the same as seen by the athletes.
    const float s = static_cast<float>(sideSign);
    if (position == -1) {
        // Only the side that is not serving goes back to its play order here, and it must happen
        // before the loop below asks the formation for the points.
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
    // The approach is the one phase whose spot depends on the live ball and the athlete's role.
    // The others come straight from the formation.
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
    // In a state or role that neither branch below covers, the approach leaves the role target as
    // it was.
    const int state = GetStateId();
    // The setter waits near the net, at a random place along it unless that lies within
    // 15 of the reception; the receiver of the first touch goes to attack at 25 from the
    // net, beside the ball's landing point.
    if (state == kTmOwnFirstTouch && athlete == GetSetter()) {
        Vec3& spot = roleTargets[position];
        spot.x = s * (kSetterNetMargin + static_cast<float>(NextRandom() % 15));
        const float alongNet = static_cast<float>(NextRandom() % 20) - 10.0f;
        const Player* receiver = GetReceiver();
        // On an all-computer team the receiver's pending order already says where it will play the
        // ball, so that place is used; otherwise the ball's landing point stands in for it.
        const float receptionZ = (control.IsAllCpu() && receiver) ? receiver->pending.target.z : ball->LandingPoint().z;
        spot.z = std::fabs(alongNet - receptionZ) < 15.0f ? athlete->Position().z : s * alongNet;
        spot.y = 0.0f;
    } else if (state == kTmOwnSecondTouch && athlete == GetReceiver()) {
        const Vec3 landing = ball->LandingPoint();
        const Vec3& here = athlete->Position();
        Vec3& spot = roleTargets[position];
        spot.x = s * 25.0f;
        spot.y = 0.0f;
        // A ball landing over 10 deeper than the athlete, or over 15 to its side, already leaves
        // the lane free, so the run goes straight forward at the present z.
        if (std::fabs(landing.x) > std::fabs(here.x) + 10.0f || std::fabs(landing.z - here.z) > 15.0f) {
            spot.z = here.z;
        } else if (std::fabs(here.z) < std::fabs(landing.z)) {
            spot.z = 0.0f;
        } else {
            const float side = landing.z > 0.0f ? 1.0f : -1.0f;
            // The run swings round the outside of the ball. With the landing at z 10 and the
            // athlete at z 12, the spot is 10 + 25 = 35; with the landing at 22 and the athlete at
            // 30, it is 22 + 15 = 37. An athlete nearer the middle than the ball takes z 0
            // instead.
            spot.z = landing.z + (std::fabs(landing.z) < 20.0f ? 25.0f : 15.0f) * side;
        }
    }
}

// Whether a run from P to the spot T would meet the ball's track (from Q along D)
// below head height, or runs along it; otherwise the spot is moved clear of the
// crossing and kept off the net.
bool Team::AvoidBallPath(Vec3& spot, const Vec3& from, const Vec3& track, const Vec3& trackPoint,
                         const Player* athlete) const
{
    // Both the run and the track are flattened to the sand, so the crossing is found in two
    // dimensions and the ball's height is brought in afterwards.
    Vec3 run = Ground(spot);
    run.x -= from.x;
    run.z -= from.z;
    Vec3 ground = Ground(track);
    Vec3 runDir = run, trackDir = ground;
    runDir.NormalizeXZ();
    trackDir.NormalizeXZ();
    // The dot product of two unit vectors is the cosine of the angle between them, so only a run
    // in nearly the ball's own direction is refused here. A run against the ball gives a value
    // near -1 and goes on to the crossing test.
    if (runDir.x * trackDir.x + runDir.z * trackDir.z > kPathCone)
        return true;
    // The crossing of the run and the ball's track on the ground.
    Vec3 crossing;
    // The determinant is zero when the two lines are parallel or one has no length. Leaving here
    // avoids a division by zero, and the spot keeps its value, without the net margin applied at
    // the end.
    const float det = run.x * ground.z - run.z * ground.x;
    if (std::fabs(det) < 1e-6f)
        return false;
    // The share of the run at which it meets the track. From (60, 0) to the spot (20, 0), with a
    // track through (30, -20) along (0, 40), it is -1200 / -1600 = 0.75, so the crossing is at x
    // 30. The share is not clamped and may lie before the start or past the spot.
    const float along = ((trackPoint.x - from.x) * ground.z - (trackPoint.z - from.z) * ground.x) / det;
    crossing.Set(from.x + run.x * along, 0.0f, from.z + run.z * along);
    float height = trackPoint.y;
    // The height is read along the straight track, not along the ball's real arc. It goes by z
    // when the track has any, and by x otherwise, so the divisor is not zero.
    if (track.z != 0.0f)
        height = trackPoint.y + track.y * (crossing.z - trackPoint.z) / track.z;
    else if (track.x != 0.0f)
        height = trackPoint.y + track.y * (crossing.x - trackPoint.x) / track.x;
    else
        height = 0.0f;
    const float head = athlete && athlete->info ? static_cast<float>(athlete->info->height) / 10.0f + 1.0f : kHeadroom;
    // The crossing lies on the line of the run by construction, so being inside the box spanned by
    // start and spot means being between the two.
    const bool onTheRun = crossing.x >= std::min(from.x, spot.x) && crossing.x <= std::max(from.x, spot.x) &&
                          crossing.z >= std::min(from.z, spot.z) && crossing.z <= std::max(from.z, spot.z);
    if (onTheRun && height <= head) return true;
    Vec3 away;
    away.Set(spot.x - crossing.x, 0.0f, spot.z - crossing.z);
    const float distance = std::hypot(away.x, away.z);
    if (distance < kSpotSpacing && distance > 0.0f) {
        away.x *= kSpotSpacing / distance;
        away.z *= kSpotSpacing / distance;
        // A positive product means the spot lies beyond the crossing, so the athlete is stopped
        // one spacing short of it. Otherwise the spot is on the near side and is pushed back by a
        // full spacing: one that was 4 short of the crossing ends up 4 plus the spacing away.
        if (run.x * away.x + run.z * away.z > 0.0f) {
            spot.x = crossing.x - away.x;
            spot.z = crossing.z - away.z;
        } else {
            spot.x += away.x;
            spot.z += away.z;
        }
    }
    const float s = static_cast<float>(sideSign);
    const float margin = athlete == GetSetter() ? kSetterNetMargin : kNearNet;
    // Moving the spot may have carried it to the net or across it. It is put back at the margin on
    // the team's own side, and the setter has a margin of its own.
    if (std::fabs(spot.x) < margin || spot.x * s < 0.0f) spot.x = s * margin;
    // False means the run may go ahead, possibly to a changed spot, so callers must use the spot
    // as it stands after the call.
    return false;
}

// The ball as the spots read it: where it passes the tape's height (or where it is),
// where it lands, and the track between the two.
Team::SpotBall Team::ReadSpotBall() const
{
    // Without a ball, known stays false. SendPlayersToSpots then never treats the team as
    // receiving, so the path test is skipped.
    SpotBall ball;
    RallyBall* rally = GetRallyBall();
    if (rally) {
        ball.known = true;
        float time = 0.0f;
        // A prediction that fails, or that gives time 0, offers no later crossing, so the track
        // starts at the ball's present position.
        if (!rally->Predict(1, kTapeHeight, &ball.crossing, &time) || time == 0.0f) ball.crossing = rally->Position();
        ball.landing = rally->LandingPoint();
    }
    ball.track.Set(ball.landing.x - ball.crossing.x, ball.landing.y - ball.crossing.y,
                   ball.landing.z - ball.crossing.z);
    return ball;
}

namespace {

// Whether the ball travels toward the athlete along x.
bool BallComesToward(const Player* athlete)
{
    const RallyBall* ball = GetRallyBall();
    if (!ball) return false;
    // The product is negative when the velocity points from the ball to the athlete. An athlete at
    // x 30, a ball at x 10 and a velocity of +5 give (10 - 30) * 5 = -100. A ball level with the
    // athlete, or with no speed along x, does not count as coming.
    return (ball->Position().x - athlete->Position().x) * ball->Velocity().x < 0.0f;
}

void FaceToward(const Vec3& from, const Vec3& to, Facing& facing)
{
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float distance = std::hypot(dx, dz);
    // When the two points coincide there is no direction, so the facing keeps the value the caller
    // gave it and the division is avoided.
    if (distance > 0.0f) facing.Set(dx / distance, dz / distance);
}

}  // namespace

void Team::SendPlayersToSpots(int position, int kind)
{
    // The ball is read once, so that both athletes are judged against the same track.
    const SpotBall ball = ReadSpotBall();
    const int state = GetStateId();
    const bool ownTouch = state == kTmOwnFirstTouch || state == kTmOwnSecondTouch || state == kTmOwnThirdTouch;
    // The path test applies only while the team is playing its own touches, the ball lands on its
    // side and the order is a run. A placing order puts athletes on their spots whatever the ball
    // does.
    const bool receiving =
        ball.known && static_cast<float>(sideSign) * ball.landing.x > 0.0f && kind != CmdPlace && ownTouch;
    if (position == 0 || position == 1)
        SendOneToSpot(position, kind, ball, receiving);
    else
        SendBothToSpots(kind, ball, receiving, ownTouch);
}

// An athlete whose run would cross the incoming ball stays where it is.
bool Team::RunCrossesBall(int position, Player* athlete, Vec3& spot, const SpotBall& ball, bool receiving) const
{
    // The order of these tests matters: AvoidBallPath changes the spot, so it must come last and
    // run only when the others hold. The athlete at the active position is exempt and never held
    // back from the ball.
    return receiving && position != activePosition && BallComesToward(athlete) &&
           AvoidBallPath(spot, athlete->Position(), ball.track, ball.crossing, athlete);
}

// One athlete to its role spot: the setter faces the landing point on the first two
// touches and the net otherwise; the serving team's athlete at the net takes the
// hand-signal stance.
void Team::SendOneToSpot(int position, int kind, const SpotBall& ball, bool receiving)
{
    Player* athlete = PlayerByOrder(position);
    if (!athlete) return;
    // Works on a copy, so an athlete that is told to stay leaves its stored role target unchanged.
    Vec3 spot = roleTargets[position];
    if (RunCrossesBall(position, athlete, spot, ball, receiving)) return;
    roleTargets[position] = spot;
    const float s = static_cast<float>(sideSign);
    const int state = GetStateId();
    CommandRequest request;
    request.argument = kGaitRun;
    request.point = &spot;
    if (athlete == GetSetter()) {
        Facing facing;
        if (state == kTmOwnFirstTouch || state == kTmOwnSecondTouch)
            FaceToward(spot, ball.landing, facing);
        else
            facing.Set(-s, 0.0f);
        // The request holds the addresses of the local spot and facing, so the command must be
        // issued while both are still in scope.
        request.facing = &facing;
        athlete->IssueCommand(static_cast<uint32_t>(kind), request);
    } else {
        request.clip = (serving && std::fabs(spot.x) <= kStanceReach) ? kSlotNetSignals : kNoClip;
        athlete->IssueCommand(static_cast<uint32_t>(kind), request);
    }
}

// Both athletes to their spots, the nearer the net first, kept apart.
void Team::SendBothToSpots(int kind, const SpotBall& ball, bool receiving, bool ownTouch)
{
    const float s = static_cast<float>(sideSign);
    int order[2] = {0, 1};
    // Nearer the net means the smaller x on the + side and the larger x on the - side, hence the
    // two comparisons.
    const bool swap = s > 0.0f ? roleTargets[1].x < roleTargets[0].x : roleTargets[1].x > roleTargets[0].x;
    if (swap)
        std::swap(order[0], order[1]);
    Vec3 spots[2] = {roleTargets[order[0]], roleTargets[order[1]]};
    // An active athlete's spot is tied to the ball or the block, so the pair is spread only when
    // neither of them is active.
    if (order[0] != activePosition && order[1] != activePosition) {
        const float dz = spots[1].z - spots[0].z;
        const float dx = spots[1].x - spots[0].x;
        if (dx * dx + dz * dz < kSpotSpacing * kSpotSpacing && std::fabs(dz) < kSpotSpacing)
            spots[1].x = spots[0].x + s * std::sqrt(kSpotSpacing * kSpotSpacing - dz * dz);
    }
    for (int i = 0; i < 2; ++i) {
        const int position = order[i];
        Player* athlete = PlayerByOrder(position);
        if (!athlete) continue;
        Vec3 spot = spots[i];
        // Skipping here issues no order, so the athlete carries on with whatever it was doing, and
        // its mate is still handled.
        if (RunCrossesBall(position, athlete, spot, ball, receiving)) continue;
        roleTargets[position] = spot;
        SendToSpot(position, athlete, spot, kind, ball, ownTouch);
    }
}

// The order for one athlete of SendBothToSpots: the server is placed behind its end
// line with the ball; on the own touches only the attacker and the setter go (the
// setter looking at the ball, or from the net into the court); otherwise the clip
// says how far from the net the spot is.
void Team::SendToSpot(int position, Player* athlete, Vec3& spot, int kind, const SpotBall& ball, bool ownTouch)
{
    const float s = static_cast<float>(sideSign);
    CommandRequest request;
    request.argument = kGaitRun;
    request.point = &spot;
    if (serving && position == 0 && kind == CmdPlace) {
        spot.x = s * kServerPlaceX;
        // The target was stored before this call with the formation's x, so it is written again to
        // agree with where the server is really placed.
        roleTargets[position] = spot;
        request.argument = -1;
        request.clip = kSlotServeWait;
        athlete->IssueCommand(static_cast<uint32_t>(kind), request);
        return;
    }
    // This branch returns without an order for an athlete that is neither attacker nor setter, and
    // its current command goes on. The attacker is tested first and gets no facing, only the run.
    if (ownTouch) {
        if (athlete == GetAttacker()) {
            athlete->IssueCommand(static_cast<uint32_t>(kind), request);
        } else if (athlete == GetSetter()) {
            Vec3 look;
            if (kind == CmdPlace) {
                if (std::fabs(spot.x) < kFarFromNet)
                    look.Set(s * kSetterLookX, 0.0f, 0.0f);
                else
                    look.Set(spot.x - s * kNearNet, 0.0f, spot.z);
            } else {
                look = ball.landing;
            }
            Facing facing;
            FaceToward(spot, look, facing);
            request.facing = &facing;
            athlete->IssueCommand(static_cast<uint32_t>(kind), request);
        }
        return;
    }
    // The distance is tested before the active position, so an active athlete far from the net
    // does not get the block stance. A spot between the two limits, for an athlete that is not
    // active, leaves the request without a chosen clip.
    if (std::fabs(spot.x) > kFarFromNet)
        request.clip = (kind == CmdPlace && serving) ? kSlotStandBack : kSlotTired;
    else if ((serving && std::fabs(spot.x) < kNearNet) || position == activePosition)
        request.clip = kSlotBlockStance;
    athlete->IssueCommand(static_cast<uint32_t>(kind), request);
}

// Sends the attacker's mate sideways when it stands between the attacker and the net, so that the
// run-up is free.
void Team::ClearAttackLane()
{
    const Player* attacker = GetAttacker();
    if (!attacker) return;
    const float s = static_cast<float>(sideSign);
    for (Player* mate : players) {
        if (!mate || mate == attacker) continue;
        const Vec3& here = mate->Position();
        // Multiplied by the side sign, x is the distance from the net on either side. A mate level
        // with the attacker or behind it is not in the way.
        if (!(s * attacker->Position().x > s * here.x)) continue;
        const float lane = attacker->Position().z;
        Vec3 aside = here;
        // The mate steps away from the attacker's line, toward the side it is already on, so it
        // never crosses the run-up. Standing exactly on the line counts as the lower side and
        // gives a step toward smaller z.
        if (lane - kLaneWidth < here.z && here.z <= lane)
            aside.z = here.z - kLaneStep;
        else if (lane < here.z && here.z < lane + kLaneWidth)
            aside.z = here.z + kLaneStep;
        else
            continue;
        OrderMove(mate, kGaitRun, aside);
    }
}

void Team::ResetToFormation()
{
    // Read before AssignRoles runs, because the two-human branch needs the position that was
    // active until now.
    const int remembered = activePosition;
    formation.AssignRoles(false, kNoSlot);
    if (control.BothHuman()) {
        if (remembered != kNoSlot)
            SendPlayersToSpots(remembered, CmdMove);
    } else {
        // The role pair is filled from the front, so the first empty entry ends the loop.
        for (int i = 0; i < 2 && formation.rolePair[i] != kNoSlot; ++i)
            SendPlayersToSpots(formation.rolePair[i], CmdMove);
    }
    // With no hitter stored, BlockReturn falls back to the active athlete.
    hitter = nullptr;
    if (control.IsAllCpu())
        control.hud.ClearPlayerMarkers();
}

int Team::ReadOpponentLayout() const
{
    const Team* other = GetOpponent();
    const Player* o0 = other ? other->PlayerByOrder(0) : nullptr;
    const Player* o1 = other ? other->PlayerByOrder(1) : nullptr;
    // 4 tells CpuDecide that the layout offers nothing to aim at; the other values are passed on
    // as the kind that RandomTargetPoint draws for.
    if (!o0 || !o1)
        return 4;
    const float s = static_cast<float>(sideSign);
    const Vec3& first = o0->Position();
    const Vec3& second = o1->Position();
    if (std::fabs(first.x) < kMidCourt && std::fabs(second.x) < kMidCourt) return 1;    // both at the net: play deep
    if (std::fabs(first.x) >= kMidCourt && std::fabs(second.x) >= kMidCourt) return 0;  // both back: play short
    // The depth tests above have returned for two athletes at the same depth, so the sides are
    // compared only when one is near the net and the other is back. An athlete exactly on the
    // centre line counts with the lower side.
    if (s * first.z > 0.0f && s * second.z > 0.0f) return 3;
    if (s * first.z <= 0.0f && s * second.z <= 0.0f) return 2;
    return 4;
}

// Decides by a coin and the plans made so far whether to place the next attack. A yes is counted
// at once, so this must be asked once per attack and not used as a plain query.
bool Team::ShouldPlanShot()
{
    const int coin = NextRandom() % 2;
    const float ratio = level ? level->tacticRatio : 0.5f;
    const bool none = attacksLaunched == 0;
    // The whole-number quotient, as the tuning was made with it.
    const int planned = none ? 0 : attacksPlanned / attacksLaunched;
    bool answer = false;
    if (coin == 1)
        answer = none || static_cast<float>(planned) < ratio;
    else
        answer = !none && static_cast<float>(planned) >= ratio;
    // The counter is a single byte. Stopping at 255 keeps it from wrapping to 0, which would make
    // the team look as if it had never planned.
    if (answer && attacksPlanned < 255)
        ++attacksPlanned;
    return answer;
}

// Draws a point in the opponents' court and tells how to play it. A result of 1 makes CpuDecide
// use the soft placed shot; 0 keeps the point for a hard attack.
int Team::RandomTargetPoint(int kind, Vec3& out) const
{
    const Team* other = GetOpponent();
    const Player* o[2] = {other ? other->PlayerByOrder(0) : nullptr, other ? other->PlayerByOrder(1) : nullptr};
    const float s = static_cast<float>(sideSign);
    Vec3 best;
    // Starts below any squared distance, so the first draw is always kept and the output is a
    // drawn point even if none is clear enough.
    float bestClearance = -1.0f;
    bool found = false;
    for (int draw = 0; draw < kMaxTargetDraws && !found; ++draw) {
        float x = 0.0f, z = 0.0f;
        // The draws move in steps of 0.1: a remainder of 250 gives 25, and the top one of 399
        // gives 39.9. For kind 0 this is added to the middle of the court.
        if (kind == 0)
            x = kMidCourt + 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else if (kind == 1)
            x = 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else
            x = 10.0f * static_cast<float>(NextRandom() % 800) / 100.0f;
        if (kind == 2)
            z = -10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else if (kind == 3)
            z = 10.0f * static_cast<float>(NextRandom() % 400) / 100.0f;
        else
            z = 10.0f * static_cast<float>(NextRandom() % 800) / 100.0f - kCourtSideZ;
        Vec3 point;
        // The minus sign puts the point on the other side of the net, while z is mirrored with the
        // team.
        point.Set(-s * x, 0.0f, s * z);
        float clearance = 1e9f;
        for (const Player* p : o) {
            if (!p)
                continue;
            const float dx = p->Position().x - point.x, dz = p->Position().z - point.z;
            // Clearance is the squared distance to the nearer opponent, 25 for one that is 3 and 4
            // away, so kClearance must be given as a square too.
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
        // A point deep enough for a hard hit is left as a hit. A shorter one is played softly,
        // after being pushed out to the least distance a lob can reach, with its side of the net
        // kept.
        if (std::fabs(out.x) > MinNetDistance(kAimHit)) return 0;
        if (std::fabs(out.x) < MinNetDistance(kAimLob)) out.x = (out.x < 0.0f ? -1.0f : 1.0f) * MinNetDistance(kAimLob);
        return 1;
    }
    const RallyBall* ball = GetRallyBall();
    if (!ball)
        return 0;
    const Vec3 from = ball->Position();
    Vec3 toPoint;
    toPoint.Set(out.x - from.x, 0.0f, out.z - from.z);
    toPoint.NormalizeXZ();
    for (const Player* p : o) {
        if (!p)
            continue;
        Vec3 toAthlete;
        toAthlete.Set(p->Position().x - from.x, 0.0f, p->Position().z - from.z);
        toAthlete.NormalizeXZ();
        // Compares directions from the ball by their cosine. An opponent close to the line blocks
        // it whatever its distance, even if it stands beyond the point.
        if (toPoint.x * toAthlete.x + toPoint.z * toAthlete.z > kLineCone)
            return 1;
    }
    return 0;
}

// Works in two stages over repeated calls: it makes the plan once, then waits until the attacker
// reaches the ball and sets the hit.
void Team::CpuDecide()
{
    Player* attacker = GetAttacker();
    RallyBall* ball = GetRallyBall();
    if (!attacker || !ball) return;
    if (!planMade) {
        if (GetStateId() != kTmOwnSecondTouch) {
            planKind = ReadOpponentLayout();
            if (planKind != 4 && ShouldPlanShot()) {
                // Result 0 still leaves a usable planTarget, which the hard attack below takes.
                // Only a planResult of 8 means that no point was drawn, and then ChooseShotTarget
                // picks one at the hit.
                planResult = RandomTargetPoint(planKind, planTarget);
                if (planResult == 1)
                    attackPlanned = 1;
            }
        }
        // Set even when nothing was planned, so that later calls do not draw again until something
        // clears it.
        planMade = 1;
    }
    // A hit already pending must not be replaced, otherwise each further call within reach would
    // roll a new shot and adjust the mood again.
    if (!ball->IsReachedBy(*attacker) || ball->GetPendingHitKind() != kRallyHitNone) return;
    // One draw serves both the choice of target and the timing value, so the two belong to the
    // same stroke.
    const float power = 100.0f * std::fabs(SkillGaussian(attacker->EffectiveSkill(kStatAttack)));
    int event = kPlayerEventHit;
    if (attackPlanned) {
        if (planResult == 8) ChooseShotTarget(*attacker, kAimLob, power, planTarget);
        ball->SetPendingHit(attacker, planTarget, kRallyHitShot, static_cast<float>(kShotDink),
                            attacker->TimingValue(power));
        event = kPlayerEventLob;
    } else {
        event = attacker->current.chained ? kPlayerEventFixed : kPlayerEventHit;
        if (planResult == 8) ChooseShotTarget(*attacker, kAimHit, power, planTarget);
        Team* other = GetOpponent();
        // Asking for the blocker has effects: it may switch the block clip and takes the ball's
        // touch slot. It must be asked once per attack, and only after the target is known.
        Player* blocker = other ? other->DecideBlocker(planTarget) : nullptr;
        if (other)
            other->hitter = blocker;
        if (blocker && blocker->current.kind == CmdStriking)
            ball->SetPendingHit(attacker, blocker->current.contactPoint, kRallyHitToPoint,
                                std::max(TimeLeft(blocker->PlayingClip()), 0.01f), 0.0f);
        else if (blocker)
            ball->SetPendingHit(attacker, blocker->current.contactPoint, kRallyHitShot, static_cast<float>(kShotBlock),
                                -1.0f);
        else
            ball->SetPendingHit(attacker, planTarget, kRallyHitShot, static_cast<float>(kShotAttack),
                                attacker->TimingValue(power));
    }
    AdjustMood(formation.thirdTouchSlot, static_cast<PlayerEvent>(event), 1);
}

// The blocker that meets an attack aimed at the target, or null: the active athlete in
// a block jump (a decided one, or any against a human attacker), where the attack
// crosses its line at the net within its reach along the net. A computer blocker
// switches to the side step toward the ball.
Player* Team::DecideBlocker(const Vec3& target)
{
    Player* blocker = GetActivePlayer();
    RallyBall* ball = GetRallyBall();
    const Team* attackers = GetOpponent();
    if (!blocker || !ball || !attackers) return nullptr;
    const ClipState& clip = blocker->PlayingClip();  // a jump that is fading in counts, not the stance
    // A block clip that has run past its full duration no longer counts as a jump.
    const bool blockClip =
        ClipKindOf(clip.clip) == kClipKindBlock && (clip.clip ? clip.time <= clip.clip->duration : false);
    if (!blockClip || !(blockDecided || !attackers->control.IsAllCpu()))
        return nullptr;
    const Vec3 ballAt = ball->Position();
    const bool match = InMatch();
    if (match) {
        // In a match a ball struck from behind the middle of the court cannot be blocked. A placed
        // shot must be closer still, and even then one random value in five lets it through.
        // Drills skip these limits.
        if (std::fabs(ballAt.x) > kMidCourt) return nullptr;
        if (attackers->attackPlanned && (std::fabs(ballAt.x) > kBlockAttackDepth || NextRandom() % 5 == 1))
            return nullptr;
    }
    float crossingZ = target.z;
    const float s = static_cast<float>(sideSign);
    const float lineX = kBlockBallGap * s;  // where the attack meets the hands
    // Finds z where the straight line of the attack reaches the blocker's hands. For a line at x
    // 0, a ball at (-10, 0) and a target at (30, 20), it is 20 * 10 / 40 = 5. An attack with no
    // travel along x has no crossing, so the centre is used instead of dividing by zero.
    if (ballAt.z != target.z) {
        if (target.x == ballAt.x)
            crossingZ = 0.0f;
        else
            crossingZ = ballAt.z + (target.z - ballAt.z) * (lineX - ballAt.x) / (target.x - ballAt.x);
    }
    float reach = kBlockReachDrill;
    if (match) {
        const float base = (Difficulty() == 4 && control.IsAllCpu()) ? kBlockReachCpu : kBlockReachBase;
        const float miss = attackers->control.IsAllCpu() ? kBlockMissCpu : kBlockMissHuman;
        // The absolute value makes a draw of either sign shorten the reach; a draw of 0 leaves the
        // full base.
        reach = base - std::fabs(SkillGaussian(blocker->EffectiveSkill(kStatDefence))) * miss;
    }
    const float blockerZ = blocker->Position().z;
    if (!(blockerZ - reach < crossingZ && crossingZ < blockerZ + reach)) return nullptr;
    if (!(blocker->current.kind == CmdBlock ||
          (blocker->current.kind == CmdStriking && ClipKindOf(clip.clip) == kClipKindBlock)))
        return nullptr;
    if (g_NetRole == kNetRoleNone && std::fabs(blockerZ) < kBlockSideLimitZ) {
        // Seen from the blocker, smaller z is to the right on the +x side and to the left on the
        // -x side, so the slots are exchanged between the two.
        const bool plusX = blocker->Position().x >= 0.0f;
        if (blockerZ - crossingZ > kBlockSwitchGap)
            blocker->SwitchStroke(plusX ? kSlotBlockStepRight : kSlotBlockStepLeft);
        else if (blockerZ - crossingZ < -kBlockSwitchGap)
            blocker->SwitchStroke(plusX ? kSlotBlockStepLeft : kSlotBlockStepRight);
    }
    // The playing clip is read again because the switch above may have changed it. A contact that
    // is too near or already past cannot meet the ball.
    if (blocker->current.kind == CmdStriking && TimeLeft(blocker->PlayingClip()) < kBlockLastMoment) return nullptr;
    ball->TakeTouchSlot(*blocker, false);
    return blocker;
}

namespace {

// The contact of a block clip jumped by the blocker, in world coordinates.
bool JumpContact(const AnimationClip* clip, const Player* blocker, Vec3& contact)
{
    Vec3 local, root;
    if (!clip || !ClipContact(clip, local, root)) return false;
    // The clip's contact is in the body's own frame, so it is turned and scaled with the athlete
    // before its position is added.
    blocker->GetFacing().RotateScaled(contact, local, blocker->GetScale());
    contact.AddAssign(blocker->Position());
    return true;
}

}  // namespace

// The computer's block jump: a blocker shuffling at the net jumps once its clip's
// contact would come no later than the attack's ball (with a little slack), a
// standing one at once, whenever the attacker strikes.
void Team::DecideBlock()
{
    if (blockDecided)
        return;
    Team* other = GetOpponent();
    Player* attacker = other ? other->GetAttacker() : nullptr;
    Player* blocker = GetActivePlayer();
    RallyBall* ball = GetRallyBall();
    if (!attacker || !blocker || !ball) return;
    // True for a blocker with no move running or waiting, which needs no timing and depends only
    // on the attacker's stroke.
    bool go = blocker->current.kind != CmdMove && blocker->pending.kind != CmdMove;
    const PlayerCommand& move = blocker->current.kind == CmdMove ? blocker->current : blocker->pending;
    // A stroke running or waiting is preferred to a strike in progress. Null means the attacker
    // has nothing to time against, and a shuffling blocker then holds.
    const PlayerCommand* stroke = attacker->current.kind == CmdStroke     ? &attacker->current
                                  : attacker->pending.kind == CmdStroke   ? &attacker->pending
                                  : attacker->current.kind == CmdStriking ? &attacker->current
                                                                          : nullptr;
    const float s = static_cast<float>(sideSign);
    if (!go && move.kind == CmdMove && move.gait == kGaitBlockShuffle && stroke) {
        int slot = kSlotBlock;
        // Positive when the attacker is to the blocker's right. For side -1, with the attacker at
        // z 12 and the blocker at z 4, it is +8.
        const float alongNet = -s * (attacker->Position().z - blocker->Position().z);
        if (std::fabs(blocker->Position().z) < kBlockSideLimitZ)
            slot = alongNet > kBlockStepGap    ? kSlotBlockStepRight
                   : alongNet < -kBlockStepGap ? kSlotBlockStepLeft
                                               : kSlotBlock;
        const AnimationClip* clip = animations ? animations->GetClip(slot) : nullptr;
        Vec3 contact;
        if (JumpContact(clip, blocker, contact)) {
            // A side step whose contact would fall outside the sideline is replaced by the
            // straight jump, and the contact is computed again for it.
            if (slot != kSlotBlock && std::fabs(contact.z) > kCourtSideZ) {
                clip = animations->GetClip(kSlotBlock);
                JumpContact(clip, blocker, contact);
            }
            const float height = contact.y - blocker->Position().y;
            contact.x = s * std::fabs(contact.x);
            // The stroke's target is the attacker's contact point, which SetAttackerContactPoint
            // stores, so this is how far the struck ball must fly to the hands.
            const float distance = std::hypot(contact.x - stroke->target.x, contact.z - stroke->target.z);
            float ballTime = 0.0f;
            ball->Predict(1, height, nullptr, &ballTime);
            const float scale = level ? level->GetBallScale() : 1.0f;
            const float flight = level ? level->ActionTime(kShotBlock, distance) : 0.3f;
            // Compares the time the jump needs with the time the ball needs. Leaving the slack
            // aside, a clip contact at 0.4 and a scaled flight of 0.2 hold the jump while the ball
            // is 0.3 from the height (0.5 in all) and release it at 0.15 (0.35). A ballTime of 0
            // never starts a jump.
            go = clip && ballTime > 0.0f && clip->EventTime() + kBlockTimingSlack > ballTime + flight * scale;
        }
    } else if (!go && blocker->current.kind == CmdMove && move.gait != kGaitBlockShuffle) {
        go = false;
    }
    // A waiting stroke is enough to work out the timing, but the jump itself is ordered only once
    // the attacker's stroke is under way.
    if (go && (attacker->current.kind == CmdStroke || attacker->current.kind == CmdStriking)) {
        OrderBlock(blocker, attacker);
        AdjustMood(blocker->index, kPlayerEventBlock, 1);
        // Stops further calls from ordering a second jump, and lets DecideBlocker accept this one
        // against a computer attacker.
        blockDecided = 1;
    }
}

// The blocked ball: a won block (a defence roll) sends it back deep into the far
// court, a lost one lets it drop off the hands.
int Team::BlockReturn(Vec3& v)
{
    RallyBall* ball = GetRallyBall();
    Player* active = GetActivePlayer();
    // The hitter is the blocker CpuDecide stored when the attack was struck. With neither a hitter
    // nor an active athlete the ball is given no velocity.
    Player* blocker = hitter ? hitter : active;
    if (!ball || !blocker) {
        v.Clear();
        return kRallyHitVelocity;
    }
    const float precision = 1.0f - std::fabs(SkillGaussian((active ? active : blocker)->EffectiveSkill(kStatDefence)));
    const Vec3 ballAt = ball->Position();
    const Vec3 ballVelocity = ball->Velocity();
    const float s = static_cast<float>(sideSign);
    if (blocker->SkillRoll(kStatDefence, false)) {
        const float depth = Difficulty() > 2 ? kBlockReturnDeep : kBlockReturnShallow;
        Vec3 aim;
        // The aim has the ball's own z and lies on the sand, so the direction has no part along
        // the net. The z velocity comes from the incoming ball instead, and a better draw aims
        // deeper.
        aim.Set(-s * (kBlockReturnSpread * precision + depth), 0.0f, ballAt.z);
        Vec3 dir;
        dir.Set(aim.x - ballAt.x, aim.y - ballAt.y, aim.z - ballAt.z);
        dir.Normalize();
        const float speed = kBlockReturnSpeed * std::hypot(ballVelocity.x, ballVelocity.y);
        v.Set(dir.x * speed, dir.y * speed, kBlockReturnSpeed * ballVelocity.z);
        // The hands press the ball over the tape, not down into it: it rises enough
        // to cross the net with the ball's radius to spare.
        if (ballAt.x * s > 0.0f && std::fabs(v.x) > 1e-3f) {
            const float toNet = std::fabs(ballAt.x) / std::fabs(v.x);
            const float over = kNetTapeHeight + kBallRadius + kBlockTapeClearance;
            // The upward speed that just reaches the wanted height at the net, from rise = v * t -
            // half gravity * t * t. At 5 from the net and 50 along x, t is 0.1; to rise 1, v must
            // be 10 plus a tenth of the half gravity. An already higher speed is kept.
            v.y = std::max(v.y, (over - ballAt.y + kHalfGravity * toNet * toNet) / toNet);
        }
        if (!control.IsAllCpu())
            control.SteerBlockReturn(v);
    } else {
        // The absolute value sends the ball upward off the hands even when it came in falling.
        v.Set(kBlockDeflection * ballVelocity.x, std::fabs(ballVelocity.y), kBlockDeflection * ballVelocity.z);
    }
    return kRallyHitVelocity;
}

// An opponent near a ball passed over the net may intercept it at the net with an
// attack (one not blocking, nor deep in its court on the serve).
void Team::OpponentIntercept(Vec3& target)
{
    Team* other = GetOpponent();
    if (!other)
        return;
    const bool serve = PreviousStateId() == kTmWaitServe;
    for (int position = 0; position < 2; ++position) {
        Player* opponent = other->PlayerByOrder(position);
        if (!opponent || opponent == other->GetActivePlayer()) continue;
        // Tests the clip as well as the command, because a strike in progress may be an attack as
        // well as a block.
        if (opponent->current.kind == CmdStriking && ClipKindOf(opponent->animator.current.clip) == kClipKindBlock)
            continue;
        if (serve && std::fabs(opponent->Position().x) > kServeInterceptDepth) continue;
        if (Distance3(opponent->Position(), target) >= kInterceptReach) continue;
        // One draw decides, and the return below follows whatever it says: the first opponent that
        // passes the position tests is the only one to get a chance.
        if (SkillGaussian(opponent->EffectiveSkill(kStatAttack)) < kInterceptSkill) {
            intercepting = 1;
            OrderStroke(opponent, kStrokeAttack, nullptr);
            // The caller's target moves to the opponent's contact point only if the stroke was
            // really taken on as a pending command.
            if (opponent->pending.kind == CmdStroke) target = opponent->pending.contactPoint;
        }
        return;
    }
}

// Chooses the third-touch athlete from the state, then checks that the stick points to a zone this
// athlete can attack. With testOnly it stops after the choice, but the choice is still stored.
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
    // Cells run from 0 to 8, so 8 - cell turns the grid half round for the other side: cell 2
    // becomes 6 and the centre, 4, stays.
    if (sideSign == -1)
        cell = 8 - cell;
    Vec3 zone;
    ZoneToCourtPoint(cell, kAimRowsShort, zone);
    const float s = static_cast<float>(sideSign);
    const float ax = attacker->Position().x * s, az = attacker->Position().z * s;
    const float edge = kAttackZoneEdge;
    // The window's rear limit is ax - back. An attacker behind the end line gets back equal to ax,
    // which opens the window all the way to x 0.
    const float back = ax > kCourtEndX ? ax : kMidCourt;
    // For an attacker outside the sideline, az - lower comes to the edge value itself, so the
    // window reaches inward to a fixed line however far out it stands. The next line does the same
    // for the other side.
    float lower = az > kCourtSideZ ? az - edge : edge;
    float upper = az < -kCourtSideZ ? -az - edge : edge;
    // An attacker almost on a zone border would lose the neighbouring zone to a tiny difference in
    // position, so the window is widened across that border.
    if (std::fabs(az - edge) < kAttackZoneNudge) (az > edge ? lower : upper) += kAttackZoneNudge;
    if (std::fabs(az + edge) < kAttackZoneNudge) (az > -edge ? lower : upper) += kAttackZoneNudge;
    if (az - lower < zone.z && zone.z < az + upper && ax - back < zone.x && zone.x < ax + edge) return true;
    // A miss leaves the team without a third-touch athlete, so a failed check changes the state
    // and not only the result.
    formation.thirdTouchSlot = kNoSlot;
    return false;
}

void Team::HumanButtons()
{
    const Team* other = GetOpponent();
    // While the opponents play their third touch as a plain reception, the button does not start a
    // block.
    if (!other || other->plainReceptionSlot != kNoSlot)
        return;
    if (!control.BothHuman()) {
        if (!control.ButtonPressed(humanSlot, 0, nullptr))
            return;
        blockDecided = 0;
        formation.AssignRoles(true, kNoSlot);
        SendPlayersToSpots(-1, CmdMove);
        hitter = nullptr;
        // The active athlete is read only after the roles have been assigned, so the action binds
        // to the new blocker.
        control.StartAction(humanSlot, kModeBlock, GetActivePlayer());
        return;
    }
    for (int slot = 0; slot < 2; ++slot) {
        // Slot 0 belongs to humanSlot and slot 1 to the other device: with humanSlot 1, athlete 0
        // is on device 1 and athlete 1 on device 0. The first press found wins, and the loop then
        // ends.
        const int device = slot == 0 ? humanSlot : GetPartnerSlot();
        if (!control.ButtonPressed(device, 0, nullptr))
            continue;
        blockDecided = 0;
        formation.AssignRoles(true, static_cast<uint8_t>(OrderPosition(slot)));
        control.StartAction(device, kModeBlock, GetActivePlayer());
        control.StartAction(1 - device, kModeReception, players[1 - slot]);
        // Sends only the blocker to its spot, since the partner has just been given the reception
        // action on its own device.
        SendPlayersToSpots(activePosition, CmdMove);
        hitter = nullptr;
        return;
    }
}

PlayerCommand* Team::SetAttackerContactPoint()
{
    Player* attacker = GetAttacker();
    if (!attacker) return nullptr;
    PlayerCommand* command = attacker->current.kind == CmdStroke     ? &attacker->current
                             : attacker->pending.kind == CmdStroke   ? &attacker->pending
                             : attacker->current.kind == CmdStriking ? &attacker->current
                                                                     : nullptr;
    if (!command)
        return nullptr;
    const AnimationClip* clip = command->GetAnimation();
    // The playing clip may stand in only for the current command. A pending one has not started,
    // so that clip would belong to something else.
    if (!clip && command == &attacker->current) clip = attacker->animator.current.clip;
    Vec3 contact, root;
    if (!ClipContact(clip, contact, root))
        return nullptr;
    // A strike in progress has already travelled part of its root motion. Taking the sampled root
    // off leaves only the travel still to come, which is what must be added to the present
    // position.
    if (command->kind == CmdStriking) {
        const Vec3& sampled = attacker->animator.current.sampledRoot;
        contact.x -= sampled.x;
        contact.z -= sampled.z;
        root.x -= sampled.x;
        root.z -= sampled.z;
    }
    Vec3 p, r;
    attacker->GetFacing().RotateScaled(p, contact, attacker->GetScale());
    attacker->GetFacing().RotateScaled(r, root, attacker->GetScale());
    // The clip's contact height is measured from the sand, not from the root.
    p.x += attacker->Position().x;
    p.z += attacker->Position().z;
    r.AddAssign(attacker->Position());
    // If the body would end nearer the net than kNearNet, the contact is moved back by the same
    // shortfall. Were the limit 5, an attacker on the + side whose root ends at x 3 would have its
    // contact moved by +2.
    if (std::fabs(r.x) < kNearNet) p.x += (attacker->Position().x > 0.0f ? kNearNet : -kNearNet) - r.x;
    command->target = p;
    return command;
}
