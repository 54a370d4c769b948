/*
 * Counts the redraw requests made while a match loads.
 */
#include "states/LoadingOverlay.h"

int g_LoadingOverlayDraws = 0;

void DrawLoadingOverlay()
{
    ++g_LoadingOverlayDraws;
}
