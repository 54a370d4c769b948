// Where the bracket, the final chart and the tables stand on the 640 x 480 screen
// (pixels, y down unless said otherwise): the screens lay themselves out from it,
// and the data-set builder draws the charts' lines and the tables' grids to match.
#pragma once

namespace layout {

// A rectangle in pixels, y down.
struct Rect {
    float x0, y0, x1, y1;
};

// Rows of the bracket and of the final chart: a strip, a score button after the name.
constexpr float kBracketRowWidth = 0.384375f * 320.0f;  // 123, the strip
constexpr float kBracketRowHeight = 0.0875f * 240.0f;   // 21
constexpr float kBracketScoreLeft = 86.0f;              // the score button, after x
constexpr float kBracketScoreRight = 182.0f;
constexpr float kFinalScoreLeft = 80.0f;
constexpr float kFinalScoreRight = 142.0f;

// The bracket's columns: left edge (eight teams), first row's top and the step.
struct BracketColumn {
    float x, y0, yStep;
    int rows;
};
constexpr BracketColumn kBracketColumns[3] = {
    {23.0f, 87.0f, 47.0f, 8},
    {223.0f, 165.0f, 61.0f, 4},
    {423.0f, 226.0f, 61.0f, 2},
};
constexpr float kFourTeamShift = 100.0f;                 // a four-team bracket stands this much to the left
constexpr Rect kFirstConnector = {164, 96, 248, 431};    // "tournament1": round of eight to four
constexpr Rect kSecondConnector = {402, 174, 448, 359};  // "tournament2": four to two (eight teams)

// The final chart: each day's column and its rows' tops.
constexpr int kFinalDayCount = 3;
constexpr int kFinalRowCount = 8;
constexpr float kFinalDayX[kFinalDayCount] = {60.0f, 247.0f, 427.0f};
constexpr float kFinalRowY[kFinalDayCount][kFinalRowCount] = {
    {72, 96, 124, 148, 176, 200, 228, 252},
    {301, 326, 352, 376, 111, 135, 188, 213},
    {416, 440, 327, 351, 252, 276, 150, 174},
};
// The chart's five pictures: 0 "tournament3" .. 3 "tournament6" and their rectangles.
struct ChartQuad {
    int texture;
    Rect rect;
};
constexpr ChartQuad kChartQuads[5] = {
    {0, {196, 80, 256, 265}},  {1, {388, 119, 448, 224}}, {2, {247, 237, 462, 289}},
    {2, {247, 400, 462, 452}}, {3, {60, 276, 430, 388}},
};

// The league table ("table4"): its rectangle, its columns' centres (the name's left
// edge first) and its lines' baselines, measured up from the bottom edge.
constexpr Rect kLeagueTable = {92.3125f, 70.3125f, 546.6875f, 394.6875f};
constexpr int kLeagueColumns = 8;
constexpr float kLeagueColumnX[kLeagueColumns] = {130, 293, 322, 357, 391, 423, 459, 494};
constexpr float kLeagueFirstBaseline = 325.0f;
constexpr float kLeagueRankStep = 18.5f;
constexpr int kLeagueRankCount = 12;
constexpr float kLeagueHeadBaselines[2] = {354.0f, 342.0f};

// The pool tables ("table5", one picture each): rectangles, columns' centres, the
// first rank's baseline and the three head lines of each pool (up from the bottom).
constexpr Rect kPoolTables[2] = {{85, 63, 555, 252}, {85, 253, 555, 442}};
constexpr int kPoolColumns = 10;
constexpr float kPoolColumnX[kPoolColumns] = {137, 187, 234, 270, 306, 342, 383, 424, 460, 501};
constexpr float kPoolFirstBaseline[2] = {345.0f, 155.0f};
constexpr float kPoolRankStep = 18.5f;
constexpr int kPoolRankCount = 6;
constexpr float kPoolHeadBaselines[2][3] = {{370, 379, 362}, {179, 190, 172}};

}  // namespace layout
