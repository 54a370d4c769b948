// Leaving the game in the middle of a match: the window's close request (the close
// box, Alt+F4) and Ctrl+C both shut the game down as its own quit does, with the
// options saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/QuickStart.h"
#include "app/WinMain.h"
#include "platform/EventInjection.h"
#include "shell/GameState.h"
#include "states/GameStateInGame.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"

namespace {

// Globals because the factory creates the match state and WinMain has finished with it before the
// test can look; g_GameState is expected to be null by then. Nothing resets the count, so the
// request below goes out once in a process.
int g_MatchFrames = 0;
bool g_MatchExited = false;

// The real match state, which asks the window to close after two seconds of play.
class ClosedDuringPlay : public GameStateInGame {
public:
    bool Update(float dt) override
    {
        // Equality, not >=, sends the request a single time: the 120th update at 60 updates a
        // second falls at two seconds. The real update still runs in that same frame.
        if (++g_MatchFrames == 120) InjectCloseRequest();
        return GameStateInGame::Update(dt);
    }
    void Exit() override
    {
        // The flag is set after the real Exit, so it also shows that Exit came back.
        GameStateInGame::Exit();
        g_MatchExited = true;
    }
};

GameState* MatchClosedDuringPlay(uint8_t id) { return id == kStateInGame ? new ClosedDuringPlay : nullptr; }

long ModifiedTime(const std::string& path)
{
    // Whole milliseconds, so two times compare with one subtraction: 5 s and 250000000 ns give
    // 5250. A file that cannot be examined gives -1, below the time of a present one.
    struct stat s {};
    return stat(path.c_str(), &s) == 0 ? static_cast<long>(s.st_mtim.tv_sec) * 1000 + s.st_mtim.tv_nsec / 1000000 : -1;
}

}  // namespace

TEST(QuitDuringMatch, TheWindowsCloseRequestShutsTheMatchDownAndSavesTheOptions)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    const long before = ModifiedTime("gameopt.ini");
    // The comparison at the end is strict, so the save must fall in a later millisecond than the
    // copy of the data set.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    g_QuickStart = QuickStart{};
    g_QuickStart.active = true;
    SetGameStateFactory(MatchClosedDuringPlay);
    EXPECT_EQ(WinMain(), 0);
    SetGameStateFactory(nullptr);
    g_QuickStart = QuickStart{};
    EXPECT_GE(g_MatchFrames, 120) << "the match was played";
    EXPECT_TRUE(g_MatchExited) << "the match state's Exit ran";
    EXPECT_EQ(g_GameState, nullptr);
    EXPECT_GT(ModifiedTime("gameopt.ini"), before) << "the options were saved";
}

TEST(QuitDuringMatch, CtrlCEndsTheMatchAsInterruptedAfterTheShutdown)
{
    TempDir dir;
    CopyDataSet(dir);
    const std::string options = dir.Path() + "/gameopt.ini";
    const long before = ModifiedTime(options);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit leaves without running the exit handlers inherited from the test program. Status 3
        // means the folder could not be entered; 4 is reached only when execl itself fails.
        if (chdir(dir.Path().c_str()) != 0) _exit(3);
        execl(DNV_DUNAVEER_BINARY, DNV_DUNAVEER_BINARY, "--match", static_cast<char*>(nullptr));
        _exit(4);
    }
    std::this_thread::sleep_for(std::chrono::seconds(6));  // loaded and playing
    kill(child, SIGINT);
    int status = 0;
    // With WNOHANG waitpid answers 0 while the child still runs, so this polls for up to 300 times
    // 100 ms, thirty seconds.
    for (int i = 0; i < 300 && waitpid(child, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(WIFSIGNALED(status) || WIFEXITED(status)) << "the game did not end";
    // Either ending counts as interrupted: killed by SIGINT itself, or an exit with 128 + 2 = 130,
    // the shell's convention for that signal.
    if (WIFSIGNALED(status))
        EXPECT_EQ(WTERMSIG(status), SIGINT);
    else
        EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_GT(ModifiedTime(options), before) << "the options were saved";
}

TEST(QuitDuringMatch, ADrillWhoseSuitsAreMissingEndsTheProgramWithStatus255)
{
    TempDir dir;
    CopyDataSet(dir);
    ASSERT_EQ(std::remove((dir.Path() + "/Models/Woman/Suit/041.kqt").c_str()), 0);
    const std::string command = "cd '" + dir.Path() + "' && timeout 60 '" + DNV_DUNAVEER_BINARY + "' --drill 14 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256];
    // Reads the output away so that the program cannot block on a full pipe before it ends.
    while (fread(buffer, 1, sizeof buffer, pipe) > 0) {}
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    // A hang would not pass either, since timeout ends with 124 when its sixty seconds run out.
    EXPECT_EQ(WEXITSTATUS(status), 255) << "the shared exit ends a load the data set cannot carry";
}
