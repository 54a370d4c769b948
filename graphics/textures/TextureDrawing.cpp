// The OpenGL side of textures: making a loaded texture's GL texture with the program's
// mipmap chain, deleting it, and binding it for drawing.
#include "graphics/textures/Texture.h"

#include "graphics/textures/MipChain.h"
#include "graphics/textures/TextureUploads.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <strings.h>

#include <algorithm>

// Bind sets this after giving a texture nearest filters; the next Bind then puts linear filters on
// whatever texture it binds and clears the flag.
bool g_NearestFilterBound = false;

namespace {

struct TextureFormats {
    GLenum upload;
    GLenum internal;
    GLenum compressed;
};

// A single channel becomes alpha when the pixels are kept and luminance otherwise. Any count
// outside 1 to 3 is taken as RGBA.
TextureFormats FormatsFor(int channels, bool keepPixels)
{
    switch (channels) {
    case 1:
        if (keepPixels) return {GL_ALPHA, GL_ALPHA8, GL_COMPRESSED_ALPHA_ARB};
        return {GL_LUMINANCE, GL_LUMINANCE8, GL_COMPRESSED_LUMINANCE_ARB};
    case 2: return {GL_LUMINANCE_ALPHA, GL_LUMINANCE8_ALPHA8, GL_COMPRESSED_LUMINANCE_ALPHA_ARB};
    case 3: return {GL_RGB, GL_RGB8, GL_COMPRESSED_RGB_ARB};
    default: return {GL_RGBA, GL_RGBA8, GL_COMPRESSED_RGBA_ARB};
    }
}

void SetFilters(GLint magnification, GLint minification)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
}

class GlTextureUploads final : public TextureUploads {
public:
    void Upload(Texture& texture, int channels, bool keepPixels, bool allowCompression) override
    {
        const TextureFormats formats = FormatsFor(channels, keepPixels);
        glGenTextures(1, &texture.glId);
        glBindTexture(GL_TEXTURE_2D, texture.glId);
        // Compression needs both the global switch and the caller's consent.
        const bool compress = g_UseTextureCompression && allowCompression;
        // The upload goes to whichever texture is bound, so the new id has to be bound first.
        Texture::UploadMipmaps(compress ? formats.compressed : formats.internal, formats.upload, channels,
                               texture.width, texture.height, texture.pixels);
        SetFilters(GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
        if (strcasecmp(texture.name, "Pub2-00") == 0) {
            // Bind reads this flag, so the nearest filters are applied again at each later bind.
            texture.nearestFilter = true;
            SetFilters(GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST);
        }
    }

    void Delete(uint32_t glId) override
    {
        const GLuint id = glId;
        glDeleteTextures(1, &id);
    }
};

}  // namespace

void InstallGlTextureUploads()
{
    // The static object lives until the program exits, so the global pointer stays valid and a
    // second call installs the same object.
    static GlTextureUploads uploads;
    g_TextureUploads = &uploads;
}

void Texture::UploadMipmaps(uint32_t internalFormat, uint32_t uploadFormat, int channels, int width, int height,
                            const uint8_t* pixels)
{
    const int quality = std::clamp<int>(g_TextureQuality, 0, 3);
    const std::vector<MipLevel> levels = BuildMipChain(pixels, width, height, channels, quality);
    for (size_t level = 0; level < levels.size(); ++level) {
        // With GL's default unpack alignment each row starts at a multiple of 4 bytes: an RGB row
        // 2 pixels wide holds 6 bytes but takes 8. GL copies the data during the call, so the
        // buffer can go at the end of each pass.
        const std::vector<uint8_t> rows = levels[level].PaddedRows();
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLint>(internalFormat), levels[level].width,
                     levels[level].height, 0, uploadFormat, GL_UNSIGNED_BYTE, rows.data());
    }
}

void Texture::Bind()
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glId);
    // The linear reset comes before the nearest test, so binding a nearest texture twice in a row
    // still ends with nearest filters.
    if (g_NearestFilterBound) {
        SetFilters(GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
        g_NearestFilterBound = false;
    }
    if (nearestFilter) {
        SetFilters(GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST);
        g_NearestFilterBound = true;
    }
}
