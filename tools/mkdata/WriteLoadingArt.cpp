// The loading screen's pictures: its backdrop "background", the joypad and the
// keyboard whose controls it names ("controlli-joypad", "controlli-tastiera", drawn so
// that the key letters the screen writes sit on their keys), the unknown venue's
// "bho", each venue's "photo" (its sky, sea and sand) and each team's "logo" emblem.
#include <cmath>
#include <string>

#include "frontend/loading/GameLoading.h"
#include "platform/Files.h"
#include "shell/data/FolderLists.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"
#include "tools/mkdata/VenueStyles.h"

namespace {

constexpr int kPictureSize = 256;
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kBody = {28, 52, 110, 235};
const CanvasColour kKey = {60, 96, 170, 255};
const CanvasColour kAccent = {251, 133, 74, 255};

// A deep blue backdrop, lighter toward the top, with soft diagonal bands of light.
Canvas Background()
{
    Canvas canvas(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            const float t = static_cast<float>(y) / kPictureSize;
            const float band = 0.5f + 0.5f * std::sin((x + y * 0.6f) * 0.045f);
            const float light = 0.12f * band * (1.0f - t);
            canvas.Set(x, y, {static_cast<uint8_t>(20 + 40 * (1 - t) + 255 * light * 0.3f),
                              static_cast<uint8_t>(40 + 60 * (1 - t) + 255 * light * 0.5f),
                              static_cast<uint8_t>(90 + 70 * (1 - t) + 255 * light), 255});
        }
    return canvas;
}

// A picture's pixel for a point of the virtual screen inside its quad.
float PictureX(const LoadingRect& quad, float x) { return (x - quad.x0) / (quad.x1 - quad.x0) * kPictureSize; }
float PictureY(const LoadingRect& quad, float y) { return (y - quad.y0) / (quad.y1 - quad.y0) * kPictureSize; }

// A joypad: the body with two grips, the cross on the left, four buttons on the right
// and a shoulder button; only the upper part of the quad lies on the screen.
Canvas Joypad()
{
    Canvas canvas(kPictureSize, kPictureSize, kClear);
    const float s = kPictureSize;
    canvas.Fill(RoundedRect(s * 0.12f, s * 0.30f, s * 0.88f, s * 0.62f, s * 0.12f), kRim);
    canvas.Fill(Circle(s * 0.24f, s * 0.62f, s * 0.14f), kRim);
    canvas.Fill(Circle(s * 0.76f, s * 0.62f, s * 0.14f), kRim);
    canvas.Fill(RoundedRect(s * 0.135f, s * 0.315f, s * 0.865f, s * 0.605f, s * 0.11f), kBody);
    canvas.Fill(Circle(s * 0.24f, s * 0.62f, s * 0.125f), kBody);
    canvas.Fill(Circle(s * 0.76f, s * 0.62f, s * 0.125f), kBody);
    // The cross
    canvas.Fill(RoundedRect(s * 0.19f, s * 0.42f, s * 0.37f, s * 0.48f, 3), kKey);
    canvas.Fill(RoundedRect(s * 0.25f, s * 0.36f, s * 0.31f, s * 0.54f, 3), kKey);
    // Four buttons in a diamond, the shoulder button on top
    const float cx = s * 0.70f, cy = s * 0.45f, r = s * 0.035f, d = s * 0.075f;
    canvas.Fill(Circle(cx, cy + d, r), kAccent);
    canvas.Fill(Circle(cx + d, cy, r), kKey);
    canvas.Fill(Circle(cx - d, cy, r), kKey);
    canvas.Fill(Circle(cx, cy - d, r), kKey);
    canvas.Fill(RoundedRect(s * 0.64f, s * 0.25f, s * 0.82f, s * 0.31f, 4), kKey);
    return canvas;
}

// A keyboard: rows of keys, the four keys whose letters the screen writes drawn lit at
// the letters' places.
Canvas Keyboard()
{
    Canvas canvas(kPictureSize, kPictureSize, kClear);
    const float s = kPictureSize;
    const LoadingRect& quad = kLoadingKeyboardQuad;
    canvas.Fill(RoundedRect(s * 0.04f, s * 0.26f, s * 0.96f, s * 0.74f, s * 0.04f), kRim);
    canvas.Fill(RoundedRect(s * 0.05f, s * 0.27f, s * 0.95f, s * 0.73f, s * 0.035f), kBody);
    const float key = s * 0.085f;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 10; ++column) {
            const float x = s * 0.08f + column * key + row * key * 0.3f;
            const float y = s * 0.30f + row * key * 1.05f;
            if (x + key * 0.9f > s * 0.93f) continue;
            canvas.Fill(RoundedRect(x, y, x + key * 0.88f, y + key * 0.88f, 3), kKey);
        }
    canvas.Fill(RoundedRect(s * 0.30f, s * 0.30f + 4 * key * 1.05f, s * 0.70f, s * 0.30f + 4 * key * 1.05f + key * 0.8f,
                            3), kKey);
    // The letters' keys: font y counts up from the bottom of the 480-pixel screen, and the
    // letters are 13 high from there.
    for (const auto& letter : kLoadingLetterPositions) {
        const float x = PictureX(quad, letter[0]);
        const float y = PictureY(quad, 480.0f - letter[1] - kLoadingControlTextSize * 0.5f);
        const float half = PictureX(quad, quad.x0 + 11.0f);
        canvas.Fill(RoundedRect(x - half, y - half, x + half, y + half, 3), kRim);
        canvas.Fill(RoundedRect(x - half + 1.5f, y - half + 1.5f, x + half - 1.5f, y + half - 1.5f, 3), kAccent);
    }
    return canvas;
}

