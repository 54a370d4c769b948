// The pictures of the start-up logos and the menus in "textures\": the two
// splash images and the title logo, the menus' background, the leaves behind the
// titles, the frames of the panels and the message box, and the controller icons
// of the controller assignment (drawn light so that the slot colours tint them).
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/CanvasText.h"
#include "tools/mkdata/DataWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kSun = {251, 150, 50, 255};
const CanvasColour kSea = {30, 120, 190, 255};
const CanvasColour kSeaLight = {90, 180, 230, 255};
const CanvasColour kSand = {240, 215, 160, 255};
const CanvasColour kInk = {25, 45, 90, 255};
const CanvasColour kWhite = {255, 255, 255, 255};

CanvasColour Mix(CanvasColour a, CanvasColour b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// A wave band: everything below a sine line through y with the amplitude and period.
Canvas::Shape Below(float y, float amplitude, float period, float phase)
{
    return [=](float x, float py) { return py >= y + amplitude * std::sin(2 * kPi * x / period + phase); };
}

// A volleyball: a white ball with three curved seams.
void DrawBall(Canvas& canvas, float cx, float cy, float r)
{
    canvas.Fill(Circle(cx + r * 0.08f, cy + r * 0.1f, r), {0, 0, 0, 60});
    canvas.Fill(Circle(cx, cy, r), {250, 250, 245, 255});
    const CanvasColour seam = {40, 80, 170, 255};
    for (int i = 0; i < 3; ++i) {
        const float a = i * 2 * kPi / 3;
        const float ox = cx + std::cos(a) * r * 1.3f, oy = cy + std::sin(a) * r * 1.3f;
        canvas.Fill(Both(Circle(cx, cy, r * 0.97f), Ring(ox, oy, r * 1.05f, r * 0.93f)), seam);
    }
    canvas.Fill(Ring(cx, cy, r, r * 0.94f), {120, 130, 150, 255});
}

// The studio's mark, shown in the middle of a white screen: a sun over the sea.
Canvas Image0()
{
    Canvas canvas(256, 256, kWhite);
    canvas.Fill(Circle(128, 104, 62), kSun);
    canvas.Fill(Circle(128, 104, 48), {253, 190, 80, 255});
    canvas.Fill(Both(Circle(128, 104, 70), Below(120, 4, 40, 0)), kWhite);
    canvas.Fill(Both(Circle(128, 104, 66), Below(128, 4, 40, 1.5f)), kSea);
    canvas.Fill(Both(Circle(128, 104, 66), Below(146, 4, 40, 3.0f)), kSeaLight);
    DrawCanvasText(canvas, "SEASIDE", 128, 206, 30, kInk);
    DrawCanvasText(canvas, "GAMES", 128, 236, 22, {200, 100, 40, 255});
    return canvas;
}

// The second splash, over the whole screen: a beach at noon with the net.
Canvas Image1()
{
    Canvas canvas(256, 256, kWhite);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            CanvasColour c = y < 120   ? Mix({110, 180, 240, 255}, {200, 230, 250, 255}, y / 120.0f)
                             : y < 150 ? Mix(kSea, kSeaLight, (y - 120) / 30.0f)
                                       : Mix(kSand, {225, 190, 130, 255}, (y - 150) / 106.0f);
            canvas.Set(x, y, c);
        }
    canvas.Fill(Circle(200, 50, 22), {255, 240, 180, 255});
    canvas.Fill(Below(148, 2, 30, 0), {250, 250, 250, 200});
    canvas.Fill(Below(152, 2, 30, 1), kSand);
    // The net: two posts and the mesh between them.
    canvas.Fill(RoundedRect(60, 120, 65, 220, 2), {90, 60, 40, 255});
    canvas.Fill(RoundedRect(191, 120, 196, 220, 2), {90, 60, 40, 255});
    for (int i = 0; i < 7; ++i) canvas.Fill(RoundedRect(65, 128 + i * 5.0f, 191, 129 + i * 5.0f, 0), {30, 30, 30, 170});
    for (int i = 0; i < 26; ++i) canvas.Fill(RoundedRect(65 + i * 5.0f, 128, 66 + i * 5.0f, 160, 0), {30, 30, 30, 120});
    canvas.Fill(RoundedRect(65, 125, 191, 129, 1), kWhite);
    DrawBall(canvas, 150, 88, 14);
    DrawCanvasText(canvas, "SEASIDE GAMES PRESENTS", 128, 244, 13, kInk);
    return canvas;
}

