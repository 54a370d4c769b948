// The logo of each women's team, "Team\Woman\<TEAM>\logo": a round badge in the
// team's colours with a picture of what the team is named after and its name on a
// ribbon, bold enough to read at the hundred pixels the team choice shows it at.
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/CanvasText.h"
#include "tools/mkdata/DataWriter.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

// Paints one 128-pixel badge for each row of kLogos and saves it in that team's folder.
// WriteTeamLogos walks the table and Logo builds each picture in layers: ring, field, the emblem
// function stored in the row, then the ribbon and the name. The emblem functions draw on the
// canvas they are handed, back to front, at fixed pixel positions, so a different kSize would need
// their coordinates and those in Logo reworked.
constexpr float kPi = 3.14159265f;
constexpr int kSize = 128;
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kWhite = {255, 255, 255, 255};
const CanvasColour kDark = {30, 30, 40, 255};

using Emblem = std::function<void(Canvas&)>;

// The team text is both the name on the ribbon and the folder the logo goes to, so changing it
// moves the file. The ring colour also paints the ribbon and has to be dark enough for white
// letters.
struct TeamLogo {
    const char* team;
    CanvasColour ring;
    CanvasColour field;
    Emblem emblem;
};

// Pictures centred on (64, 56), about 60 pixels across.
void Paw(Canvas& c)
{
    c.Fill(Circle(64, 66, 15), kDark);
    for (int i = 0; i < 4; ++i) {
        // y grows downward, so angles between pi and 2 pi lie above the pad. The toes run from 207
        // to about 333 degrees, evenly about straight up; the first lands near (43, 52).
        const float a = kPi * (1.15f + i * 0.233f);
        c.Fill(Circle(64 + std::cos(a) * 24, 62 + std::sin(a) * 22, 7), kDark);
    }
}

void BarberPole(Canvas& c)
{
    c.Fill(RoundedRect(52, 26, 76, 86, 6), kWhite);
    for (int i = 0; i < 5; ++i) {
        const float y = 24 + i * 14.0f;
        // A stripe is a slanted band 8 pixels tall that rises 10 from left to right, made of two
        // triangles with a common diagonal. Both clips it to the pole; the step of 14 leaves 6
        // pixels of white between stripes.
        c.Fill(Both(RoundedRect(52, 26, 76, 86, 6), Triangle(52, y + 10, 52, y + 18, 76, y)), {210, 30, 40, 255});
        c.Fill(Both(RoundedRect(52, 26, 76, 86, 6), Triangle(52, y + 18, 76, y, 76, y + 8)), {210, 30, 40, 255});
    }
    c.Fill(RoundedRect(48, 20, 80, 28, 3), kDark);
    c.Fill(RoundedRect(48, 84, 80, 92, 3), kDark);
}

void Cone(Canvas& c)
{
    c.Fill(Triangle(64, 22, 40, 84, 88, 84), {250, 120, 20, 255});
    c.Fill(Both(Triangle(64, 22, 40, 84, 88, 84), RoundedRect(0, 44, 128, 52, 0)), kWhite);
    c.Fill(Both(Triangle(64, 22, 40, 84, 88, 84), RoundedRect(0, 64, 128, 72, 0)), kWhite);
    c.Fill(RoundedRect(34, 82, 94, 90, 2), kDark);
}

void Dino(Canvas& c)
{
    c.Fill(Circle(60, 64, 20), {60, 140, 60, 255});
    c.Fill(Capsule(74, 56, 90, 38, 8), {60, 140, 60, 255});
    c.Fill(Capsule(44, 70, 26, 80, 6), {60, 140, 60, 255});
    for (int i = 0; i < 4; ++i) {
        const float x = 42 + i * 10.0f;
        // The bases of the middle two plates sit 4 pixels higher, roughly following the curve of
        // the back, and the tips alternate between y 36 and 32.
        c.Fill(Triangle(x, 50 - (i == 1 || i == 2 ? 4 : 0), x + 10, 50 - (i == 1 || i == 2 ? 4 : 0), x + 5,
                        36 - i % 2 * 4),
               {240, 200, 40, 255});
    }
    c.Fill(Circle(90, 36, 2.5f), kDark);
    c.Fill(RoundedRect(50, 80, 56, 92, 2), {60, 140, 60, 255});
    c.Fill(RoundedRect(64, 80, 70, 92, 2), {60, 140, 60, 255});
}

