/*
 * Brings the game's subsystems up in the order they depend on each other, and takes them down
 * again after the main loop. Start-up reads the settings, opens the display, sets up what draws
 * with it, fills the arena and team lists, and then creates the competition manager, language
 * file, sound and first game state. It ends by writing a state id to g_RequestedStateId, which a
 * quick start may replace. The shutdown ends the running state while sound, competition and
 * display still exist, and closes the display last.
 */
#include "app/AppInit.h"

#include "app/GameStateTable.h"
#include "app/QuickStart.h"
#include "competition/CompetitionManager.h"
#include "competition/CompetitionMatchLink.h"
#include "states/hooks/CompetitionHooks.h"
#include "states/net/GameNetHooks.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/textures/TextureUploads.h"
#include "sim/teamfiles/TeamInfo.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/settings/MatchSetupStore.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/net/SelectNet.h"
#include "shell/settings/ComputerIni.h"
#include "shell/input/Controllers.h"
#include "shell/display/Display.h"
#include "shell/data/FolderLists.h"
#include "shell/GameState.h"
#include "shell/ini/LanguageIni.h"
#include "shell/maths/Maths.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"
#include "world/bodies/BodyDressing.h"

namespace {

// The front end asks the running competition through these; the competition screens
// add what they need when they are built.
void InstallCompetitionLink()
{
    // Starts from the link as it stands and changes one member, so answers installed by other code
    // survive the set below.
    CompetitionLink link = GetCompetitionLink();
    // The manager is looked up on each call, so the link stays valid before it is created and
    // after it is deleted, answering -1 then.
    link.kind = [] { return g_CompetitionManager ? g_CompetitionManager->kind : -1; };
    SetCompetitionLink(link);
}

// The match state's calls into the running competition.
struct ManagerCompetitionHooks : CompetitionHooks {
    bool Running() const override { return CompetitionMatchRunning(); }
    void Forfeit() override { CompetitionMatchForfeit(); }
    void PlayNext() override { CompetitionMatchEnded(); }
};
// Its address is registered in AppInit, so it has to outlive the match states; AppShutdown takes
// it out again.
ManagerCompetitionHooks g_ManagerCompetitionHooks;

}  // namespace

bool AppInit()
{
    SetGameStateTable(MakeGameState);
    g_SkipNextUpdate = false;
    InitAxisVectors();
    if (!g_GameOptIni.loaded) LoadGameOptions();

    LoadComputerIni();
    int8_t device = -1;
    int8_t resolution = -1;
    int8_t rate = -1;
    g_ComputerIni.GetInt8("GRAPHICS", "Device", device, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Resolution", resolution, -1);
    g_ComputerIni.GetInt8("GRAPHICS", "Frequency", rate, -1);
    // None of the objects made below exist yet, so on failure WinMain undoes the display and
    // window itself and does not call AppShutdown.
    if (!InitDisplay(device, resolution, rate)) return false;
    InstallGlTextureUploads();
    InstallGlBodyDressing();
    CompileSkinPrograms();  // may switch vertex programs off
    InitControllers();

    BuildArenaAndTeamLists(ReadTeamTitle);

    g_CompetitionManager = new CompetitionManager;
    g_CompetitionManager->LoadLevelConfig();

    g_LanguageIni = new IniFile;
    g_LanguageIni->SetFile("languages\\english.ini");
    g_LanguageIni->Load();

    g_SoundDevice.SetSoundSwitch(&g_GameOptions.sound);
    g_SoundDevice.Create();
    CreateUiSounds();

    // A base state with a placeholder id keeps g_GameState non-null until the requested state
    // takes over.
    g_GameState = new GameState;
    g_GameState->id = kStatePlaceholder;
    // Defaults go in first; after the restore they would overwrite the restored set-up.
    SetMatchSetupDefaults();
    RestoreMatchSetup();
    InstallCompetitionLink();
    RegisterNetScreens();
    InstallGameNetHooks();
    SetCompetitionHooks(&g_ManagerCompetitionHooks);
    g_RequestedStateId = kStateLoghi;
    // Comes last because it overrides the logos request and the restored set-up, and checks its
    // numbers against the lists built above.
    ApplyQuickStart(g_QuickStart);
    return true;
}

void AppShutdown()
{
    delete g_LanguageIni;
    g_LanguageIni = nullptr;
    DeleteUiSounds();

    // The state leaves first, while the options, sound, competition and textures it may use are
    // still there.
    if (g_GameState) {
        g_GameState->Exit();
        delete g_GameState;
        g_GameState = nullptr;
    }
    SaveGameOptions();
    g_SoundDevice.Release();

    // Unhooked before the manager goes, so no match call can reach a deleted competition.
    SetCompetitionHooks(nullptr);
    if (g_CompetitionManager) {
        g_CompetitionManager->End();
        delete g_CompetitionManager;
        g_CompetitionManager = nullptr;
    }
    FreeArenaAndTeamLists();
    ReleaseControllers();
    // Skin programs and textures are released before the display closes, since OpenGL objects need
    // their context to be deleted.
    DeleteSkinPrograms();
    g_TextureManager.Clear();
    ShutdownDisplay();
}
