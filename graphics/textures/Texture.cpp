/*
 * Loads a colour image, merges in a separate alpha image if one is given, and hands the result to
 * the installed uploads. ReadImage supplies plain new[] buffers, and Load passes ownership of the
 * final one to pixels, which FreePixels releases. The order in Load matters: both images are
 * checked before size and pixels are set, and the upload comes before the pixels may be freed.
 */
#include "graphics/textures/Texture.h"

#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureUploads.h"

#include <algorithm>
#include <cstring>

// While this is null, Load still reads images but makes no GL texture.
TextureUploads* g_TextureUploads = nullptr;

namespace {

// A 4-channel image of the colour image's colours and the alpha image's alpha.
uint8_t* MergeAlpha(const uint8_t* colour, int colourChannels, const uint8_t* alpha, int alphaChannels,
                    size_t pixelCount)
{
    uint8_t* merged = new uint8_t[pixelCount * 4];
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* c = colour + i * colourChannels;
        const uint8_t* a = alpha + i * alphaChannels;
        uint8_t* out = merged + i * 4;
        if (colourChannels >= 3) {
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
        } else {
            // An image with fewer than three channels is grey: its first channel fills all three
            // colours.
            out[0] = out[1] = out[2] = c[0];
        }
        // A colour alpha image counts by its average: 30, 60, 90 gives 60.
        out[3] = alphaChannels >= 3 ? static_cast<uint8_t>((a[0] + a[1] + a[2]) / 3) : a[0];
    }
    return merged;
}

// Every image but colour alone has alpha; one kept channel is alpha, not luminance.
bool HasAlphaChannel(int channels, bool keepPixels) { return channels != 3 && !(channels == 1 && !keepPixels); }

}  // namespace

Texture::~Texture()
{
    DeleteGlTexture();
    FreePixels();
}

void Texture::DeleteGlTexture()
{
    if (glId != 0 && g_TextureUploads) g_TextureUploads->Delete(glId);
    glId = 0;
}

void Texture::FreePixels()
{
    delete[] pixels;
    pixels = nullptr;
}

bool Texture::ReadImage(const char* path, int& width, int& height, int& channels, uint8_t*& pixels)
{
    pixels = nullptr;
    TextureImage image;
    if (!image.Read(path)) return false;
    width = image.width;
    height = image.height;
    channels = image.channels;
    // The caller owns this buffer and must free it with delete[].
    pixels = new uint8_t[image.pixels.size()];
    std::copy(image.pixels.begin(), image.pixels.end(), pixels);
    return true;
}

bool Texture::Load(const char* colourPath, const char* alphaPath, bool keepPixels, bool allowCompression)
{
    hasAlpha = false;
    nearestFilter = false;
    refCount = 1;
    // The old pixels and GL texture go first, so a failed load does not leave the previous image
    // in place.
    FreePixels();
    DeleteGlTexture();
    int w = 0, h = 0, channels = 0;
    uint8_t* colour = nullptr;
    if (!ReadImage(colourPath, w, h, channels, colour)) return false;
    if (alphaPath && alphaPath[0]) {
        int aw = 0, ah = 0, alphaChannels = 0;
        uint8_t* alpha = nullptr;
        // A failed read leaves alpha null, which delete[] accepts, so one cleanup serves both the
        // failure and the size mismatch.
        if (!ReadImage(alphaPath, aw, ah, alphaChannels, alpha) || aw != w || ah != h) {
            delete[] colour;
            delete[] alpha;
            return false;
        }
        hasAlpha = true;
        uint8_t* merged = MergeAlpha(colour, channels, alpha, alphaChannels, static_cast<size_t>(w) * h);
        delete[] colour;
        delete[] alpha;
        colour = merged;
        channels = 4;
    }
    width = static_cast<uint16_t>(w);
    height = static_cast<uint16_t>(h);
    pixels = colour;
    // Depends on the final channel count, which is 4 after a merge.
    if (HasAlphaChannel(channels, keepPixels)) hasAlpha = true;
    if (glUploads && g_TextureUploads) g_TextureUploads->Upload(*this, channels, keepPixels, allowCompression);
    // Pixels of other than 4 channels are freed even when asked for, so code that finds kept
    // pixels after Load can count on 4 bytes each, as the font's marker scan does.
    if (!keepPixels || channels != 4) FreePixels();
    return true;
}