void Apple(Canvas& c)
{
    c.Fill(Circle(55, 64, 20), {220, 30, 40, 255});
    c.Fill(Circle(73, 64, 20), {220, 30, 40, 255});
    c.Fill(Circle(58, 58, 6), {255, 140, 140, 255});
    c.Fill(Capsule(64, 46, 66, 32, 2.5f), {100, 60, 30, 255});
    // The overlap of two equal circles is a pointed leaf; one of its tips falls at about (66, 32),
    // the top of the stem.
    c.Fill(Both(Circle(76, 34, 10), Circle(68, 42, 10)), {60, 170, 50, 255});
}

void Mountains(Canvas& c)
{
    c.Fill(Triangle(48, 30, 20, 86, 80, 86), {110, 90, 70, 255});
    c.Fill(Triangle(80, 40, 54, 86, 108, 86), {140, 115, 90, 255});
    // The snow must stay inside the slopes: at y 46, 16 of the 56 pixels down, the left slope has
    // moved 28 * 16 / 56 = 8 pixels out, to x 40.
    c.Fill(Triangle(48, 30, 40, 46, 56, 46), kWhite);
    c.Fill(Triangle(80, 40, 74, 52, 86, 52), kWhite);
    c.Fill(RoundedRect(20, 84, 108, 90, 2), {60, 150, 60, 255});
}

void Shapes(Canvas& c)
{
    c.Fill(Circle(44, 46, 14), {240, 200, 30, 255});
    c.Fill(RoundedRect(68, 32, 94, 58, 2), {40, 120, 220, 255});
    c.Fill(Triangle(64, 58, 48, 88, 80, 88), {220, 50, 60, 255});
}

void Stones(Canvas& c)
{
    // Each stone overlaps the one below so that no gap shows: the lowest has its top at y 58,
    // while the second is cut flat at 66.
    c.Fill(Both(Circle(64, 92, 34), RoundedRect(0, 0, 128, 88, 0)), {130, 130, 135, 255});
    c.Fill(Both(Circle(64, 62, 18), RoundedRect(0, 0, 128, 66, 0)), {160, 160, 165, 255});
    c.Fill(Circle(64, 40, 10), {185, 185, 190, 255});
    c.Fill(RoundedRect(28, 86, 100, 90, 2), kDark);
}

void Town(Canvas& c)
{
    c.Fill(RoundedRect(28, 56, 52, 88, 0), {230, 200, 150, 255});
    c.Fill(Triangle(24, 58, 56, 58, 40, 40), {190, 60, 40, 255});
    c.Fill(RoundedRect(58, 34, 80, 88, 0), {210, 210, 220, 255});
    c.Fill(Triangle(56, 36, 82, 36, 69, 20), {60, 80, 160, 255});
    c.Fill(RoundedRect(84, 60, 104, 88, 0), {240, 220, 170, 255});
    c.Fill(Triangle(80, 62, 108, 62, 94, 46), {190, 60, 40, 255});
    for (int i = 0; i < 3; ++i) c.Fill(RoundedRect(64, 42 + i * 14.0f, 74, 50 + i * 14.0f, 1), kDark);
    c.Fill(RoundedRect(35, 72, 45, 88, 1), kDark);
}

void Tree(Canvas& c)
{
    c.Fill(RoundedRect(58, 60, 70, 90, 2), {110, 70, 40, 255});
    c.Fill(Circle(64, 44, 22), {40, 140, 50, 255});
    c.Fill(Circle(48, 56, 14), {50, 160, 60, 255});
    c.Fill(Circle(80, 56, 14), {50, 160, 60, 255});
}

