// The skins of the menu widgets in "textures\" and the sand puff "spurt" in the
// venues' shared "Palazzetti\Textures\", drawn in one style: deep blue translucent
// bodies with a light rim, orange for what is pressed. Each follows the slicing its
// widget draws it with (square caps of the half-width, quadrant corners of a frame,
// arrows in the right half).
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

#include <cmath>
#include <string>

namespace {

const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kGlow = {120, 170, 255, 60};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kBody = {28, 52, 110, 215};
const CanvasColour kBodyLight = {60, 96, 170, 215};
const CanvasColour kAccent = {251, 133, 74, 255};
const CanvasColour kRow = {90, 130, 210, 110};

// A pill whose body spans the middle half of the height (the widget's rectangle),
// with a soft glow around it: the button skins, whose caps reach a rectangle's
// height beyond it on either side.
Canvas ButtonSkin(int width, int height, CanvasColour body)
{
    Canvas canvas(width, height, kClear);
    const float h = static_cast<float>(height);
    const float w = static_cast<float>(width);
    const float top = h * 0.25f, bottom = h * 0.75f, radius = h * 0.25f;
    const float left = w * 0.25f - radius, right = w * 0.75f + radius;
    canvas.Fill(RoundedRect(left - h * 0.08f, top - h * 0.08f, right + h * 0.08f, bottom + h * 0.08f, radius + h * 0.08f), kGlow);
    canvas.Fill(RoundedRect(left, top, right, bottom, radius), kRim);
    const float rim = std::max(1.5f, h * 0.04f);
    canvas.Fill(RoundedRect(left + rim, top + rim, right - rim, bottom - rim, radius - rim), body);
    canvas.Fill(RoundedRect(left + rim * 2, top + rim * 2, right - rim * 2, (top + bottom) / 2, radius - rim * 2),
                {255, 255, 255, 40});
    return canvas;
}

// A nine-slice frame whose rim lies at rimAt (a fraction of the size) from the edge,
// where its widget puts the rectangle it frames. The corner stays inside its slice.
Canvas FrameSkin(int size, float rimAt)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    const float edge = s * rimAt;
    const float radius = std::min(s * 0.22f, s * 0.5f - edge - 1.0f);
    const float glow = std::min(edge, s * 0.06f);
    canvas.Fill(RoundedRect(edge - glow, edge - glow, s - edge + glow, s - edge + glow, radius + glow), kGlow);
    canvas.Fill(RoundedRect(edge, edge, s - edge, s - edge, radius), kRim);
    const float rim = s * 0.035f;
    canvas.Fill(RoundedRect(edge + rim, edge + rim, s - edge - rim, s - edge - rim, radius - rim), kBody);
    return canvas;
}

// The option panel's frame: its rectangle's edge lies 0.65 of a corner slice in from
// the grid's edge (a quarter of the texture less a tenth), and the scroll thumb runs
// left of it, so the left half carries the thumb's track.
Canvas OptionFrameSkin(int size)
{
    Canvas canvas = FrameSkin(size, 0.325f);
    const float s = static_cast<float>(size);
    // The thumb's centre is 0.306 of a slice left of the rectangle: 0.172 of the size.
    const float x = s * 0.172f, half = std::max(1.5f, s * 0.03f);
    canvas.Fill(RoundedRect(x - half - 1, s * 0.25f, x + half + 1, s * 0.75f, half), {235, 240, 255, 200});
    canvas.Fill(RoundedRect(x - half, s * 0.25f, x + half, s * 0.75f, half), {20, 36, 80, 230});
    return canvas;
}

// Slider skin: the value's pill in the middle half with an arrow in each cap.
Canvas SliderSkin(int width, int height, bool filled)
{
    Canvas canvas(width, height, kClear);
    const float h = static_cast<float>(height), w = static_cast<float>(width);
    const float top = h * 0.25f, bottom = h * 0.75f;
    const float left = w * 0.125f, right = w * 0.875f;
    if (filled) {
        canvas.Fill(RoundedRect(left, top, right, bottom, h * 0.25f), kRim);
        canvas.Fill(RoundedRect(left + 1.5f, top + 1.5f, right - 1.5f, bottom - 1.5f, h * 0.25f - 1.5f), kBody);
    } else {
        canvas.Fill(RoundedRect(w * 0.3f, h * 0.72f, w * 0.7f, h * 0.78f, h * 0.03f), kRim);
    }
    const float cy = h / 2;
    canvas.Fill(Triangle(w * 0.02f, cy, w * 0.11f, cy - h * 0.2f, w * 0.11f, cy + h * 0.2f), kAccent);
    canvas.Fill(Triangle(w * 0.98f, cy, w * 0.89f, cy - h * 0.2f, w * 0.89f, cy + h * 0.2f), kAccent);
    return canvas;
}

