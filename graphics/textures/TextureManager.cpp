/*
 * Keeps loaded textures in a singly linked list and counts the holders of each. Get walks the list
 * for a matching name pair and adds a holder, or else looks through the search folders, loads the
 * files and appends the result. The folders are shared state that callers overwrite before a Get,
 * and they play no part in the match, so a cached texture is found whichever folders are set. Each
 * successful Get is to be paired with one Release.
 */
#include "graphics/textures/TextureManager.h"

#include "platform/Files.h"
#include "shell/GameState.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

TextureManager g_TextureManager;

namespace {

void CopyName(char (&target)[kTextureNameSize], const char* source)
{
    snprintf(target, sizeof target, "%s", source ? source : "");
}

// Names come from model, pitch and font files: one may name a subfolder of a search
// folder, never climb out of it or start from the root.
bool StaysInsideItsFolder(const char* name)
{
    if (name[0] == '/' || name[0] == '\\' || strchr(name, ':')) return false;
    for (const char* part = name; *part;) {
        const size_t length = strcspn(part, "/\\");
        // Only a part that is exactly ".." is refused, so "a\..\b" fails while "a..b" passes.
        if (length == 2 && part[0] == '.' && part[1] == '.') return false;
        part += length;
        if (*part) ++part;
    }
    return true;
}

}  // namespace

TextureManager::~TextureManager() { Clear(); }

void TextureManager::SetFolder(int index, const char* folder)
{
    if (index < 0 || index >= kTextureFolderCount) return;
    snprintf(folders[index], sizeof folders[index], "%s", folder ? folder : "");
}

Texture* TextureManager::Get(const char* name, const char* alphaName, bool keepPixels)
{
    if (!name) return nullptr;
    const char* alpha = alphaName ? alphaName : "";
    if (!StaysInsideItsFolder(name) || !StaysInsideItsFolder(alpha)) return nullptr;
    // Ends up as the tail of the list, so a new texture is appended without a second walk.
    Texture* last = nullptr;
    for (Texture* texture = head; texture; texture = texture->next) {
        if (strcasecmp(texture->name, name) == 0 && strcasecmp(texture->alphaName, alpha) == 0) {
            ++texture->refCount;
            return texture;
        }
        last = texture;
    }

    std::string colourPath, alphaPath;
    if (!FindFiles(name, alpha, colourPath, alphaPath)) return nullptr;

    Texture* texture = new Texture;
    CopyName(texture->name, name);
    CopyName(texture->alphaName, alpha);
    // Compression is allowed only during play and when the pixels are not kept; without a game
    // state it stays off.
    const bool allowCompression = g_GameState && g_GameState->id == kStateInGame && !keepPixels;
    if (!texture->Load(colourPath.c_str(), alpha[0] ? alphaPath.c_str() : "", keepPixels, allowCompression)) {
        delete texture;  // a damaged file counts as missing
        return nullptr;
    }
    // Linking waits until the load has succeeded, so a failed texture is never found by a later
    // Get.
    if (last)
        last->next = texture;
    else
        head = texture;
    return texture;
}

bool TextureManager::FindFiles(const char* name, const char* alphaName, std::string& colourPath,
                               std::string& alphaPath) const
{
    if (!name) return false;
    const char* alpha = alphaName ? alphaName : "";
    alphaPath.clear();
    // The count is a public field, so it is capped here to keep the loop inside the array.
    const int count = folderCount < kTextureFolderCount ? folderCount : kTextureFolderCount;
    for (int i = 0; i < count; ++i) {
        // Nothing is put between folder and name: "textures\" and "L_ACTIVE" give
        // "textures\L_ACTIVE.kqt".
        colourPath = std::string(folders[i]) + name + ".kqt";
        if (!FileExists(colourPath.c_str())) continue;
        if (!alpha[0]) return true;
        alphaPath = std::string(folders[i]) + alpha + ".kqt";
        if (FileExists(alphaPath.c_str())) return true;
        // A colour file without its alpha file beside it does not count; the search goes on in the
        // next folder.
        alphaPath.clear();
    }
    return false;
}

void TextureManager::Release(Texture* texture)
{
    if (!texture) return;
    if (texture->refCount > 1) {
        --texture->refCount;
        return;
    }
    // Walking the links rather than the textures lets the head be removed like any other entry.
    for (Texture** link = &head; *link; link = &(*link)->next) {
        if (*link == texture) {
            *link = texture->next;
            delete texture;
            return;
        }
    }
}

// Pointers that holders still keep are dangling afterwards and must be neither drawn nor released.
void TextureManager::Clear()
{
    while (head) {
        Texture* next = head->next;
        delete head;
        head = next;
    }
}
