// The online lobby against a real host on the loopback address: the SEARCH entry
// while nothing answers, a session listed within about a second of starting, joining
// it and following the host's stage, a match already running, hosting, and back.
#include "frontend/net/SelectNet.h"

#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <typeinfo>

namespace {

// Seconds of screen time per update. It matches the 20 ms sleep in RunUntil, so the screen's
// timers and the real network time run at about the same pace there.
constexpr float kFrame = 0.02f;

// The lobby under test uses the global g_NetClient and g_NetServer, while the host it finds is a
// separate NetServer in the same process. Both sides share g_NetRole, g_ResumeMenu and the game
// hooks, so the fixture sets these by hand for whichever side is acting. Each test calls
// screen.Init itself, after SetUp has set the addresses, port and names.
class SelectNetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        port = FreeLoopbackPort();
        g_NetClient.SetSearchAddress("127.0.0.1");
        g_NetClient.SetPort(port);
        g_NetServer.SetBindAddress("127.0.0.1");
        g_NetServer.SetPort(port);
        g_GameOptions = InstalledGameOptions();
        // These two names come back in the tests: the host's hooks report GUEST as the player who
        // connected, and another client finds the hosted session as SANDY.
        std::snprintf(g_GameOptions.player, sizeof g_GameOptions.player, "GUEST");
        std::snprintf(g_GameOptions.server, sizeof g_GameOptions.server, "SANDY");
        g_ResumeMenu = kNetMenuNone;
        g_NetRole = kNetRoleNone;
    }
    void TearDown() override
    {
        screen.Release();
        g_NetClient.Close();
        g_NetServer.Close();
        // Null in the tests that never call StartHost.
        if (host) host->Close();
        g_NetRole = kNetRoleNone;
        g_ResumeMenu = kNetMenuNone;
        SetNetGameHooks(nullptr);
    }

    void StartHost(const char* sessionName)
    {
        host = std::make_unique<NetServer>();
        host->SetBindAddress("127.0.0.1");
        host->SetPort(port);
        host->SetPlayerName("HOSTESS");
        host->SetSessionName(sessionName);
        // A failed assertion here leaves only StartHost, not the calling test, which then fails at
        // its own check that the session is listed.
        ASSERT_EQ(host->Host(), 0);
        g_NetRole = kNetRoleClient;  // the lobby's side of this process
    }

    // Runs the screen (and the client's and host's message pumps) for up to the time,
    // 20 ms a frame of real time, until done; the result of the last frame.
    MenuUpdateResult RunUntil(const std::function<bool(const MenuUpdateResult&)>& done, double seconds,
                              MenuInput input = MenuInput())
    {
        MenuUpdateResult result = MenuUpdateResult::Stay();
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Reaching the time limit is not a failure in itself: the last frame's result comes back
        // either way, so callers check the outcome again. A condition that always returns false
        // simply runs the screen for the whole time.
        while (std::chrono::steady_clock::now() < end) {
            if (host) {
                // The hooks are global, so they are installed only around the host's pump. That
                // way hostHooks records what the host sees, and nothing from the client's pump
                // below.
                SetNetGameHooks(&hostHooks);
                host->Pump();
                SetNetGameHooks(nullptr);
            }
            g_NetClient.Pump();
            screen.Tick(kFrame);
            result = screen.Update(kFrame, input, nullptr);
            // Checked after every update, so a result that carries a next screen can be returned
            // before another frame overwrites it. The caller then deletes that screen.
            if (done(result)) return result;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return result;
    }
    bool Listed(const char* name)
    {
        for (int i = 0; i < screen.sessionList->entryCount; ++i)
            if (std::string(screen.sessionList->entries[i].data()) == name) return true;
        return false;
    }
    // A button clicks when the held confirm is let go.
    void Click()
    {
        // Two updates with no pumping or sleeping between them. Their results are dropped, so a
        // test that expects the click to change screens makes the press itself.
        MenuInput press;
        press.confirm = 1;
        screen.Update(kFrame, press, nullptr);
        screen.Update(kFrame, MenuInput(), nullptr);
    }

    MenuScreenKit kit;
    uint16_t port = 0;
    std::unique_ptr<NetServer> host;
    RecordingHooks hostHooks;
    SelectNet screen;
};

}  // namespace

