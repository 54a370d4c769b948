/*
 * Keeps the shared body library and the two clips behind global pointers. CreateEditorResources
 * can be called again at any time: it tests the library and the idle clip separately and loads
 * only what is null. A clip that cannot be opened or read ends up as null, so users of the
 * pointers must allow for that.
 */
#include "frontend/editor/EditorResources.h"

#include <cstdio>

#include "graphics/animation/AnimationClip.h"
#include "platform/Files.h"
#include "world/bodies/BodyLibrary.h"
#include "world/venue/ArenaLights.h"

BodyLibrary* g_EditorBodyLibrary = nullptr;
AnimationClip* g_EditorIdleClip = nullptr;
AnimationClip* g_EditorVariationClip = nullptr;

namespace {

constexpr uint8_t kIdleClipFlags = kClipFlagRandomStart | kClipFlagHeadLook;  // repeats, looks about
constexpr uint8_t kVariationClipFlags = 0;                                    // plays once

AnimationClip* ReadClip(const char* path, uint8_t flags)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    AnimationClip* clip = new AnimationClip;
    const bool read = clip->Read(file);
    fclose(file);
    if (!read) {
        delete clip;
        return nullptr;
    }
    clip->clipFlags = flags;
    return clip;
}

}  // namespace

void CreateEditorResources()
{
    if (!g_EditorBodyLibrary) {
        g_EditorBodyLibrary = new BodyLibrary;
        g_EditorBodyLibrary->Init(false, false);
        SetupArenaLights();
    }
    if (!g_EditorIdleClip) {
        // The idle pointer alone decides whether both clips are read, so a variation left from an
        // earlier call is deleted before its pointer is overwritten.
        delete g_EditorVariationClip;
        g_EditorIdleClip = ReadClip("models\\woman\\Animation\\LAZ018.qnm", kIdleClipFlags);
        g_EditorVariationClip = ReadClip("models\\woman\\Animation\\VAR019.qnm", kVariationClipFlags);
    }
}

void FreeEditorResources()
{
    if (g_EditorBodyLibrary) {
        g_EditorBodyLibrary->Free(true);
        delete g_EditorBodyLibrary;
        // Nulling the pointers lets a later CreateEditorResources build everything afresh.
        g_EditorBodyLibrary = nullptr;
    }
    delete g_EditorIdleClip;
    g_EditorIdleClip = nullptr;
    delete g_EditorVariationClip;
    g_EditorVariationClip = nullptr;
}
