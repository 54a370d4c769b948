// The replay viewer's control pictures in "textures\": the arrow (play, reverse and the
// four directions, turned by its quads), the centre of the directions, the zoom lens,
// pause and the fast double arrow, each plain and lit while held.
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

namespace {

// Draws nine 64-pixel pictures out of triangles, discs and rounded bars and saves them as
// textures. Each drawing function starts from its own clear canvas; all but Centre take the colour
// as a parameter, so one outline serves both the kPlain and the kLit file. WriteReplayTextures
// makes the folder before it saves and stops at the first save that fails.
constexpr int kSize = 64;
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kShade = {28, 52, 110, 200};
const CanvasColour kPlain = {235, 240, 255, 255};
const CanvasColour kLit = {251, 133, 74, 255};

Canvas Arrow(CanvasColour colour, bool twice)
{
    Canvas c(kSize, kSize, kClear);
    const float s = kSize;
    if (twice) {
        // The two heads overlap: the first tip reaches 0.52 of the width and the second base
        // starts at 0.48, about 2.6 pixels that join them.
        c.Fill(Triangle(s * 0.12f, s * 0.2f, s * 0.12f, s * 0.8f, s * 0.52f, s * 0.5f), colour);
        c.Fill(Triangle(s * 0.48f, s * 0.2f, s * 0.48f, s * 0.8f, s * 0.88f, s * 0.5f), colour);
    } else {
        c.Fill(Triangle(s * 0.22f, s * 0.15f, s * 0.22f, s * 0.85f, s * 0.85f, s * 0.5f), colour);
    }
    return c;
}

Canvas Pause(CanvasColour colour)
{
    Canvas c(kSize, kSize, kClear);
    const float s = kSize;
    c.Fill(RoundedRect(s * 0.22f, s * 0.18f, s * 0.42f, s * 0.82f, s * 0.04f), colour);
    c.Fill(RoundedRect(s * 0.58f, s * 0.18f, s * 0.78f, s * 0.82f, s * 0.04f), colour);
    return c;
}

Canvas Centre()
{
    Canvas c(kSize, kSize, kClear);
    const float h = kSize / 2.0f;
    c.Fill(Circle(h, h, h - 2), kShade);
    c.Fill(Circle(h, h, h * 0.35f), kPlain);
    return c;
}

Canvas Lens(CanvasColour colour)
{
    Canvas c(kSize, kSize, kClear);
    const float s = kSize;
    // The handle is a four-cornered bar split along a diagonal into two triangles. Its near
    // corners lie about 0.27 and 0.29 of the size from the lens centre, within the rim's band of
    // 0.22 to 0.3, so it meets the rim without a gap.
    c.Fill(Triangle(s * 0.55f, s * 0.62f, s * 0.66f, s * 0.52f, s * 0.9f, s * 0.82f), colour);
    c.Fill(Triangle(s * 0.55f, s * 0.62f, s * 0.9f, s * 0.82f, s * 0.8f, s * 0.92f), colour);
    c.Fill(Circle(s * 0.4f, s * 0.4f, s * 0.3f), colour);
    c.Fill(Circle(s * 0.4f, s * 0.4f, s * 0.22f), kShade);
    return c;
}

bool WriteReplayTextures()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(Arrow(kPlain, false), "textures\\RA_normal.kqt") &&
           SaveTexture(Arrow(kLit, false), "textures\\RA_click.kqt") &&
           SaveTexture(Centre(), "textures\\RC_normal.kqt") && SaveTexture(Lens(kPlain), "textures\\RL_normal.kqt") &&
           SaveTexture(Lens(kLit), "textures\\RL_click.kqt") && SaveTexture(Pause(kPlain), "textures\\RP_normal.kqt") &&
           SaveTexture(Pause(kLit), "textures\\RP_click.kqt") &&
           SaveTexture(Arrow(kPlain, true), "textures\\RF_normal.kqt") &&
           SaveTexture(Arrow(kLit, true), "textures\\RF_click.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("replay viewer textures", 50, WriteReplayTextures);
