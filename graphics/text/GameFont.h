// The font of the running play state, which its overlays and the loading overlay
// draw with; null outside a match or drill.
#pragma once

class Font;

extern Font* g_GameFont;
