// The cloth simulation of the net: rest shape, ball collision, relaxation and the
// segment test of the sun's occlusion. No OpenGL here (see NetModels.cpp).
#include "world/net/Net.h"
#include "world/net/NetCells.h"

#include "graphics/render/SegmentHitsBox.h"
#include "world/bodies/PointMass.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTapeHalfLength = 51.34f;
constexpr float kTapeRadius = 0.16f;
// The heights of rows 0 and 5 at rest in play, which must agree with NetRestPoint and kNetDrop: 24
// - 3 = 21 and 24 - 10 - 3 = 11.
constexpr float kTopTapeY = 21.0f;
constexpr float kBottomBandY = 11.0f;
constexpr float kAntennaRadius = 0.01f;
constexpr float kAntennaLength = 8.0f;
constexpr float kMeshPushCap = 100.0f;
constexpr float kMeshPassSpeed = 15.0f;

float SignOf(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// Components of magnitude 0.001 or less count as 0.
float MotionSign(float value) { return std::fabs(value) <= 0.001f ? 0.0f : SignOf(value); }

// Takes the ends of either range in any order; ranges that merely touch count as overlapping.
bool RangesOverlap(float p, float q, float a, float b)
{
    return std::fmin(p, q) <= std::fmax(a, b) && std::fmin(a, b) <= std::fmax(p, q);
}

float Component(const Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

Vec3 NetRestPoint(int row, int column, float drop)
{
    return Vec3{0.0f, 24.0f - 2.0f * row - drop, 2.0f * column - 42.0f};
}

// Point 5 is level with the top tape (14 + 10 = 24) and point 0 with the bottom band (14). The z
// of -40 and 40 is that of grid columns 1 and 41, to which Relax ties the antennas.
Vec3 AntennaRestPoint(int antenna, int point, float drop)
{
    return Vec3{antenna == 0 ? -0.3f : 0.3f, 14.0f + 2.0f * point - drop, antenna == 0 ? -40.0f : 40.0f};
}

Net::Net() { box.Reset(); }

Net::~Net() = default;

void Net::InitSimulation()
{
    float sum = 0.0f;
    for (int c = 0; c < kNetColumns; ++c) {
        // Half a sine wave across the net: 0 at the end columns, 1 at column 21. Its mean, about
        // 0.62, lets RelaxTapes turn a mean displacement back into this shape.
        sagProfile[c] = std::sin(c * kPi / 42.0f);
        sum += sagProfile[c];
    }
    sagMean = sum / kNetColumns;
    pushSide = 0.0f;
    resetRequested_ = false;
    Reset(true);
}

void Net::Reset(bool lowered)
{
    const float drop = lowered ? kNetDrop : 0.0f;
    box.Reset();
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            // Equal current and previous positions leave the point without Verlet velocity.
            grid[r][c] = gridPrevious[r][c] = NetRestPoint(r, c, drop);
            box.Extend(grid[r][c]);
        }
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < kAntennaPoints; ++k) {
            antennas[a][k] = antennasPrevious[a][k] = AntennaRestPoint(a, k, drop);
            box.Extend(antennas[a][k]);
        }
    // Must come before animating is cleared, since UpdateMeshes does nothing once the net is still
    // and the models would keep their last deformed shape.
    if (animating) UpdateMeshes();
    antennaHit = 0;
    animating = 0;
    antennaAxes[0].Set(0.0f, 1.0f, 0.0f);
    antennaAxes[1].Set(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < 4; ++i) bandOffsets[i] = bandVelocities[i] = 0.0f;
}

void Net::RequestReset() { resetRequested_ = true; }

void Net::ApplyRequestedReset()
{
    // Reading and clearing in one atomic step means that a request arriving during the reset stays
    // pending for the next call.
    if (resetRequested_.exchange(false)) Reset(true);
}

