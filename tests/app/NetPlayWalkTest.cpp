// Two copies of the real program, each on an X server of its own: the guest joins the
// host's session from the lobby and follows its set-up (the host's team choice shows
// on the guest's team screen, the guest's menus follow to the venue and the
// controllers), takes a controller slot, and both load the match and pass its barrier.
// In the match the two chat: each sees the other typing and the other's line, and the
// host sees the guest in its pause menu. Then the host is killed and the guest is back
// in the menus within 5 s.
#include <gtest/gtest.h>
#include <signal.h>

#include "frontend/net/SelectNet.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "states/overlays/MainInGame.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/NetProgramWalk.h"

namespace {

using K = InjectedKey;

// A player holds a line open this long, so that the other copy, drawing in software
// at a few frames a second, sees the notice; the match closes a line after 5 s.
constexpr double kHoldLineSeconds = 3.0;

uint8_t g_TeamAtStart = 0;
constexpr uint8_t kHostTeamBefore = 5;
constexpr uint8_t kHostTeamChosen = 6;  // one step right of it

// The hosting copy: hosts, changes team A once the guest is in, moves on through the
// venue to the controllers once the guest holds a slot, loads the match, chats with
// the guest in it and plays on until it is killed.
int HostWalk(uint16_t port)
{
    std::vector<WalkStep> steps = {MainMenuToLobby("HOSTESS", "MATCH BEACH")};
    steps.push_back({"host-lobby", ScreenShown<SelectNet>(), {K::Down, K::Return}, 10, 30.0});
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
    steps.push_back({"host-venue", ScreenShown<SelectPitch>(), {K::Return}, 20, 30.0, false});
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
    // The guest's first line says that its match is on screen too.
    steps.push_back({"host-in-match",
                     [] { return MatchSettled() && g_NetServer.matchStarted && MatchChatHeard("GUEST: GOOD LUCK"); },
                     {K::T},
                     10,
                     180.0});
    steps.push_back(TypeChatLine("host-typing", "YOU TOO", false));
    steps.push_back(AfterSeconds("host-holds-the-line", kHoldLineSeconds, {K::Return}));
    steps.push_back({"host-sees-the-guest-typing", [] { return MatchSpeaking("GUEST"); }, {}, 0, 60.0});
    steps.push_back({"host-chat-from-the-guest", [] { return MatchChatShows("GUEST: HAVE FUN"); }, {}, 2, 60.0});
    steps.push_back({"host-sees-the-guest-in-a-menu", [] { return MatchMenuing("GUEST"); }, {K::T}, 0, 60.0});
    steps.push_back(TypeChatLine("host-says-goodbye", "SEE YOU"));
    // Waits to be killed.
    steps.push_back({"host-killed", [] { return false; }, {}, 0, 120.0, false});
    RunNetProgramWalk(steps, port, "net-match-walk-host");
    return 0;
}

}  // namespace

TEST(NetWalk, TheGuestFollowsTheHostsSetUpChatsInTheMatchAndIsBackInTheMenusWhenTheHostDies)
{
    const uint16_t port = FreeLoopbackPort();
    const pid_t host = StartOtherCopy([port] { return HostWalk(port); });
    ASSERT_GE(host, 0);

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
    steps.push_back({"guest-follows-to-venue", ScreenShown<SelectPitch>(), {}, 10, 60.0});
    steps.push_back({"guest-controllers", ScreenShown<SelectControllers>(), {K::Left}, 20, 60.0});
    steps.push_back({"guest-in-match", [] { return MatchSettled() && g_NetClient.inMatch; }, {K::T}, 30, 180.0});
    steps.push_back(TypeChatLine("guest-wishes-luck", "GOOD LUCK"));
    steps.push_back(
        {"guest-sees-the-host-typing", [] { return MatchSpeaking("HOSTESS") && !ChatTyping(); }, {}, 0, 60.0});
    steps.push_back({"guest-chat-from-the-host", [] { return MatchChatShows("HOSTESS: YOU TOO"); }, {K::T}, 2, 60.0});
    steps.push_back(TypeChatLine("guest-typing", "HAVE FUN", false));
    steps.push_back(AfterSeconds("guest-holds-the-line", kHoldLineSeconds, {K::Return}));
    steps.push_back({"guest-line-sent",
                     [] { return !ChatTyping() && MatchChatShows("GUEST: HAVE FUN"); },
                     {K::Escape},
                     5,
                     30.0,
                     false});
    steps.push_back({"guest-pause-menu", OverlayShows<MainInGame>(), {}, 2, 30.0});
    steps.push_back({"guest-hears-goodbye",
                     [] { return MatchChatHeard("HOSTESS: SEE YOU"); },
                     {},
                     0,
                     60.0,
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
    steps.push_back(QuitFromMainMenu("guest-quits"));
    const WalkResult result = RunNetProgramWalk(steps, port, "net-match-walk-guest");
    kill(host, SIGKILL);
    AwaitOtherCopy(host, 10.0);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.exitCode, 0);
}
