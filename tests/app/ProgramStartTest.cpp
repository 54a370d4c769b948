#include "app/WinMain.h"

#include "shell/session/NetRole.h"
#include "platform/EventInjection.h"
#include "shell/launcher/Launcher.h"
#include "shell/launcher/LauncherDialog.h"
#include "shell/GameState.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<int> g_Seen;

// Stands in for the menus: records the switch that brought it and quits at once.
class QuitAtOnce : public GameState {
public:
    void Init() override
    {
        id = kStateMenu;
        g_Seen.push_back(g_PreviousStateId);
    }
    bool Update(float) override { return false; }
};

GameState* MenuQuitsAtOnce(uint8_t id) { return id == kStateMenu ? new QuitAtOnce : nullptr; }

bool g_LauncherTimedOut = false;

// The launcher's default button takes Return; a dialog still open long after that
// is closed so that the test fails instead of waiting.
void PressReturn(int frame)
{
    constexpr int kFrameLimit = 400;
    if (frame == 1) InjectKey(InjectedKey::Return, true);
    if (frame >= kFrameLimit) {
        g_LauncherTimedOut = true;
        if (LauncherDialog* dialog = RunningLauncherDialog()) dialog->Accept();
    }
}

}  // namespace

TEST(ProgramStart, RunsFromTheLogosToTheMenusAndShutsDown)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    SetGameStateFactory(MenuQuitsAtOnce);
    SetLauncherFrameHook(PressReturn);
    EXPECT_EQ(WinMain(), 0);
    SetLauncherFrameHook(nullptr);
    SetGameStateFactory(nullptr);
    EXPECT_FALSE(g_LauncherTimedOut) << "the launcher did not take Return";
    // The menus were built after the logos, which the first frame switched to.
    EXPECT_EQ(g_Seen, (std::vector<int>{kStateLoghi}));
    EXPECT_EQ(g_GameState, nullptr);
    EXPECT_EQ(g_NetRole, kNetRoleNone);
}

TEST(ProgramStart, WithoutADisplaySaysSoAndFails)
{
    TempDir dir;
    CopyDataSet(dir);
    const std::string command = "cd '" + dir.Path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 '" +
                                DNV_DUNAVEER_BINARY + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("dunaveer: cannot open the display"), std::string::npos) << output;
}
