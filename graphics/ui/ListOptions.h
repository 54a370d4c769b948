// A framed, scrollable panel of labelled rows, each holding a Button or a Slider,
// with scroll arrows and a thumb. Up and down move the focused row (repeating while
// held); at either end the focus may leave the panel to the screen's widget above
// or below. Laid out in virtual pixels of the 640 x 480 screen, y down.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/ui/Button.h"
#include "graphics/render/GlVertex.h"
#include "graphics/ui/Slider.h"
#include "graphics/text/TextObject.h"

class Font;
class Sound;
class Texture;
struct MenuInput;

constexpr int kOptionLabelSize = 50;
constexpr uint8_t kMaxOptionRows = 127;  // the focus row is a signed byte

// What HandleInput reports besides 0.
constexpr int kOptionsLeftUp = -1;
constexpr int kOptionsLeftDown = -2;
constexpr int kOptionsClicked = -3;

class ListOptions {
public:
    ListOptions() = default;
    ~ListOptions();  // releases the four textures
    ListOptions(const ListOptions&) = delete;
    ListOptions& operator=(const ListOptions&) = delete;

    // Set-up, in this order: Init, SetFont, Layout, then the rows.
    // At most 127 rows; a panel initialised again keeps its widgets until the next
    // Layout, and rows beyond them have none.
    void Init(uint8_t rows, bool buttons);
    void SetFont(Font* newFont);
    // Creates the row widgets.
    void Layout(float x0, float y0, float x1, float y1, float corner, uint8_t visible);
    void SetRowLabel(int row, const char* text);  // cut to 49 characters

    // Focus
    void SetFocusRow(int row);  // -1 none
    int8_t GetFocusRow() const;
    void Focus();
    void Unfocus();

    // Row widgets; null for a row that does not exist or a widget of the other mode.
    Button* GetButton(int row);
    Button* GetFocusedButton();
    Slider* GetSlider(int row);
    Slider* GetFocusedSlider();

    // Per frame
    // 0, or kOptionsLeftUp / kOptionsLeftDown when the focus left the panel, or
    // kOptionsClicked when the focused row's button was clicked.
    int HandleInput(float dt, const MenuInput& input, Sound* click, bool canLeaveUp, bool canLeaveDown);
    void Animate(float dt);
    // The frame only inside the menu state; an empty panel draws nothing.
    void Draw(uint8_t alpha, bool withFrame);

    // The rows shown for the current focus.
    void VisibleRows(int& first, int& end) const;

    // State
    VertexT2fV3f frameGrid[16];
    VertexT2fV3f elementStrip[8];
    VertexT2fV3f upArrow[4];
    VertexT2fV3f downArrow[4];
    VertexT2fV3f thumb[4];
    Texture* frameTexture = nullptr;
    Texture* elementTexture = nullptr;
    Texture* arrowsTexture = nullptr;
    Texture* cursorTexture = nullptr;
    Font* font = nullptr;
    float repeatTimer = 0.0f;
    int8_t focusRow = -1;  // rowCount after the panel was left downward
    uint8_t scrolledUp = 0;
    uint8_t rowCount = 0;
    uint8_t visibleRows = 0;
    uint8_t buttonMode = 0;
    std::unique_ptr<Button[]> buttons;
    std::unique_ptr<Slider[]> sliders;
    uint8_t widgetCount = 0;  // length of buttons or sliders, from the last Layout
    float widgetX0 = 0.0f;
    float firstRowY = 0.0f;
    float widgetX1 = 0.0f;
    float rowPitch = 0.0f;
    float widgetHeight = 0.0f;
    float thumbTop = 0.0f;
    float thumbBottom = 0.0f;
    float thumbHalf = 0.0f;
    float thumbTravel = 0.0f;
    float thumbX0 = 0.0f;
    float thumbX1 = 0.0f;
    float labelWidth = 0.0f;
    std::vector<TextObject> labelObjects;
    std::vector<std::array<char, kOptionLabelSize>> labels;
    bool upArrowShown = false;    // what the last Draw showed
    bool downArrowShown = false;

private:
    void FocusRowWidget(int row, bool focused);
    // Takes the row labels off the font's queue before their storage or texts move.
    void UnqueueLabels();
    void PlaceArrows(bool upPressed, bool downPressed);
    void PlaceThumb();
    // Arrow geometry kept from Layout, in device coordinates.
    float arrowX0_ = 0.0f, arrowX1_ = 0.0f;
    float upArrowBottom_ = 0.0f, upArrowTop_ = 0.0f;
    float downArrowTop_ = 0.0f, downArrowBottom_ = 0.0f;
    // A held direction moved the focus: its arrow looks pressed while the repeat
    // waits. Focusing the panel arms the wait without any arrow being used.
    bool stepped_ = false;
};