TEST_F(SelectNetTest, WithNothingAnsweringItSearchesAndConnectDoesNothing)
{
    screen.Init(kit.GetFont(), kit.Texts());
    EXPECT_EQ(g_NetRole, kNetRoleClient);
    EXPECT_TRUE(g_NetClient.Enumerating());
    // The placeholder is a real entry in the list, so the click below lands on it and must not
    // start a join.
    ASSERT_EQ(screen.sessionList->entryCount, 1);
    EXPECT_STREQ(screen.sessionList->entries[0].data(), "SEARCHING...");
    RunUntil([](const MenuUpdateResult&) { return false; }, 0.5);
    Click();
    RunUntil([](const MenuUpdateResult&) { return false; }, 0.1);
    EXPECT_EQ(screen.waitingForHost, 0);
    EXPECT_TRUE(g_NetClient.Enumerating());
    kit.DrawAndSave(screen, "lobby-searching");
    for (const std::string& misfit : kit.FrameMisfits(screen, "SELECTNET")) ADD_FAILURE() << misfit;
    for (Button* button : screen.buttons)
        for (const std::string& misfit : kit.ButtonMisfits(*button, "SELECTNET")) ADD_FAILURE() << misfit;
}

TEST_F(SelectNetTest, ASessionIsListedSoonAndJoiningFollowsTheHostsStage)
{
    screen.Init(kit.GetFont(), kit.Texts());
    // The lobby is already searching before the host exists, so the session has to be found by a
    // later request.
    RunUntil([](const MenuUpdateResult&) { return false; }, 0.3);
    StartHost("PALM BEACH");
    const auto started = std::chrono::steady_clock::now();
    RunUntil([&](const MenuUpdateResult&) { return Listed("PALM BEACH"); }, 5.0);
    ASSERT_TRUE(Listed("PALM BEACH"));
    // The search asks again every 1.5 s and the list is rebuilt at most once a second.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 3.0);
    kit.DrawAndSave(screen, "lobby-found-session");

    Click();
    EXPECT_EQ(screen.waitingForHost, 1);
    EXPECT_FALSE(g_NetClient.Enumerating());
    // Joined, with the host between stages: the lobby waits.
    MenuUpdateResult result =
        RunUntil([](const MenuUpdateResult& r) { return !r.IsStay() || g_NetClient.OwnId() != 0; }, 5.0);
    EXPECT_TRUE(result.IsStay());
    EXPECT_NE(g_NetClient.OwnId(), 0u);
    // Having an id is not enough to leave the lobby: for another 0.3 s without a stage from the
    // host, it must stay.
    result = RunUntil([](const MenuUpdateResult& r) { return !r.IsStay(); }, 0.3);
    EXPECT_TRUE(result.IsStay());
    // The host goes to its team choice: the joined client's menus go there too.
    host->SendSetStateMenu(kNetMenuTeam);
    result = RunUntil([](const MenuUpdateResult& r) { return !r.IsStay(); }, 5.0);
    ASSERT_NE(result.Next(), nullptr);
    EXPECT_EQ(typeid(*result.Next()), typeid(SelectTeam));
    delete result.Next();
    // Filled during host->Pump, the only time the recording hooks are installed.
    ASSERT_EQ(hostHooks.connected.size(), 1u);
    EXPECT_EQ(hostHooks.connected[0], "GUEST");
}

TEST_F(SelectNetTest, JoiningAMatchThatRunsShowsItAndBrowsesAgain)
{
    screen.Init(kit.GetFont(), kit.Texts());
    StartHost("BUSY");
    RunUntil([&](const MenuUpdateResult&) { return Listed("BUSY"); }, 5.0);
    ASSERT_TRUE(Listed("BUSY"));
    Click();
    ASSERT_EQ(screen.waitingForHost, 1);
    // Set directly in place of a stage message from the host, which is never told to send one in
    // this test.
    g_ResumeMenu = kNetMenuMatch;
    const MenuUpdateResult result = RunUntil([&](const MenuUpdateResult&) { return !screen.waitingForHost; }, 5.0);
    EXPECT_TRUE(result.IsStay());
    EXPECT_EQ(screen.waitingForHost, 0);
    // The stage must be cleared as well as the wait, and the search must be running again, so that
    // another session can be chosen.
    EXPECT_EQ(g_ResumeMenu, kNetMenuNone);
    EXPECT_EQ(g_NetRole, kNetRoleClient);
    EXPECT_TRUE(g_NetClient.Enumerating());
}

