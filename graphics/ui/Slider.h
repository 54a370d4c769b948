// A value chooser: a three-part skin with a left and a right arrow in its caps and
// the value text between them. Left and right step through named values, or through
// numbers (index x step + base, shown as "%i" or "%i/%i" with a maximum); the text
// slides toward the arrow that was used and swings back when it is released.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/render/GlVertex.h"
#include "graphics/ui/SliderState.h"
#include "graphics/text/TextObject.h"

class Font;
class Sound;
class Texture;
struct MenuInput;

constexpr int kSliderNameSize = 50;

class Slider {
public:
    Slider();
    ~Slider();  // releases the skin
    Slider(const Slider&) = delete;
    Slider& operator=(const Slider&) = delete;

    // Set-up
    // count values named "not initializate"; the skin "SL_ACTIVE" (style not 0) or
    // "SL_ACTIVE2" (style 0) from "textures\" when it has none yet.
    void Init(uint8_t count, int style);
    // After Init: the values become numbers.
    void SetNumeric(uint8_t newStep, uint8_t newBase, uint8_t newMaximum);
    void SetValueName(int index, const char* name);  // cut to 49 characters
    void SetValue(int index);
    uint8_t GetValue() const;
    void SetFont(Font* newFont);
    Font* GetFont() const;
    void Layout(float x0, float y0, float x1, float y1);

    // Focus
    void Focus();
    void Unfocus();

    // Per frame
    // One step per new press; with more than 15 values a held direction steps
    // again about every 0.1 s. A slider without values takes no input.
    void HandleInput(float dt, const MenuInput& input, Sound* sound);
    void Animate(float dt);
    // A slider without values draws nothing; without a font no text.
    void Draw(uint8_t alpha);

    // The value text as drawn.
    const char* ValueText();

    // State
    uint8_t numeric = 0;
    SliderState state = kSliderNone;
    VertexT2fV3f strip[8];
    Texture* skin = nullptr;
    float textY = 0.0f;
    float textSize = 0.0f;
    float labelWidth = 0.0f;
    Font* font = nullptr;
    TextObject label;
    float repeatTimer = 0.0f;
    uint8_t valueCount = 0;
    uint8_t value = 0;
    uint8_t step = 1;
    uint8_t base = 0;
    uint8_t maximum = 0;
    std::vector<char> valueNames;  // valueCount names of 50, or one text buffer when numeric
    float bounce = 0.0f;           // -1..1
    int8_t bounceDir = 0;
    float centreX = 0.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
};
