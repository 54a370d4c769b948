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
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float depth = std::min({px - edge, kSize - edge - px, py - edge, kSize - edge - py});
            if (depth <= 0.0f) continue;
            CanvasColour c = kWindow;
            c.a = static_cast<uint8_t>(std::lround(230 * std::clamp(1.0f - depth / fade, 0.0f, 1.0f)));
            canvas.Set(x, y, c);
        }
    const float radius = kSize * 0.2f;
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
// from (-98.4, 89.6), and the winner's logo from (84, 64) to (185, 165): the bowl's
// face, centred at u 0.505, is where the logo lands, the stem and the plinth run down
// past the screen's bottom.
Canvas Cup()
{
    constexpr int kSize = 256;
    Canvas canvas(kSize, kSize, kClear);
    const CanvasColour gold = {236, 186, 64, 255}, light = {255, 232, 150, 255}, dark = {160, 110, 30, 255};
    const float cx = kSize * 0.505f;
    // The handles, rings either side of the bowl.
    canvas.Fill(Ring(cx - 62, 40, 26, 16), dark);
    canvas.Fill(Ring(cx + 62, 40, 26, 16), dark);
    // The bowl: wide at the rim, rounding into the stem.
    auto bowl = [cx](float grow) {
        return [cx, grow](float x, float y) {
            if (y < 2 - grow || y > 110 + grow) return false;
            const float t = (y - 2) / 108.0f;
            const float half = 72.0f * std::sqrt(std::max(0.0f, 1.0f - t * t * 0.85f)) + grow;
            return std::fabs(x - cx) <= half;
        };
    };
    canvas.Fill(bowl(2), dark);
    canvas.Fill(bowl(0), gold);
    canvas.Fill(Both(bowl(0), [cx](float x, float) { return x < cx - 40 && x > cx - 58; }), light);
    canvas.Fill(RoundedRect(cx - 74, 0, cx + 74, 8, 3), light);
    // The stem, a knot and the plinth.
    canvas.Fill(RoundedRect(cx - 10, 104, cx + 10, 176, 4), gold);
    canvas.Fill(RoundedRect(cx - 4, 104, cx + 1, 176, 2), light);
    canvas.Fill(RoundedRect(cx - 22, 136, cx + 22, 148, 6), dark);
    canvas.Fill(Triangle(cx - 44, 200, cx + 44, 200, cx, 170), gold);
    canvas.Fill(RoundedRect(cx - 64, 196, cx + 64, 250, 4), {70, 45, 30, 255});
    canvas.Fill(RoundedRect(cx - 40, 212, cx + 40, 234, 3), light);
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
