// A framed list of text entries with a cursor, drawn as a window of rows that keeps
// the cursor in the middle. A held direction moves the cursor at once and then every
// 0.21 s, with a click per move. It shares the buttons' focus (WidgetFocus), so
// screens move the focus across lists and buttons with the same calls.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/ui/ButtonState.h"
#include "graphics/ui/WidgetFocus.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/text/TextObject.h"

class Font;
class Sound;
struct MenuInput;

constexpr int kListEntrySize = 100;

class ScrollList : public WidgetFocus {
public:
    ScrollList() = default;
    ~ScrollList() = default;  // the frame releases its texture
    ScrollList(const ScrollList&) = delete;
    ScrollList& operator=(const ScrollList&) = delete;

    // Set-up
    // count empty entries, of which the first selectable take the cursor (0, or more
    // than count: all of them); the frame "LIST_ACTIVE" when it has none yet.
    void Init(uint8_t count, uint8_t selectable);
    void Layout(float x0, float y0, float x1, float y1, float corner, uint8_t rows);
    void SetFont(Font* newFont);
    void SetEntryText(int index, const char* text);  // cut to 99 characters

    // Cursor
    // Past the selectable entries the cursor stops on the last of them.
    void SetCursor(int index);
    uint8_t GetCursor() const;
    const char* GetCursorText() const;  // "" for an empty list
    bool IsFocused() const;  // focused (Focus, Unfocus, Disable come with WidgetFocus)

    // Per frame
    // A disabled list keeps its cursor.
    void HandleInput(float dt, const MenuInput& input, Sound* click);
    void Animate(float dt);
    // The frame and the window of entries around the cursor, queued on the font;
    // an empty list draws nothing.
    void Draw(uint8_t alpha);

    // Wave phase and frame texture carried across a rebuild of the list
    float GetRowTimer() const;
    void SetRowTimers(float time);
    void AddSkinReference();
    void RemoveSkinReference();

    // State
    FrameBox frame;
    uint8_t rowCount = 0;
    float rowSize = 0.0f;
    std::vector<TextObject> rowObjects;
    Font* font = nullptr;
    float repeatTimer = 0.0f;
    uint8_t entryCount = 0;
    uint8_t selectableCount = 0;
    uint8_t cursor = 0;
    std::vector<std::array<char, kListEntrySize>> entries;
    float labelWidth = 0.0f;
    int16_t endShown = 0;  // the window drawn last: up to 255 entries
    int16_t firstShown = 0;

private:
    // Takes the row objects off the font's queue before their storage or texts move.
    void UnqueueRows();
};

// The first and end (one past the last) index of a window of `rows` over `count`
// items that keeps `focus` in the middle.
void ScrollWindow(int focus, int rows, int count, int& first, int& end);
