#include "graphics/WidgetSound.h"

// The sound device is not part of the program yet; until it is, widgets stay silent.
void PlayWidgetSound(Sound*) {}

void PlayWidgetOkSound() {}