// The title logo: the game's name over a ball, on a clear ground, so that it sits
// on white (the logos) and on the menus' background alike.
Canvas TitleLogo()
{
    Canvas canvas(512, 512, kClear);
    canvas.Fill(Circle(256, 230, 170), {251, 150, 50, 90});
    DrawBall(canvas, 256, 210, 120);
    canvas.Fill(RoundedRect(26, 318, 486, 418, 36), {20, 60, 130, 235});
    canvas.Fill(RoundedRect(34, 326, 478, 410, 30), {40, 110, 200, 235});
    DrawCanvasText(canvas, "DUNAVEER", 259, 397, 86, {0, 0, 0, 120}, 430);
    DrawCanvasText(canvas, "DUNAVEER", 256, 393, 86, kWhite, 430);
    DrawCanvasText(canvas, "BEACH VOLLEY", 256, 470, 44, {251, 133, 74, 255}, 440);
    return canvas;
}

// The ground behind the menus' sea and the loading screen: deep water, lighter toward
// the top, with the net of light that the waves cast on the sea floor. Dark enough
// that white titles and texts read on it.
Canvas Background()
{
    Canvas canvas(256, 256, kSea);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float t = y / 255.0f;
            const float a = std::sin(x * 0.11f + std::sin(y * 0.07f) * 2.2f);
            const float b = std::sin(y * 0.13f + std::sin(x * 0.05f) * 2.6f);
            const float caustic = std::pow(std::max(0.0f, 1.0f - std::fabs(a + b) * 0.9f), 3.0f);
            const float grain = (NextRandom() % 16) / 255.0f;
            const float light = 0.55f * caustic + grain;
            canvas.Set(x, y,
                       {static_cast<uint8_t>(std::min(255.0f, 18 + 20 * (1 - t) + 60 * light)),
                        static_cast<uint8_t>(std::min(255.0f, 70 + 50 * (1 - t) + 90 * light)),
                        static_cast<uint8_t>(std::min(255.0f, 115 + 55 * (1 - t) + 90 * light)), 255});
        }
    return canvas;
}

// One palm frond along the line from (ax, ay) to (bx, by), its leaflets to both sides.
void Frond(Canvas& canvas, float ax, float ay, float bx, float by, CanvasColour colour)
{
    canvas.Fill(Capsule(ax, ay, bx, by, 1.5f), {60, 90, 30, 255});
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / length, ny = dx / length;
    for (int i = 1; i < 8; ++i) {
        const float t = i / 8.0f;
        const float px = ax + dx * t, py = ay + dy * t;
        const float reach = 14 * (1 - t * 0.6f);
        for (int side = -1; side <= 1; side += 2)
            canvas.Fill(Capsule(px, py, px + nx * reach * side + dx * 0.08f, py + ny * reach * side + dy * 0.08f, 2.6f),
                        colour);
    }
}

// The leaves behind a title, drawn as a band of dark green that the white letters
// stand out on: a frond cluster at the start, a repeating strip, a cluster at the end.
const CanvasColour kLeafDark = {30, 100, 40, 235};
const CanvasColour kLeafLight = {70, 150, 50, 245};

void LeafBand(Canvas& canvas, float x0, float x1)
{
    canvas.Fill(RoundedRect(x0, 14, x1, 50, 0), kLeafDark);
    canvas.Fill(RoundedRect(x0, 16, x1, 20, 0), {110, 180, 70, 120});
}

Canvas LeafStart()
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(RoundedRect(24, 14, 64, 50, 12), kLeafDark);
    Frond(canvas, 30, 34, 2, 8, kLeafLight);
    Frond(canvas, 30, 34, 4, 60, kLeafLight);
    Frond(canvas, 30, 34, 6, 32, {50, 130, 45, 245});
    return canvas;
}

Canvas LeafMiddle()
{
    Canvas canvas(32, 64, kClear);
    LeafBand(canvas, 0, 32);
    return canvas;
}

Canvas LeafEnd()
{
    Canvas canvas(128, 64, kClear);
    canvas.Fill(RoundedRect(0, 14, 70, 50, 0), kLeafDark);
    canvas.Fill(RoundedRect(0, 16, 70, 20, 0), {110, 180, 70, 120});
    canvas.Fill(RoundedRect(40, 14, 90, 50, 16), kLeafDark);
    Frond(canvas, 70, 32, 122, 6, kLeafLight);
    Frond(canvas, 70, 32, 124, 58, kLeafLight);
    Frond(canvas, 70, 32, 126, 30, {50, 130, 45, 245});
    canvas.Fill(Circle(72, 32, 5), {120, 80, 40, 255});
    return canvas;
}

