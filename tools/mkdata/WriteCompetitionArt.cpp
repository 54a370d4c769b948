// The pictures of the competition screens in "textures\": the set boxes and won-set
// marks of the rows ("interface3", "interface4"), the lines that join the bracket's
// rounds ("tournament1", "tournament2") and the final chart's days ("tournament3" to
// "tournament6"), and the grids of the league and pool tables ("table4", "table5").
// Each picture is drawn in screen pixels of the rectangle the screen stretches it
// over, from the screens' own layout, so that its lines meet the rows and columns.
#include "competition/screens/CompetitionLayout.h"
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/CanvasText.h"
#include "tools/mkdata/DataWriter.h"

#include <cstdio>
#include <string>

namespace {

using layout::Rect;

const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kWinnerLine = {225, 235, 255, 230};
const CanvasColour kLoserLine = {251, 133, 74, 200};
const CanvasColour kBody = {20, 40, 95, 200};
const CanvasColour kBand = {60, 96, 170, 90};
const CanvasColour kHeadBand = {28, 52, 110, 230};
const CanvasColour kRule = {235, 240, 255, 120};
const CanvasColour kAccent = {251, 133, 74, 255};
constexpr float kLineWidth = 2.0f;  // screen pixels
constexpr float kRowMiddle = layout::kBracketRowHeight / 2.0f;

// A canvas standing for a screen rectangle: shapes are given in screen pixels.
class ScreenCanvas {
public:
    ScreenCanvas(int width, int height, const Rect& rect)
        : canvas(width, height, kClear),
          rect_(rect),
          sx_(width / (rect.x1 - rect.x0)),
          sy_(height / (rect.y1 - rect.y0))
    {}

    float X(float x) const { return (x - rect_.x0) * sx_; }
    float Y(float y) const { return (y - rect_.y0) * sy_; }

    // A straight line of the line width; axis-aligned lines are drawn as boxes.
    void Line(float x0, float y0, float x1, float y1, CanvasColour colour)
    {
        const float hx = kLineWidth / 2 * sx_, hy = kLineWidth / 2 * sy_;
        canvas.FillBox(std::min(X(x0), X(x1)) - hx, std::min(Y(y0), Y(y1)) - hy, std::max(X(x0), X(x1)) + hx,
                       std::max(Y(y0), Y(y1)) + hy, colour);
    }
    // The same in dashes of 5 pixels with gaps of 3.
    void Dashed(float x0, float y0, float x1, float y1, CanvasColour colour)
    {
        const float length = std::abs(x1 - x0) + std::abs(y1 - y0);
        for (float at = 0; at < length; at += 8.0f) {
            const float a = at / length, b = std::min(1.0f, (at + 5.0f) / length);
            Line(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, colour);
        }
    }
    void Box(float x0, float y0, float x1, float y1, CanvasColour colour)
    {
        canvas.FillBox(X(x0), Y(y0), X(x1), Y(y1), colour);
    }
    void Panel(float x0, float y0, float x1, float y1, float radius, CanvasColour colour)
    {
        canvas.Fill(RoundedRect(X(x0), Y(y0), X(x1), Y(y1), radius * sx_), colour);
    }

