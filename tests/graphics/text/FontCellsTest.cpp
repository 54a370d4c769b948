/*
 * Tests how a font image is cut into glyph cells and how the text file that goes with it is read
 * and written. Cells are bounded by marker pixels: the scan takes the cell height from the left
 * column, then walks each row from marker to marker, giving the characters to the cells in order.
 * Small images are painted by hand to reach the scan's limits, and a laid-out and marked image is
 * scanned back to show that both directions agree. The description tests cover line ends, length
 * limits and the values that writing refuses.
 */
#include "graphics/text/FontCells.h"
#include "graphics/text/FontDescription.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Differs from the blank pixel below only in its second byte, so the scan has to compare colour
// and cannot go by alpha.
const uint8_t kMarker[4] = {255, 0, 255, 0};

// White with alpha 0 throughout, so that only what Mark adds can be taken for a marker.
std::vector<uint8_t> BlankImage(int size)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    return rgba;
}

void Mark(std::vector<uint8_t>& rgba, int size, int x, int y) { memcpy(&rgba[(static_cast<size_t>(y) * size + x) * 4], kMarker, 4); }

}  // namespace

TEST(FontCells, HandMadeImageGivesHeightWidthsAndRowEnd)
{
    // Cells of height 7: row 0 holds cells 0-5 and 5-12 (row ends at 12, 13),
    // row 8 holds one cell 0-20 (ends at 20, 21).
    const int size = 32;
    // Two markers side by side close a row. The height is the gap between the markers in the left
    // column: 8 - 0 - 1 = 7.
    std::vector<uint8_t> rgba = BlankImage(size);
    for (int x : {0, 5, 12, 13}) Mark(rgba, size, x, 0);
    for (int x : {0, 20, 21}) Mark(rgba, size, x, 8);
    std::vector<Glyph> glyphs;
    EXPECT_EQ(ScanGlyphCells(rgba.data(), size, {'a', 'b', 'c'}, glyphs), 7);
    ASSERT_EQ(glyphs.size(), 3u);
    // One pixel as a fraction of the image, since glyph edges are stored as texture coordinates.
    const float w = 1.0f / size;
    EXPECT_EQ(glyphs[0].code, 'a');
    EXPECT_FLOAT_EQ(glyphs[0].uLeft, 0.0f);
    EXPECT_FLOAT_EQ(glyphs[0].uRight, 5 * w);
    EXPECT_FLOAT_EQ(glyphs[1].uLeft, 5 * w);
    EXPECT_FLOAT_EQ(glyphs[1].uRight, 12 * w);
    EXPECT_FLOAT_EQ(glyphs[1].vTop, 0.0f);
    EXPECT_FLOAT_EQ(glyphs[1].vBottom, 7 * w);
    EXPECT_FLOAT_EQ(glyphs[2].uLeft, 0.0f);
    EXPECT_FLOAT_EQ(glyphs[2].uRight, 20 * w);
    EXPECT_FLOAT_EQ(glyphs[2].vTop, 8 * w);
    // The second row starts at 8 and is 7 high, so it ends at 15; rows are height + 1 apart
    // because of the marker row.
    EXPECT_FLOAT_EQ(glyphs[2].vBottom, 15 * w);
}

TEST(FontCells, ScansStayInsideTheImage)
{
    const int size = 16;
    std::vector<Glyph> glyphs;
    // No marker below the top-left pixel: no layout.
    std::vector<uint8_t> rgba = BlankImage(size);
    Mark(rgba, size, 0, 0);
    EXPECT_EQ(ScanGlyphCells(rgba.data(), size, {'a'}, glyphs), 0);
    EXPECT_TRUE(glyphs.empty());
    // A row without a right marker ends the table at the cells found.
    rgba = BlankImage(size);
    for (int x : {0, 4}) Mark(rgba, size, x, 0);
    Mark(rgba, size, 0, 6);
    // The height is 6 - 0 - 1 = 5. The cell 0-4 is found, but nothing lies to the right of 4, so
    // the scan ends there without trying the row at 6.
    EXPECT_EQ(ScanGlyphCells(rgba.data(), size, {'a', 'b', 'c'}, glyphs), 5);
    EXPECT_EQ(glyphs.size(), 1u);
    // A marker right below the top gives height 0: no layout.
    rgba = BlankImage(size);
    Mark(rgba, size, 0, 0);
    Mark(rgba, size, 0, 1);
    EXPECT_EQ(ScanGlyphCells(rgba.data(), size, {'a'}, glyphs), 0);
    // Rows of cells that would run off the bottom are not read.
    rgba = BlankImage(size);
    for (int x : {0, 3, 4}) Mark(rgba, size, x, 0);
    Mark(rgba, size, 0, 11);  // height 10: a second row at 11 would end at 21
    for (int x : {3, 4}) Mark(rgba, size, x, 11);
    // The height is still returned although 'b' got no cell, so a non-zero result does not mean
    // that each character has a glyph.
    EXPECT_EQ(ScanGlyphCells(rgba.data(), size, {'a', 'b'}, glyphs), 10);
    EXPECT_EQ(glyphs.size(), 1u);
}

