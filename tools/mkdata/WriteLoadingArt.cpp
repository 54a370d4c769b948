// The loading screen's pictures: the joypad and the keyboard whose controls it names
// ("controlli-joypad", "controlli-tastiera", drawn so that the key letters the screen
// writes sit on their keys) and the unknown venue's "bho". Its backdrop, the venue
// photos and the team logos are the menus' pictures.
#include <cmath>
#include <string>

#include "frontend/loading/GameLoading.h"
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr int kPictureSize = 256;
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kBody = {28, 52, 110, 235};
const CanvasColour kKey = {60, 96, 170, 255};
const CanvasColour kAccent = {251, 133, 74, 255};

// Shapes given in virtual-screen pixels inside a picture's quad.
struct QuadPainter {
    Canvas& canvas;
    const LoadingRect& quad;
    float X(float x) const { return (x - quad.x0) / (quad.x1 - quad.x0) * kPictureSize; }
    float Y(float y) const { return (y - quad.y0) / (quad.y1 - quad.y0) * kPictureSize; }
    float L(float length) const { return length / (quad.x1 - quad.x0) * kPictureSize; }
    void Box(float x0, float y0, float x1, float y1, float r, CanvasColour c) const
    {
        canvas.Fill(RoundedRect(X(x0), Y(y0), X(x1), Y(y1), L(r)), c);
    }
    void Dot(float x, float y, float r, CanvasColour c) const { canvas.Fill(Circle(X(x), Y(y), L(r)), c); }
};

// A joypad right of the lines written at x 40 and left of those at x 227 to 240: its
// cross by the move text above it, its buttons by the button texts on its right.
Canvas Joypad()
{
    Canvas canvas(kPictureSize, kPictureSize, kClear);
    const QuadPainter p{canvas, kLoadingPadQuad};
    p.Box(108, 330, 222, 398, 26, kRim);
    p.Dot(128, 404, 26, kRim);
    p.Dot(202, 404, 26, kRim);
    p.Box(111, 333, 219, 395, 24, kBody);
    p.Dot(128, 404, 23, kBody);
    p.Dot(202, 404, 23, kBody);
    p.Box(118, 357, 150, 367, 2, kKey);  // the cross
    p.Box(129, 346, 139, 378, 2, kKey);
    const float cx = 196, cy = 362, d = 12, r = 6;  // A at the bottom, B right, C left, D top
    p.Dot(cx, cy + d, r, kAccent);
    p.Dot(cx + d, cy, r, kKey);
    p.Dot(cx - d, cy, r, kKey);
    p.Dot(cx, cy - d, r, kKey);
    p.Box(182, 322, 212, 332, 3, kKey);  // the shoulder button
    return canvas;
}

// A keyboard right of the texts that end at x 398 to 425, with the four keys whose
// letters the screen writes drawn lit where it writes them.
Canvas Keyboard()
{
    Canvas canvas(kPictureSize, kPictureSize, kClear);
    const QuadPainter p{canvas, kLoadingKeyboardQuad};
    p.Box(401, 326, 597, 440, 8, kRim);
    p.Box(403, 328, 595, 438, 7, kBody);
    constexpr float kPitch = 28.0f, kHalf = 11.0f;
    // Letter centres: font y counts up from the bottom of the 480-pixel screen and the
    // letters stand 13 high from there.
    auto centreY = [](float fontY) { return 480.0f - fontY - kLoadingControlTextSize * 0.5f; };
    const float homeRow = centreY(kLoadingLetterPositions[0][1]);
    const float upperRow = centreY(kLoadingLetterPositions[3][1]);
    for (float x = kLoadingLetterPositions[0][0] - kPitch * 0; x + kHalf < 594; x += kPitch)
        p.Box(x - kHalf, homeRow - kHalf, x + kHalf, homeRow + kHalf, 3, kKey);
    for (float x = kLoadingLetterPositions[3][0]; x < 480; x += kPitch)
        p.Box(x - kHalf, upperRow - kHalf, x + kHalf, upperRow + kHalf, 3, kKey);
    for (float x = kLoadingLetterPositions[0][0] + kPitch * 0.5f; x + kHalf < 594; x += kPitch)
        p.Box(x - kHalf, homeRow + kPitch - kHalf, x + kHalf, homeRow + kPitch + kHalf, 3, kKey);
    p.Box(440, 420, 560, 434, 3, kKey);  // the space bar
    for (const auto& letter : kLoadingLetterPositions) {
        const float x = letter[0], y = centreY(letter[1]);
        p.Box(x - kHalf, y - kHalf, x + kHalf, y + kHalf, 3, kRim);
        p.Box(x - kHalf + 1.5f, y - kHalf + 1.5f, x + kHalf - 1.5f, y + kHalf - 1.5f, 3, kAccent);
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

bool WriteLoadingArt()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(Joypad(), "textures\\controlli-joypad.kqt") &&
           SaveTexture(Keyboard(), "textures\\controlli-tastiera.kqt") &&
           SaveTexture(UnknownVenue(), "textures\\bho.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("loading screen art", 60, WriteLoadingArt);
