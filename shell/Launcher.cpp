#include "shell/Launcher.h"

#include "frontend/GameOptions.h"
#include "shell/DisplayMode.h"

// The dialog itself is not offered yet: the game takes a window of 800 x 600.
void ShowLauncher()
{
    if (!g_GameOptIni.loaded) LoadGameOptions();
    g_DisplayMode.width = 800;
    g_DisplayMode.height = 600;
    g_DisplayMode.rates.assign(1, 0);
}
