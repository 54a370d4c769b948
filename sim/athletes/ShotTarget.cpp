/*
 * Picks the landing point of a computer shot by drawing a random point on a circle around one
 * opponent. The radius comes from the tuning, the athlete's timing value and a memory of earlier
 * shots. DrawAngle cuts the circle where it crosses the court's lines and where the other opponent
 * becomes nearer, then draws evenly over the arcs that remain. All of this runs in a frame turned
 * so that the opponents' half has positive x, and the result is turned back at the end. The
 * opponents are tried in random order, with a fixed point if neither gives a target.
 */
#include "sim/athletes/ShotTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/tuning/LevelConfig.h"

namespace {

// A shot counts as far when its radius is within this distance of the largest one, R.
constexpr float kFarBand = 7.5f;
// The game's own degree factors (not exactly 180 / pi), kept as they play.
constexpr float kDegreesPerRadian = 57.29747f;
constexpr float kPiApprox = 3.1415f;

struct Point2 {
    float x, z;
};

bool InRectangle(const Point2& p, float m)
{
    return p.x >= m && p.x <= kCourtEndX && p.z >= -kCourtSideZ && p.z <= kCourtSideZ;
}

// Angles turn toward negative z. The atan2 with -dz, the sine in addZ and the final point all rely
// on this same direction.
Point2 OnCircle(const Point2& a, float r, float radians) { return {a.x + r * std::cos(radians), a.z - r * std::sin(radians)}; }

float ToDegrees(float radians)
{
    float d = radians * kDegreesPerRadian;
    return d < 0.0f ? d + 360.0f : d;
}

// Angles where the circle crosses the court rectangle's sides, on those sides.
void AddRectangleCrossings(const Point2& a, float r, float m, std::vector<float>& angles)
{
    // Keeps crossings at the corners that rounding puts just outside. A surplus angle does no
    // harm, because DrawAngle tests each arc by its midpoint.
    const float slack = 1e-3f;
    auto addX = [&](float lineX) {
        // The cosine of the crossing angle; beyond -1 or 1 the circle doesn't reach the line. With
        // a.x = 60, r = 25 and a line at 80 it is 0.8, so the crossings are at about 36.9 degrees
        // either way.
        float c = (lineX - a.x) / r;
        if (c < -1.0f || c > 1.0f) return;
        float t = std::acos(c);
        for (float angle : {t, -t}) {
            Point2 p = OnCircle(a, r, angle);
            if (p.z >= -kCourtSideZ - slack && p.z <= kCourtSideZ + slack) angles.push_back(ToDegrees(angle));
        }
    };
    auto addZ = [&](float lineZ) {
        float s = (a.z - lineZ) / r;
        if (s < -1.0f || s > 1.0f) return;
        float t = std::asin(s);
        for (float angle : {t, 3.14159265f - t}) {
            Point2 p = OnCircle(a, r, angle);
            if (p.x >= m - slack && p.x <= kCourtEndX + slack) angles.push_back(ToDegrees(angle));
        }
    };
    addX(kCourtEndX);
    addX(m);
    addZ(-kCourtSideZ);
    addZ(kCourtSideZ);
}

// An excluded range in degrees with g <= n. While any is false, nothing is excluded.
struct Removed {
    bool any = false;
    bool outer = false;  // [0, g] and [n, 360] rather than [g, n]
    float g = 0.0f, n = 0.0f;

    bool Contains(float degrees) const
    {
        if (!any) return false;
        return outer ? (degrees <= g || degrees >= n) : (degrees >= g && degrees <= n);
    }
};

// The arc of the circle around a that lies closer than r to b, ending where the circle
// meets the perpendicular bisector of a and b.
Removed ArcNearer(const Point2& a, const Point2& b, float r)
{
    Removed removed;
    float dx = b.x - a.x, dz = b.z - a.z;
    float d = std::sqrt(dx * dx + dz * dz);
    if (!(d > 1e-4f)) return removed;  // one point: no bisector
    float c = d / (2.0f * r);
    // With the other opponent more than 2r away, no point of the circle is nearer to him than to
    // a.
    if (!(c <= 1.0f)) return removed;
    float phi = std::atan2(-dz, dx);
    float h = std::acos(c);
    const float turn = 6.2831853f;
    // Adding a full turn before fmod brings negative angles into 0 to 2 pi, the range the sorted
    // arcs use.
    float t1 = std::fmod(phi + h + turn, turn), t2 = std::fmod(phi - h + turn, turn);
    float g = std::min(t1, t2), n = std::max(t1, t2);
    removed.any = true;
    removed.g = g * kDegreesPerRadian;
    removed.n = n * kDegreesPerRadian;
    // Tests the middle of [g, n] to learn which side to exclude. With b 10 units along x and r =
    // 10 the ends are 60 and 300 degrees; the middle, 180, is 20 from b, so the excluded part is
    // the outer one, through 0.
    Point2 mid = OnCircle(a, r, (g + n) / 2.0f);
    float bx = mid.x - b.x, bz = mid.z - b.z;
    removed.outer = bx * bx + bz * bz > r * r;
    return removed;
}

// Draws an angle in degrees on the allowed arcs; false when none is left.
bool DrawAngle(const Point2& a, float r, float m, const Point2& b, float& degrees)
{
    // The ends 0 and 360 make the sorted neighbours cover the whole circle, even when nothing
    // crosses it.
    std::vector<float> angles{0.0f, 360.0f};
    AddRectangleCrossings(a, r, m, angles);
    Removed removed = ArcNearer(a, b, r);
    if (removed.any) {
        angles.push_back(removed.g);
        angles.push_back(removed.n);
    }
    std::sort(angles.begin(), angles.end());
    struct Arc {
        float from, to;
        bool allowed;
    };
    std::vector<Arc> arcs;
    float total = 0.0f;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        float from = angles[i], to = angles[i + 1];
        if (to - from <= 0.0f) continue;
        // Nothing changes between two neighbouring cuts, so the midpoint decides for the whole
        // arc.
        float mid = (from + to) / 2.0f;
        bool allowed = InRectangle(OnCircle(a, r, mid / kDegreesPerRadian), m) && !removed.Contains(mid);
        arcs.push_back({from, to, allowed});
        if (allowed) total += to - from;
    }
    if (!(total > 0.0f)) return false;
    // Weights arcs by length. With allowed arcs 20 to 50 and 200 to 260 the total is 90; u = 40
    // uses up the first 30 and lands at 210.
    float u = NextRandom() * total / kRandomMax;
    // Walk the arcs in order, passing the excluded ones, until u falls in an allowed arc.
    float last = 0.0f;
    for (const Arc& arc : arcs) {
        if (!arc.allowed) continue;
        float length = arc.to - arc.from;
        if (u <= length) {
            degrees = arc.from + u;
            return true;
        }
        u -= length;
        last = arc.to;
    }
    // Reached only when rounding leaves u slightly past the last allowed arc; its end is used.
    degrees = last;
    return true;
}

