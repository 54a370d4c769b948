// The menu state in a network session: who is typing, who joined and left, the chat
// line typed with the chat key and sent, the joined client's limits, the way back to
// the main menu when the host ends the session, and the host's box when a player's
// link fails.
#include "frontend/GameStateMenu.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectTeam.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "platform/session/SessionLink.h"
#include "platform/FakeInputBackend.h"
#include "shell/input/TypedQueue.h"
#include "shell/session/NetRole.h"
#include "shell/settings/ComputerIni.h"
#include "states/net/GameNetHooks.h"
#include "tests/frontend/MenuTestData.h"
#include "tests/net/NetSessionFixture.h"

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr int kChatKey = 20;  // keyboard 1's button 3
constexpr int kEscape = 1;

class MenuPresenceTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        font.Release();
        g_TextureManager.Clear();
        SetInputBackend(&fake);
        g_ComputerIni.Clear();
        InitControllers();
        InstallGameNetHooks();
        g_PreviousStateId = kStateMenu;
        ClearTypedChars();
    }
    void TearDown() override
    {
        state.Exit();
        g_NetClient.Close();
        g_NetServer.Close();
        if (host) host->Close();
        g_NetRole = kNetRoleNone;
        g_ResumeMenu = kNetMenuNone;
        g_GameState = nullptr;
        SetNetGameHooks(nullptr);
        ReleaseControllers();
        SetInputBackend(nullptr);
        MenuTest::TearDown();
    }
    void Start()
    {
        state.Init();
        g_GameState = &state;
    }
    void Frames(int frames, int key = -1)
    {
        if (key >= 0) fake.SetKey(key, true);
        for (int i = 0; i < frames; ++i) {
            if (host) host->Pump();
            state.Update(0.02f);
        }
        if (key >= 0) fake.SetKey(key, false);
    }
    bool FramesUntil(const std::function<bool()>& done, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::string Newest() { return state.chatBox.Line(kChatLineCount - 1); }

    FakeInputBackend fake;
    GameStateMenu state;
    std::unique_ptr<NetServer> host;
};

}  // namespace

TEST_F(MenuPresenceTest, SpeakersJoinsAndLeavesShowInTheChat)
{
    g_NetRole = kNetRoleHost;
    Start();
    GetNetGameHooks().AddSpeaker("A");
    GetNetGameHooks().AddSpeaker("B");
    EXPECT_STREQ(state.speakers, "B,A");
    EXPECT_EQ(state.speakerCount, 2);
    GetNetGameHooks().RemoveSpeaker("A");
    EXPECT_STREQ(state.speakers, "B");
    GetNetGameHooks().RemoveSpeaker("X");
    EXPECT_EQ(state.speakerCount, 1);
    GetNetGameHooks().NotifyConnect("MARA");
    EXPECT_EQ(Newest(), "(MARA JOINED)");
    GetNetGameHooks().NotifyDisconnect("MARA");
    EXPECT_EQ(Newest(), "(MARA LEFT)");
    EXPECT_EQ(GetNetGameHooks().RunningState(), kNetMenuState);
    GetNetGameHooks().RemoveSpeaker("B");
    EXPECT_EQ(state.speakerCount, 0);
    EXPECT_STREQ(state.speakers, "");
}

TEST_F(MenuPresenceTest, TheChatKeyOpensALineThatIsSentInTheOrderTyped)
{
    g_NetServer.SetBindAddress("127.0.0.1");
    g_NetServer.SetPort(FreeLoopbackPort());
    g_NetServer.SetPlayerName("HOSTESS");
    ASSERT_EQ(g_NetServer.Host(), 0);
    Start();
    Frames(70);  // the first screen has faded in
    GetNetGameHooks().AddSpeaker("MARA");
    GetNetGameHooks().NotifyConnect("MARA");
    GetNetGameHooks().AddChatLine("MARA: SHALL WE PLAY?");
    Frames(2, kChatKey);
    ASSERT_TRUE(state.chatBox.Typing());
    for (const char* c = "YES, ON THE BEACH"; *c; ++c) PushTypedChar(static_cast<uint8_t>(*c));
    Frames(1);
    EXPECT_STREQ(state.chatBox.TypedLine(), "YES, ON THE BEACH");
    // While the line is typed the screen takes no input: Escape's key does not go back.
    MenuBase* before = state.current;
    Frames(3, kEscape);
    EXPECT_EQ(state.current, before);
    EXPECT_EQ(state.incoming, nullptr);
    Frames(1);
    window.SaveScreenshot("menu-chat-typing");
    PushTypedChar(13);
    Frames(1);
    EXPECT_FALSE(state.chatBox.Typing());
    // The host shows its own line at once, with its name.
    EXPECT_EQ(Newest(), "HOSTESS: YES, ON THE BEACH");
    Frames(1);
    window.SaveScreenshot("menu-chat");
    g_NetServer.Close();
    Frames(1);
    EXPECT_EQ(state.chatBox.LineTimer(kChatLineCount - 1), 0.0f);  // no session: the chat is gone
}

