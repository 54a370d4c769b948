// The net's cell passes. The cells of the two passes form a wavefront whose fronts are
// diagonals of the grid: they run a front at a time on a skewed copy of the cloth, one
// net row a lane, in SSE or AVX registers, with the operations of the plain order.
#include "world/net/NetCells.h"

#include <cstring>

#include "world/bodies/PointMass.h"

#if defined(__x86_64__)
#include <immintrin.h>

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
    const __m128 length = _mm_set1_ps(kNetRestLengthSquared);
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
    const __m256 length = _mm256_set1_ps(kNetRestLengthSquared);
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

#else

void RelaxNetCells(Vec3 (&grid)[kNetRows][kNetColumns], bool) { RelaxNetCellsInOrder(grid); }

#endif

void RelaxNetCellsInOrder(Vec3 (&grid)[kNetRows][kNetColumns])
{
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < kNetRows; ++r)
            for (int c = 0; c < kNetColumns; ++c) {
                if (r == 0) AnchoredDistanceConstraint(grid[1][c], grid[0][c], kNetRestLengthSquared);
                if (r == 4) AnchoredDistanceConstraint(grid[4][c], grid[5][c], kNetRestLengthSquared);
                if (r >= 1 && r <= 3) DistanceConstraint(grid[r][c], grid[r + 1][c], kNetRestLengthSquared);
                if (c < kNetColumns - 1) DistanceConstraint(grid[r][c], grid[r][c + 1], kNetRestLengthSquared);
            }
}
