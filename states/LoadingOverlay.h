// The loading overlay redrawn between the steps of loading a match.
#pragma once

// Redraws the loading overlay (its Tick with 0, then its Draw at full opacity inside a
// camera frame when it asks for a redraw). Until the loading screen exists this only
// counts the calls.
void DrawLoadingOverlay();
extern int g_LoadingOverlayDraws;
