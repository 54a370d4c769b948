// Two copies of the real program, each on an X server of its own: the guest joins the
// host's session from the lobby and follows its set-up (the host's team choice shows
// on the guest's team screen, the guest's menus follow to the venue and the
// controllers), takes a controller slot, and both load the match and pass its barrier;
// then the host is killed and the guest is back in the menus within 5 s.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "frontend/GameStateMenu.h"
#include "frontend/net/SelectNet.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/GameState.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "states/GameStateInGame.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

namespace {

using K = InjectedKey;

template <class Screen>
Screen* Shown()
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu || g_GameState != menu || menu->fadeTime != -1.0f || menu->boxActive) return nullptr;
    return dynamic_cast<Screen*>(menu->current);
}

bool ChatShows(const char* text)
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu) return false;
    for (int i = 0; i < kChatLineCount; ++i)
        if (menu->chatBox.LineTimer(i) > 0.0f && std::strcmp(menu->chatBox.Line(i), text) == 0) return true;
    return false;
}

bool SessionListed(const char* name)
{
    SelectNet* lobby = Shown<SelectNet>();
    if (!lobby || !lobby->sessionList) return false;
    for (int i = 0; i < lobby->sessionList->entryCount; ++i)
        if (std::strcmp(lobby->sessionList->entries[i].data(), name) == 0) return true;
    return false;
}

bool MatchShown() { return dynamic_cast<GameStateInGame*>(g_GameState) != nullptr; }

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

uint8_t g_TeamAtStart = 0;
constexpr uint8_t kHostTeamBefore = 5;
constexpr uint8_t kHostTeamChosen = 6;  // one step right of it

// The hosting copy: hosts, changes team A once the guest is in, moves on through the
// venue to the controllers once the guest holds a slot, loads the match and plays it
// until it is killed.
int HostWalk(uint16_t port)
{
    std::vector<WalkStep> steps = {MainMenuToLobby("HOSTESS", "MATCH BEACH")};
    steps.push_back({"host-lobby", [] { return Shown<SelectNet>() != nullptr; }, {K::Down, K::Return}, 10, 30.0});
    steps.push_back({"host-guest-joined",
                     [] { return Shown<SelectTeam>() != nullptr && ChatShows("(GUEST JOINED)"); },
                     {K::Right},
                     20,
                     120.0,
                     false,
                     [] {
                         // A known team first, so the guest knows which one to expect.
                         g_MatchSetup.teams[0] = kHostTeamBefore;
                         g_TeamAtStart = kHostTeamBefore;
                     }});
    steps.push_back({"host-team-changed",
                     [] { return Shown<SelectTeam>() != nullptr && g_MatchSetup.teams[0] != g_TeamAtStart; },
                     {K::Return},
                     60,
                     30.0,
                     false});
    steps.push_back({"host-venue", [] { return Shown<SelectPitch>() != nullptr; }, {K::Return}, 20, 30.0, false});
    steps.push_back({"host-controllers",
                     [] {
                         if (!Shown<SelectControllers>()) return false;
                         for (uint8_t c : g_MatchSetup.controllers)
                             if (c == kRemoteController) return true;
                         return false;
                     },
                     {K::Return},
                     20,
                     120.0});
    steps.push_back({"host-in-match", [] { return MatchShown() && g_NetServer.matchStarted; }, {}, 10, 120.0});
    // Waits to be killed.
    steps.push_back({"host-killed", [] { return false; }, {}, 0, 120.0, false});
    Walk(steps, port, "net-play-walk-host");
    return 0;
}

}  // namespace

TEST(NetWalk, TheGuestFollowsTheHostsSetUpIntoTheMatchAndIsBackInTheMenusWhenTheHostDies)
{
    const uint16_t port = FreeLoopbackPort();
    std::fflush(nullptr);
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) _exit(HostWalk(port));

    std::vector<WalkStep> steps = {MainMenuToLobby("GUEST", "")};
    steps.push_back({"lobby-found-session", [] { return SessionListed("MATCH BEACH"); }, {K::Return}, 10, 120.0});
    steps.push_back(
        {"guest-team-choice",
         [] { return Shown<SelectTeam>() != nullptr && g_NetRole == kNetRoleClient && g_NetClient.OwnId(); },
         {},
         10,
         30.0});
    steps.push_back({"guest-team-choice-follows-host",
                     // The host may already have moved on to the venue by the time this copy looks.
                     [] { return g_MatchSetup.teams[0] == kHostTeamChosen; },
                     {},
                     5,
                     60.0});
    steps.push_back({"guest-follows-to-venue", [] { return Shown<SelectPitch>() != nullptr; }, {}, 10, 60.0});
    steps.push_back({"guest-controllers", [] { return Shown<SelectControllers>() != nullptr; }, {K::Left}, 20, 60.0});
    steps.push_back({"guest-in-match",
                     [] { return MatchShown() && g_NetClient.inMatch; },
                     {},
                     30,
                     180.0,
                     true,
                     [host] { kill(host, SIGKILL); }});
    // The next step starts at the kill: its time-out is the 5 s the guest has.
    steps.push_back({"guest-back-in-menus",
                     [] { return RunningMenuState() != nullptr && g_GameState == RunningMenuState(); },
                     {},
                     10,
                     5.0});
    steps.push_back({"guest-told-of-the-loss",
                     [] {
                         GameStateMenu* menu = RunningMenuState();
                         return menu && menu->boxActive && menu->fadeTime == -1.0f;
                     },
                     {K::Return},
                     10,
                     10.0,
                     false});
    steps.push_back({"guest-quits",
                     [] { return Shown<MainMenu>() != nullptr && g_NetRole == kNetRoleNone; },
                     {K::Return},
                     10,
                     30.0,
                     false,
                     [] {
                         MainMenu* menu = Shown<MainMenu>();
                         menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainQuit);
                     }});
    const WalkResult result = Walk(steps, port, "net-play-walk-guest");
    kill(host, SIGKILL);
    waitpid(host, nullptr, 0);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.exitCode, 0);
}
