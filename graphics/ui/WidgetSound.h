// The sounds the widgets play: the caller's click on a cursor move, and the confirm
// sound on a slider step. Tests may route them to a player of their own.
#pragma once

class Sound;

using WidgetSoundPlayer = void (*)(Sound* sound);

void PlayWidgetSound(Sound* sound);
void PlayWidgetOkSound();
// Null restores the sound device.
void SetWidgetSoundPlayer(WidgetSoundPlayer player);
