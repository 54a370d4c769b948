// The in-play HUD's skins in "textures\": the corner panel "interface1" behind each
// team's points (the right one drawn mirrored), the serve bar "interface2", and the
// panel frames "frame1" (the server's record) and "Frame2" (the time-out caption and
// the venue caption). Same style as the menu widgets: deep blue translucent bodies
// with a light rim; the serve bar and the caption frame's rim in the accent orange.
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

#include <algorithm>

namespace {

const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kGlow = {120, 170, 255, 60};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kBody = {28, 52, 110, 200};
const CanvasColour kWindow = {14, 28, 70, 230};
const CanvasColour kAccent = {251, 133, 74, 255};
const CanvasColour kAccentLight = {255, 214, 120, 255};

// The corner panel: flush with the screen's edge on the left, rounded on the right,
// with a darker window where the points stand (centred at 0.6 of the width, between
// 0.29 and 0.67 of the height) and a groove for the serve bar under it.
Canvas CornerPanel(int size)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    canvas.Fill(RoundedRect(-s, s * 0.04f, s * 0.98f, s * 0.96f, s * 0.24f), kGlow);
    canvas.Fill(RoundedRect(-s, s * 0.07f, s * 0.95f, s * 0.93f, s * 0.21f), kRim);
    canvas.Fill(RoundedRect(-s, s * 0.10f, s * 0.92f, s * 0.90f, s * 0.18f), kBody);
    canvas.Fill(RoundedRect(s * 0.32f, s * 0.24f, s * 0.88f, s * 0.70f, s * 0.10f), kWindow);
    canvas.Fill(RoundedRect(s * 0.37f, s * 0.72f, s * 0.83f, s * 0.79f, s * 0.03f), {10, 20, 50, 220});
    return canvas;
}

// The serve bar: a bright pill, lighter along its top.
Canvas ServeBar(int width, int height)
{
    Canvas canvas(width, height, kClear);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    canvas.Fill(RoundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, h * 0.45f), kAccent);
    canvas.Fill(RoundedRect(w * 0.06f, h * 0.15f, w * 0.94f, h * 0.45f, h * 0.15f), kAccentLight);
    return canvas;
}

// A nine-slice panel frame whose rim lies a quarter of the size in from the edge,
// where a frame box puts the rectangle it frames.
Canvas PanelFrame(int size, CanvasColour rim, CanvasColour body)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    const float edge = s * 0.25f;
    const float radius = std::min(s * 0.2f, s * 0.5f - edge - 1.0f);
    canvas.Fill(
        RoundedRect(edge - s * 0.05f, edge - s * 0.05f, s - edge + s * 0.05f, s - edge + s * 0.05f, radius + s * 0.05f),
        kGlow);
    canvas.Fill(RoundedRect(edge, edge, s - edge, s - edge, radius), rim);
    const float width = s * 0.04f;
    canvas.Fill(RoundedRect(edge + width, edge + width, s - edge - width, s - edge - width, radius - width), body);
    return canvas;
}

bool WriteHudTextures()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(CornerPanel(128), "textures\\interface1.kqt") &&
           SaveTexture(ServeBar(64, 16), "textures\\interface2.kqt") &&
           SaveTexture(PanelFrame(64, kRim, kBody), "textures\\frame1.kqt") &&
           SaveTexture(PanelFrame(64, kAccent, kWindow), "textures\\Frame2.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("HUD textures", 51, WriteHudTextures);
