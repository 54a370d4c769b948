#include "graphics/textures/Texture.h"

#include "graphics/textures/MipChain.h"
#include "graphics/textures/TextureImage.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <strings.h>

#include <algorithm>
#include <cstring>

bool g_NearestFilterBound = false;

namespace {

struct TextureFormats {
    GLenum upload;
    GLenum internal;
    GLenum compressed;
    bool alpha;
};

TextureFormats FormatsFor(int channels, bool keepPixels)
{
    switch (channels) {
    case 1:
        if (keepPixels) return {GL_ALPHA, GL_ALPHA8, GL_COMPRESSED_ALPHA_ARB, true};
        return {GL_LUMINANCE, GL_LUMINANCE8, GL_COMPRESSED_LUMINANCE_ARB, false};
    case 2: return {GL_LUMINANCE_ALPHA, GL_LUMINANCE8_ALPHA8, GL_COMPRESSED_LUMINANCE_ALPHA_ARB, true};
    case 3: return {GL_RGB, GL_RGB8, GL_COMPRESSED_RGB_ARB, false};
    default: return {GL_RGBA, GL_RGBA8, GL_COMPRESSED_RGBA_ARB, true};
    }
}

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
            out[0] = out[1] = out[2] = c[0];
        }
        out[3] = alphaChannels >= 3 ? static_cast<uint8_t>((a[0] + a[1] + a[2]) / 3) : a[0];
    }
    return merged;
}

void SetFilters(GLint magnification, GLint minification)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
}

}  // namespace

Texture::~Texture()
{
    if (glId != 0) glDeleteTextures(1, &glId);
    FreePixels();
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
    pixels = new uint8_t[image.pixels.size()];
    std::copy(image.pixels.begin(), image.pixels.end(), pixels);
    return true;
}

bool Texture::Load(const char* colourPath, const char* alphaPath, bool keepPixels, bool allowCompression)
{
    hasAlpha = false;
    nearestFilter = false;
    refCount = 1;
    FreePixels();
    if (glId != 0) {
        glDeleteTextures(1, &glId);
        glId = 0;
    }
    int w = 0, h = 0, channels = 0;
    uint8_t* colour = nullptr;
    if (!ReadImage(colourPath, w, h, channels, colour)) return false;
    if (alphaPath && alphaPath[0]) {
        int aw = 0, ah = 0, alphaChannels = 0;
        uint8_t* alpha = nullptr;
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
    if (!glUploads) {
        if (FormatsFor(channels, keepPixels).alpha) hasAlpha = true;
        if (!keepPixels || channels != 4) FreePixels();
        return true;
    }

    glGenTextures(1, &glId);
    glBindTexture(GL_TEXTURE_2D, glId);
    const TextureFormats formats = FormatsFor(channels, keepPixels);
    if (formats.alpha) hasAlpha = true;
    const bool compress = g_UseTextureCompression && allowCompression;
    UploadMipmaps(compress ? formats.compressed : formats.internal, formats.upload, channels, w, h, pixels);
    SetFilters(GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
    if (strcasecmp(name, "Pub2-00") == 0) {
        nearestFilter = true;
        SetFilters(GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST);
    }
    if (!keepPixels || channels != 4) FreePixels();
    return true;
}

void Texture::UploadMipmaps(uint32_t internalFormat, uint32_t uploadFormat, int channels, int width, int height,
                            const uint8_t* pixels)
{
    const int quality = std::clamp<int>(g_TextureQuality, 0, 3);
    const std::vector<MipLevel> levels = BuildMipChain(pixels, width, height, channels, quality);
    for (size_t level = 0; level < levels.size(); ++level) {
        const std::vector<uint8_t> rows = levels[level].PaddedRows();
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLint>(internalFormat),
                     levels[level].width, levels[level].height, 0, uploadFormat, GL_UNSIGNED_BYTE, rows.data());
    }
}

void Texture::Bind()
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glId);
    if (g_NearestFilterBound) {
        SetFilters(GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
        g_NearestFilterBound = false;
    }
    if (nearestFilter) {
        SetFilters(GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST);
        g_NearestFilterBound = true;
    }
}
