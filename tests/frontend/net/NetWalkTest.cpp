// Two copies of the real program on one machine, each on an X server of its own and
// walked from the launcher: one hosts a session from the online lobby, the other finds
// it in its lobby, joins, and the two chat before the guest leaves and both quit.
#include "frontend/GameStateMenu.h"
#include "frontend/net/SelectNet.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using K = InjectedKey;

template <class Screen>
Screen* Shown()
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu || g_GameState != menu || menu->fadeTime != -1.0f || menu->boxActive) return nullptr;
    return dynamic_cast<Screen*>(menu->current);
}

// A chat line of the menu state (any of the ten rows).
bool ChatShows(const char* text)
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu) return false;
    for (int i = 0; i < kChatLineCount; ++i)
        if (menu->chatBox.LineTimer(i) > 0.0f && std::strcmp(menu->chatBox.Line(i), text) == 0) return true;
    return false;
}

bool ChatTyping()
{
    GameStateMenu* menu = RunningMenuState();
    return menu && menu->chatBox.Typing();
}

bool BoxAsks(const char* upper)
{
    GameStateMenu* menu = RunningMenuState();
    return menu && menu->boxActive && menu->fadeTime == -1.0f && std::strcmp(menu->boxUpper, upper) == 0;
}

bool SessionListed(const char* name)
{
    SelectNet* lobby = Shown<SelectNet>();
    if (!lobby || !lobby->sessionList) return false;
    for (int i = 0; i < lobby->sessionList->entryCount; ++i)
        if (std::strcmp(lobby->sessionList->entries[i].data(), name) == 0) return true;
    return false;
}

// The main menu's ONLINE chosen, and the names this copy plays under set on the way.
// The focus is put on ONLINE directly: two copies drawing in software run at a few
// frames a second, at which a tapped Down repeats past the button.
WalkStep MainMenuToLobby(const char* player, const char* server)
{
    return {"main-menu",
            [] { return Shown<MainMenu>() != nullptr; },
            {K::Return},
            10,
            60.0,
            false,
            [player, server] {
                std::snprintf(g_GameOptions.player, sizeof g_GameOptions.player, "%s", player);
                std::snprintf(g_GameOptions.server, sizeof g_GameOptions.server, "%s", server);
                MainMenu* menu = Shown<MainMenu>();
                menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainOnline);
            }};
}

// Back in the main menu with no session: QUIT (focused directly, as above).
void QuitSteps(std::vector<WalkStep>& steps, const char* who)
{
    steps.push_back({std::string(who) + "-main-menu-again",
                     [] { return Shown<MainMenu>() != nullptr && g_NetRole == kNetRoleNone; },
                     {K::Return},
                     10,
                     30.0,
                     true,
                     [] {
                         MainMenu* menu = Shown<MainMenu>();
                         menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainQuit);
                     }});
}

WalkResult Walk(std::vector<WalkStep>& steps, uint16_t port, const char* prefix)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    g_NetClient.SetSearchAddress("127.0.0.1");
    g_NetClient.SetPort(port);
    g_NetServer.SetBindAddress("127.0.0.1");
    g_NetServer.SetPort(port);
    return RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/" + prefix + "/");
}

// The hosting copy: hosts "HOST BEACH", waits for the guest, greets it, reads its
// answer, sees it leave, ends the session and quits.
int HostWalk(uint16_t port)
{
    std::vector<WalkStep> steps = {MainMenuToLobby("HOSTESS", "HOST BEACH")};
    steps.push_back({"host-lobby", [] { return Shown<SelectNet>() != nullptr; }, {K::Down, K::Return}, 10, 30.0});
    steps.push_back({"host-team-choice",
                     [] { return Shown<SelectTeam>() != nullptr && g_NetRole == kNetRoleHost; },
                     {},
                     5,
                     30.0,
                     false});
    steps.push_back({"host-guest-joined", [] { return ChatShows("(GUEST JOINED)"); }, {K::T}, 2, 120.0});
    steps.push_back({"host-typing", ChatTyping, {K::Return}, 2, 30.0, false, [] { InjectText("HELLO GUEST"); }});
    steps.push_back({"host-chat", [] { return ChatShows("GUEST: HI HOST"); }, {}, 2, 60.0});
    steps.push_back({"host-guest-left", [] { return ChatShows("(GUEST LEFT)"); }, {K::Escape}, 2, 60.0});
    steps.push_back({"host-leave-box", [] { return BoxAsks("LEAVE THE SESSION?"); }, {K::Return}, 5, 30.0});
    QuitSteps(steps, "host");
    const WalkResult result = Walk(steps, port, "net-walk-host");
    if (!result.failure.empty()) std::fprintf(stderr, "host walk: %s\n", result.failure.c_str());
    return result.failure.empty() && result.exitCode == 0 ? 0 : 1;
}

}  // namespace

TEST(NetWalk, AHostAndAGuestMeetInTheLobbyChatAndPart)
{
    const uint16_t port = FreeLoopbackPort();
    std::fflush(nullptr);
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) _exit(HostWalk(port));

    std::vector<WalkStep> steps = {MainMenuToLobby("GUEST", "")};
    steps.push_back({"lobby-found-session", [] { return SessionListed("HOST BEACH"); }, {K::Return}, 10, 120.0});
    steps.push_back(
        {"guest-team-choice",
         [] { return Shown<SelectTeam>() != nullptr && g_NetRole == kNetRoleClient && g_NetClient.OwnId(); },
         {},
         10,
         30.0});
    steps.push_back({"guest-hears-host", [] { return ChatShows("HOSTESS: HELLO GUEST"); }, {K::T}, 2, 60.0});
    steps.push_back({"guest-typing", ChatTyping, {K::Return}, 2, 30.0, false, [] { InjectText("HI HOST"); }});
    steps.push_back({"guest-chat", [] { return ChatShows("GUEST: HI HOST") && !ChatTyping(); }, {K::Escape}, 5});
    steps.push_back({"guest-leave-box", [] { return BoxAsks("LEAVE THE SESSION?"); }, {K::Return}, 5, 30.0});
    QuitSteps(steps, "guest");
    const WalkResult result = Walk(steps, port, "net-walk-guest");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.exitCode, 0);

    // The host ends by itself once the guest has gone; it is stopped if it does not.
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pid_t done = 0;
    while ((done = waitpid(host, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done == 0) {
        kill(host, SIGKILL);
        waitpid(host, &status, 0);
        ADD_FAILURE() << "the hosting copy did not finish its walk";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the hosting copy's walk failed";
}
