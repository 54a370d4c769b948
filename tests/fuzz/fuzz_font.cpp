// Loads a font from arbitrary bytes: the text up to the first NUL byte is the font's
// description file, the bytes after it the pixels of the image it names (the first
// one choosing its size, short data repeated), written as a valid texture file so
// that the glyph scan sees them. Textures load without a GL context. Every glyph
// found lies within the image.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "graphics/text/Font.h"
#include "graphics/text/FontDescription.h"
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "FuzzScratch.h"

namespace {

bool PlainName(const char* name) { return name[0] && !strchr(name, '/') && !strchr(name, '\\'); }

// The file written ("" for none).
std::string WriteImage(const char* name, int channels, const uint8_t* data, size_t size)
{
    if (!PlainName(name)) return "";
    TextureImage image;
    image.width = image.height = static_cast<uint16_t>(8 << (size > 0 ? data[0] % 4 : 0));
    image.channels = static_cast<uint8_t>(channels);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * channels);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = size > 1 ? data[1 + i % (size - 1)] : 0;
    const std::string path = std::string(name) + ".kqt";
    return image.Write(path.c_str(), 0) ? path : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterFuzzScratch("fuzz_font");
    Texture::glUploads = false;
    const uint8_t* end = static_cast<const uint8_t*>(memchr(data, 0, size));
    const size_t textSize = end ? static_cast<size_t>(end - data) : size;
    const uint8_t* pixels = end ? end + 1 : data + size;
    const size_t pixelSize = size - (pixels - data);
    if (!WriteFuzzFile("font.qfn", data, textSize)) return 0;
    FontDescription description;
    std::string written[2];
    if (description.Read("font.qfn")) {
        written[0] = WriteImage(description.textureName, 4, pixels, pixelSize);
        written[1] = WriteImage(description.alphaName, 1, pixels, pixelSize);
    }
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
    {
        // Kept from run to run, as Load starts by releasing what a font held: only the
        // batch buffers of its construction are not made again.
        static Font font;
        static Font again;
        if (font.Load("font.qfn")) {
            if (font.glyphs.empty() || font.glyphs.size() > kMaxFontGlyphs) abort();
            for (const Glyph& glyph : font.glyphs)
                if (glyph.uLeft < 0 || glyph.uRight > 1 || glyph.vTop < 0 || glyph.vBottom > 1 ||
                    glyph.uLeft > glyph.uRight || glyph.vTop > glyph.vBottom)
                    abort();
        }
        // A second font of the same image takes it from the cache.
        again.Load("font.qfn");
        font.Release();
        again.Release();
    }
    g_TextureManager.Clear();
    for (const std::string& path : written)
        if (!path.empty()) RemoveFile(path.c_str());
    return 0;
}
