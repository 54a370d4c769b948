/*
 * Passes widget sounds to the shared device with fixed play arguments.
 */
#include "graphics/WidgetSound.h"

#include "shell/SoundDevice.h"
#include "shell/UiSounds.h"

void PlayWidgetSound(Sound* sound) { g_SoundDevice.Play(sound, 1, false); }

void PlayWidgetOkSound() { PlayWidgetSound(g_OkSound); }
