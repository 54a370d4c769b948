// Two copies of the real program on one machine, each on an X server of its own and
// walked from the launcher: one hosts a session from the online lobby, the other finds
// it in its lobby, joins, and the two chat before the guest leaves and both quit; and
// a host whose guest is killed in the set-up screens is told so and hosts on.
#include "frontend/net/SelectNet.h"
#include "frontend/screens/SelectTeam.h"
#include "net/NetClient.h"
#include "shell/session/NetRole.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/NetProgramWalk.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

namespace {

using K = InjectedKey;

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
    steps.push_back(TypeChatLine("host-typing", "HELLO GUEST"));
    steps.push_back({"host-chat", [] { return ChatShows("GUEST: HI XXXX HOST"); }, {}, 2, 60.0});
    steps.push_back({"host-guest-left", [] { return ChatShows("(GUEST LEFT)"); }, {K::Escape}, 2, 60.0});
    steps.push_back({"host-leave-box", [] { return BoxAsks("LEAVE THE SESSION?"); }, {K::Return}, 5, 30.0});
    steps.push_back(QuitFromMainMenu("host-main-menu-again"));
    return CopyExitCode(RunNetProgramWalk(steps, port, "net-walk-host"), "host");
}

// The joining copy of the link test: joins "LINK BEACH" and waits in the team choice
// to be killed.
int GuestWalk(uint16_t port)
{
    std::vector<WalkStep> steps = {MainMenuToLobby("GUEST", "")};
    steps.push_back({"lobby-found-session", [] { return SessionListed("LINK BEACH"); }, {K::Return}, 10, 120.0});
    steps.push_back({"guest-killed", [] { return false; }, {}, 0, 180.0, false});
    RunNetProgramWalk(steps, port, "net-link-walk-guest");
    return 0;
}

}  // namespace

TEST(NetWalk, AHostAndAGuestMeetInTheLobbyChatAndPart)
{
    const uint16_t port = FreeLoopbackPort();
    const pid_t host = StartOtherCopy([port] { return HostWalk(port); });
    ASSERT_GE(host, 0);

    std::vector<WalkStep> steps = {MainMenuToLobby("GUEST", "")};
    steps.push_back({"lobby-found-session", [] { return SessionListed("HOST BEACH"); }, {K::Return}, 10, 120.0});
    steps.push_back(
        {"guest-team-choice",
         [] { return Shown<SelectTeam>() != nullptr && g_NetRole == kNetRoleClient && g_NetClient.OwnId(); },
         {},
         10,
         30.0});
    steps.push_back({"guest-hears-host", [] { return ChatShows("HOSTESS: HELLO GUEST"); }, {K::T}, 2, 60.0});
    steps.push_back(TypeChatLine("guest-typing", "HI DARN HOST"));
    steps.push_back({"guest-chat", [] { return ChatShows("GUEST: HI XXXX HOST") && !ChatTyping(); }, {K::Escape}, 5});
    steps.push_back({"guest-leave-box", [] { return BoxAsks("LEAVE THE SESSION?"); }, {K::Return}, 5, 30.0});
    steps.push_back(QuitFromMainMenu("guest-main-menu-again"));
    const WalkResult result = RunNetProgramWalk(steps, port, "net-walk-guest");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.exitCode, 0);
    // The host ends by itself once the guest has gone; it is stopped if it does not.
    EXPECT_TRUE(AwaitOtherCopy(host, 60.0)) << "the hosting copy's walk failed or did not finish";
}

TEST(NetWalk, AHostWhoseGuestIsKilledInTheSetUpIsToldSoAndHostsOn)
{
    const uint16_t port = FreeLoopbackPort();
    const pid_t guest = StartOtherCopy([port] { return GuestWalk(port); });
    ASSERT_GE(guest, 0);

    std::vector<WalkStep> steps = {MainMenuToLobby("HOSTESS", "LINK BEACH")};
    steps.push_back({"host-lobby", ScreenShown<SelectNet>(), {K::Down, K::Return}, 10, 30.0, false});
    steps.push_back({"host-guest-joined",
                     [] { return Shown<SelectTeam>() != nullptr && ChatShows("(GUEST JOINED)"); },
                     {},
                     5,
                     120.0,
                     true,
                     [guest] { kill(guest, SIGKILL); }});
    // The next step starts at the kill: its time-out is the 5 s the host has.
    steps.push_back({"host-shows-a-box",
                     [] {
                         GameStateMenu* menu = RunningMenuState();
                         return menu && menu->boxActive && std::strcmp(menu->boxUpper, "THE CONNECTION TO") == 0;
                     },
                     {},
                     0,
                     5.0,
                     false});
    steps.push_back({"host-told-the-link-failed",
                     [] {
                         return BoxAsks("THE CONNECTION TO") &&
                                std::strcmp(RunningMenuState()->boxLower, "GUEST WAS LOST") == 0;
                     },
                     {K::Return},
                     2,
                     10.0});
    steps.push_back({"host-hosts-on",
                     [] {
                         return Shown<SelectTeam>() != nullptr && RunningMenuState()->boxFadeTime == -1.0f &&
                                g_NetRole == kNetRoleHost;
                     },
                     {K::Escape},
                     5,
                     30.0});
    steps.push_back({"host-leave-box", [] { return BoxAsks("LEAVE THE SESSION?"); }, {K::Return}, 5, 30.0, false});
    steps.push_back(QuitFromMainMenu("host-main-menu-again"));
    const WalkResult result = RunNetProgramWalk(steps, port, "net-link-walk-host");
    AwaitOtherCopy(guest, 10.0);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.exitCode, 0);
}
