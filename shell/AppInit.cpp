/*
 * Builds the program's global objects at start and takes them down at exit. AppInit reads the
 * options and computer.ini first, then brings up display, controllers, data lists, competition,
 * language and sound, and last the game state. AppShutdown frees what AppInit allocated with new
 * and clears those pointers.
 */
#include "shell/AppInit.h"

#include "competition/CompetitionManager.h"
#include "frontend/GameOptions.h"
#include "frontend/MatchSetup.h"
#include "shell/ComputerIni.h"
#include "shell/Controllers.h"
#include "shell/Display.h"
#include "shell/FolderLists.h"
#include "shell/GameState.h"
#include "shell/LanguageIni.h"
#include "shell/Maths.h"
#include "shell/SoundDevice.h"
#include "shell/UiSounds.h"

void AppInit()
{
    g_SkipNextUpdate = false;
    InitAxisVectors();
    if (!g_GameOptIni.loaded) LoadGameOptions();

    g_ComputerIni.SetFile("computer.ini");
    g_ComputerIni.Load();
    int8_t device = -1;
    int8_t resolution = -1;
    int8_t rate = -1;
    g_ComputerIni.GetInt8("GRAPHICS", "Device", device, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Resolution", resolution, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Frequency", rate, -1);
    InitDisplay(device, resolution, rate);
    InitControllers();

    BuildArenaAndTeamLists();

    g_CompetitionManager = new CompetitionManager;
    g_CompetitionManager->LoadLevelConfig();

    g_LanguageIni = new IniFile;
    g_LanguageIni->SetFile("languages\\english.ini");
    g_LanguageIni->Load();

    g_SoundDevice.Create();
    // Comes after the device is created; AppShutdown likewise deletes these sounds before
    // releasing it.
    CreateUiSounds();

    g_GameState = new GameState;
    g_GameState->id = kStatePlaceholder;
    SetMatchSetupDefaults();
    // Only a request: until it is acted on, g_GameState is the placeholder made above.
    g_RequestedStateId = kStateLoghi;
}

void AppShutdown()
{
    delete g_LanguageIni;
    g_LanguageIni = nullptr;
    DeleteUiSounds();

    if (g_GameState) {
        // Exit runs while the sound device, competition and display are still up, and before the
        // options are saved.
        g_GameState->Exit();
        delete g_GameState;
        g_GameState = nullptr;
    }
    SaveGameOptions();
    g_SoundDevice.Release();

    if (g_CompetitionManager) {
        g_CompetitionManager->End();
        delete g_CompetitionManager;
        g_CompetitionManager = nullptr;
    }
    FreeArenaAndTeamLists();
    ReleaseControllers();
    ShutdownDisplay();
}
