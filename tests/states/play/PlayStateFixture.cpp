#include "tests/states/play/PlayStateFixture.h"

#include <GL/gl.h>
#include <unistd.h>

#include "app/GameStateTable.h"
#include "platform/InputBackend.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/display/MainWindow.h"
#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/settings/ComputerIni.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/support/RenderSetup.h"

bool PlayStateFixture::menusReached_ = false;

namespace {

// Key codes in binding order: Press(0) sends 30, and bindings 10 to 13 send 200, 208, 203 and 205.
const int16_t kKeyboard1[kKeyboardBindingCount] = {30, 31, 32, 20, 18, 17, 19, 16, 1, 28, 200, 208, 203, 205};

// The menus' stand-in: the game came back to them.
class MenusReached : public GameState {
public:
    explicit MenusReached(bool& flag) : flag_(flag) {}
    void Init() override
    {
        id = kStateMenu;
        flag_ = true;
    }
    bool Update(float) override { return true; }

private:
    bool& flag_;
};

// The factory is a plain function and cannot carry the fixture's flag, so it finds it here. It
// must be set before the menus are requested.
bool* g_MenusFlag = nullptr;

// Null for the other ids leaves them to the state table.
GameState* MenusStandIn(uint8_t id) { return id == kStateMenu ? new MenusReached(*g_MenusFlag) : nullptr; }

}  // namespace

void PlayStateFixture::SetUp()
{
    ASSERT_TRUE(window.Ok());
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previousFolder = here;
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    SetInputBackend(&input);
    g_ComputerIni.Clear();
    InitControllers();
    PrepareSceneDrawing(kWidth, kHeight);
    g_MainDC = nullptr;  // frames stay in the back buffer, where the screenshots read them
    // The lists and texts are built once and kept for later tests. Both come after the change of
    // folder, as the language file's path is relative.
    if (!g_ArenaNames) BuildArenaAndTeamLists(ReadTeamTitle);
    if (!g_LanguageIni) {
        g_LanguageIni = new IniFile;
        g_LanguageIni->SetFile("languages\\english.ini");
        g_LanguageIni->Load();
    }
    g_GameOptions = InstalledGameOptions();  // never saved: the options file is not loaded
    g_GameOptions.sound = 0;
    g_GameOptions.numset = 1;
    g_GameOptions.startpoint = 15;
    g_GameOptions.shadow = 2;
    g_GameOptions.referee = 1;
    g_GameOptions.useHardware = 0;
    g_MatchSetup = MatchSetup{};
    g_MatchSetup.category = 1;
    g_MatchSetup.arena = 0;
    g_MatchSetup.teams[0] = 0;
    g_MatchSetup.teams[1] = 3;
    g_MatchSetup.drill = kNoDrill;
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    g_MatchSetup.controllers[0] = 0;  // keyboard 1
    menusReached_ = false;
    g_MenusFlag = &menusReached_;
    SetGameStateTable(MakeGameState);
    SetGameStateFactory(MenusStandIn);
    g_GameState = new GameState;
    g_SkipNextUpdate = false;
}

void PlayStateFixture::TearDown()
{
    // A test may already have ended the state itself and left null here.
    if (g_GameState) {
        g_GameState->Exit();
        delete g_GameState;
        g_GameState = nullptr;
    }
    SetGameStateFactory(nullptr);
    g_RequestedStateId = kStatePlaceholder;
    g_MainDC = nullptr;
    ReleaseControllers();
    SetInputBackend(nullptr);
    g_GameOptions = GameOptions();
    g_MatchSetup = MatchSetup{};
    ASSERT_EQ(chdir(previousFolder.c_str()), 0);
}

void PlayStateFixture::Start(uint8_t stateId)
{
    g_RequestedStateId = stateId;
    Frame();
    // A failed check ends only this function, not the test that called it, so callers check the
    // state again.
    ASSERT_NE(g_GameState, nullptr);
    ASSERT_EQ(g_GameState->id, stateId);
}

void PlayStateFixture::Frame(float dt) { UpdateGameState(dt); }

bool PlayStateFixture::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checked before each frame, so a condition that already holds costs none; the last check
        // covers the final frame.
        if (done()) return true;
        Frame();
    }
    return done();
}

void PlayStateFixture::Screenshot(const char* name) { EXPECT_TRUE(window.SaveScreenshot(name)); }

void PlayStateFixture::Press(int binding, bool down) { input.SetKey(kKeyboard1[binding], down); }