bool Net::CollideBall(float h, NetBall& ball)
{
    const float keptSide = pushSide;
    // Stays 0 if the ball turns out to be beyond reach, so the next mesh contact takes its
    // direction afresh; otherwise the kept side is put back below.
    pushSide = 0.0f;
    const Vec3& position = ball.Position();
    // The x limit holds only for a net at rest, because a moving cloth may have swung further out
    // than 1 unit.
    if ((std::fabs(position.x) > 1.0f && !animating) || position.y < 11.0f || position.y > 37.0f ||
        position.z + 1.0f < -42.0f || position.z - 1.0f > 42.0f) {
        // A ball that leaves the net's reach straight from the tape has left the tape
        // too; else the stale mark would make the next stroke near the net a tape touch.
        if (ball.TapeContactNow()) {
            ball.TapeContactNow() = 0;
            LeaveTape(ball);
        }
        return false;
    }
    pushSide = keptSide;

    bool touched = false;
    CollideTapes(h, ball, touched);
    const Vec3& v = ball.Velocity();
    // Taken after the tapes, whose bounce may have changed the velocity. An antenna hit below ends
    // the sub-step before the mesh is tried.
    const Vec3 signs{MotionSign(v.x), MotionSign(v.y), MotionSign(v.z)};
    for (int a = 0; a < 2; ++a)
        if (CollideAntenna(a, h, ball, signs)) return true;
    if (CollideMesh(h, ball, signs)) touched = true;
    return touched;
}

void Net::LeaveTape(NetBall& ball)
{
    // An antenna touch outranks the tape and must remain the last contact.
    if (ball.LastContactKind() == kNetContactAntenna) return;
    // The ball has just left the tape: the touch counts now.
    ball.SetContact(kNetContactTape);
    ball.RestoreBallScale();
    ball.SendBallStatus();
}

bool Net::CollideTapes(float h, NetBall& ball, bool& touched)
{
    const Vec3 axis{0.0f, 0.0f, 1.0f};
    Vec3 point, normal;

    const Vec3 topBase{0.0f, kTopTapeY, -kTapeHalfLength};
    const bool onTape = ball.CollideCylinder(topBase, axis, 2.0f * kTapeHalfLength, kTapeRadius, point, normal);
    // Keeping the previous sub-step's flag is what lets the branch below notice the moment the
    // ball comes off the tape; until then no tape contact is set.
    ball.TapeContactBefore() = ball.TapeContactNow();
    ball.TapeContactNow() = onTape ? 1 : 0;
    if (onTape) {
        Vec3 push;
        // Three tenths of the velocity's part along the normal, whichever way the normal points: a
        // part of 10 shifts the nearby tape points by 3. It is worked out before Bounce so that it
        // uses the incoming speed.
        push.SetScaled(normal, ball.Velocity().Dot(normal) * 3.0f / 10.0f);
        for (int c = 0; c < kNetColumns; ++c)
            if (std::fabs(grid[0][c].z - ball.Position().z) <= 1.0f) grid[0][c].AddAssign(push);
        animating = 1;
        // Relax returns at once unless animating is set first. With a zero step the springs do not
        // advance, but the local push is spread over the tape: 3 units at one column give a mean
        // of 3 / 43 = 0.07, or about 0.11 at the middle.
        Relax(0.0f);
        ball.Bounce(point, normal, 0.0f, h);
        touched = true;
    } else if (ball.TapeContactBefore()) {
        LeaveTape(ball);
    }

    const Vec3 bottomBase{0.0f, kBottomBandY, -kTapeHalfLength};
    if (ball.CollideCylinder(bottomBase, axis, 2.0f * kTapeHalfLength, kTapeRadius, point, normal)) {
        Vec3 push;
        push.SetScaled(normal, ball.Velocity().Dot(normal) * 3.0f / 10.0f);
        for (int c = 0; c < kNetColumns; ++c)
            if (std::fabs(grid[kNetRows - 1][c].z - ball.Position().z) <= 1.0f) grid[kNetRows - 1][c].AddAssign(push);
        animating = 1;
        Relax(0.0f);
        if (ball.LastContactKind() != kNetContactAntenna) ball.SetContact(kNetContactMesh);
        ball.Bounce(point, normal, 0.0f, h);
        touched = true;
    }
    return touched;
}

