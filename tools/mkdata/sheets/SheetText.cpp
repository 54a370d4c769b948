/*
 * Draws text one glyph at a time, blending FreeType's coverage bitmaps into the canvas. Open comes
 * first: without a face, Draw returns and leaves the canvas as it was.
 */
#include "tools/mkdata/sheets/SheetText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace {

const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

SheetText::~SheetText()
{
    // The face goes first, because closing the library destroys the faces still open in it.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool SheetText::Open(int pixelSize)
{
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return false;
    // Kept before the font is tried, so the destructor frees the library even if that fails.
    library_ = library;
    FT_Face face;
    if (FT_New_Face(library, kFontFile, 0, &face) != 0) {
        fprintf(stderr, "mkdata: cannot open %s\n", kFontFile);
        return false;
    }
    face_ = face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    return true;
}

void SheetText::Draw(Canvas& canvas, int x, int y, const std::string& text, CanvasColour colour)
{
    const FT_Face face = static_cast<FT_Face>(face_);
    if (!face) return;
    int pen = x;
    for (unsigned char c : text) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                canvas.Blend(pen + glyph->bitmap_left + static_cast<int>(column),
                             y - glyph->bitmap_top + static_cast<int>(row), colour, coverage / 255.0f);
            }
        // The advance is in 64ths of a pixel: 512 moves the pen by 8.
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
}
