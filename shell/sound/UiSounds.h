// The three sounds of the user interface: cursor move, confirm and cross-fade.
#pragma once
#include "shell/sound/Sound.h"

extern Sound* g_ChangeSound;
extern Sound* g_OkSound;
extern Sound* g_FadeSound;

// Start-up, after the sound device: each loaded as a static sound.
void CreateUiSounds();
// Shutdown, before the sound device is released.
void DeleteUiSounds();
