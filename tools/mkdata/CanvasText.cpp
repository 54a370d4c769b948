/*
 * Measures and draws single lines of text through one FreeType face, opened on first use and
 * shared by both public functions. Drawing measures the line first to find its squeeze and left
 * end, then renders glyph by glyph into the canvas. The pixel size is state of the shared face, so
 * each entry point sets it before loading glyphs.
 */
#include "tools/mkdata/CanvasText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace {

const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Face()
    {
        if (FT_Init_FreeType(&library) != 0) return;
        // A null face is the one sign of failure that the callers test.
        if (FT_New_Face(library, kFontFile, 0, &face) != 0) face = nullptr;
    }
    ~Face()
    {
        // The face goes first, because closing the library also destroys the faces it owns.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Face& TheFace()
{
    // Built once, so a failed opening is not tried again in the same run.
    static Face face;
    return face;
}

float Advance(FT_Face face, const char* text)
{
    // Advances come in 1/64 pixel, so 640 adds 10 pixels. Each byte is taken as one character
    // code; the cast keeps those above 127 from turning negative.
    float width = 0;
    for (const char* c = text; *c; ++c)
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_DEFAULT) == 0)
            width += face->glyph->advance.x / 64.0f;
    return width;
}

}  // namespace

float CanvasTextWidth(const char* text, int pixelSize)
{
    FT_Face face = TheFace().face;
    if (!face) return 0;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    return Advance(face, text);
}

bool DrawCanvasText(Canvas& canvas, const char* text, float x, float baseline, int pixelSize, CanvasColour colour,
                    float maxWidth)
{
    FT_Face face = TheFace().face;
    if (!face) {
        fprintf(stderr, "mkdata: cannot open %s\n", kFontFile);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    const float width = Advance(face, text);
    // Only the horizontal direction shrinks: a width of 300 with maxWidth 240 gives 0.8, and with
    // x = 128 the pen starts at 8.
    const float squeeze = maxWidth > 0 && width > maxWidth ? maxWidth / width : 1.0f;
    float pen = x - width * squeeze / 2;
    for (const char* c = text; *c; ++c) {
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int px = static_cast<int>(pen + (glyph->bitmap_left + static_cast<int>(column)) * squeeze);
                // bitmap_top counts upwards from the baseline while canvas rows run downwards,
                // hence the subtraction.
                const int py = static_cast<int>(baseline) - glyph->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= canvas.width || py >= canvas.height) continue;
                // Rows are pitch bytes apart, which may be more than the glyph's width.
                const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                canvas.Blend(px, py, colour, coverage / 255.0f);
            }
        }
        pen += glyph->advance.x / 64.0f * squeeze;
    }
    return true;
}
