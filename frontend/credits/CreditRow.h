// The rows of the credits: read from section "CREDITS" of the UI text table, laid
// out one under the other, and placed on screen as the roll scrolls past the window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/render/ScreenQuad.h"
#include "shell/data/CreditRowText.h"

class IniFile;
class Texture;

constexpr float kCreditTextAdvance = 20.0f;  // a text row advances this far, whatever its size
constexpr float kCreditWindowHeight = 340.0f;
constexpr float kCreditWindowTop = 110.0f;  // screen y of the roll's position
constexpr float kCreditPictureCentreX = 423.0f;

struct CreditRow {
    uint8_t kind = kCreditRowText;
    std::string text;  // text rows
    float y = 0.0f;    // layout y, down from the first row
    float width = 0.0f;
    float size = 0.0f;  // text size, picture or gap height
    Texture* texture = nullptr;
    float screenY = 0.0f;
    ScreenQuad quad;  // pictures
};

// Reading: the "NROW" count (255 when missing), then each "ROW%02d" below it that the
// section holds and that reads (see CreditRowText); absent and unreadable rows are
// left out. Pictures are not loaded here. Rows get their layout y.
std::vector<CreditRow> ReadCreditRows(IniFile* texts);
// Row 0 at 0; each next row 20 below a text row, else its height below.
void LayOutCreditRows(std::vector<CreditRow>& rows);

// Scrolling
// Whether the row shows in the window at this scroll position.
bool CreditRowInView(const CreditRow& row, float scroll);
// Screen y (and a picture's quad) of every row in view.
void PlaceCreditRows(std::vector<CreditRow>& rows, float scroll);
// The last row has scrolled past the window's top (an empty roll has passed at once).
bool CreditRowsPassed(const std::vector<CreditRow>& rows, float scroll);
