// The pictures of the credits and the photo gallery in "textures\": "frame4", the
// credits window's rim drawn over the roll so that rows fade in at its bottom and out
// at its top; "cup", the trophy of the competition-win face, whose bowl carries the
// winner's logo; "gallery", the caption strip along a photo's bottom edge, and "lega",
// the badge in its corner.
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/CanvasText.h"
#include "tools/mkdata/DataWriter.h"

#include <algorithm>
#include <cmath>

namespace {

const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kWindow = {28, 52, 110, 255};  // the body colour of "frame1"
const CanvasColour kInk = {25, 45, 90, 255};
const CanvasColour kWhite = {255, 255, 255, 255};

CanvasColour Mix(CanvasColour a, CanvasColour b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The rim of the credits window over a clear middle: the frame grid stretches the
// texture's middle lines over the edges, so the fade inside the rim runs along all
// four sides. The rim sits where "frame1" has its edge (a quarter of the way in).
Canvas WindowRim()
{
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize, kClear);
    const float edge = kSize * 0.25f;
    const float fade = kSize * 0.2f;
    const float radius = kSize * 0.2f;
    const Canvas::Shape window = RoundedRect(edge, edge, kSize - edge, kSize - edge, radius);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float depth = std::min({px - edge, kSize - edge - px, py - edge, kSize - edge - py});
            if (depth <= 0.0f || !window(px, py)) continue;
            CanvasColour c = kWindow;
            c.a = static_cast<uint8_t>(std::lround(230 * std::clamp(1.0f - depth / fade, 0.0f, 1.0f)));
            canvas.Set(x, y, c);
        }
    canvas.Fill(Both(RoundedRect(edge - 3, edge - 3, kSize - edge + 3, kSize - edge + 3, radius + 3),
                     Outside(RoundedRect(edge, edge, kSize - edge, kSize - edge, radius))),
                {120, 170, 255, 60});
    canvas.Fill(
        Both(RoundedRect(edge, edge, kSize - edge, kSize - edge, radius),
             Outside(RoundedRect(edge + 2.5f, edge + 2.5f, kSize - edge - 2.5f, kSize - edge - 2.5f, radius - 2.5f))),
        kRim);
    return canvas;
}

// A gold trophy on a clear ground. The screen shows the picture 460.8 units square
// from (-98.4, 89.6) and draws it over the winner's logo, which lies from (84, 64) to
// (185, 165): u 0.40 to 0.61, v up to 0.16 of the picture. That corner stays clear,
// so the logo crowns the bowl, whose rim lies just below it; the plinth runs off the
// screen's bottom edge (v 0.85).
Canvas Cup()
{
    constexpr int kSize = 256;
    constexpr float kRim = 44.0f;  // the bowl's rim, just under the logo
    constexpr float kBowlEnd = 128.0f;
    Canvas canvas(kSize, kSize, kClear);
    const CanvasColour gold = {236, 186, 64, 255}, light = {255, 232, 150, 255}, dark = {160, 110, 30, 255};
    const float cx = kSize * 0.505f;
    // The handles, rings either side of the bowl.
    canvas.Fill(Ring(cx - 54, kRim + 26, 17, 10), dark);
    canvas.Fill(Ring(cx + 54, kRim + 26, 17, 10), dark);
    // The bowl: wide at the rim, rounding into the stem.
    auto bowl = [cx](float grow) {
        return [cx, grow](float x, float y) {
            if (y < kRim - grow || y > kBowlEnd + grow) return false;
            const float t = (y - kRim) / (kBowlEnd - kRim);
            const float half = 60.0f * std::sqrt(std::max(0.0f, 1.0f - t * t * 0.88f)) + grow;
            return std::fabs(x - cx) <= half;
        };
    };
    canvas.Fill(bowl(2), dark);
    canvas.Fill(bowl(0), gold);
    canvas.Fill(Both(bowl(0), [cx](float x, float) { return x < cx - 32 && x > cx - 47; }), light);
    canvas.Fill(RoundedRect(cx - 62, kRim - 2, cx + 62, kRim + 5, 3), light);
    // The stem, a knot and the plinth.
    canvas.Fill(RoundedRect(cx - 9, kBowlEnd - 6, cx + 9, 190, 4), gold);
    canvas.Fill(RoundedRect(cx - 4, kBowlEnd - 6, cx + 1, 190, 2), light);
    canvas.Fill(RoundedRect(cx - 20, 150, cx + 20, 161, 6), dark);
    canvas.Fill(Triangle(cx - 40, 210, cx + 40, 210, cx, 182), gold);
    canvas.Fill(RoundedRect(cx - 58, 206, cx + 58, 252, 4), {70, 45, 30, 255});
    canvas.Fill(RoundedRect(cx - 36, 216, cx + 36, 232, 3), light);
    return canvas;
}

// The caption strip, 926 by 51 in the layout's units: the name on a dark band.
Canvas CaptionStrip()
{
    Canvas canvas(512, 32, {20, 30, 60, 200});
    for (int x = 0; x < 512; ++x) {
        const float t = x / 511.0f;
        CanvasColour c = Mix({20, 30, 60, 220}, {20, 30, 60, 0}, (t - 0.7f) / 0.3f);
        for (int y = 0; y < 32; ++y) canvas.Set(x, y, c);
    }
    canvas.FillBox(0, 0, 400, 2, {251, 150, 50, 255});
    DrawCanvasText(canvas, "DUNAVEER  PHOTO GALLERY", 180, 24, 18, kWhite, 340);
    return canvas;
}

// The badge: a ball in a ring, with the league's initials.
Canvas Badge()
{
    Canvas canvas(128, 128, kClear);
    canvas.Fill(Circle(64, 64, 60), {25, 45, 90, 230});
    canvas.Fill(Ring(64, 64, 56, 52), {251, 150, 50, 255});
    canvas.Fill(Circle(64, 52, 24), kWhite);
    canvas.Fill(Ring(64, 52, 24, 21), kInk);
    canvas.Fill(Capsule(44, 44, 84, 60, 1.5f), kInk);
    canvas.Fill(Capsule(50, 34, 72, 74, 1.5f), kInk);
    DrawCanvasText(canvas, "DBL", 64, 104, 22, kWhite);
    return canvas;
}

bool WriteCreditsArt()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(WindowRim(), "textures\\frame4.kqt") && SaveTexture(Cup(), "textures\\cup.kqt") &&
           SaveTexture(CaptionStrip(), "textures\\gallery.kqt") && SaveTexture(Badge(), "textures\\lega.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("credits art", 56, WriteCreditsArt);