void Log(Canvas& c)
{
    c.Fill(RoundedRect(30, 44, 90, 80, 4), {150, 100, 55, 255});
    // The radius of 18 is half the log's height of 36, so the cut end meets its top and bottom
    // edges.
    c.Fill(Circle(90, 62, 18), {225, 180, 120, 255});
    for (int i = 0; i < 3; ++i) c.Fill(Ring(90, 62, 15.0f - i * 5, 13.5f - i * 5), {150, 100, 55, 255});
    c.Fill(RoundedRect(36, 52, 80, 54, 1), {110, 70, 40, 255});
    c.Fill(RoundedRect(36, 68, 76, 70, 1), {110, 70, 40, 255});
}

void Star(Canvas& c)
{
    c.Fill(Both(Circle(52, 56, 24), Outside(Circle(62, 50, 22))), {250, 230, 120, 255});
    const float cx = 80, cy = 60, r = 16;
    for (int i = 0; i < 5; ++i) {
        // The first spike points straight up, the others follow every 72 degrees. The base corners
        // lie 0.4 r from the centre on the far side, and the disc drawn after the loop fills the
        // middle.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        c.Fill(Triangle(cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a + 2.5f) * r * 0.4f,
                        cy + std::sin(a + 2.5f) * r * 0.4f, cx + std::cos(a - 2.5f) * r * 0.4f,
                        cy + std::sin(a - 2.5f) * r * 0.4f),
               kWhite);
    }
    c.Fill(Circle(cx, cy, r * 0.45f), kWhite);
}

const TeamLogo kLogos[] = {
    {"ANIMAL", {140, 80, 30, 255}, {250, 215, 150, 255}, Paw},
    {"BARBER", {30, 60, 150, 255}, {200, 225, 250, 255}, BarberPole},
    {"CONE", {40, 40, 40, 255}, {250, 240, 200, 255}, Cone},
    {"DINO", {40, 110, 40, 255}, {200, 240, 190, 255}, Dino},
    {"FRUIT", {190, 30, 50, 255}, {255, 230, 200, 255}, Apple},
    {"LAND", {80, 120, 60, 255}, {190, 225, 250, 255}, Mountains},
    {"SHAPE", {120, 40, 160, 255}, {240, 235, 250, 255}, Shapes},
    {"STONE", {70, 70, 80, 255}, {220, 220, 210, 255}, Stones},
    {"TOWN", {180, 60, 40, 255}, {190, 220, 245, 255}, Town},
    {"TREE", {30, 110, 50, 255}, {220, 245, 210, 255}, Tree},
    {"WOOD", {110, 70, 35, 255}, {240, 225, 190, 255}, Log},
    {"ZODIAC", {30, 30, 90, 255}, {60, 70, 150, 255}, Star},
};

Canvas Logo(const TeamLogo& logo)
{
    Canvas canvas(kSize, kSize, kClear);
    canvas.Fill(Circle(64, 62, 60), logo.ring);
    canvas.Fill(Circle(64, 62, 53), logo.field);
    logo.emblem(canvas);
    // The opaque ribbon goes on after the emblem and hides what reaches below y 92, so emblems
    // should end there, as the feet of Dino do.
    canvas.Fill(RoundedRect(6, 92, 122, 122, 8), logo.ring);
    canvas.Fill(RoundedRect(8, 94, 120, 120, 7), {255, 255, 255, 40});
    DrawCanvasText(canvas, logo.team, 64, 116, 22, kWhite, 108);
    return canvas;
}

bool WriteTeamLogos()
{
    for (const TeamLogo& logo : kLogos) {
        const std::string folder = std::string("Team\\Woman\\") + logo.team;
        if (!MakeDirectories(folder.c_str()) || !SaveTexture(Logo(logo), folder + "\\logo.kqt")) return false;
    }
    return true;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("team logos", 56, WriteTeamLogos);