bool Net::CollideAntenna(int a, float h, NetBall& ball, const Vec3& s)
{
    Vec3 point, normal;
    if (!ball.CollideCylinder(antennas[a][6], antennaAxes[a], kAntennaLength, kAntennaRadius, point, normal))
        return false;
    ball.SetContact(kNetContactAntenna);
    // Stays set until Reset. Meanwhile Relax lets the antennas drag the mesh beside them instead
    // of hanging them on the tapes.
    antennaHit = 1;
    animating = 1;
    Vec3 push;
    push.SetScaled(normal, -ball.Velocity().Dot(normal));
    const Vec3 centre = ball.Position();
    Vec3* p = antennas[a];
    // Looks for the first point above the tape within 2 units of the ball's height. If there is
    // none, k ends at 10 and the antenna is not bent, though the contact still counts.
    int k = 6;
    while (k <= 9 && std::fabs(p[k].y - centre.y) > 2.0f) ++k;
    if (k <= 9) {
        Vec3 d;
        // Brings the point 1 unit from the centre, on the side opposite the normal, or 2 units
        // further along the travel when the normal points that way. Moving toward +x, a normal of
        // +1 gives centre - 1 + 2 and a normal of -1 gives centre + 1, so both end ahead of the
        // ball.
        d.x = centre.x - normal.x - p[k].x + (normal.x * s.x > 0.0f ? 2.0f * s.x : 0.0f);
        d.z = centre.z - normal.z - p[k].z + (normal.z * s.z > 0.0f ? 2.0f * s.z : 0.0f);
        d.y = 0.0f;
        p[k].AddAssign(d);
        p[10 - k].AddScaled(d, -0.5f);
        // Higher points swing out further while their mirrors below the tape swing back, and
        // points 0 and 5 stay put. For k = 6, points 7, 8 and 9 move 2d, 3d and 4d, and points 3,
        // 2 and 1 move -d, -d and -2d/3. With k = 9 the loop does not run, so 9 - k is never a
        // zero divisor.
        for (int j = k + 1; j <= 9; ++j) {
            p[j].AddScaled(d, static_cast<float>(j - k + 1));
            p[10 - j].AddScaled(d, -0.5f * (j - k + 1) * (10 - j) / static_cast<float>(9 - k));
        }
    }
    ball.AddVelocity(push, 2.0f * h);
    ball.SetSpinFromContact(normal);
    return true;
}

bool Net::CollideMesh(float h, NetBall& ball, const Vec3& s)
{
    if (pushSide == 0.0f) pushSide = s.x;
    const Vec3 centre = ball.Position();
    bool any = false;
    float pushBack = 0.0f;
    // Rows 0 and 5 are left out because CollideTapes handles them.
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            Vec3& g = grid[r][c];
            Vec3 e;
            e.Sub(g, centre);
            // Doubling x flattens the reach to 1 unit across the net while keeping 2 along it, the
            // spacing of the grid.
            e.x *= 2.0f;
            if (e.Dot(e) >= 4.0f) continue;
            // The point goes 1 unit from the centre in x, on the side the ball pushes toward.
            const float dx = g.x - centre.x;
            const float side = dx != 0.0f ? SignOf(dx) : pushSide;
            float f = dx - side;
            // A point that would be moved against the push goes through to the far side instead.
            // With pushSide 1 and dx = -0.3, f = 0.7 becomes -1.3, and the point ends at dx = 1.
            if (f * pushSide > 0.0f) f -= 2.0f * SignOf(f);
            g.x -= f;
            if (h > 0.0f) {
                // The cloth resists in proportion to how far the point now stands from its
                // previous position: at h = 0.009, 0.45 units along the push gives u = -1. Only
                // parts opposing the push are summed.
                const float u = (gridPrevious[r][c].x - g.x) / (50.0f * h);
                if (u * pushSide < 0.0f) pushBack += u;
            }
            animating = 1;
            any = true;
        }
    if (!any) return false;
    Vec3& v = ball.Velocity();
    v.y *= 1.0f - 10.0f * h;
    v.z = 0.0f;
    // A sum at or beyond the cap is dropped altogether, not clamped. The next line then limits the
    // speed at which the ball is thrown back to 15.
    if (std::fabs(pushBack) < kMeshPushCap) ball.AddVelocity(Vec3{pushBack, 0.0f, 0.0f}, 1.0f);
    if (ball.Velocity().x * pushSide < -kMeshPassSpeed) ball.Velocity().x = -kMeshPassSpeed * pushSide;
    ball.SetSpinFromContact(Vec3{-pushSide, 0.0f, 0.0f});
    if (ball.LastContactKind() != kNetContactAntenna) ball.SetContact(kNetContactMesh);
    return true;
}

