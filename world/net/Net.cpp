// The cloth simulation of the net: rest shape, ball collision, relaxation and the
// segment test of the sun's occlusion. No OpenGL here (see NetModels.cpp).
#include "world/net/Net.h"

#include "graphics/render/RenderHelpers.h"
#include "world/bodies/PointMass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRestLengthSquared = 4.0f;  // grid and antenna points are 2 units apart
constexpr float kTapeHalfLength = 51.34f;
constexpr float kTapeRadius = 0.16f;
constexpr float kTopTapeY = 21.0f;
constexpr float kBottomBandY = 11.0f;
constexpr float kAntennaRadius = 0.01f;
constexpr float kAntennaLength = 8.0f;
constexpr float kMeshPushCap = 100.0f;
constexpr float kMeshPassSpeed = 15.0f;

float SignOf(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// Components of magnitude 0.001 or less count as 0.
float MotionSign(float value) { return std::fabs(value) <= 0.001f ? 0.0f : SignOf(value); }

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
            grid[r][c] = gridPrevious[r][c] = NetRestPoint(r, c, drop);
            box.Extend(grid[r][c]);
        }
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < kAntennaPoints; ++k) {
            antennas[a][k] = antennasPrevious[a][k] = AntennaRestPoint(a, k, drop);
            box.Extend(antennas[a][k]);
        }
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
    if (resetRequested_.exchange(false)) Reset(true);
}

bool Net::CollideBall(float h, NetBall& ball)
{
    const float keptSide = pushSide;
    pushSide = 0.0f;
    const Vec3& position = ball.Position();
    if ((std::fabs(position.x) > 1.0f && !animating) || position.y < 11.0f || position.y > 37.0f ||
        position.z + 1.0f < -42.0f || position.z - 1.0f > 42.0f)
        return false;
    pushSide = keptSide;

    bool touched = false;
    CollideTapes(h, ball, touched);
    const Vec3& v = ball.Velocity();
    const Vec3 signs{MotionSign(v.x), MotionSign(v.y), MotionSign(v.z)};
    for (int a = 0; a < 2; ++a)
        if (CollideAntenna(a, h, ball, signs)) return true;
    if (CollideMesh(h, ball, signs)) touched = true;
    return touched;
}

