// The prompt panel "Frame2" in "textures\": the controls screen's WAIT prompt lies
// on it above the binding list. A frame box stretches it in nine slices whose
// rectangle edge lies at a quarter of the texture, where its rim is drawn; the body
// is nearly opaque so the prompt reads over what is behind it.
#include "platform/Files.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

#include <algorithm>

namespace {

constexpr int kFrameSize = 64;
constexpr float kRimAt = 0.25f;  // the rectangle's edge, as a fraction of the texture
const CanvasColour kClear = {255, 255, 255, 0};
const CanvasColour kGlow = {120, 170, 255, 70};
const CanvasColour kRim = {235, 240, 255, 255};
const CanvasColour kBody = {20, 40, 92, 240};

Canvas PromptFrame(int size)
{
    Canvas canvas(size, size, kClear);
    const float s = static_cast<float>(size);
    const float edge = s * kRimAt;
    const float radius = std::min(s * 0.2f, s * 0.5f - edge - 1.0f);
    const float glow = s * 0.06f;
    canvas.Fill(RoundedRect(edge - glow, edge - glow, s - edge + glow, s - edge + glow, radius + glow), kGlow);
    canvas.Fill(RoundedRect(edge, edge, s - edge, s - edge, radius), kRim);
    const float rim = s * 0.04f;
    canvas.Fill(RoundedRect(edge + rim, edge + rim, s - edge - rim, s - edge - rim, radius - rim), kBody);
    return canvas;
}

bool WriteOptionsArt()
{
    if (!MakeDirectories("textures")) return false;
    return SaveTexture(PromptFrame(kFrameSize), "textures\\Frame2.kqt");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("options art", 55, WriteOptionsArt);
