// What a texture asks of the GPU once its images are read: its GL texture made and
// deleted. The drawing side installs the OpenGL uploads where a GL context exists
// (InstallGlTextureUploads); without them, as in the programs that play without a
// window, textures keep their records and sizes and hold no GL texture.
#pragma once
#include <cstdint>

class Texture;

class TextureUploads {
public:
    virtual ~TextureUploads() = default;
    // Makes texture.glId from its pixels (channels per pixel); sets the filters, and
    // nearestFilter for the one texture drawn without smoothing.
    virtual void Upload(Texture& texture, int channels, bool keepPixels, bool allowCompression) = 0;
    // Deletes a GL texture made here or by a texture's other owners.
    virtual void Delete(uint32_t glId) = 0;
};

// The installed uploads, null for none.
extern TextureUploads* g_TextureUploads;

// Installs the OpenGL uploads (defined with the textures' drawing).
void InstallGlTextureUploads();
