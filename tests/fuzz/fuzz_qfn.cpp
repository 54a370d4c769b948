// Reads arbitrary bytes as a font description, and as a font image whose glyph
// cells are scanned for the description's characters, then measures text with the
// glyphs found.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzScratch.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontCells.h"
#include "graphics/text/FontDescription.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_qfn");
    static const std::string path = "input.qfn";
    FILE* file = OpenFile(path.c_str(), "wb");
    if (!file) return 0;
    if (size > 0) fwrite(data, 1, size, file);
    fclose(file);
    FontDescription description;
    description.Read(path.c_str());
    RemoveFile(path.c_str());

    // The image: a side of 1 to 64 pixels from the first byte, the pixels from the
    // rest of the input repeated.
    if (size == 0) return 0;
    const int side = 1 + data[0] % 64;
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 0);
    if (size > 1)
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = data[1 + i % (size - 1)];
    static Font font;
    ScanGlyphCells(rgba.data(), side, description.glyphChars, font.glyphs);
    const std::string text(description.glyphChars.begin(), description.glyphChars.end());
    font.TextWidth(text.c_str(), 20.0f);
    TextObject object;
    object.text = text.c_str();
    object.size = 16.0f;
    object.outline = 1;
    object.outlineWidth = 1.0f;
    object.outlineDensity = 0.01f;
    object.align = kAlignCentre;
    font.ClearQueue();
    if (text.size() < 40) font.DrawTextObject(object);
    font.ClearQueue();
    return 0;
}
