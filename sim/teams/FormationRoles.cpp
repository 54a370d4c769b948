// The formation's choice of the active athlete and the spots of the others.
#include <algorithm>
#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/teams/AthleteOrders.h"
#include "sim/teams/Formation.h"
#include "sim/teams/Team.h"

namespace {

constexpr float kNoDistance = 1000000.0f;
constexpr float kBlockX = 7.0f;
constexpr float kShiftReach = 43.0f;
constexpr float kSideLimit = 38.0f;

// The z the opposing attack aims at: its stroke target, else the attacker's own z; 0
// without an attacker.
float OpposingReferenceZ(const Team& team)
{
    const Team* other = team.GetOpponent();
    const Player* a = other ? other->GetAttacker() : nullptr;
    if (!a)
        return 0.0f;
    if (a->current.kind == CmdStroke)
        return a->current.target.z;
    if (a->pending.kind == CmdStroke)
        return a->pending.target.z;
    return a->Position().z;
}

bool IsBlockClip(const AnimationClip* clip) { return ClipKindOf(clip) == kClipKindBlock; }

}  // namespace

void Formation::AssignRoles(bool withActive, uint8_t who)
{
    if (!owner)
        return;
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
            const float ref = OpposingReferenceZ(*owner);
            float value[2] = {0.0f, 0.0f};
            for (int position = 0; position < 2; ++position) {
                const Player* p = owner->PlayerByOrder(position);
                if (p)
                    value[position] = std::fabs(p->Position().x) + std::fabs(p->Position().z - ref);
            }
            active = value[1] > value[0] ? 0 : 1;
        }
        owner->activePosition = static_cast<int8_t>(active);
        roles[0] = static_cast<uint8_t>(1 - active);
    }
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
    if (const Player* active = owner->GetActivePlayer())
        owner->RoleTarget(owner->activePosition).Set(kBlockX * s, 0.0f, active->Position().z);
    const int v = variant == 0 ? 0 : 1;
    for (uint8_t role : roles) {
        if (role == kNoRoleByte)
            continue;
        const FormationPoint& c = g_FormationTables.defence[v][0][role & 1];
        owner->RoleTarget(role).Set(c.x * s, 0.0f, c.z * s);
    }
    if (variant == 0 && roles[0] != kNoRoleByte) {
        const Team* other = owner->GetOpponent();
        const Player* a = other ? other->GetAttacker() : nullptr;
        float k = 0.0f;
        if (a)
            k = a->Position().x > 0.0f ? 1.0f : -1.0f;
        else
            k = (NextRandom() & 1) ? 1.0f : -1.0f;
        owner->RoleTarget(roles[0]).z = 10.0f * k;
    }
}

uint8_t Formation::NearestToLanding(float x, float z) const
{
    if (!owner)
        return kNoRoleByte;
    float best = kNoDistance;
    uint8_t result = kNoRoleByte;
    const bool serveReception = owner->PreviousStateId() == kTmWaitServe;
    for (int position = 0; position < 2; ++position) {
        const Player* p = owner->PlayerByOrder(position);
        if (!p)
            continue;
        const Vec3& pos = p->Position();
        float px = pos.x, pz = pos.z;
        float d = 0.0f;
        const bool blocking = p == owner->GetActivePlayer() && p->current.kind == CmdStriking &&
                              (IsBlockClip(p->animator.current.clip) || IsBlockClip(p->animator.target.clip));
        if (serveReception) {
            d = (px - x) * (px - x) + (pz - z) * (pz - z);
        } else if (blocking) {
            d = kNoDistance;
        } else {
            if (p->current.kind == CmdMove) {
                // The foot of the perpendicular on the run, when it lies on the run.
                const Vec3& t = p->current.target;
                const float dx = t.x - px, dz = t.z - pz;
                const float len2 = dx * dx + dz * dz;
                if (len2 > 0.0f) {
                    const float u = ((x - px) * dx + (z - pz) * dz) / len2;
                    const float fx = px + u * dx, fz = pz + u * dz;
                    if (fx >= std::min(px, t.x) && fx <= std::max(px, t.x) && fz >= std::min(pz, t.z) &&
                        fz <= std::max(pz, t.z)) {
                        px = fx;
                        pz = fz;
                    }
                }
            }
            d = (px - x) * (px - x) + (pz - z) * (pz - z);
        }
        if (d < best) {
            best = d;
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
    const Player* a = other ? other->GetAttacker() : nullptr;
    if (!a)
        return;
    const float s = static_cast<float>(owner->GetSideSign());
    const float b = s * a->Position().z;
    if (b == 0.0f)
        return;
    const float t = std::min(std::fabs(b) / kShiftReach, 1.0f);
    const int v = variant == 0 ? 0 : 1;
    const int side = b > 0.0f ? 2 : 4;  // the negative-side or the positive-side table
    const int count = variant == 0 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const uint8_t role = roles[i];
        if (role == kNoRoleByte)
            continue;
        Vec3 p;
        BlendPoints(g_FormationTables.defence[v][0][role & 1], g_FormationTables.defence[v][side][role & 1], t, p);
        owner->RoleTarget(role).Set(p.x * s, 0.0f, p.z * s);
        owner->SendPlayersToSpots(role, CmdMove);
    }
}

int Formation::BlockPosition(float z, int argument)
{
    ShiftDefence();
    if (!owner)
        return 0;
    Player* active = owner->GetActivePlayer();
    if (!active)
        return 0;
    const float k = z > 0.0f ? 1.0f : -1.0f;
    Vec3& target = owner->RoleTarget(owner->activePosition);
    target.z = z + 3.0f * k;
    if (std::fabs(target.z) > kSideLimit)
        target.z = kSideLimit * k;
    const int16_t clip = (NextRandom() % 4) < 3 ? kSlotBlockStance : kSlotNetSignals;
    OrderMove(active, argument, target, clip);
    return active->pending.kind == CmdMove ? 1 : 0;
}
