/*
 * Sends widget sounds to the installed player, or straight to the sound device while none is set;
 * setting null returns to the device.
 */
#include "graphics/ui/WidgetSound.h"

#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"

namespace {

WidgetSoundPlayer g_WidgetSoundPlayer = nullptr;

}  // namespace

void PlayWidgetSound(Sound* sound)
{
    if (g_WidgetSoundPlayer)
        g_WidgetSoundPlayer(sound);
    else
        g_SoundDevice.Play(sound, 1, false);
}

void PlayWidgetOkSound() { PlayWidgetSound(g_OkSound); }

void SetWidgetSoundPlayer(WidgetSoundPlayer player) { g_WidgetSoundPlayer = player; }
