// Labels on the sheets: lines of text drawn with FreeType from DejaVu Sans.
#pragma once
#include <string>

#include "tools/mkdata/Canvas.h"

class SheetText {
public:
    SheetText() = default;
    SheetText(const SheetText&) = delete;
    SheetText& operator=(const SheetText&) = delete;
    ~SheetText();

    // False (with a message) when the font cannot be opened.
    bool Open(int pixelSize);
    // One line with its baseline at y, starting at x.
    void Draw(Canvas& canvas, int x, int y, const std::string& text, CanvasColour colour);

private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
};