const LevelConfig& TuningOf(const Player& athlete)
{
    static const LevelConfig defaults;
    const LevelConfig* tuning = athlete.Tuning();
    return tuning ? *tuning : defaults;
}

}  // namespace

void ChooseShotTarget(Player& athlete, int kind, float power, Vec3& out)
{
    AthleteWorld& world = GetAthleteWorld();
    const float ownSign = world.SideSign(athlete);
    const float theirSign = -ownSign;
    const int theirTeam = 1 - world.TeamIndex(athlete);
    // Read before the jump serve is folded into the serve below, so the net distance is still that
    // of the original kind.
    const float m = MinNetDistance(kind);
    if (kind == kAimJumpServe) kind = kAimServe;
    // Also keeps kind a valid index for the shot memory.
    if (kind < 0 || kind > kAimServe) kind = kAimHit;
    const LevelConfig& tuning = TuningOf(athlete);
    const float minRadius = tuning.MinRadius(kind);
    const float maxRadius = tuning.MaxRadius(kind);
    const float tv = athlete.TimingValue(power);

    int first = NextRandom() % 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Player* pa = world.PlayerByIndex(theirTeam, attempt == 0 ? first : 1 - first);
        Player* pb = world.PlayerByIndex(theirTeam, attempt == 0 ? 1 - first : first);
        if (!pa || !pb) continue;
        Point2 a{pa->Position().x * theirSign, pa->Position().z * theirSign};
        Point2 b{pb->Position().x * theirSign, pb->Position().z * theirSign};
        if (!Finite(Vec3{a.x, 0.0f, a.z}) || !Finite(Vec3{b.x, 0.0f, b.z})) continue;

        // The longest reach from the opponent toward the net or the end line, less a margin of 0.5
        // and capped by the tuning. With a.x = 30, m = 10 and an end line at 80 it is 49.5 before
        // the cap.
        float R = std::min(std::max(std::fabs(a.x - m), kCourtEndX - a.x) - 0.5f, maxRadius);
        float between = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
        float toSide = kCourtSideZ - std::fabs(a.z);
        // When both the partner and the side line are nearer than R, it shrinks to the larger of
        // those two distances.
        if (between < R && toSide < R) R = std::max(between, toSide);
        // Runs from R at timing value 0 down to minRadius at 1: R = 40, minRadius = 10 and 0.5
        // give 25.
        float r = R >= minRadius ? R - (R - minRadius) * tv : R;

        if (g_GameOptions.difficult >= 2 && R > minRadius) {
            // Per kind, the first byte counts shots and the second the far ones. When the first
            // wraps from 255 to 0, the next shot restarts both.
            uint8_t* memory = athlete.shotMemory[kind];
            int n = memory[0];
            if (n == 0) {
                memory[0] = 1;
                memory[1] = 0;
                n = 1;
            } else {
                ++memory[0];
            }
            // Gives 1 only if all counted earlier shots were far, otherwise 0: 5 far of 6 gives 0.
            float f = static_cast<float>(memory[1] / n);  // whole-number quotient
            // Moves the radius to the other band to steer the share of far shots toward farRatio.
            // With R = 40, minRadius = 10 and tv = 0.5 a far shot becomes 21.25 and a near one
            // 36.25.
            if (r >= R - kFarBand && f >= tuning.farRatio)
                r = minRadius + (R - minRadius - kFarBand) * tv;
            else if (r < R - kFarBand && f < tuning.farRatio)
                r = R - kFarBand * tv;
            // Counts the radius after the switch, not the one first worked out.
            if (r >= R - kFarBand) ++memory[1];
        }
        // The helpers divide by r, so a vanishing or NaN radius moves on to the next attempt.
        if (!(r > 0.01f)) continue;

        float degrees = 0.0f;
        if (!DrawAngle(a, r, m, b, degrees)) continue;
        float t = degrees * kPiApprox / 180.0f;
        // The approximate constants can put an end point a hair past a line: keep it in.
        float x = std::clamp(a.x + r * std::cos(t), m, kCourtEndX);
        float z = std::clamp(a.z - r * std::sin(t), -kCourtSideZ, kCourtSideZ);
        out.Set(x * theirSign, 0.0f, z * theirSign);
        return;
    }
    out.Set(-ownSign * kCourtEndX, 0.0f, 0.0f);
}