TEST_F(SelectNetTest, AHostThatNeverSaysItsStageIsGivenUp)
{
    screen.Init(kit.GetFont(), kit.Texts());
    StartHost("SILENT");
    RunUntil([&](const MenuUpdateResult&) { return Listed("SILENT"); }, 5.0);
    ASSERT_TRUE(Listed("SILENT"));
    Click();
    ASSERT_EQ(screen.waitingForHost, 1);
    // The host's messages are no longer pumped: it never answers the join.
    g_ResumeMenu = kNetMenuNone;
    MenuUpdateResult result = MenuUpdateResult::Stay();
    // Calls the screen directly instead of RunUntil, so neither side is pumped and no real time is
    // spent: 600 updates of 0.02 s give the screen up to 12 s of its own time to give up. The loop
    // stops at the first result that leaves, which keeps its next screen for the checks and the
    // delete.
    for (int i = 0; i < 600 && result.IsStay(); ++i) result = screen.Update(0.02f, MenuInput(), nullptr);
    ASSERT_NE(result.Next(), nullptr);
    EXPECT_EQ(typeid(*result.Next()), typeid(MainMenu));
    delete result.Next();
    // Giving up leaves the role as lost, whereas backing out of the lobby leaves it as none.
    EXPECT_EQ(g_NetRole, kNetRoleLost);
}

TEST_F(SelectNetTest, ServerHostsASessionAndGoesToTheTeamChoice)
{
    screen.Init(kit.GetFont(), kit.Texts());
    // Starts slot 0 at 0; after hosting, the loop below expects kComputerController in every slot.
    g_MatchSetup.controllers[0] = 0;
    MenuInput down;
    down.y = 1000;
    screen.Update(kFrame, down, nullptr);
    // Frames with no input, so the direction is let go before confirm is pressed.
    RunUntil([](const MenuUpdateResult&) { return false; }, 0.15);
    ASSERT_EQ(screen.cursor, kSelectNetServer);
    MenuInput press;
    press.confirm = 1;
    // The same press and release as Click, written out because the second update's result holds
    // the next screen.
    screen.Update(kFrame, press, nullptr);
    const MenuUpdateResult result = screen.Update(kFrame, MenuInput(), nullptr);
    ASSERT_NE(result.Next(), nullptr);
    EXPECT_EQ(typeid(*result.Next()), typeid(SelectTeam));
    delete result.Next();
    EXPECT_EQ(g_NetRole, kNetRoleHost);
    for (uint8_t c : g_MatchSetup.controllers) EXPECT_EQ(c, kComputerController);
    // Another machine's lobby finds it under the server name.
    NetClient other;
    other.SetSearchAddress("127.0.0.1");
    other.SetPort(port);
    other.Create();
    // The role is one global for both the hosting side and this extra client, so it is set to host
    // again before the search and once more after the client closes.
    g_NetRole = kNetRoleHost;
    other.ToggleEnumHosts();
    bool found = false;
    // Up to 300 waits of 10 ms, about 3 s. The test pumps neither side here; it only reads the
    // client's host list until the name appears.
    for (int i = 0; i < 300 && !found; ++i) {
        for (const HostListEntry& entry : other.HostList()) found |= entry.sessionName == "SANDY";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    other.Close();
    g_NetRole = kNetRoleHost;
    EXPECT_TRUE(found);
}

TEST_F(SelectNetTest, BackClosesTheClientAndGoesToTheMainMenu)
{
    screen.Init(kit.GetFont(), kit.Texts());
    MenuInput back;
    back.back = 1;
    // Back acts on the press itself, so one update is enough, unlike confirm, which needs the
    // release.
    const MenuUpdateResult result = screen.Update(kFrame, back, nullptr);
    ASSERT_NE(result.Next(), nullptr);
    EXPECT_EQ(typeid(*result.Next()), typeid(MainMenu));
    delete result.Next();
    EXPECT_EQ(g_NetRole, kNetRoleNone);
    EXPECT_FALSE(g_NetClient.Enumerating());
}
