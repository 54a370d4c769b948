// The game font: "font\txt1.qfn" and its RGBA image "font\txt1.kqt", the glyphs
// rendered from DejaVu Sans Bold with FreeType into cells marked as the font reader
// expects, and the controller-button pictures of the help lines and the replay
// legends drawn into the cells of "[", "]", "{", "}", "*" and "$".
#include "graphics/text/FontCells.h"
#include "graphics/text/FontDescription.h"
#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/mkdata/Canvas.h"
#include "tools/mkdata/DataWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kImageSize = 512;
constexpr int kPixelSize = 34;  // glyphs of about 40 pixels from ascender to descender
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const CanvasColour kBackground = {255, 255, 255, 0};
const uint8_t kMarker[4] = {255, 0, 255, 0};
const CanvasColour kIconLight = {250, 250, 250, 255};
const CanvasColour kIconDark = {38, 56, 104, 255};

std::vector<uint8_t> GlyphCharacters()
{
    std::vector<uint8_t> chars;
    for (int c = 32; c <= 126; ++c) chars.push_back(static_cast<uint8_t>(c));
    chars.push_back(163);  // pound sign
    for (int c = 192; c <= 223; ++c) chars.push_back(static_cast<uint8_t>(c));
    return chars;
}

bool IsPicture(uint8_t c) { return strchr("[]{}*$", c) != nullptr && c != 0; }

// A button picture centred in the square box (x, y, size).
void DrawPicture(Canvas& canvas, uint8_t c, float x, float y, float size)
{
    const float cx = x + size / 2.0f, cy = y + size / 2.0f;
    const float r = size * 0.42f;
    const float stroke = size * 0.07f;
    switch (c) {
    case '[':  // confirm: a round button with a tick
        canvas.Fill(Circle(cx, cy, r), kIconLight);
        canvas.Fill(Capsule(cx - r * 0.45f, cy, cx - r * 0.1f, cy + r * 0.38f, stroke), kIconDark);
        canvas.Fill(Capsule(cx - r * 0.1f, cy + r * 0.38f, cx + r * 0.5f, cy - r * 0.4f, stroke), kIconDark);
        break;
    case ']':  // back: a round button with a cross
        canvas.Fill(Circle(cx, cy, r), kIconLight);
        canvas.Fill(Capsule(cx - r * 0.4f, cy - r * 0.4f, cx + r * 0.4f, cy + r * 0.4f, stroke), kIconDark);
        canvas.Fill(Capsule(cx - r * 0.4f, cy + r * 0.4f, cx + r * 0.4f, cy - r * 0.4f, stroke), kIconDark);
        break;
    case '{':  // up and down
        canvas.Fill(Ring(cx, cy, r, r - stroke), kIconLight);
        canvas.Fill(Triangle(cx, cy - r * 0.75f, cx - r * 0.45f, cy - r * 0.12f, cx + r * 0.45f, cy - r * 0.12f), kIconLight);
        canvas.Fill(Triangle(cx, cy + r * 0.75f, cx - r * 0.45f, cy + r * 0.12f, cx + r * 0.45f, cy + r * 0.12f), kIconLight);
        break;
    case '}':  // left and right
        canvas.Fill(Ring(cx, cy, r, r - stroke), kIconLight);
        canvas.Fill(Triangle(cx - r * 0.75f, cy, cx - r * 0.12f, cy - r * 0.45f, cx - r * 0.12f, cy + r * 0.45f), kIconLight);
        canvas.Fill(Triangle(cx + r * 0.75f, cy, cx + r * 0.12f, cy - r * 0.45f, cx + r * 0.12f, cy + r * 0.45f), kIconLight);
        break;
    case '*':  // camera
        canvas.Fill(RoundedRect(cx - r, cy - r * 0.5f, cx + r, cy + r * 0.65f, r * 0.2f), kIconLight);
        canvas.Fill(RoundedRect(cx - r * 0.35f, cy - r * 0.75f, cx + r * 0.35f, cy - r * 0.4f, r * 0.1f), kIconLight);
        canvas.Fill(Circle(cx, cy + r * 0.07f, r * 0.42f), kIconDark);
        canvas.Fill(Circle(cx, cy + r * 0.07f, r * 0.2f), kIconLight);
        break;
    case '$':  // fast forward
        canvas.Fill(Triangle(cx - r, cy - r * 0.6f, cx - r, cy + r * 0.6f, cx, cy), kIconLight);
        canvas.Fill(Triangle(cx, cy - r * 0.6f, cx, cy + r * 0.6f, cx + r, cy), kIconLight);
        break;
    default:
        break;
    }
}

bool WriteFont()
{
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face;
    if (FT_New_Face(library, kFontFile, 0, &face) != 0) {
        fprintf(stderr, "mkdata: cannot open %s\n", kFontFile);
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelSize);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(-face->size->metrics.descender >> 6);
    // Marker row, a pixel of room, the glyphs, a pixel of room.
    const int cellHeight = 1 + 1 + ascender + descender + 1;
    const int baselineOffset = 2 + ascender;

    const std::vector<uint8_t> chars = GlyphCharacters();
    std::vector<int> widths;
    for (uint8_t c : chars) {
        if (IsPicture(c)) {
            widths.push_back(ascender + descender + 2);
            continue;
        }
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
            FT_Done_Face(face);
            FT_Done_FreeType(library);
            return false;
        }
        // Room for the advance and for ink that reaches past it on either side.
        const FT_GlyphSlot glyph = face->glyph;
        const int advance = static_cast<int>(glyph->advance.x >> 6);
        const int inkRight = glyph->bitmap_left + static_cast<int>(glyph->bitmap.width);
        widths.push_back(std::max(advance, inkRight) - std::min(0, glyph->bitmap_left) + 2);
    }
    std::vector<FontCell> cells;
    if (!LayoutFontCells(widths, cellHeight, kImageSize, cells)) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        return false;
    }

    Canvas canvas(kImageSize, kImageSize, kBackground);
    for (size_t i = 0; i < chars.size(); ++i) {
        const FontCell& cell = cells[i];
        if (IsPicture(chars[i])) {
            const float box = static_cast<float>(ascender + descender);
            DrawPicture(canvas, chars[i], cell.x + 1.0f, cell.y + 2.0f, box);
            continue;
        }
        if (FT_Load_Char(face, chars[i], FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = cell.x + 1 + std::max(0, glyph->bitmap_left);  // ink left of the pen moves in
        const int top = cell.y + baselineOffset - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = left + static_cast<int>(column);
                const int y = top + static_cast<int>(row);
                // Stay inside the cell, clear of the marker row and the next cell.
                if (x <= cell.x || x >= cell.x + cell.width || y <= cell.y || y >= cell.y + cellHeight) continue;
                const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                canvas.Blend(x, y, {255, 255, 255, 255}, coverage / 255.0f);
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    MarkFontCells(canvas.pixels.data(), kImageSize, cellHeight, cells, kMarker);

    if (!MakeDirectories("font")) return false;
    TextureImage image;
    image.width = kImageSize;
    image.height = kImageSize;
    image.channels = 4;
    image.pixels = canvas.pixels;
    if (!image.Write("font\\txt1.kqt", NextRandom() % 4)) return false;

    FontDescription description;
    snprintf(description.textureName, sizeof description.textureName, "txt1");
    description.glyphChars = chars;
    return description.Write("font\\txt1.qfn");
}

}  // namespace

DNV_REGISTER_DATA_WRITER("font", 50, WriteFont);
