// The glyph-cell layout of a font image, marked by pixels of one colour (that of the
// top-left pixel, compared on all four bytes):
// - every row of cells starts at a marker row y; column 0 holds a marker at each
//   such row, and the first one below the top gives the cell height h = row - 1;
// - along the marker row each cell runs from its left marker to the next marker,
//   which is the next cell's left edge;
// - two markers side by side end the row: the next row of cells starts at
//   y + h + 1.
// The scan reads it back; the layout function places cells for a writer.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/text/Glyph.h"

struct FontCell {
    int x = 0;      // left edge, the cell's marker
    int y = 0;      // marker row
    int width = 0;  // to the next marker
};

// Finds the cells of chars in a square RGBA image of size x size pixels. Every
// search stays inside the image; the table ends at the first cell that does not
// fit (an image without the layout gives no glyphs). Returns the cell height, 0
// when the image has no valid layout.
int ScanGlyphCells(const uint8_t* rgba, int size, const std::vector<uint8_t>& chars, std::vector<Glyph>& glyphs);

// Places cells of the given widths (at least 2 each) row by row in a square image
// of size x size with cells of the given height; false when they do not fit.
bool LayoutFontCells(const std::vector<int>& widths, int cellHeight, int size, std::vector<FontCell>& cells);
// Writes the marker pixels of a layout made by LayoutFontCells.
void MarkFontCells(uint8_t* rgba, int size, int cellHeight, const std::vector<FontCell>& cells, const uint8_t marker[4]);