bool Net::CollideTapes(float h, NetBall& ball, bool& touched)
{
    const Vec3 axis{0.0f, 0.0f, 1.0f};
    Vec3 point, normal;

    const Vec3 topBase{0.0f, kTopTapeY, -kTapeHalfLength};
    const bool onTape = ball.CollideCylinder(topBase, axis, 2.0f * kTapeHalfLength, kTapeRadius, point, normal);
    ball.TapeContactBefore() = ball.TapeContactNow();
    ball.TapeContactNow() = onTape ? 1 : 0;
    if (onTape) {
        Vec3 push;
        push.SetScaled(normal, ball.Velocity().Dot(normal) * 3.0f / 10.0f);
        for (int c = 0; c < kNetColumns; ++c)
            if (std::fabs(grid[0][c].z - ball.Position().z) <= 1.0f) grid[0][c].AddAssign(push);
        animating = 1;
        Relax(0.0f);
        ball.Bounce(point, normal, 0.0f, h);
        touched = true;
    } else if (ball.TapeContactBefore() && ball.LastContactKind() != kNetContactAntenna) {
        // The ball has just left the tape: the touch counts now.
        ball.SetContact(kNetContactTape);
        ball.RestoreBallScale();
        ball.SendBallStatus();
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
    antennaHit = 1;
    animating = 1;
    Vec3 push;
    push.SetScaled(normal, -ball.Velocity().Dot(normal));
    const Vec3 centre = ball.Position();
    Vec3* p = antennas[a];
    int k = 6;
    while (k <= 9 && std::fabs(p[k].y - centre.y) > 2.0f) ++k;
    if (k <= 9) {
        Vec3 d;
        d.x = centre.x - normal.x - p[k].x + (normal.x * s.x > 0.0f ? 2.0f * s.x : 0.0f);
        d.z = centre.z - normal.z - p[k].z + (normal.z * s.z > 0.0f ? 2.0f * s.z : 0.0f);
        d.y = 0.0f;
        p[k].AddAssign(d);
        p[10 - k].AddScaled(d, -0.5f);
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
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            Vec3& g = grid[r][c];
            Vec3 e;
            e.Sub(g, centre);
            e.x *= 2.0f;
            if (e.Dot(e) >= 4.0f) continue;
            // The point goes 1 unit from the centre in x, on the side the ball pushes toward.
            const float dx = g.x - centre.x;
            const float side = dx != 0.0f ? SignOf(dx) : pushSide;
            float f = dx - side;
            if (f * pushSide > 0.0f) f -= 2.0f * SignOf(f);
            g.x -= f;
            if (h > 0.0f) {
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
    if (std::fabs(pushBack) < kMeshPushCap) ball.AddVelocity(Vec3{pushBack, 0.0f, 0.0f}, 1.0f);
    if (ball.Velocity().x * pushSide < -kMeshPassSpeed) ball.Velocity().x = -kMeshPassSpeed * pushSide;
    ball.SetSpinFromContact(Vec3{-pushSide, 0.0f, 0.0f});
    if (ball.LastContactKind() != kNetContactAntenna) ball.SetContact(kNetContactMesh);
    return true;
}

namespace {

// The cell passes work on four floats at a time (SSE), one lane a net row.
constexpr int kSkewLanes = 8;  // rows 0 to 5 and two spare lanes (two quads)
// Row r, column c is kept at diagonal c + 2r: the cells that one front of the wavefront
// below visits in one pass then sit side by side, one diagonal, a lane each.
constexpr int kDiagonals = kNetColumns + 2 * (kNetRows - 1);

struct SkewedNet {
    alignas(32) float axis[3][kDiagonals + 2][kSkewLanes];  // two spare diagonals past the end
};

// For each diagonal and quad, the lanes that hold a cell and those whose cell has a right
// neighbour (all bits set, or none).
struct DiagonalMasks {
    alignas(32) uint32_t cell[kDiagonals][2][4];
    alignas(32) uint32_t link[kDiagonals][2][4];
};

constexpr DiagonalMasks MakeDiagonalMasks()
{
    DiagonalMasks masks{};
    for (int k = 0; k < kDiagonals; ++k)
        for (int lane = 0; lane < kSkewLanes; ++lane) {
            const int column = k - 2 * lane;
            const bool cell = lane < kNetRows && column >= 0 && column < kNetColumns;
            masks.cell[k][lane / 4][lane % 4] = cell ? ~0u : 0u;
            masks.link[k][lane / 4][lane % 4] = cell && column < kNetColumns - 1 ? ~0u : 0u;
        }
    return masks;
}

constexpr DiagonalMasks kDiagonalMasks = MakeDiagonalMasks();

inline __m128 Mask(const uint32_t (&lanes)[4]) { return _mm_load_ps(reinterpret_cast<const float*>(lanes)); }

inline __m128 Select(__m128 mask, __m128 yes, __m128 no)
{
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// L^2 / (d.d + L^2) - 0.5 lane by lane, as PointMassCorrection sums it.
inline __m128 Correction(__m128 dx, __m128 dy, __m128 dz)
{
    const __m128 length = _mm_set1_ps(kRestLengthSquared);
    const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
    return _mm_sub_ps(_mm_div_ps(length, _mm_add_ps(dot, length)), _mm_set1_ps(0.5f));
}

// Each cell with its right neighbour (DistanceConstraint): the quad of points p and the
// quad of their neighbours r, moved in the lanes of link.
inline void RelaxLinks(float* p[3], float* r[3], __m128 link)
{
    const __m128 px = _mm_load_ps(p[0]), py = _mm_load_ps(p[1]), pz = _mm_load_ps(p[2]);
    const __m128 rx = _mm_load_ps(r[0]), ry = _mm_load_ps(r[1]), rz = _mm_load_ps(r[2]);
    const __m128 dx = _mm_sub_ps(rx, px), dy = _mm_sub_ps(ry, py), dz = _mm_sub_ps(rz, pz);
    const __m128 f = Correction(dx, dy, dz);
    const __m128 g = _mm_xor_ps(f, _mm_set1_ps(-0.0f));
    _mm_store_ps(p[0], Select(link, _mm_add_ps(px, _mm_mul_ps(g, dx)), px));
    _mm_store_ps(p[1], Select(link, _mm_add_ps(py, _mm_mul_ps(g, dy)), py));
    _mm_store_ps(p[2], Select(link, _mm_add_ps(pz, _mm_mul_ps(g, dz)), pz));
    _mm_store_ps(r[0], Select(link, _mm_add_ps(rx, _mm_mul_ps(f, dx)), rx));
    _mm_store_ps(r[1], Select(link, _mm_add_ps(ry, _mm_mul_ps(f, dy)), ry));
    _mm_store_ps(r[2], Select(link, _mm_add_ps(rz, _mm_mul_ps(f, dz)), rz));
}

// Lanes 1, 2, 3 of a and lane 0 of b: each row's point below, from its diagonal's quads.
inline __m128 ShiftDown(__m128 a, __m128 b)
{
    const __m128 t = _mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 3, 3));  // a3 a3 b0 b0
    return _mm_shuffle_ps(a, t, _MM_SHUFFLE(2, 0, 2, 1));            // a1 a2 a3 b0
}

// The cells of one pass on one diagonal k: lane r holds row r's cell in column k - 2r.
// Its point is diagonal k lane r, its right neighbour diagonal k + 1 lane r and the
// point below it diagonal k + 2 lane r + 1.
void RelaxDiagonal(SkewedNet& net, int k)
{
    const __m128 cellLow = Mask(kDiagonalMasks.cell[k][0]);
    // Rows 0 to 3 and the points below them: rows 1 to 3 move both points, row 0 only
    // the point below it, from the tape (anchored: along tape - point, twice as far).
    {
        const __m128 first = _mm_castsi128_ps(_mm_set_epi32(0, 0, 0, -1));
        const __m128 below = _mm_set_ps(1.0f, 1.0f, 1.0f, -2.0f);  // times the correction, for the point below
        __m128 p[3], q[3], n0[3], n1[3], d[3], e[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = _mm_load_ps(&net.axis[i][k][0]);
            n0[i] = _mm_load_ps(&net.axis[i][k + 2][0]);
            n1[i] = _mm_load_ps(&net.axis[i][k + 2][4]);
            q[i] = ShiftDown(n0[i], n1[i]);
            d[i] = _mm_sub_ps(q[i], p[i]);
            e[i] = Select(first, _mm_sub_ps(p[i], q[i]), d[i]);
        }
        const __m128 f = Correction(d[0], d[1], d[2]);  // the same for d and -d
        const __m128 g = _mm_xor_ps(f, _mm_set1_ps(-0.0f));
        const __m128 fb = _mm_mul_ps(below, f);
        const __m128 moves = _mm_andnot_ps(first, cellLow);
        for (int i = 0; i < 3; ++i) {
            _mm_store_ps(&net.axis[i][k][0], Select(moves, _mm_add_ps(p[i], _mm_mul_ps(g, d[i])), p[i]));
            const __m128 moved = Select(cellLow, _mm_add_ps(q[i], _mm_mul_ps(fb, e[i])), q[i]);
            // Back into diagonal k + 2, lanes 1 to 4.
            const __m128 t = _mm_shuffle_ps(n0[i], moved, _MM_SHUFFLE(0, 0, 0, 0));  // n0 n0 m0 m0
            _mm_store_ps(&net.axis[i][k + 2][0], _mm_shuffle_ps(t, moved, _MM_SHUFFLE(2, 1, 2, 0)));  // n0 m0 m1 m2
            _mm_store_ps(&net.axis[i][k + 2][4], _mm_move_ss(n1[i], _mm_shuffle_ps(moved, moved, _MM_SHUFFLE(3, 3, 3, 3))));
        }
    }
    // Row 4 moves toward the bottom band below it (anchored); row 5 has no link down.
    const __m128 cellHigh = Mask(kDiagonalMasks.cell[k][1]);
    {
        const __m128 fourth = _mm_and_ps(cellHigh, _mm_castsi128_ps(_mm_set_epi32(0, 0, 0, -1)));
        __m128 p[3], d[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = _mm_load_ps(&net.axis[i][k][4]);
            const __m128 n = _mm_load_ps(&net.axis[i][k + 2][4]);
            d[i] = _mm_sub_ps(_mm_shuffle_ps(n, n, _MM_SHUFFLE(3, 3, 2, 1)), p[i]);
        }
        const __m128 fa = _mm_mul_ps(_mm_set1_ps(-2.0f), Correction(d[0], d[1], d[2]));
        for (int i = 0; i < 3; ++i)
            _mm_store_ps(&net.axis[i][k][4], Select(fourth, _mm_add_ps(p[i], _mm_mul_ps(fa, d[i])), p[i]));
    }
    // Every row with its right neighbour.
    for (int h = 0; h < 2; ++h) {
        float* p[3] = {&net.axis[0][k][4 * h], &net.axis[1][k][4 * h], &net.axis[2][k][4 * h]};
        float* r[3] = {&net.axis[0][k + 1][4 * h], &net.axis[1][k + 1][4 * h], &net.axis[2][k + 1][4 * h]};
        RelaxLinks(p, r, Mask(kDiagonalMasks.link[k][h]));
    }
}


__attribute__((target("avx"))) inline __m256 SelectAvx(__m256 mask, __m256 yes, __m256 no)
{
    return _mm256_or_ps(_mm256_and_ps(mask, yes), _mm256_andnot_ps(mask, no));
}

__attribute__((target("avx"))) inline __m256 CorrectionAvx(__m256 dx, __m256 dy, __m256 dz)
{
    const __m256 length = _mm256_set1_ps(kRestLengthSquared);
    const __m256 dot = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
    return _mm256_sub_ps(_mm256_div_ps(length, _mm256_add_ps(dot, length)), _mm256_set1_ps(0.5f));
}

// The same diagonal with AVX, all eight lanes in one register (the same operations lane
// by lane, so the same results to the bit). Rows 0 to 4 link down in one go: row 0 moves
// only the point below it (along tape - point), rows 1 to 3 both points, row 4 only its
// own (toward the band below it).
__attribute__((target("avx"))) void RelaxDiagonalAvx(SkewedNet& net, int k)
{
    const __m256 cell = _mm256_load_ps(reinterpret_cast<const float*>(kDiagonalMasks.cell[k]));
    const __m256 link = _mm256_load_ps(reinterpret_cast<const float*>(kDiagonalMasks.link[k]));
    const __m256 ownMoves = _mm256_and_ps(cell, _mm256_castsi256_ps(_mm256_set_epi32(0, 0, 0, -1, -1, -1, -1, 0)));
    const __m256 belowMoves = _mm256_and_ps(cell, _mm256_castsi256_ps(_mm256_set_epi32(0, 0, 0, 0, -1, -1, -1, -1)));
    const __m256 ownFactor = _mm256_set_ps(0.0f, 0.0f, 0.0f, -2.0f, -1.0f, -1.0f, -1.0f, 0.0f);
    const __m256 belowFactor = _mm256_set_ps(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, -2.0f);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    __m256 p[3], q[3], n[3], d[3], e[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = _mm256_load_ps(net.axis[i][k]);
        n[i] = _mm256_load_ps(net.axis[i][k + 2]);
        // Lane r gets lane r + 1: the point below each row's point.
        const __m256 t = _mm256_permute2f128_ps(n[i], n[i], 0x81);
        const __m256 u = _mm256_shuffle_ps(n[i], t, _MM_SHUFFLE(0, 0, 3, 3));
        q[i] = _mm256_shuffle_ps(n[i], u, _MM_SHUFFLE(2, 0, 2, 1));
        d[i] = _mm256_sub_ps(q[i], p[i]);
        e[i] = _mm256_blend_ps(d[i], _mm256_sub_ps(p[i], q[i]), 0x01);  // lane 0: tape - point
    }
    {
        const __m256 f = CorrectionAvx(d[0], d[1], d[2]);  // the same for d and -d
        const __m256 fOwn = _mm256_mul_ps(ownFactor, f);
        const __m256 fBelow = _mm256_mul_ps(belowFactor, f);
        for (int i = 0; i < 3; ++i) {
            p[i] = SelectAvx(ownMoves, _mm256_add_ps(p[i], _mm256_mul_ps(fOwn, d[i])), p[i]);
            const __m256 moved = SelectAvx(belowMoves, _mm256_add_ps(q[i], _mm256_mul_ps(fBelow, e[i])), q[i]);
            // Back one lane up, into lanes 1 to 4 of diagonal k + 2.
            const __m256 t = _mm256_permute2f128_ps(moved, moved, 0x08);
            const __m256 u = _mm256_shuffle_ps(t, moved, _MM_SHUFFLE(0, 0, 3, 3));
            const __m256 up = _mm256_shuffle_ps(u, moved, _MM_SHUFFLE(2, 1, 2, 0));
            _mm256_store_ps(net.axis[i][k + 2], _mm256_blend_ps(n[i], up, 0x1E));  // lanes 1 to 4
        }
    }
    // Every row with its right neighbour.
    __m256 r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = _mm256_load_ps(net.axis[i][k + 1]);
        d[i] = _mm256_sub_ps(r[i], p[i]);
    }
    const __m256 f = CorrectionAvx(d[0], d[1], d[2]);
    const __m256 g = _mm256_xor_ps(f, sign);
    for (int i = 0; i < 3; ++i) {
        _mm256_store_ps(net.axis[i][k], SelectAvx(link, _mm256_add_ps(p[i], _mm256_mul_ps(g, d[i])), p[i]));
        _mm256_store_ps(net.axis[i][k + 1], SelectAvx(link, _mm256_add_ps(r[i], _mm256_mul_ps(f, d[i])), r[i]));
    }
}

}  // namespace

void RelaxNetCells(Vec3 (&grid)[kNetRows][kNetColumns], bool allowAvx)
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    void (*const relax)(SkewedNet&, int) = hasAvx && allowAvx ? RelaxDiagonalAvx : RelaxDiagonal;
    SkewedNet net;
    std::memset(&net, 0, sizeof net);
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            net.axis[0][c + 2 * r][r] = grid[r][c].x;
            net.axis[1][c + 2 * r][r] = grid[r][c].y;
            net.axis[2][c + 2 * r][r] = grid[r][c].z;
        }
    // A cell (r, c) shares points only with its row neighbours and with cells (r + 1, c - 1)
    // and (r + 1, c), so the rows of both passes run as one wavefront, each row two
    // columns behind the one before, the second pass twelve behind the first: every
    // point sees its updates in the row-by-row order (the same sums to the bit), and the
    // cells of a front, all apart, move together.
    constexpr int kSecondPass = 2 * kNetRows;
    for (int front = 0; front < kDiagonals + kSecondPass; ++front) {
        if (front < kDiagonals) relax(net, front);
        if (front >= kSecondPass) relax(net, front - kSecondPass);
    }
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c)
            grid[r][c].Set(net.axis[0][c + 2 * r][r], net.axis[1][c + 2 * r][r], net.axis[2][c + 2 * r][r]);
}

