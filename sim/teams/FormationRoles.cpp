// The formation's choice of the active athlete and the spots of the others.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "sim/athletes/BlockSpot.h"
#include "sim/athletes/Player.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Formation.h"
#include "sim/teams/Team.h"

namespace {

// Doubles as the starting best distance and as the mark of an athlete who must not be chosen,
// which works because the search accepts only strictly smaller values.
constexpr float kNoDistance = 1000000.0f;
// Sideways distance of the attacker at which the defence stands fully on its side spots.
constexpr float kShiftReach = 43.0f;
// Largest distance from the court's centre line, either way, that a block target may have.
constexpr float kSideLimit = 38.0f;

// The z the opposing attack aims at: its stroke target, else the attacker's own z; 0
// without an attacker.
float OpposingReferenceZ(const Team& team)
{
    const Team* other = team.GetOpponent();
    const Player* attacker = other ? other->GetAttacker() : nullptr;
    if (!attacker) return 0.0f;
    // The current stroke is looked at before the pending one, so a stroke under way outranks a
    // queued one.
    if (attacker->current.kind == CmdStroke) return attacker->current.target.z;
    if (attacker->pending.kind == CmdStroke) return attacker->pending.target.z;
    return attacker->Position().z;
}

bool IsBlockClip(const AnimationClip* clip) { return ClipKindOf(clip) == kClipKindBlock; }

}  // namespace

// Roles hold play-order positions, with 2 for none. Without an active athlete both hold spots:
// roles 0 and 1, variant 1. With position 1 active, roles become 0 and 2 with variant 0, so only
// position 0 gets a defence spot.
void Formation::AssignRoles(bool withActive, uint8_t who)
{
    if (!owner)
        return;
    // Cleared first so that the path without an active athlete leaves none, and
    // UpdateRolePositions then sets no net target.
    owner->activePosition = kNoRoleByte;
    if (!withActive) {
        variant = 1;
        roles[0] = 0;
        roles[1] = 1;
    } else {
        variant = 0;
        roles[1] = kNoRoleByte;
        int active = who;
        if (who != 0 && who != 1) {
            // The athlete nearer the net and the attack's line blocks.
            const float attackZ = OpposingReferenceZ(*owner);
            float farness[2] = {0.0f, 0.0f};
            for (int position = 0; position < 2; ++position) {
                const Player* athlete = owner->PlayerByOrder(position);
                if (athlete)
                    farness[position] = std::fabs(athlete->Position().x) + std::fabs(athlete->Position().z - attackZ);
            }
            // The smaller sum becomes active, and a tie goes to position 1. With the attack at z
            // 0, an athlete at x 20, z 10 scores 30 and beats one at x 35, z 5, who scores 40.
            active = farness[1] > farness[0] ? 0 : 1;
        }
        owner->activePosition = static_cast<int8_t>(active);
        roles[0] = static_cast<uint8_t>(1 - active);
    }
    // Must come after variant, roles and activePosition are settled, since the placing reads all
    // three.
    UpdateRolePositions();
    rolePair[0] = roles[0];
    rolePair[1] = roles[1];
    if (rolePair[0] > rolePair[1])
        std::swap(rolePair[0], rolePair[1]);
}

void Formation::UpdateRolePositions()
{
    if (!owner)
        return;
    const float s = static_cast<float>(owner->GetSideSign());
    // The active athlete's target keeps their present z and changes only the distance from the
    // net, which depends on their scale; BlockPosition later sets the z.
    if (const Player* active = owner->GetActivePlayer())
        owner->RoleTarget(owner->activePosition)
            .Set(BlockNetDistance(active->GetScale()) * s, 0.0f, active->Position().z);
    const int table = variant == 0 ? 0 : 1;
    for (uint8_t role : roles) {
        if (role == kNoRoleByte)
            continue;
        // Block 0 is the centre zone, the neutral spot from which ShiftDefence blends. Masking the
        // role keeps the index within the pair.
        const FormationPoint& point = g_FormationTables.defence[table][0][role & 1];
        owner->RoleTarget(role).Set(point.x * s, 0.0f, point.z * s);
    }
    // A lone defender's centre spot has z 0, so it is moved 10 to one side: by the sign of the
    // attacker's x, or by a random draw when there is no attacker.
    if (variant == 0 && roles[0] != kNoRoleByte) {
        const Team* other = owner->GetOpponent();
        const Player* attacker = other ? other->GetAttacker() : nullptr;
        float side = 0.0f;
        if (attacker)
            side = attacker->Position().x > 0.0f ? 1.0f : -1.0f;
        else
            side = (NextRandom() & 1) ? 1.0f : -1.0f;
        owner->RoleTarget(roles[0]).z = 10.0f * side;
    }
}

