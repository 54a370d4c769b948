/*
 * Defines the shared font pointer, which is null at startup.
 */
#include "graphics/text/GameFont.h"

Font* g_GameFont = nullptr;