// Option row background: a band per row (the texture repeats once per row).
Canvas RowSkin(int width, int height)
{
    Canvas canvas(width, height, kClear);
    const float h = static_cast<float>(height), w = static_cast<float>(width);
    canvas.Fill(RoundedRect(w * 0.1f, h * 0.12f, w * 0.9f, h * 0.88f, h * 0.3f), kRow);
    canvas.Fill(RoundedRect(w * 0.1f, h * 0.84f, w * 0.9f, h * 0.88f, h * 0.02f), {235, 240, 255, 90});
    return canvas;
}

// Scroll arrows in the right half: the down arrow on top, pressed below it.
Canvas ArrowSkin(int size)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    for (int pressed = 0; pressed < 2; ++pressed) {
        const float y0 = pressed * s / 2;
        const CanvasColour colour = pressed ? kAccent : kRim;
        canvas.Fill(Triangle(s * 0.58f, y0 + s * 0.12f, s * 0.92f, y0 + s * 0.12f, s * 0.75f, y0 + s * 0.4f), colour);
    }
    return canvas;
}

Canvas ThumbSkin(int size)
{
    Canvas canvas(size, size, kClear);
    const float c = size / 2.0f;
    canvas.Fill(Circle(c, c, c - 1), kRim);
    canvas.Fill(Circle(c, c, c - 3), kAccent);
    return canvas;
}

// A puff of thrown-up grains in the shade of the cloud, with a few sunlit ones:
// darker than any venue's sunlit sand (all of them light), so that it shows where
// a foot or the ball struck.
Canvas SpurtSkin(int size)
{
    Canvas canvas(size, size, kClear);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - c) / c, dy = (y + 0.5f - c) / c;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float grain = static_cast<float>(NextRandom() % 64) / 255.0f;
            float alpha = 1.0f - d;
            alpha = alpha <= 0 ? 0 : std::min(1.0f, alpha * 1.6f) * (0.75f + grain);
            const bool grainSpot = NextRandom() % 7 == 0;
            const uint8_t shade = static_cast<uint8_t>(grainSpot ? 205 + NextRandom() % 25 : 128 + NextRandom() % 30);
            canvas.Set(x, y, {shade, static_cast<uint8_t>(shade - 20), static_cast<uint8_t>(shade - 55),
                              static_cast<uint8_t>(std::lround(std::min(1.0f, alpha) * 240))});
        }
    }
    return canvas;
}

bool WriteWidgetTextures()
{
    if (!MakeDirectories("textures") || !MakeDirectories((std::string(kVenueFolder) + "\\Textures").c_str()))
        return false;
    return SaveTexture(ButtonSkin(128, 64, kBody), "textures\\L_ACTIVE.kqt") &&
           SaveTexture(ButtonSkin(64, 32, kBody), "textures\\M_ACTIVE.kqt") &&
           SaveTexture(ButtonSkin(64, 32, kBodyLight), "textures\\S_ACTIVE.kqt") &&
           SaveTexture(FrameSkin(64, 0.25f), "textures\\LIST_ACTIVE.kqt") &&
           SaveTexture(SliderSkin(64, 32, true), "textures\\SL_ACTIVE.kqt") &&
           SaveTexture(SliderSkin(64, 32, false), "textures\\SL_ACTIVE2.kqt") &&
           SaveTexture(OptionFrameSkin(64), "textures\\ListOptionsFrame.kqt") &&
           SaveTexture(RowSkin(64, 32), "textures\\ListOptionsElement.kqt") &&
           SaveTexture(ArrowSkin(64), "textures\\ListOptionsArrows.kqt") &&
           SaveTexture(ThumbSkin(32), "textures\\ListOptionsCursor.kqt") &&
           SaveTexture(SpurtSkin(32), std::string(kVenueFolder) + "\\Textures\\spurt.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("widget textures", 50, WriteWidgetTextures);