// The unknown venue: a question mark on grey.
Canvas UnknownVenue()
{
    Canvas canvas(128, 128, {90, 96, 110, 255});
    canvas.Fill(Ring(64, 48, 26, 14), kRim);
    canvas.Fill(RoundedRect(38, 48, 64, 62, 0), {90, 96, 110, 255});
    canvas.Fill(RoundedRect(57, 58, 71, 84, 3), kRim);
    canvas.Fill(Circle(64, 100, 8), kRim);
    return canvas;
}

CanvasColour Colour(const VenueColour& c) { return {c.r, c.g, c.b, 255}; }

// A venue: its sky, its sea where it has one, its sand and two posts with the net.
Canvas VenuePhoto(const VenueStyle& style, int index)
{
    Canvas canvas(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            canvas.Set(x, y, {static_cast<uint8_t>(110 + y / 2), static_cast<uint8_t>(160 + y / 3), 235, 255});
    const bool sea = style.shoreline < 1000.0f;
    if (sea) canvas.Fill(RoundedRect(-1, 52, 129, 72, 0), {30, 90 + 10 * index, 150, 255});
    canvas.Fill(RoundedRect(-1, sea ? 70 : 60, 129, 129, 0), Colour(style.sand));
    canvas.Fill(RoundedRect(-1, 58, 129, sea ? 52 : 60, 0), Colour(style.ground));
    canvas.Fill(RoundedRect(24, 58, 28, 100, 1), Colour(style.posts));
    canvas.Fill(RoundedRect(100, 58, 104, 100, 1), Colour(style.posts));
    canvas.Fill(RoundedRect(26, 60, 102, 76, 0), {30, 30, 30, 120});
    canvas.Fill(RoundedRect(26, 59, 102, 62, 0), {245, 245, 245, 255});
    canvas.Fill(Circle(100 - index * 9, 24, 9), {255, 240, 170, 255});
    return canvas;
}

// A team's emblem: a shield in the team's colour with a pattern of its own.
Canvas TeamLogo(int index)
{
    Canvas canvas(128, 128, kClear);
    const float hue = index * 0.5236f;  // a twelfth of the circle per team
    auto channel = [&](float phase) {
        return static_cast<uint8_t>(140 + 110 * std::cos(hue + phase));
    };
    const CanvasColour main = {channel(0.0f), channel(2.094f), channel(4.189f), 255};
    const CanvasColour dark = {static_cast<uint8_t>(main.r / 3), static_cast<uint8_t>(main.g / 3),
                               static_cast<uint8_t>(main.b / 3), 255};
    canvas.Fill(Circle(64, 64, 60), kRim);
    canvas.Fill(Circle(64, 64, 55), main);
    const int points = 3 + index % 4;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2832f * i / points + index * 0.3f;
        canvas.Fill(Triangle(64, 64, 64 + 48 * std::cos(a - 0.25f), 64 + 48 * std::sin(a - 0.25f),
                             64 + 48 * std::cos(a + 0.25f), 64 + 48 * std::sin(a + 0.25f)),
                    dark);
    }
    canvas.Fill(Circle(64, 64, 14 + index % 3 * 4), kRim);
    canvas.Fill(Circle(64, 64, 10 + index % 3 * 4), index % 2 ? kAccent : dark);
    return canvas;
}

bool WriteLoadingArt()
{
    if (!MakeDirectories("textures")) return false;
    if (!SaveTexture(Background(), "textures\\background.kqt") || !SaveTexture(Joypad(), "textures\\controlli-joypad.kqt") ||
        !SaveTexture(Keyboard(), "textures\\controlli-tastiera.kqt") || !SaveTexture(UnknownVenue(), "textures\\bho.kqt"))
        return false;
    for (int v = 0; v < 6; ++v) {
        const std::string path = std::string("Palazzetti\\") + g_VenueStyles[v].name + "\\photo.kqt";
        if (!SaveTexture(VenuePhoto(g_VenueStyles[v], v), path)) return false;
    }
    BuildArenaAndTeamLists(ReadTeamTitle);
    bool ok = true;
    for (int t = 0; t < g_TeamCounts[1] && ok; ++t)
        ok = SaveTexture(TeamLogo(t), std::string("Team\\Woman\\") + g_TeamNames[1][t] + "\\logo.kqt");
    FreeArenaAndTeamLists();
    return ok;
}

}  // namespace

DNV_REGISTER_DATA_WRITER("loading screen art", 60, WriteLoadingArt);
