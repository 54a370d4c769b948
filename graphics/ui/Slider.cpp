/*
 * Lets the player pick one of a counted set of values and draws the choice between two arrows.
 * HandleInput turns the x axis into a state, and entering a stepping state changes the value.
 * Animate reads that state to swing the bounce, and Draw turns the bounce into the text's x
 * position. Init must come before SetNumeric, SetValueName and SetValue, because it sets the count
 * they depend on and resets names, mode and value.
 */
#include "graphics/ui/Slider.h"

#include "graphics/ui/MenuInput.h"
#include "graphics/ui/Button.h"
#include "graphics/text/Font.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/WidgetColours.h"
#include "graphics/ui/WidgetSound.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kAxisDeadZone = 128;
constexpr int kRepeatingValueCount = 15;  // more values than this repeat when held
constexpr float kRepeatDelay = 0.1f;
constexpr float kBounceSpeed = 10.0f;
const char* const kUnsetName = "not initializate";

}  // namespace

Slider::Slider() { label.text = nullptr; }

Slider::~Slider()
{
    if (skin) g_TextureManager.Release(skin);
}

void Slider::Init(uint8_t count, int style)
{
    // Must precede the assign below, which may move or overwrite the text a queued label still
    // points to.
    if (font) font->Unqueue(&label);  // its text points into the names
    numeric = 0;
    if (!skin) {
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "textures\\");
        skin = g_TextureManager.Get(style != 0 ? "SL_ACTIVE" : "SL_ACTIVE2", nullptr, false);
    }
    valueCount = count;
    // One flat block of 50-byte slots: the name of value 3 starts at byte 150.
    valueNames.assign(static_cast<size_t>(count) * kSliderNameSize, '\0');
    for (int i = 0; i < count; ++i) snprintf(&valueNames[static_cast<size_t>(i) * kSliderNameSize], kSliderNameSize, "%s", kUnsetName);
    value = 0;
    label.waveTime = 0.0f;
    bounce = 0.0f;
    bounceDir = 0;
}

void Slider::SetNumeric(uint8_t newStep, uint8_t newBase, uint8_t newMaximum)
{
    maximum = newMaximum;
    step = newStep;
    base = newBase;
    numeric = 1;
    if (font) font->Unqueue(&label);
    // Only one slot remains, as the buffer ValueText formats into. valueCount stays and still
    // bounds the value, and SetValueName refuses to write from here on.
    valueNames.assign(kSliderNameSize, '\0');
}

void Slider::SetValueName(int index, const char* name)
{
    if (numeric || index < 0 || index >= valueCount) return;
    snprintf(&valueNames[static_cast<size_t>(index) * kSliderNameSize], kSliderNameSize, "%s", name ? name : "");
}

void Slider::SetValue(int index)
{
    if (index < 0 || index >= valueCount) return;
    value = static_cast<uint8_t>(index);
}

uint8_t Slider::GetValue() const { return value; }
void Slider::SetFont(Font* newFont) { font = newFont; }
Font* Slider::GetFont() const { return font; }
void Slider::Focus() { state = kSliderFocused; }
void Slider::Unfocus() { state = kSliderUnfocused; }

void Slider::Layout(float x0, float y0, float x1, float y1)
{
    float left = VirtualToDeviceX(x0);
    float top = VirtualToDeviceY(y0);
    float right = VirtualToDeviceX(x1);
    float bottom = VirtualToDeviceY(y1);
    const float height = top - bottom;
    left -= 0.375f * height;
    right += 0.375f * height;
    top += 0.5f * height;
    bottom -= 0.5f * height;
    // The skin reaches beyond the given box and is twice its height. Each cap is 1.5 heights wide;
    // both inner columns use s 0.5, so only the middle stretches with the width.
    const float xs[4] = {left, left + 1.5f * height, right - 1.5f * height, right};
    const float ss[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int column = 0; column < 4; ++column) {
        strip[2 * column] = {ss[column], 0.0f, xs[column], top, 0.0f};
        strip[2 * column + 1] = {ss[column], 1.0f, xs[column], bottom, 0.0f};
    }
    // A box from (100, 200) to (300, 240) gives labelWidth 140, centreX 200, minX 130, maxX 270,
    // and with y flipped upward textY 260 and textSize 20.
    labelWidth = (x1 - x0) - 1.5f * (y1 - y0);
    centreX = (x0 + x1) / 2.0f;
    minX = centreX - labelWidth / 2.0f;
    maxX = centreX + labelWidth / 2.0f;
    textY = 480.0f - (y0 + y1) / 2.0f;
    textSize = (y1 - y0) / 2.0f;
    label.align = kAlignLeft;
    SetWidgetTextColour(label, false, 255);
    label.outline = 0;
}