TEST(FontCells, LayoutRoundTripsThroughTheScan)
{
    const int size = 64;
    // The first five widths add up to 65, more than the 64 pixels available, so the layout must
    // wrap. The 2 is there as the narrowest width accepted.
    const std::vector<int> widths = {10, 12, 8, 20, 15, 9, 30, 2, 40};
    std::vector<FontCell> cells;
    ASSERT_TRUE(LayoutFontCells(widths, 11, size, cells));
    std::vector<uint8_t> rgba = BlankImage(size);
    MarkFontCells(rgba.data(), size, 11, cells, kMarker);
    std::vector<uint8_t> chars;
    for (size_t i = 0; i < widths.size(); ++i) chars.push_back(static_cast<uint8_t>('a' + i));
    std::vector<Glyph> glyphs;
    // Nothing but the pixels and the character list passes from the layout to the scan, so any
    // disagreement about markers or row ends shows up here.
    ASSERT_EQ(ScanGlyphCells(rgba.data(), size, chars, glyphs), 11);
    ASSERT_EQ(glyphs.size(), widths.size());
    for (size_t i = 0; i < widths.size(); ++i) {
        EXPECT_FLOAT_EQ((glyphs[i].uRight - glyphs[i].uLeft) * size, static_cast<float>(widths[i])) << i;
        EXPECT_FLOAT_EQ(glyphs[i].uLeft * size, static_cast<float>(cells[i].x)) << i;
        EXPECT_FLOAT_EQ(glyphs[i].vTop * size, static_cast<float>(cells[i].y)) << i;
    }
    EXPECT_GT(cells.back().y, 0);  // more than one row was used
    // A cell one pixel wide would put two markers side by side, which the scan reads as the end of
    // a row.
    EXPECT_FALSE(LayoutFontCells({10, 1}, 11, size, cells));
    // At most two cells of width 30 fit in a row, so 40 of them need 20 rows of 11, or 220 pixels,
    // in an image of 64.
    EXPECT_FALSE(LayoutFontCells(std::vector<int>(40, 30), 11, size, cells));
}

TEST(FontDescription, ParsesNamesAndSkipsLineBreaks)
{
    // The first line is the texture name, the second the alpha name, and the rest are glyph
    // characters. A line feed is dropped, along with a carriage return directly before it; a lone
    // carriage return stays as a character.
    const std::string text = "txt1\nalpha\nAB\r\nC\rD\n";
    FontDescription d;
    d.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_STREQ(d.textureName, "txt1");
    EXPECT_STREQ(d.alphaName, "alpha");
    EXPECT_EQ(std::string(d.glyphChars.begin(), d.glyphChars.end()), "ABC\rD");

    const std::string crlf = "txt1\r\nalpha\r\nAB\r\n";
    // The same object is parsed into again, so the earlier names and characters must be replaced,
    // not added to.
    d.Parse(reinterpret_cast<const uint8_t*>(crlf.data()), crlf.size());
    EXPECT_STREQ(d.textureName, "txt1");
    EXPECT_STREQ(d.alphaName, "alpha");
    EXPECT_EQ(std::string(d.glyphChars.begin(), d.glyphChars.end()), "AB");

    // An empty second line means no alpha name. Of the 300 characters only the first 255 are kept.
    std::string many = "a\n\n" + std::string(300, 'x');
    d.Parse(reinterpret_cast<const uint8_t*>(many.data()), many.size());
    EXPECT_STREQ(d.alphaName, "");
    EXPECT_EQ(d.glyphChars.size(), 255u);
}

TEST(FontDescription, WriteReadRoundTripAndRefusals)
{
    TempDir dir;
    FontDescription d;
    // 78 characters is the longest name that Write accepts; 79 is refused below.
    strcpy(d.textureName, std::string(78, 'n').c_str());
    // Codes above 127 must come back as the same bytes.
    d.glyphChars = {' ', 'A', 163, 192};
    ASSERT_TRUE(d.Write(dir.File("f.qfn").c_str()));
    FontDescription back;
    ASSERT_TRUE(back.Read(dir.File("f.qfn").c_str()));
    EXPECT_STREQ(back.textureName, d.textureName);
    EXPECT_STREQ(back.alphaName, "");
    EXPECT_EQ(back.glyphChars, d.glyphChars);

    strcpy(d.textureName, std::string(79, 'n').c_str());
    EXPECT_FALSE(d.Write(dir.File("g.qfn").c_str()));
    strcpy(d.textureName, "ok");
    // A line feed cannot be a glyph, because Parse would drop it when the file is read back.
    d.glyphChars = {'\n'};
    EXPECT_FALSE(d.Write(dir.File("g.qfn").c_str()));
    EXPECT_FALSE(back.Read(dir.File("missing.qfn").c_str()));
}