// Compares squared distances, which rank the same as true ones without a square root. A tie keeps
// the earlier play-order position, and the result is the athlete's slot, not that position.
uint8_t Formation::NearestToLanding(float x, float z) const
{
    if (!owner)
        return kNoRoleByte;
    float best = kNoDistance;
    uint8_t result = kNoRoleByte;
    // Coming from the serve wait, plain distances decide; runs and blocks are not considered.
    const bool serveReception = owner->PreviousStateId() == kTmWaitServe;
    for (int position = 0; position < 2; ++position) {
        const Player* athlete = owner->PlayerByOrder(position);
        if (!athlete) continue;
        const Vec3& here = athlete->Position();
        float px = here.x, pz = here.z;
        float distance2 = 0.0f;
        const bool blocking =
            athlete == owner->GetActivePlayer() && athlete->current.kind == CmdStriking &&
            (IsBlockClip(athlete->animator.current.clip) || IsBlockClip(athlete->animator.target.clip));
        if (serveReception) {
            distance2 = (px - x) * (px - x) + (pz - z) * (pz - z);
        } else if (blocking) {
            // Equals the starting best, so the strict comparison never picks a blocker, even when
            // nobody else is available.
            distance2 = kNoDistance;
        } else {
            if (athlete->current.kind == CmdMove) {
                // The foot of the perpendicular on the run, when it lies on the run.
                const Vec3& runEnd = athlete->current.target;
                // A running athlete is measured from the point of the run closest to the landing.
                // Running from (0, 0) to (10, 0) with the ball landing at (4, 3), along is 0.4,
                // the foot is (4, 0) and the squared distance is 9 instead of 25.
                const float dx = runEnd.x - px, dz = runEnd.z - pz;
                const float run2 = dx * dx + dz * dz;
                // A run of no length has no direction and would divide by zero.
                if (run2 > 0.0f) {
                    const float along = ((x - px) * dx + (z - pz) * dz) / run2;
                    const float fx = px + along * dx, fz = pz + along * dz;
                    // A foot beyond either end is ignored: a landing at x 14 on that run gives
                    // along 1.4, so the athlete's present place is used.
                    if (fx >= std::min(px, runEnd.x) && fx <= std::max(px, runEnd.x) && fz >= std::min(pz, runEnd.z) &&
                        fz <= std::max(pz, runEnd.z)) {
                        px = fx;
                        pz = fz;
                    }
                }
            }
            distance2 = (px - x) * (px - x) + (pz - z) * (pz - z);
        }
        if (distance2 < best) {
            best = distance2;
            result = static_cast<uint8_t>(owner->SlotAtOrder(position));
        }
    }
    return result;
}

void Formation::ShiftDefence()
{
    if (!owner)
        return;
    const Team* other = owner->GetOpponent();
    const Player* attacker = other ? other->GetAttacker() : nullptr;
    if (!attacker) return;
    const float s = static_cast<float>(owner->GetSideSign());
    // The side sign turns the attacker's world z into this team's frame, in which the tables are
    // written.
    const float attackZ = s * attacker->Position().z;
    if (attackZ == 0.0f) return;
    // An attacker at team z 21.5 gives a shift of 0.5; in variant 0 the spot then lies halfway
    // between (50, 0) and (55, -15), at (52.5, -7.5). From 43 outwards the shift stays 1.
    const float shift = std::min(std::fabs(attackZ) / kShiftReach, 1.0f);
    const int table = variant == 0 ? 0 : 1;
    const int side = attackZ > 0.0f ? 2 : 4;  // the negative-side or the positive-side table
    // In variant 0 only the first role is filled, as the other athlete is active.
    const int count = variant == 0 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const uint8_t role = roles[i];
        if (role == kNoRoleByte)
            continue;
        Vec3 spot;
        BlendPoints(g_FormationTables.defence[table][0][role & 1], g_FormationTables.defence[table][side][role & 1],
                    shift, spot);
        owner->RoleTarget(role).Set(spot.x * s, 0.0f, spot.z * s);
        owner->SendPlayersToSpots(role, CmdMove);
    }
}

int Formation::BlockPosition(float z, int argument)
{
    // The partner's spot is shifted before the active athlete moves; ShiftDefence checks the owner
    // itself, so it may run ahead of the test below.
    ShiftDefence();
    if (!owner)
        return 0;
    Player* active = owner->GetActivePlayer();
    if (!active)
        return 0;
    const float side = z > 0.0f ? 1.0f : -1.0f;
    Vec3& target = owner->RoleTarget(owner->activePosition);
    // The target goes 3 further out than the requested z, then is held to the limit: 20 becomes
    // 23, while 36 would be 39 and becomes 38. A z of 0 counts as the negative side and gives -3.
    target.z = z + 3.0f * side;
    if (std::fabs(target.z) > kSideLimit) target.z = kSideLimit * side;
    // Three draws in four take the block stance, the rest the net signals.
    const int16_t clip = (NextRandom() % 4) < 3 ? kSlotBlockStance : kSlotNetSignals;
    OrderMove(active, argument, target, clip);
    // The result is read from the pending slot after the order, so a move has to stand there for
    // the answer to be 1.
    return active->pending.kind == CmdMove ? 1 : 0;
}
