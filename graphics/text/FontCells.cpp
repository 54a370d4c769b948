/*
 * Reads glyph cells out of a font image by looking for pixels that match its top-left one, and
 * does the reverse for a writer. LayoutFontCells places the cells, then MarkFontCells writes the
 * pixels that ScanGlyphCells looks for. The three must agree on the row step of cell height + 1
 * and on the pair of markers that ends a row.
 */
#include "graphics/text/FontCells.h"

#include <cstring>

namespace {

bool IsMarker(const uint8_t* rgba, int size, int x, int y)
{
    const uint8_t* pixel = rgba + (static_cast<size_t>(y) * size + x) * 4;
    return memcmp(pixel, rgba, 4) == 0;
}

void SetPixel(uint8_t* rgba, int size, int x, int y, const uint8_t colour[4])
{
    memcpy(rgba + (static_cast<size_t>(y) * size + x) * 4, colour, 4);
}

}  // namespace

int ScanGlyphCells(const uint8_t* rgba, int size, const std::vector<uint8_t>& chars, std::vector<Glyph>& glyphs)
{
    glyphs.clear();
    if (!rgba || size < 2) return 0;
    int markerRow = -1;
    for (int row = 1; row < size; ++row) {
        if (IsMarker(rgba, size, 0, row)) {
            markerRow = row;
            break;
        }
    }
    // A first marker at row 21 gives height 20. No marker gives -2 and one at row 1 gives 0; both
    // are rejected.
    const int h = markerRow - 1;
    if (h < 1) return 0;

    const float scale = 1.0f / static_cast<float>(size);
    int x = 0;
    int y = 0;
    for (uint8_t c : chars) {
        // Characters left over once the image runs out of rows or markers get no glyph.
        if (y + h > size) break;
        int x1 = -1;
        for (int column = x + 1; column < size; ++column) {
            if (IsMarker(rgba, size, column, y)) {
                x1 = column;
                break;
            }
        }
        if (x1 < 0) break;
        Glyph glyph;
        glyph.code = c;
        glyph.uLeft = static_cast<float>(x) * scale;
        glyph.vTop = static_cast<float>(y) * scale;
        glyph.uRight = static_cast<float>(x1) * scale;
        glyph.vBottom = static_cast<float>(y + h) * scale;
        glyphs.push_back(glyph);
        x = x1;
        // Two adjacent markers mean a row end, which is why a cell must be at least 2 wide.
        if (x1 + 1 < size && IsMarker(rgba, size, x1 + 1, y)) {
            x = 0;
            y += h + 1;
        }
    }
    return h;
}

bool LayoutFontCells(const std::vector<int>& widths, int cellHeight, int size, std::vector<FontCell>& cells)
{
    cells.clear();
    // The row just below the first cells must exist, since its marker gives the height.
    if (cellHeight < 1 || cellHeight + 1 >= size) return false;
    int x = 0;
    int y = 0;
    for (int width : widths) {
        if (width < 2 || width + 2 > size) return false;
        // The row's closing pair of markers needs x + width and x + width + 1.
        if (x + width + 1 >= size) {
            // In a 64-pixel image at x = 40, a width of 22 puts the closing pair at 62 and 63 and
            // fits; 23 moves to the next row.
            x = 0;
            y += cellHeight + 1;
        }
        if (y + cellHeight >= size) return false;
        cells.push_back({x, y, width});
        x += width;
    }
    return true;
}

void MarkFontCells(uint8_t* rgba, int size, int cellHeight, const std::vector<FontCell>& cells, const uint8_t marker[4])
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const FontCell& cell = cells[i];
        SetPixel(rgba, size, cell.x, cell.y, marker);
        const int right = cell.x + cell.width;
        // This is also the next cell's left marker when that cell is in the same row.
        SetPixel(rgba, size, right, cell.y, marker);
        const bool rowEnds = i + 1 == cells.size() || cells[i + 1].y != cell.y;
        if (rowEnds) SetPixel(rgba, size, right + 1, cell.y, marker);
    }
    // With a single row of cells nothing else marks the height; with more, this repeats the second
    // row's first marker.
    if (cellHeight + 1 < size) SetPixel(rgba, size, 0, cellHeight + 1, marker);
}