void Net::Relax(float dt)
{
    if (!animating) return;
    // Cleared here and raised again by whatever still moves during this step; if nothing does, the
    // last line snaps the net to rest.
    animating = 0;
    if (antennaHit)
        for (int i = 1; i <= 3; ++i) {
            // Antenna points 1 to 3 share the heights of rows 4 to 2. The two columns on either
            // side of the antenna are placed 1 unit away in z, and the 0.3 brings them back to the
            // net's plane.
            Vec3* row = grid[kNetRows - 1 - i];
            row[1].Add(antennas[0][i], Vec3{0.3f, 0.0f, -1.0f});
            row[2].Add(antennas[0][i], Vec3{0.3f, 0.0f, 1.0f});
            row[41].Add(antennas[1][i], Vec3{-0.3f, 0.0f, 1.0f});
            row[40].Add(antennas[1][i], Vec3{-0.3f, 0.0f, -1.0f});
        }
    RelaxTapes(dt);

    RelaxNetCells(grid);

    const float fall = -9.8f * dt * dt;
    box.Reset();
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) box.Extend(grid[r][c]);
    // The tape rows are not stepped here, as RelaxTapes places them directly.
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < kNetColumns; ++c)
            if (VerletStep(grid[r][c], gridPrevious[r][c], fall, true)) animating = 1;

    if (!antennaHit) {
        const Vec3 side{0.3f, 0.0f, 0.0f};
        antennas[0][0].Sub(grid[kNetRows - 1][1], side);
        antennas[0][5].Sub(grid[0][1], side);
        antennas[1][0].Add(grid[kNetRows - 1][41], side);
        antennas[1][5].Add(grid[0][41], side);
        for (int a = 0; a < 2; ++a) {
            antennaAxes[a].Sub(antennas[a][9], antennas[a][0]);
            // The 9 gaps of 2 units make 18, so the axis has length 1 while the antenna keeps its
            // rest length.
            antennaAxes[a].Scale(1.0f / 18.0f);
        }
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int k = kAntennaPoints - 1; k >= 0; --k)
            for (int a = 0; a < 2; ++a) {
                if (!antennaHit && k < kAntennaPoints - 1) DistanceConstraint(antennas[a][k], antennas[a][k + 1], kNetRestLengthSquared);
                Vec3 target;
                // The straight antenna is laid out from point 5, whose target is itself. Each pass
                // covers 20 * dt of the way, 0.18 at a step of 0.009.
                target.MulAdd(antennas[a][5], antennaAxes[a], 2.0f * (k - 5));
                PullToward(antennas[a][k], target, 20.0f * dt);
            }
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < kAntennaPoints; ++k) {
            if (VerletStep(antennas[a][k], antennasPrevious[a][k], fall, true)) animating = 1;
            box.Extend(antennas[a][k]);
        }
    if (!animating) Reset(true);
}

// Treats each tape as one damped spring in x and in y rather than as separate points. The mean
// displacement is read from the grid, so pushes made since the last step enter here, and is
// written back as the sine profile.
void Net::RelaxTapes(float dt)
{
    const int rows[2] = {0, kNetRows - 1};
    const float restY[2] = {kTopTapeY, kBottomBandY};
    for (int t = 0; t < 2; ++t) {
        float meanX = 0.0f, meanY = 0.0f;
        for (int c = 0; c < kNetColumns; ++c) {
            meanX += grid[rows[t]][c].x;
            meanY += grid[rows[t]][c].y - restY[t];
        }
        float* o = &bandOffsets[2 * t];
        float* w = &bandVelocities[2 * t];
        o[0] = meanX / kNetColumns;
        o[1] = meanY / kNetColumns;
        for (int i = 0; i < 2; ++i) {
            w[i] -= o[i] * 10.0f * dt;
            w[i] -= 2.0f * w[i] * dt;
            // Uses the velocity just updated, so the order of these three lines matters to the
            // motion.
            o[i] += w[i] * 10.0f * dt;
            if (std::fabs(o[i]) > 0.01f) animating = 1;
        }
        for (int c = 0; c < kNetColumns; ++c) {
            Vec3& p = grid[rows[t]][c];
            // Dividing by sagMean makes the mean of the row equal o[0] again, so the next step
            // reads back what was stored. The end columns stay at rest because their profile is 0.
            p.x = sagProfile[c] * o[0] / sagMean;
            p.y = sagProfile[c] * o[1] / sagMean + restY[t];
        }
    }
}

