/*
 * Fills the shared court positions and turns a phase, play-order position and zone into a point.
 * InitFormationTables has to run before the reception, cover and defence phases give usable spots,
 * because the tables start at zero; the serve and approach phases read constants. A single zone
 * selects one table entry, and an accepted pair gives the midpoint of two. The tables serve both
 * teams, while variant belongs to each Formation.
 */
#include "sim/teams/Formation.h"

#include <cmath>

#include "platform/Random.h"
#include "sim/teams/Team.h"

FormationTables g_FormationTables;

namespace {

constexpr FormationPair kServeSetUp = {{110.0f, -20.0f}, {60.0f, 20.0f}};
constexpr FormationPair kApproach = {{40.0f, -25.0f}, {40.0f, 25.0f}};
constexpr float kCoverShift = 15.0f;    // towards or away from the net
constexpr float kCoverSideShift = 10.0f;

void SetPair(FormationPair& pair, float x0, float z0, float x1, float z1)
{
    pair[0] = {x0, z0};
    pair[1] = {x1, z1};
}

// The cover point of one single zone: the base moved by fixed world offsets.
FormationPoint CoverPoint(int position, uint8_t zone, float s)
{
    // For short, a base x of 60 becomes 45 with s 1 and 75 with s -1. Once the caller mirrors the
    // latter to -75, the move is 15 towards negative world x in both cases.
    FormationPoint p = g_FormationTables.coverBase[position];
    switch (zone) {
    case kZoneShort: p.x -= kCoverShift * s; break;
    case kZoneLong: p.x += kCoverShift * s; break;
    case kZoneNegativeSide: p.z -= kCoverSideShift * s; break;
    case kZonePositiveSide: p.z += kCoverSideShift * s; break;
    default: break;
    }
    return p;
}

}  // namespace

int FormationZoneIndex(uint8_t zone)
{
    // The results must follow the order in which InitFormationTables fills the five blocks.
    // Combined bits match no case, so 6 gives -1 and is left to FormationZonePair.
    switch (zone) {
    case kZoneCentre: return 0;
    case kZoneShort: return 1;
    case kZoneNegativeSide: return 2;
    case kZoneLong: return 3;
    case kZonePositiveSide: return 4;
    default: return -1;
    }
}

bool FormationZonePair(uint8_t zone, uint8_t& first, uint8_t& second)
{
    // Each accepted pair joins a depth with a side. Short with long, or anything with centre, is
    // refused and leaves first and second unchanged.
    switch (zone) {
    case kZoneShort | kZoneNegativeSide: first = kZoneShort; second = kZoneNegativeSide; return true;
    case kZoneLong | kZoneNegativeSide: first = kZoneLong; second = kZoneNegativeSide; return true;
    case kZoneShort | kZonePositiveSide: first = kZoneShort; second = kZonePositiveSide; return true;
    case kZoneLong | kZonePositiveSide: first = kZoneLong; second = kZonePositiveSide; return true;
    default: return false;
    }
}

void Formation::InitFormationTables()
{
    roles[0] = roles[1] = kNoRoleByte;
    FormationTables& t = g_FormationTables;
    SetPair(t.coverBase, 60, -30, 60, 30);
    SetPair(t.reception[0], 60, -20, 60, 20);
    SetPair(t.reception[1], 30, -20, 30, 20);
    SetPair(t.reception[2], 60, -38, 60, 12);
    SetPair(t.reception[3], 78, -20, 78, 20);
    SetPair(t.reception[4], 60, -12, 60, 38);
    // In variant 0 both positions get the same spot, because whichever athlete is not active
    // defends alone.
    SetPair(t.defence[0][0], 50, 0, 50, 0);
    SetPair(t.defence[0][1], 30, 0, 30, 0);
    SetPair(t.defence[0][2], 55, -15, 55, -15);
    SetPair(t.defence[0][3], 65, 0, 65, 0);
    SetPair(t.defence[0][4], 55, 15, 55, 15);
    // In variant 1 each position keeps its own half. The side blocks are uneven: one athlete
    // stands at depth 54 and the other at 26, swapped between the two sides.
    SetPair(t.defence[1][0], 45, -20, 45, 20);
    SetPair(t.defence[1][1], 25, -20, 25, 20);
    SetPair(t.defence[1][2], 54, -15, 26, 15);
    SetPair(t.defence[1][3], 65, -20, 65, 20);
    SetPair(t.defence[1][4], 26, -15, 54, 15);
    variant = 1;
}

void Formation::BlendPoints(const FormationPoint& a, const FormationPoint& b, float t, Vec3& out)
{
    out.x = a.x + (b.x - a.x) * t;
    out.z = a.z + (b.z - a.z) * t;
    // At full weight the end point is copied, since a + (b - a) can miss b by a rounding error.
    if (t == 1.0f) {
        out.x = b.x;
        out.z = b.z;
    }
    out.y = 0.0f;
}

void Formation::TargetPoint(int8_t position, Vec3& out, int phase, uint8_t zone) const
{
    out.y = 0.0f;
    // Any other position gets y 0 and keeps the x and z it came with.
    if (position != 0 && position != 1)
        return;
    const int p = position;
    const float s = owner ? static_cast<float>(owner->GetSideSign()) : 1.0f;
    const int v = variant == 0 ? 0 : 1;
    // Writes the point for the zone and tells whether it did; a refused zone leaves x and z alone.
    auto fromTable = [&](const FormationPair* block) {
        const int single = FormationZoneIndex(zone);
        if (single >= 0) {
            out.x = block[single][p].x;
            out.z = block[single][p].z;
            return true;
        }
        uint8_t a = 0, b = 0;
        if (!FormationZonePair(zone, a, b))
            return false;
        // Zone 6 in reception for position 0 blends (30, -20) with (60, -38) into (45, -29).
        BlendPoints(block[FormationZoneIndex(a)][p], block[FormationZoneIndex(b)][p], 0.5f, out);
        return true;
    };
    switch (phase) {
    case kPhaseServe:
        out.x = kServeSetUp[p].x;
        out.z = kServeSetUp[p].z;
        break;
    case kPhaseReception:
        fromTable(g_FormationTables.reception);
        break;
    case kPhaseCover: {
        if (FormationZoneIndex(zone) >= 0) {
            const FormationPoint c = CoverPoint(p, zone, s);
            out.x = c.x;
            out.z = c.z;
        } else {
            uint8_t a = 0, b = 0;
            if (FormationZonePair(zone, a, b))
                BlendPoints(CoverPoint(p, a, s), CoverPoint(p, b, s), 0.5f, out);
        }
        break;
    }
    case kPhaseApproach:
        out.x = kApproach[p].x;
        out.z = kApproach[p].z;
        break;
    case kPhaseDefence:
        // A lone defender's short spot has z 0, so a random draw moves it 10 to either side;
        // repeated calls can therefore differ. Zone pairs that include short are not moved.
        if (fromTable(g_FormationTables.defence[v]) && zone == kZoneShort && v == 0)
            out.z += (NextRandom() & 1) ? 10.0f : -10.0f;
        break;
    default:
        break;
    }
}
