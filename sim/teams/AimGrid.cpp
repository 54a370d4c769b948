/*
 * Maps stick input and ball positions onto a grid of three columns laid over one half of the
 * court, and grid cells back to court points. A cell is row * 3 + column, with row 0 at the net.
 * Cells are numbered from each side's own view, so the half with negative x is the other turned by
 * 180 degrees. A stick direction passes through StickBitsFromDirection and StickToZone before
 * AimPointFromStick makes it a point.
 */
#include <cmath>

#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "shell/GameState.h"
#include "sim/teams/StickBits.h"

namespace {

constexpr float kHalfCourt = 80.0f;
constexpr float kHalfWidth = 40.0f;
constexpr float kTurnLimit = 0.707107f;  // cos 45 degrees
// Half the width of the middle column: 80 / 3 / 2.
constexpr float kColumnEdge = 13.333333f;

bool InTraining() { return g_GameState && g_GameState->id == kStateTraining; }

}  // namespace

// Turns the stick into the frame of the facing f, which should be of unit length for the limit to
// mean 45 degrees. With f = (0, 0, 1), stick (1, 0) gives rx = 1 and the plus X bit; with f = (1,
// 0, 0) it gives rz = -1 and the minus Z bit.
StickBits StickBitsFromDirection(int sx, int sy, const Vec3& f, bool alternate)
{
    if (sx == 0 && sy == 0)
        return 0;
    const float x = static_cast<float>(sx);
    const float z = static_cast<float>(-sy);
    const float rx = f.z * x + f.x * z;
    const float rz = f.z * z - f.x * x;
    StickBits xBit = 0;
    if (rx >= kTurnLimit)
        xBit = alternate ? kStickPlusXAlt : kStickPlusX;
    else if (rx <= -kTurnLimit)
        xBit = alternate ? kStickMinusXAlt : kStickMinusX;
    StickBits zBit = 0;
    if (rz >= kTurnLimit)
        zBit = kStickPlusZ;
    else if (rz <= -kTurnLimit)
        zBit = kStickMinusZ;
    return xBit | zBit;
}

void ZoneToCourtPoint(int cell, int rows, Vec3& out)
{
    const float depth = kHalfCourt / static_cast<float>(rows);
    // The half added puts the point in the middle of the cell: with 5 rows, cell 7 is row 2, and x
    // = 16 * 2.5 = 40.
    out.x = depth * (static_cast<float>(cell / 3) + 0.5f);
    out.y = 0.0f;
    out.z = (static_cast<float>(cell % 3) + 0.5f) * kAimColumnWidth - kHalfWidth;
}

int StickToZone(StickBits bits, int rows)
{
    const int column = (bits & kStickMinusZ) ? 2 : (bits & kStickPlusZ) ? 0 : 1;
    const bool noX = (bits & (kStickPlusXAlt | kStickPlusX | kStickMinusX | kStickMinusXAlt)) == 0;
    int row = 0;
    // The long grid gives the alternate X bits the outermost rows, 0 and 4, around the plain ones
    // at 1 and 3; the short grid treats both kinds alike.
    if (rows == kAimRowsLong) {
        if (bits & kStickMinusX)
            row = 1;
        else if (noX)
            row = 2;
        else if (bits & kStickPlusX)
            row = 3;
        else if (bits & kStickPlusXAlt)
            row = 4;
        else
            row = 0;
    } else {
        if (noX)
            row = 1;
        else if (bits & (kStickPlusX | kStickPlusXAlt))
            row = 2;
        else
            row = 0;
    }
    return row * 3 + column;
}

int AimPointFromStick(Vec3& out, bool freeDepth, StickBits bits, int sideSign, int rows)
{
    int c = StickToZone(bits, rows);
    // Subtracting from the last cell reverses row and column together: in the long grid cell 3
    // (row 1, column 0) becomes 11 (row 3, column 2).
    if (sideSign == -1)
        c = (rows == kAimRowsLong ? 14 : 8) - c;
    // Without free depth, rows 0 and 1 move to row 2 and the column is kept, so cell 4 becomes 7.
    if (!freeDepth && c <= 5)
        c = c % 3 + 6;
    ZoneToCourtPoint(c, rows, out);
    // Negating x and z together moves the point to the other half, while the returned cell stays
    // in that side's own numbering.
    const float s = sideSign < 0 ? -1.0f : 1.0f;
    out.x *= s;
    out.z *= s;
    out.y = 0.0f;
    return c;
}

uint8_t PickRandomZone(Vec3* out, uint8_t kind, uint8_t shortRows)
{
    const int rows = shortRows ? kAimRowsShort : kAimRowsLong;
    int cell = 0;
    switch (kind) {
    // Adding 6 skips the two rows nearest the net, giving cells 6 to 14; the 3 added in other
    // cases skips one row.
    case 0: cell = NextRandom() % 9 + 6; break;
    case 1:
    case 2:
    case 3: cell = NextRandom() % 15; break;
    case 4: cell = NextRandom() % 9 + 3; break;
    case 5:
        if (InTraining() && !shortRows)
            cell = NextRandom() % 12 + 3;
        else
            cell = shortRows ? NextRandom() % 9 : NextRandom() % 15;
        break;
    // An unknown kind leaves out unwritten, so callers must test for kNoAimCell before using the
    // point.
    default: return kNoAimCell;
    }
    if (out)
        ZoneToCourtPoint(cell, rows, *out);
    return static_cast<uint8_t>(cell);
}

int BallZoneOf(const Vec3& position, int rows)
{
    int column = position.z < -kColumnEdge ? 0 : position.z < kColumnEdge ? 1 : 2;
    float x = position.x;
    if (x < 0.0f) {
        // Mirrors the column for the negative half. With 5 rows, x = -40 and z = 20 turn column 2
        // into 0 and x into 40, which is row 2, so the result is cell 6.
        column = 2 - column;
        x = -x;
    }
    const float step = kHalfCourt / static_cast<float>(rows);
    // Serves for whatever lies past the fourth row's edge, so in the long grid a ball beyond the
    // end line still counts as the last row.
    int row = 4;
    for (int r = 0; r < 4; ++r) {
        if (x < step * static_cast<float>(r + 1)) {
            row = r;
            break;
        }
    }
    return row * 3 + column;
}

float MinNetDistance(int aimKind)
{
    switch (aimKind) {
    case kAimHit: return 15.5f;
    case kAimLob:
    case 4:
    case kAimSet: return 10.0f;
    case kAimServe:
    case kAimPass: return 15.0f;
    case kAimJumpServe: return 35.0f;
    default: return 0.0f;
    }
}
