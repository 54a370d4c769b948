// The font text file (".qfn"): the font texture's name, its alpha texture's name,
// then the characters of the image's glyph cells in order (line breaks ignored).
//
//   line 1   texture name, at most 79 characters
//   line 2   alpha texture name, likewise (empty: the texture has its own alpha)
//   rest     one byte per glyph cell; "\n" and "\r\n" are skipped
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kFontNameSize = 80;
constexpr int kMaxFontGlyphs = 255;

struct FontDescription {
    // Reading; the glyph list is cut at 255 characters.
    bool Read(const char* path);
    void Parse(const uint8_t* data, size_t size);
    // Writing; false when a name is longer than 78 characters or holds a line feed,
    // a glyph is a line break or there are more than 255 glyphs.
    bool Write(const char* path) const;

    char textureName[kFontNameSize] = {};
    char alphaName[kFontNameSize] = {};
    std::vector<uint8_t> glyphChars;
};