    Canvas canvas;

private:
    Rect rect_;
    float sx_, sy_;
};

// Two rows of a match (centres top and bottom, ending at fromEnd) join, and the
// winner's line runs on to the row of the next round (its centre at target) that
// begins at toLeft.
void WinnerJoin(ScreenCanvas& canvas, float top, float bottom, float fromEnd, float toLeft, float target)
{
    const float joint = fromEnd + (toLeft - fromEnd) * 0.3f;
    const float bend = fromEnd + (toLeft - fromEnd) * 0.65f;
    const float middle = (top + bottom) / 2;
    canvas.Line(fromEnd, top, joint, top, kWinnerLine);
    canvas.Line(fromEnd, bottom, joint, bottom, kWinnerLine);
    canvas.Line(joint, top, joint, bottom, kWinnerLine);
    canvas.Line(joint, middle, bend, middle, kWinnerLine);
    canvas.Line(bend, middle, bend, target, kWinnerLine);
    canvas.Line(bend, target, toLeft, target, kWinnerLine);
}

// A loser's line drops from the picture's top edge at x and turns into its row.
void LoserDrop(ScreenCanvas& canvas, float top, float x, float target, float toRight)
{
    canvas.Dashed(x, top, x, target, kLoserLine);
    canvas.Dashed(x, target, toRight, target, kLoserLine);
}

// Bracket: the rows of one column feed, two by two, the rows of the next.
Canvas BracketConnector(int from, const Rect& rect, int width, int height)
{
    ScreenCanvas canvas(width, height, rect);
    const layout::BracketColumn& a = layout::kBracketColumns[from];
    const layout::BracketColumn& b = layout::kBracketColumns[from + 1];
    for (int t = 0; t < b.rows; ++t) {
        const float top = a.y0 + a.yStep * (2 * t) + kRowMiddle;
        const float bottom = a.y0 + a.yStep * (2 * t + 1) + kRowMiddle;
        WinnerJoin(canvas, top, bottom, a.x + layout::kBracketScoreRight, b.x, b.y0 + b.yStep * t + kRowMiddle);
    }
    return canvas.canvas;
}

float FinalCentre(int day, int row) { return layout::kFinalRowY[day][row] + kRowMiddle; }
float FinalEnd(int day) { return layout::kFinalDayX[day] + layout::kFinalScoreRight; }

// Final chart: the match of day d, rows 2m and 2m+1, sends its winner to a row of
// day d + 1.
void FinalWinner(ScreenCanvas& canvas, int day, int match, int targetRow)
{
    WinnerJoin(canvas, FinalCentre(day, 2 * match), FinalCentre(day, 2 * match + 1), FinalEnd(day),
               layout::kFinalDayX[day + 1], FinalCentre(day + 1, targetRow));
}

Canvas FinalChart(int quad, int width, int height)
{
    const Rect& rect = layout::kChartQuads[quad].rect;
    ScreenCanvas canvas(width, height, rect);
    switch (quad) {
    case 0:  // quarter-final winners to the semi-finals (day 1, matches 2 and 3)
        for (int match = 0; match < 4; ++match) FinalWinner(canvas, 0, match, 4 + match);
        break;
    case 1:  // semi-final winners to the final (day 2, match 3)
        FinalWinner(canvas, 1, 2, 6);
        FinalWinner(canvas, 1, 3, 7);
        break;
    case 2: {  // the two losers of a pair of matches drop to the match for a place
        const float x = layout::kFinalDayX[1] + layout::kFinalScoreLeft;
        LoserDrop(canvas, rect.y0, x - 14, FinalCentre(2, 4), layout::kFinalDayX[2]);
        LoserDrop(canvas, rect.y0, x, FinalCentre(2, 5), layout::kFinalDayX[2]);
        break;
    }
    case 4: {  // quarter-final losers to the places 5-8, and those winners to 5th place
        for (int match = 0; match < 4; ++match)
            LoserDrop(canvas, rect.y0, layout::kFinalDayX[0] + layout::kFinalScoreLeft - 20.0f * match,
                      FinalCentre(1, match), layout::kFinalDayX[1]);
        FinalWinner(canvas, 1, 0, 2);
        FinalWinner(canvas, 1, 1, 3);
        break;
    }
    default: break;
    }
    return canvas.canvas;
}

// The league table: a panel with a band for its heads and one for each rank, rules
// between the columns and the rank numbers in the left margin.
Canvas LeagueTable()
{
    const Rect& rect = layout::kLeagueTable;
    ScreenCanvas canvas(512, 512, rect);
    const float* x = layout::kLeagueColumnX;
    const float bandTop = 480.0f - layout::kLeagueFirstBaseline - 16.25f;
    const float bandsBottom = bandTop + layout::kLeagueRankStep * layout::kLeagueRankCount;
    const float headTop = 480.0f - layout::kLeagueHeadBaselines[0] - 22.0f;
    const float left = rect.x0 + 6, right = x[layout::kLeagueColumns - 1] + 22;
    canvas.Panel(left, headTop - 6, right + 6, bandsBottom + 8, 10, kBody);
    canvas.Panel(left + 4, headTop, right, bandTop - 2, 6, kHeadBand);
    for (int r = 0; r < layout::kLeagueRankCount; ++r) {
        const float top = bandTop + layout::kLeagueRankStep * r;
        if (r % 2 == 0) canvas.Box(left + 4, top, right, top + layout::kLeagueRankStep, kBand);
        char rank[4];
        std::snprintf(rank, sizeof rank, "%i", r + 1);
        DrawCanvasText(canvas.canvas, rank, canvas.X((left + x[0]) / 2 - 2), canvas.Y(top + 12.5f), 14, kAccent);
    }
    // Rules halfway between the number columns, and one before the first under its head.
    canvas.Line(x[1] - 26, 480.0f - layout::kLeagueHeadBaselines[0] + 3, x[1] - 26, bandsBottom, kRule);
    for (int c = 1; c + 1 < layout::kLeagueColumns; ++c) {
        const float between = (x[c] + x[c + 1]) / 2;
        canvas.Line(between, 480.0f - layout::kLeagueHeadBaselines[1] - 16, between, bandsBottom, kRule);
    }
    // A rule under the group heads: the results (2-0 .. 0-2) and the matches.
    const float groupY = 480.0f - layout::kLeagueHeadBaselines[0] + 1;
    canvas.Line((x[1] + x[2]) / 2 + 3, groupY, (x[5] + x[6]) / 2 - 3, groupY, kRule);
    canvas.Line((x[5] + x[6]) / 2 + 3, groupY, right - 3, groupY, kRule);
    return canvas.canvas;
}

// A pool table, drawn for pool A's rectangle (pool B's has the same rows and heads).
Canvas PoolTable()
{
    const Rect& rect = layout::kPoolTables[0];
    ScreenCanvas canvas(512, 256, rect);
    const float* x = layout::kPoolColumnX;
    const float bandTop = 480.0f - layout::kPoolFirstBaseline[0] - 16.25f;
    const float bandsBottom = bandTop + layout::kPoolRankStep * layout::kPoolRankCount;
    const float headTop = 480.0f - layout::kPoolHeadBaselines[0][1] - 14.0f;
    const float left = x[0] - 22, right = x[layout::kPoolColumns - 1] + 24;
    canvas.Panel(left - 10, rect.y0 + 8, right + 6, bandsBottom + 6, 10, kBody);
    canvas.Panel(left, headTop - 2, right, bandTop - 2, 6, kHeadBand);
    for (int r = 0; r < layout::kPoolRankCount; r += 2)
        canvas.Box(left, bandTop + layout::kPoolRankStep * r, right, bandTop + layout::kPoolRankStep * (r + 1), kBand);
    // Rules between the rank, the team, and the groups of matches, sets and points.
    const float rules[4] = {(x[0] + x[1]) / 2 - 5, (x[1] + x[2]) / 2 + 6, (x[3] + x[4]) / 2, (x[6] + x[7]) / 2};
    for (float at : rules) canvas.Line(at, headTop, at, bandsBottom, kRule);
    const float groupY = 480.0f - layout::kPoolHeadBaselines[0][1] + 2;
    canvas.Line(rules[1] + 3, groupY, rules[2] - 3, groupY, kRule);
    canvas.Line(rules[2] + 3, groupY, rules[3] - 3, groupY, kRule);
    canvas.Line(rules[3] + 3, groupY, right - 3, groupY, kRule);
    return canvas.canvas;
}

// An empty set box: a light rim round a dark square.
Canvas SetBox()
{
    Canvas canvas(32, 32, kClear);
    canvas.Fill(RoundedRect(1, 1, 31, 31, 7), kRim);
    canvas.Fill(RoundedRect(4, 4, 28, 28, 5), {15, 30, 70, 230});
    return canvas;
}

// A won set: an orange ball with a light spot, inside the box's rim.
Canvas SetMark()
{
    Canvas canvas(32, 32, kClear);
    canvas.Fill(Circle(16, 16, 10.5f), kAccent);
    canvas.Fill(Circle(13, 12.5f, 3.5f), {255, 230, 200, 200});
    return canvas;
}

bool WriteCompetitionArt()
{
    if (!MakeDirectories("textures")) return false;
    const layout::Rect& second = layout::kSecondConnector;
    return SaveTexture(SetBox(), "textures\\interface3.kqt") && SaveTexture(SetMark(), "textures\\interface4.kqt") &&
           SaveTexture(BracketConnector(0, layout::kFirstConnector, 128, 512), "textures\\tournament1.kqt") &&
           SaveTexture(BracketConnector(1, second, 64, 256), "textures\\tournament2.kqt") &&
           SaveTexture(FinalChart(0, 64, 256), "textures\\tournament3.kqt") &&
           SaveTexture(FinalChart(1, 64, 128), "textures\\tournament4.kqt") &&
           SaveTexture(FinalChart(2, 256, 64), "textures\\tournament5.kqt") &&
           SaveTexture(FinalChart(4, 512, 128), "textures\\tournament6.kqt") &&
           SaveTexture(LeagueTable(), "textures\\table4.kqt") && SaveTexture(PoolTable(), "textures\\table5.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("competition screen art", 57, WriteCompetitionArt);