void Slider::HandleInput(float dt, const MenuInput& input, Sound*)
{
    if (valueCount == 0) return;
    if (state != kSliderFocused && state != kSliderSteppingLeft && state != kSliderSteppingRight) return;
    repeatTimer += dt;
    SliderState next = kSliderFocused;
    const bool repeats = valueCount > kRepeatingValueCount && repeatTimer > kRepeatDelay;
    // A due repeat drops back to focused for one frame, so that the next frame enters the stepping
    // state afresh. At 0.03 s per frame the timer passes 0.1 on the fourth frame and the second
    // step comes on the fifth. At either end of the range the state also falls back to focused.
    if (input.x < -kAxisDeadZone && value > 0) next = repeats ? kSliderFocused : kSliderSteppingLeft;
    if (input.x > kAxisDeadZone && value < valueCount - 1) next = repeats ? kSliderFocused : kSliderSteppingRight;
    if (next == kSliderFocused) repeatTimer = 0.0f;
    // Only the change of state steps, so a direction held with 15 values or fewer moves once.
    if (next == kSliderSteppingLeft && state != kSliderSteppingLeft) {
        --value;
        PlayWidgetOkSound();
    }
    if (next == kSliderSteppingRight && state != kSliderSteppingRight) {
        ++value;
        PlayWidgetOkSound();
    }
    state = next;
}

void Slider::Animate(float dt)
{
    label.Animate(dt);
    const float old = bounce;
    bounce += kBounceSpeed * dt * bounceDir;
    if (bounce < -1.0f && bounceDir == -1) {
        bounce = -1.0f;
        bounceDir = 1;
    } else if (bounce > 1.0f && bounceDir == 1) {
        bounce = 1.0f;
        bounceDir = -1;
    }
    // Set after the turn-round above, so while a direction is held the text stays at its end; once
    // released, it reaches the end and then swings back.
    if (state == kSliderSteppingLeft) bounceDir = -1;
    if (state == kSliderSteppingRight) bounceDir = 1;
    const bool resting = state == kSliderFocused || state == kSliderDisabled || state == kSliderUnfocused;
    // A sign change means the text has crossed the centre, where it stops. Leaving the centre
    // gives a product of 0, so a new swing is not cut short.
    if (resting && old * bounce < 0.0f) {
        bounce = 0.0f;
        bounceDir = 0;
    }
}

const char* Slider::ValueText()
{
    if (valueCount == 0 || valueNames.empty()) return "";
    if (numeric) {
        // Value 3 with step 5 and base 10 gives 25, shown as "25/100" when maximum is 100. The
        // buffer is shared, so the next call overwrites the returned text.
        const int number = value * step + base;
        if (maximum != 0)
            snprintf(valueNames.data(), kSliderNameSize, "%i/%i", number, maximum);
        else
            snprintf(valueNames.data(), kSliderNameSize, "%i", number);
        return valueNames.data();
    }
    return &valueNames[static_cast<size_t>(value) * kSliderNameSize];
}

void Slider::Draw(uint8_t alpha)
{
    if (valueCount == 0) return;
    const bool highlighted =
        state == kSliderFocused || state == kSliderSteppingLeft || state == kSliderSteppingRight;
    label.wave = highlighted ? 1 : 0;
    if (state == kSliderDisabled) alpha = static_cast<uint8_t>(alpha / 2);

    BindTexture(skin);
    glColor4ub(255, 255, 255, alpha);
    DrawSkinStrip(strip);

    label.text = ValueText();
    SetWidgetTextColour(label, highlighted, alpha);
    label.size = textSize;
    label.y = textY - textSize / 2.0f;
    if (!font) return;
    FitTextWidth(*font, label, labelWidth);
    // A single letter is never squeezed and may still be too wide, hence the cap.
    const float w = std::min(font->TextObjectWidth(label), labelWidth);
    const float left = std::max(centreX - 1.5f * w, minX);
    const float mid = centreX - 0.5f * w;
    const float right = std::min(centreX + 0.5f * w, maxX - w);
    const float b = bounce;
    // Blends from mid to left or right as b goes to -1 or 1. With centreX 200, w 60 and limits 130
    // and 270, mid is 170 and left is held at 130, so b = -0.5 gives 150.
    label.x = b < 0.0f ? mid * (b + 1.0f) - b * left : right * b + mid * (1.0f - b);
    font->Queue(&label);
}
