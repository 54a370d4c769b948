// Where the court and the stands of every venue lie: the sand court with its posts, the
// long stand along the court behind it (toward -z) and the end stand beyond the left
// court (toward -x). The pitch writer builds them and the venue sheets draw them.
#pragma once
#include "shell/GameNumbers.h"  // the court's lines: kCourtEndX, kCourtSideZ

constexpr float kPostZ = 51.34f;
constexpr float kPostRadius = 0.62f;
constexpr float kPostHeight = 26.44f;
// The beach runs from here to the shoreline, the last stretch of it wet; the ground
// of the venue lies beyond it, away from the sea.
constexpr float kSandFromX = -260.0f;
constexpr float kWetSandWidth = 24.0f;

// Stepped stands of six rows, each 5 deep and 3 higher than the one in front, and a
// back wall: along x (facing +z) or along z (facing +x), from..to along their length,
// their front row's edge at front.
struct StandPlacement {
    bool alongX;
    float from, to, front;
};
constexpr int kStandRows = 6;
constexpr float kStandRowDepth = 5.0f, kStandRowRise = 3.0f, kStandWallHeight = 28.0f;
constexpr StandPlacement kStands[2] = {{true, -100.0f, 100.0f, -116.0f}, {false, -75.0f, 75.0f, -205.0f}};
