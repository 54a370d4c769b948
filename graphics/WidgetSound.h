// The sounds the widgets play: the caller's click on a cursor move, and the confirm
// sound on a slider step.
#pragma once

class Sound;

void PlayWidgetSound(Sound* sound);
void PlayWidgetOkSound();
