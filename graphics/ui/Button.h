// A menu button: a stretchable three-part skin (two square caps and a stretched
// middle) with a centred label. It is focused, pressed, disabled or unfocused, and
// clicks when confirm is released after a press while it has the focus.
// Laid out in virtual pixels of the 640 x 480 screen, y down.
#pragma once
#include <cstdint>

#include "graphics/ui/ButtonState.h"
#include "graphics/ui/WidgetFocus.h"
#include "graphics/render/GlVertex.h"
#include "graphics/text/TextObject.h"

class Font;
class Texture;
struct MenuInput;

constexpr int kButtonTextSize = 64;

class Button : public WidgetFocus {
public:
    Button();
    ~Button();  // releases the skin
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // Set-up
    // 0 large "L_ACTIVE", 1 medium "M_ACTIVE", 2 small "S_ACTIVE" from "textures\";
    // null for another size or a missing file.
    Texture* LoadSkin(int size);
    void SetFont(Font* newFont);
    void SetText(const char* newText);  // cut to 63 characters
    const char* GetText() const;
    void Layout(float x0, float y0, float x1, float y1);

    // Focus (Focus, Press, Disable, Unfocus and IsEnabled come with WidgetFocus)
    bool IsFocused() const;  // focused or pressed

    // Per frame
    // Only while focused or pressed: true once the held confirm is released.
    bool HandleInput(const MenuInput& input);
    void Animate(float dt);
    // The skin at alpha (halved when disabled) and the label, highlighted with the
    // wave while focused unless noHighlight; the label is queued on the font.
    void Draw(uint8_t alpha, bool noHighlight);

    // State
    VertexT2fV3f strip[8];
    float capInnerU[2] = {0.5f, 0.5f};
    float labelWidth = 0.0f;
    Texture* skin = nullptr;
    Font* font = nullptr;
    TextObject label;
    char text[kButtonTextSize] = {};
    float labelY = 0.0f;
    float labelSize = 0.0f;
};

// Draws an 8-vertex three-part strip of GL_T2F_V3F vertices from memory.
void DrawSkinStrip(const VertexT2fV3f* strip);