bool Net::HitBySegment(const Vec3& a, const Vec3& b) const
{
    if (!SegmentHitsBox(a, b, box)) return false;
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            // Each point tests only the threads to the next row and the next column, which covers
            // every thread once.
            if (r < kNetRows - 1 && SegmentHitsQuad(grid[r][c], grid[r + 1][c], a, b, 0.1f)) return true;
            if (c < kNetColumns - 1 && SegmentHitsQuad(grid[r][c], grid[r][c + 1], a, b, 0.1f)) return true;
        }
    return false;
}

bool SegmentHitsQuad(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b, float w)
{
    if (!RangesOverlap(p.x, q.x, a.x, b.x) || !RangesOverlap(p.y, q.y, a.y, b.y) ||
        !RangesOverlap(p.z, q.z, a.z, b.z))
        return false;
    Vec3 u, v, m, ap;
    u.Sub(q, p);
    v.Sub(b, a);
    m.Cross(u, v);
    m.Normalize();
    ap.Sub(a, p);
    // The distance between the two infinite lines, measured along their common perpendicular;
    // whether the near points lie within both segments is settled below.
    const float d = std::fabs(ap.Dot(m));
    if (d > w) return false;
    Vec3 e;
    e.MulAdd(p, m, d);
    e.Sub(e, a);
    static const int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // Solves for the positions s on p-q and t on a-b in the first pair of axes whose determinant
    // is not zero; that pair alone decides.
    for (const auto& pair : kPairs) {
        const int i = pair[0], j = pair[1];
        const float det = Component(u, i) * Component(v, j) - Component(v, i) * Component(u, j);
        if (det == 0.0f) continue;
        const float s = (Component(v, i) * Component(e, j) - Component(e, i) * Component(v, j)) / det;
        const float t = (Component(u, i) * Component(e, j) - Component(e, i) * Component(u, j)) / det;
        return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
    }
    // Reached when no pair has a usable determinant, as with parallel segments; having passed the
    // earlier tests, they count as a hit.
    return true;
}

NetVertexBinding Net::BindGridVertex(const Vec3& vertex) const
{
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            const Vec3& g = grid[r][c];
            // The names tell where the grid point lies from the vertex in y, but where the vertex
            // lies from the point in z. A vertex exactly between two rows, such as y = 23 between
            // 24 and 22, goes to the earlier row.
            const bool below = r > 0 && vertex.y > g.y + 1.0f;
            const bool above = r < kNetRows - 1 ? vertex.y < g.y - 1.0f : vertex.y < 0.0f;
            const bool before = c > 0 && vertex.z < g.z - 1.0f;
            const bool after = c < kNetColumns - 1 && vertex.z > g.z + 1.0f;
            if (below || above || before || after) continue;
            NetVertexBinding binding;
            binding.row = static_cast<uint8_t>(r);
            binding.column = static_cast<uint8_t>(c);
            binding.offset.Sub(vertex, g);
            return binding;
        }
    NetVertexBinding unbound;
    // One past the last valid indices, so this binding must not be used to index the grid.
    unbound.row = kNetRows;
    unbound.column = kNetColumns;
    return unbound;
}

NetVertexBinding Net::BindAntennaVertex(const Vec3& vertex) const
{
    for (int k = 0; k < kAntennaPoints; ++k)
        for (int a = 0; a < 2; ++a) {
            const Vec3& p = antennas[a][k];
            if (std::fabs(vertex.x - p.x) >= 1.0f || std::fabs(vertex.y - p.y) >= 1.0f ||
                std::fabs(vertex.z - p.z) >= 1.0f)
                continue;
            NetVertexBinding binding;
            // Here row holds the antenna and column the point along it.
            binding.row = static_cast<uint8_t>(a);
            binding.column = static_cast<uint8_t>(k);
            binding.offset.Sub(vertex, p);
            return binding;
        }
    NetVertexBinding unbound;
    unbound.row = 2;
    unbound.column = kAntennaPoints;
    return unbound;
}