// A panel frame whose rim lies a quarter in from the edge, where the frame's
// rectangle is: a light rim round a translucent blue body.
Canvas PanelFrame(int size, CanvasColour body)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    const float edge = s * 0.25f;
    const float radius = s * 0.2f;
    canvas.Fill(RoundedRect(edge - 3, edge - 3, s - edge + 3, s - edge + 3, radius + 3), {120, 170, 255, 60});
    canvas.Fill(RoundedRect(edge, edge, s - edge, s - edge, radius), {235, 240, 255, 255});
    canvas.Fill(RoundedRect(edge + 2.5f, edge + 2.5f, s - edge - 2.5f, s - edge - 2.5f, radius - 2.5f), body);
    return canvas;
}

// The controller icons: light pictures on a clear ground with a dark outline.
const CanvasColour kIcon = {245, 245, 245, 255};
const CanvasColour kIconEdge = {30, 30, 40, 255};

Canvas KeyIcon()
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(RoundedRect(2, 14, 62, 52, 6), kIconEdge);
    canvas.Fill(RoundedRect(4, 16, 60, 50, 5), kIcon);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            const float x = 7 + column * 8.7f, y = 19 + row * 9.0f;
            canvas.Fill(RoundedRect(x, y, x + 7, y + 7, 1.5f), kIconEdge);
            canvas.Fill(RoundedRect(x + 1, y + 1, x + 6, y + 5.5f, 1), {200, 200, 205, 255});
        }
    canvas.Fill(RoundedRect(15, 42, 49, 48, 1.5f), kIconEdge);
    return canvas;
}

Canvas PadIcon()
{
    Canvas canvas(64, 64, kClear);
    auto body = [](float grow) {
        return [grow](float x, float y) {
            return RoundedRect(10 - grow, 18 - grow, 54 + grow, 40 + grow, 10 + grow)(x, y) ||
                   Circle(14, 40, 10 + grow)(x, y) || Circle(50, 40, 10 + grow)(x, y);
        };
    };
    canvas.Fill(body(2), kIconEdge);
    canvas.Fill(body(0), kIcon);
    canvas.Fill(RoundedRect(13, 27, 25, 31, 1), kIconEdge);
    canvas.Fill(RoundedRect(17, 23, 21, 35, 1), kIconEdge);
    canvas.Fill(Circle(44, 25, 3), kIconEdge);
    canvas.Fill(Circle(50, 31, 3), kIconEdge);
    canvas.Fill(Circle(38, 31, 3), kIconEdge);
    canvas.Fill(Circle(44, 37, 3), kIconEdge);
    return canvas;
}

Canvas RemoteIcon()
{
    Canvas canvas(64, 64, kClear);
    canvas.Fill(Circle(32, 32, 28), kIconEdge);
    canvas.Fill(Circle(32, 32, 26), kIcon);
    for (int i = 0; i < 3; ++i)
        canvas.Fill(Both(Ring(32, 44, 8.0f + i * 8, 4.0f + i * 8), [](float, float y) { return y < 40; }), kIconEdge);
    canvas.Fill(Circle(32, 44, 4), kIconEdge);
    return canvas;
}

bool WriteMenuArt()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(Image0(), "textures\\image0.kqt") && SaveTexture(Image1(), "textures\\image1.kqt") &&
           SaveTexture(TitleLogo(), "textures\\qwl.kqt") && SaveTexture(Background(), "textures\\background.kqt") &&
           SaveTexture(LeafStart(), "textures\\leaf01.kqt") && SaveTexture(LeafMiddle(), "textures\\leaf02.kqt") &&
           SaveTexture(LeafEnd(), "textures\\leaf03.kqt") &&
           SaveTexture(PanelFrame(64, {28, 52, 110, 200}), "textures\\frame1.kqt") &&
           SaveTexture(PanelFrame(128, {20, 40, 95, 235}), "textures\\Frame2.kqt") &&
           SaveTexture(KeyIcon(), "textures\\key.kqt") && SaveTexture(PadIcon(), "textures\\pad.kqt") &&
           SaveTexture(RemoteIcon(), "textures\\remoto.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("menu art", 55, WriteMenuArt);
