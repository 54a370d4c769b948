// One texture made from a texture file (and optionally a separate alpha image): its
// size, kept pixels and, where the OpenGL uploads are installed (TextureUploads.h), its
// GL texture with the program's own mipmap chain. Owned by the texture cache, or by
// code that renders into textures itself.
#pragma once
#include <cstdint>

constexpr int kTextureNameSize = 80;

class Texture {
public:
    Texture() = default;
    ~Texture();  // deletes the GL texture and any kept pixels
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loading
    // Reads the colour image (and the alpha image when alphaPath is not empty, which
    // must have the same size), makes the GL texture through the installed uploads and
    // sets refCount 1. False, with no GL texture made, when an image cannot be read or
    // the sizes differ.
    bool Load(const char* colourPath, const char* alphaPath, bool keepPixels, bool allowCompression);
    // Reads and unscrambles one texture file; pixels come from new[] (null on failure).
    static bool ReadImage(const char* path, int& width, int& height, int& channels, uint8_t*& pixels);
    // Uploads the image and its mipmap chain to the bound GL texture; the quality
    // setting drops the largest levels. The caller's pixels are not freed.
    static void UploadMipmaps(uint32_t internalFormat, uint32_t uploadFormat, int channels, int width, int height,
                              const uint8_t* pixels);
    // Off only where no GL context exists (the fuzz targets): Load then reads and
    // checks the images as always but makes no GL texture, even with uploads installed.
    static inline bool glUploads = true;

    // Drawing
    // Enables 2D texturing and binds it, restoring linear filtering after a
    // nearest-filtered texture.
    void Bind();

    void FreePixels();
    // Deletes the GL texture through the installed uploads; glId is 0 afterwards.
    void DeleteGlTexture();

    uint16_t width = 0;   // as stored in the file, whatever the quality setting
    uint16_t height = 0;
    uint8_t* pixels = nullptr;  // kept only on request for 4-channel images
    char name[kTextureNameSize] = {};
    char alphaName[kTextureNameSize] = {};
    Texture* next = nullptr;
    uint32_t refCount = 0;  // wide, so that many holders cannot wrap it
    uint32_t glId = 0;      // the GL texture, 0 for none
    bool hasAlpha = false;
    bool nearestFilter = false;  // only "Pub2-00"
};

// The last texture bound through Texture::Bind was a nearest-filtered one.
extern bool g_NearestFilterBound;