TEST_F(MenuPresenceTest, AJoinedClientOnlyFollowsAndLosesTheSessionWithItsHost)
{
    const uint16_t port = FreeLoopbackPort();
    host = std::make_unique<NetServer>();
    host->SetBindAddress("127.0.0.1");
    host->SetPort(port);
    host->SetPlayerName("HOSTESS");
    ASSERT_EQ(host->Host(), 0);
    g_ResumeMenu = kNetMenuTeam;
    g_NetClient.Reset();
    g_NetClient.SetPlayerName("GUEST");
    g_NetClient.SetPort(port);
    g_NetClient.Create();
    HostListEntry entry;
    entry.address = "127.0.0.1";
    entry.port = port;
    ASSERT_EQ(g_NetClient.Connect(&entry), 0);
    Start();
    ASSERT_TRUE(FramesUntil([] { return g_NetClient.OwnId() != 0; }, 5.0));
    state.SetNextMenu(new SelectTeam);  // as the lobby hands over once the host's stage came
    Frames(60);
    ASSERT_NE(dynamic_cast<SelectTeam*>(state.current), nullptr);
    // Back asks before leaving; NO keeps the session.
    Frames(3, kEscape);
    ASSERT_EQ(state.boxActive, 1);
    EXPECT_STREQ(state.boxUpper, "LEAVE THE SESSION?");
    Frames(2, 203);  // left to NO
    Frames(3, 28);   // Enter
    Frames(2);
    EXPECT_EQ(state.boxActive, 0);
    EXPECT_EQ(g_NetRole, kNetRoleClient);
    EXPECT_NE(dynamic_cast<SelectTeam*>(state.current), nullptr);
    // The host ends the session: back to the main menu, which says so.
    const auto ended = std::chrono::steady_clock::now();
    host->Close();
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<MainMenu*>(state.current) && state.boxActive; }, 5.0));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - ended).count(), 5.0);
    EXPECT_STREQ(state.boxUpper, "THE CONNECTION WAS LOST");
    EXPECT_EQ(g_NetRole, kNetRoleNone);
}

TEST_F(MenuPresenceTest, TheHostIsToldInABoxWhenAPlayersLinkFailsAndGoesOnHosting)
{
    const uint16_t port = FreeLoopbackPort();
    g_NetServer.Reset();
    g_NetServer.SetBindAddress("127.0.0.1");
    g_NetServer.SetPort(port);
    g_NetServer.SetPlayerName("HOSTESS");
    ASSERT_EQ(g_NetServer.Host(), 0);
    Start();
    state.SetNextMenu(new SelectTeam);
    Frames(60);
    ASSERT_NE(dynamic_cast<SelectTeam*>(state.current), nullptr);
    // A player whose socket closes without a word, as when its process is killed.
    auto link = std::make_unique<session::SessionLink>(session::ConnectTcp("127.0.0.1", port, 2000));
    ASSERT_TRUE(link->Send(session::kFrameHello, "GONE", 5) && link->Flush(2000));
    ASSERT_TRUE(FramesUntil([&] { return Newest() == "(GONE JOINED)"; }, 5.0)) << Newest();
    link.reset();
    ASSERT_TRUE(FramesUntil([&] { return state.boxActive != 0; }, 5.0));
    EXPECT_EQ(Newest(), "(GONE LEFT)");
    EXPECT_STREQ(state.boxUpper, "THE CONNECTION TO");
    EXPECT_STREQ(state.boxLower, "GONE WAS LOST");
    // OK closes the box; the host stays in its screen with its session.
    Frames(3, 28);
    Frames(2);
    EXPECT_EQ(state.boxActive, 0);
    EXPECT_EQ(g_NetRole, kNetRoleHost);
    Frames(60);
    EXPECT_NE(dynamic_cast<SelectTeam*>(state.current), nullptr);
    EXPECT_EQ(g_NetRole, kNetRoleHost);
}