void Net::Relax(float dt)
{
    if (!animating) return;
    animating = 0;
    if (antennaHit)
        for (int i = 1; i <= 3; ++i) {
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
            antennaAxes[a].Scale(1.0f / 18.0f);
        }
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int k = kAntennaPoints - 1; k >= 0; --k)
            for (int a = 0; a < 2; ++a) {
                if (!antennaHit && k < kAntennaPoints - 1) DistanceConstraint(antennas[a][k], antennas[a][k + 1], kRestLengthSquared);
                Vec3 target;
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
            o[i] += w[i] * 10.0f * dt;
            if (std::fabs(o[i]) > 0.01f) animating = 1;
        }
        for (int c = 0; c < kNetColumns; ++c) {
            Vec3& p = grid[rows[t]][c];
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
    const float d = std::fabs(ap.Dot(m));
    if (d > w) return false;
    Vec3 e;
    e.MulAdd(p, m, d);
    e.Sub(e, a);
    static const int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pair : kPairs) {
        const int i = pair[0], j = pair[1];
        const float det = Component(u, i) * Component(v, j) - Component(v, i) * Component(u, j);
        if (det == 0.0f) continue;
        const float s = (Component(v, i) * Component(e, j) - Component(e, i) * Component(v, j)) / det;
        const float t = (Component(u, i) * Component(e, j) - Component(e, i) * Component(u, j)) / det;
        return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
    }
    return true;
}

NetVertexBinding Net::BindGridVertex(const Vec3& vertex) const
{
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            const Vec3& g = grid[r][c];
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
