// The reference-counting texture cache: textures are looked up by name and alpha
// name (without regard to case) and loaded from the search folders that the caller
// set just before. The single instance is g_TextureManager.
#pragma once
#include "graphics/textures/Texture.h"

#include <cstdint>
#include <string>

constexpr int kTextureFolderCount = 4;
constexpr int kTextureFolderSize = 80;

class TextureManager {
public:
    TextureManager() = default;
    ~TextureManager();  // Clear
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Search folders: callers set the count (1 or 2) and the folders, each ending with
    // a backslash (or empty for the working directory), most specific first.
    void SetFolder(int index, const char* folder);

    // The cached texture of that name and alpha name (null matches only an empty alpha
    // name) with one more holder, or one loaded from the first folder holding both
    // files; null when none does or the files do not read, and nothing is cached then.
    Texture* Get(const char* name, const char* alphaName, bool keepPixels);
    // The paths Get would load that texture from (alphaPath empty without an alpha
    // name); false when no search folder holds both files.
    bool FindFiles(const char* name, const char* alphaName, std::string& colourPath, std::string& alphaPath) const;
    // One holder fewer; at none the texture is unlinked and deleted.
    void Release(Texture* texture);
    // Deletes every cached texture, whatever its count.
    void Clear();

    uint8_t folderCount = 0;
    char folders[kTextureFolderCount][kTextureFolderSize] = {};
    Texture* head = nullptr;
};

extern TextureManager g_TextureManager;
