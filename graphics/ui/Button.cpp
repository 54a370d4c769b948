/*
 * Draws a menu button and turns a held and released confirm into a click. Layout converts the
 * virtual rectangle into the skin strip and the label's measures, so it has to run before Draw.
 * HandleInput moves the state between focused and pressed, and Draw reads that state to choose the
 * highlight and the fading. The skin is a counted share of a cached texture, while the font is
 * only pointed to.
 */
#include "graphics/ui/Button.h"

#include "graphics/ui/MenuInput.h"
#include "graphics/text/Font.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/WidgetColours.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

// The label points into this object's own buffer, so SetText needs no further step and the button
// must stay at its address.
Button::Button() { label.text = text; }

Button::~Button()
{
    if (skin) g_TextureManager.Release(skin);
}

Texture* Button::LoadSkin(int size)
{
    static const char* const kPrefixes[3] = {"L_", "M_", "S_"};
    if (size < 0 || size > 2) return nullptr;
    char name[kTextureNameSize];
    snprintf(name, sizeof name, "%sACTIVE", kPrefixes[size]);
    if (skin) g_TextureManager.Release(skin);  // a second call replaces the skin
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    skin = g_TextureManager.Get(name, nullptr, false);
    return skin;
}

void Button::SetFont(Font* newFont) { font = newFont; }

void Button::SetText(const char* newText)
{
    snprintf(text, sizeof text, "%s", newText ? newText : "");
}

const char* Button::GetText() const { return text; }

void Button::Layout(float x0, float y0, float x1, float y1)
{
    float left = VirtualToDeviceX(x0);
    float top = VirtualToDeviceY(y0);
    float right = VirtualToDeviceX(x1);
    float bottom = VirtualToDeviceY(y1);
    const float width = right - left;
    const float height = top - bottom;
    // The skin reaches beyond the rectangle, and 0.75 turns a device height into the device width
    // of as many pixels at 640 x 480. A 200 x 40 button gets a skin of 280 x 80.
    left -= 0.75f * height;
    right += 0.75f * height;
    top += 0.5f * height;
    bottom -= 0.5f * height;
    float drawnHeight = 2.0f * height;
    const float drawnWidth = width + 0.75f * drawnHeight;

    capInnerU[0] = 0.5f;
    capInnerU[1] = 0.5f;
    if (2.0f * drawnHeight > drawnWidth) {
        // Too narrow for two full caps: narrower caps showing less of the skin.
        capInnerU[0] = drawnWidth / (4.0f * drawnHeight);
        capInnerU[1] = 1.0f - capInnerU[0];
        // Only the cap width below uses the reduced height; top and bottom keep their places.
        drawnHeight = drawnWidth / 2.0f;
    }
    const float cap = 0.75f * drawnHeight;
    const float xs[4] = {left, left + cap, right - cap, right};
    const float ss[4] = {0.0f, capInnerU[0], capInnerU[1], 1.0f};
    for (int column = 0; column < 4; ++column) {
        strip[2 * column] = {ss[column], 0.0f, xs[column], top, 0.0f};
        strip[2 * column + 1] = {ss[column], 1.0f, xs[column], bottom, 0.0f};
    }

    label.x = (x0 + x1) / 2.0f;
    // Text is placed with y upwards: a button from y 100 to 140 has its label centre at 360.
    labelY = 480.0f - (y0 + y1) / 2.0f;
    labelSize = (y1 - y0) / 2.0f;
    label.align = kAlignCentre;
    SetWidgetTextColour(label, false, 255);
    label.outline = 0;
    label.wave = 0;
    labelWidth = (x1 - x0) - (y1 - y0);
}

bool Button::IsFocused() const { return HasFocus(); }

bool Button::HandleInput(const MenuInput& input)
{
    if (state != kButtonFocused && state != kButtonPressed) return false;
    // The click comes on the call where confirm is let go, so losing the focus in between cancels
    // it.
    const bool wasPressed = state == kButtonPressed;
    state = input.confirm ? kButtonPressed : kButtonFocused;
    return wasPressed && state == kButtonFocused;
}

void Button::Animate(float dt) { label.Animate(dt); }

void Button::Draw(uint8_t alpha, bool noHighlight)
{
    const bool highlighted = IsFocused() && !noHighlight;
    label.wave = highlighted ? 1 : 0;
    if (state == kButtonDisabled) alpha = static_cast<uint8_t>(alpha / 2);

    BindTexture(skin);
    glColor4ub(255, 255, 255, alpha);
    DrawSkinStrip(strip);

    SetWidgetTextColour(label, highlighted, alpha);
    // Size and position are restored from Layout's values so that each fit starts afresh.
    label.size = labelSize;
    label.y = labelY - labelSize / 2.0f;
    if (font) {
        FitTextWidth(*font, label, labelWidth);
        font->Queue(&label);
    }
}

void DrawSkinStrip(const VertexT2fV3f* strip)
{
    UseClientArrays();
    // Stride 0 means tightly packed, so a vertex must be exactly s, t, x, y, z as floats.
    glInterleavedArrays(GL_T2F_V3F, 0, strip);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 8);
}
