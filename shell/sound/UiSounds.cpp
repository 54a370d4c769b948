/*
 * Creates the three interface sounds with streaming refused and deletes them again; the global
 * pointers own them and are null outside that span.
 */
#include "shell/sound/UiSounds.h"

Sound* g_ChangeSound = nullptr;
Sound* g_OkSound = nullptr;
Sound* g_FadeSound = nullptr;

namespace {

Sound* LoadStatic(const char* path)
{
    auto* sound = new Sound;
    // An unusable file still leaves a Sound here, only without a buffer.
    sound->Load(path, false);
    return sound;
}

void DeleteSound(Sound*& sound)
{
    delete sound;
    sound = nullptr;
}

}  // namespace

void CreateUiSounds()
{
    g_ChangeSound = LoadStatic("sounds\\change.WAV");
    g_OkSound = LoadStatic("sounds\\ok.WAV");
    g_FadeSound = LoadStatic("sounds\\fade.WAV");
}

void DeleteUiSounds()
{
    DeleteSound(g_ChangeSound);
    DeleteSound(g_FadeSound);
    DeleteSound(g_OkSound);
}
