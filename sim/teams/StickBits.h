// A stick direction turned by the camera into bits, and the aim grid over a half
// court seen from the net: 80 deep and 80 wide, 3 columns by 5 rows (attacks and
// serves) or 3 rows (short shots); a cell is row x 3 + column, row 0 at the net.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Ball;

using StickBits = int32_t;
enum StickBit : int32_t {
    kStickPlusXAlt = 1,   // +x while button 5 is held
    kStickPlusX = 2,
    kStickMinusX = 4,
    kStickMinusXAlt = 8,  // -x while button 5 is held
    kStickMinusZ = 16,
    kStickPlusZ = 32,
};

constexpr int kAimRowsLong = 5;
constexpr int kAimRowsShort = 3;
constexpr float kAimColumnWidth = 26.666666f;
constexpr uint8_t kNoAimCell = 20;

// The turned stick's bits: R = S turned by the reference direction F.
StickBits StickBitsFromDirection(int sx, int sy, const Vec3& reference, bool alternate);

void ZoneToCourtPoint(int cell, int rows, Vec3& out);
int StickToZone(StickBits bits, int rows);
int AimPointFromStick(Vec3& out, bool freeDepth, StickBits bits, int sideSign, int rows);
// Draws a cell for a kind (0 to 5) and writes its point; 20 and nothing for another kind.
uint8_t PickRandomZone(Vec3* out, uint8_t kind, uint8_t shortRows);
// The cell of a ball position (BallZone applies it to the ball).
int BallZoneOf(const Vec3& position, int rows);
int BallZone(const Ball& ball, int rows);
float MinNetDistance(int aimKind);
