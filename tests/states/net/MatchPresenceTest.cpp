// The match state in a network session, with a real client on the loopback address:
// a player joining shows in the chat, a player typing or in a menu holds play and the
// replay and shows in the notices, the host's own chat line, and the way back to the
// menus for everyone when a player leaves the match.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/input/TypedQueue.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "states/net/GameNetHooks.h"
#include "tests/net/ChildPeer.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

constexpr int kChatButton = 3;

class MatchPresence : public PlayStateFixture {
protected:
    void SetUp() override
    {
        PlayStateFixture::SetUp();
        port = FreeLoopbackPort();
        g_NetServer.Reset();
        g_NetServer.SetBindAddress("127.0.0.1");
        g_NetServer.SetPort(port);
        g_NetServer.SetPlayerName("HOSTESS");
        g_NetServer.SetSessionName("MATCH");
        ASSERT_EQ(g_NetServer.Host(), 0);
        InstallGameNetHooks();
        ClearTypedChars();
    }
    void TearDown() override
    {
        guest.Close();
        g_NetClient.Close();
        g_NetServer.Close();
        g_NetRole = kNetRoleNone;
        SetNetGameHooks(nullptr);
        PlayStateFixture::TearDown();
    }
    GameStateInGame* Match() { return dynamic_cast<GameStateInGame*>(g_GameState); }
    // Frames of the host's match with the guest's messages pumped between them, at
    // about the frame rate, until done or the time runs out.
    bool FramesUntil(const std::function<bool()>& done, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            SetNetGameHooks(&guestHooks);
            guest.Pump();
            InstallGameNetHooks();
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::string Newest() { return Match()->chatBox.Line(kChatLineCount - 1); }

    uint16_t port = 0;
    NetClient guest;
    RecordingHooks guestHooks;
};

}  // namespace

TEST_F(MatchPresence, TypingAndMenusHoldPlayAndShowAndALeavingPlayerEndsTheMatch)
{
    Start(kStateInGame);
    ASSERT_NE(Match(), nullptr);
    EXPECT_EQ(g_NetRole, kNetRoleHost);
    for (int i = 0; i < 240; ++i) Frame();  // the loading screen has faded

    // A guest joins during the match.
    guest.SetPlayerName("GUEST");
    guest.SetPort(port);
    guest.Create();
    g_NetRole = kNetRoleHost;  // one process plays both machines: the match is the host's
    HostListEntry entry;
    entry.address = "127.0.0.1";
    entry.port = port;
    ASSERT_EQ(guest.Connect(&entry), 0);
    ASSERT_TRUE(FramesUntil([&] { return Newest() == "(GUEST JOINED)"; }, 5.0)) << Newest();

    // The guest types a line: the host's match stops its athletes and its recording.
    ASSERT_EQ(guest.SendMenuInGameAv(true, true), 0);
    ASSERT_TRUE(FramesUntil([&] { return Match()->speakingCount == 1; }, 5.0));
    EXPECT_STREQ(Match()->speakingList, "GUEST");
    EXPECT_FALSE(Match()->CanResumePlay());
    ASSERT_EQ(guest.SendChat("NICE SERVE"), 0);
    ASSERT_TRUE(FramesUntil([&] { return Newest() == "GUEST: NICE SERVE"; }, 5.0)) << Newest();
    // And opens a menu too; the notice names whoever sent it.
    ASSERT_EQ(guest.SendMenuInGameAv(true, false), 0);
    ASSERT_TRUE(FramesUntil([&] { return Match()->menuingCount == 1; }, 5.0));
    EXPECT_STREQ(Match()->menuingList, "GUEST");

    // The host's own line: the chat key, then the typed characters in order.
    Press(kChatButton, true);
    FramesUntil([&] { return Match()->chatBox.Typing(); }, 2.0);
    Press(kChatButton, false);
    ASSERT_TRUE(Match()->chatBox.Typing());
    for (const char* c = "WAIT FOR ME"; *c; ++c) PushTypedChar(static_cast<uint8_t>(*c));
    FramesUntil([] { return false; }, 0.2);
    EXPECT_STREQ(Match()->chatBox.TypedLine(), "WAIT FOR ME");
    Screenshot("match-presence");

    // Typing ends; the guest's notices end too: play may go on.
    PushTypedChar(13);
    ASSERT_TRUE(FramesUntil([&] { return !Match()->chatBox.Typing(); }, 2.0));
    EXPECT_EQ(Newest(), "HOSTESS: WAIT FOR ME");
    guest.SendMenuInGameAv(false, true);
    guest.SendMenuInGameAv(false, false);
    ASSERT_TRUE(FramesUntil([&] { return Match()->speakingCount == 0 && Match()->menuingCount == 0; }, 5.0));
    EXPECT_TRUE(Match()->CanResumePlay());
    // The guest heard the host's line as it was shown on the host.
    bool heard = false;
    for (const std::string& line : guestHooks.chat) heard |= line == "HOSTESS: WAIT FOR ME";
    EXPECT_TRUE(heard);

    // The guest leaves: the host is back in the menus within 5 s and told why.
    const auto left = std::chrono::steady_clock::now();
    guest.Close();
    ASSERT_TRUE(FramesUntil([&] { return BackInMenus(); }, 5.0));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - left).count(), 5.0);
    EXPECT_EQ(g_NetRole, kNetRoleLost);  // the main menu shows the lost session's box
}

// The guest's process is killed (its connection closes at once) or frozen with
// SIGSTOP (its connection stays open and says nothing, so only the link's heartbeat
// can tell that it is gone).
class MatchPresenceLink : public MatchPresence, public ::testing::WithParamInterface<int> {};

TEST_P(MatchPresenceLink, AGuestWhoseLinkDiesBringsTheHostBackToTheMenusWithinFiveSeconds)
{
    // The guest is started clean, never forked from this process, which has threads.
    ChildPeer guest({"client", std::to_string(port), "FROZEN"});
    ASSERT_TRUE(guest.Started());
    Start(kStateInGame);
    ASSERT_NE(Match(), nullptr);
    // A joining process is given its time on a loaded machine under the sanitizer.
    const bool joined = FramesUntil([&] { return Newest() == "(FROZEN JOINED)"; }, 30.0);
    if (joined) {
        guest.Signal(GetParam());
        const auto gone = std::chrono::steady_clock::now();
        EXPECT_TRUE(FramesUntil([&] { return BackInMenus(); }, 8.0));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - gone).count(), 5.0);
        EXPECT_EQ(g_NetRole, kNetRoleLost);
    }
    guest.Kill();
    ASSERT_TRUE(joined) << Newest();
}

INSTANTIATE_TEST_SUITE_P(KilledOrFrozen, MatchPresenceLink, ::testing::Values(SIGKILL, SIGSTOP));

TEST_F(MatchPresence, AClientWhoseHostEndsTheSessionIsBackInTheMenusAndTold)
{
    g_NetClient.Reset();
    g_NetClient.SetPlayerName("GUEST");
    g_NetClient.SetPort(port);
    g_NetClient.Create();
    HostListEntry entry;
    entry.address = "127.0.0.1";
    entry.port = port;
    ASSERT_EQ(g_NetClient.Connect(&entry), 0);
    for (int i = 0; i < 500 && g_NetClient.ConnectState() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(g_NetClient.ConnectState(), 1);
    Start(kStateInGame);  // this process's match is the client's
    ASSERT_NE(Match(), nullptr);
    for (int i = 0; i < 30; ++i) Frame();
    const auto ended = std::chrono::steady_clock::now();
    g_NetServer.Close();
    ASSERT_TRUE(FramesUntil([&] { return BackInMenus(); }, 5.0));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - ended).count(), 5.0);
    EXPECT_EQ(g_NetRole, kNetRoleLost);
}

TEST_F(MatchPresence, SpeakersAndPlayersInMenusHoldPlayUntilTheLastOfThemEnds)
{
    Start(kStateInGame);
    GameStateInGame* match = Match();
    ASSERT_NE(match, nullptr);
    for (int i = 0; i < 120; ++i) Frame();
    match->AddSpeaker("A");
    match->AddSpeaker("B");
    EXPECT_STREQ(match->speakingList, "B,A");
    match->AddMenuingPlayer("A");
    match->AddMenuingPlayer("B");
    EXPECT_STREQ(match->menuingList, "A,B");
    EXPECT_FALSE(match->CanResumePlay());
    match->RemoveSpeaker("B");
    match->RemoveSpeaker("A");
    match->RemoveMenuingPlayer("AB");  // no such entry
    EXPECT_EQ(match->menuingCount, 2);
    match->RemoveMenuingPlayer("A");
    match->RemoveMenuingPlayer("B");
    EXPECT_TRUE(match->CanResumePlay());
    // Menus over play: the host allows them unless it said otherwise; with nobody
    // local playing they are always allowed.
    EXPECT_TRUE(match->IsMenuAllowed());
    g_NetServer.menusAllowed = false;
    EXPECT_FALSE(match->IsMenuAllowed());
    match->noLocalHuman = 1;
    EXPECT_TRUE(match->IsMenuAllowed());
    match->noLocalHuman = 0;
    g_NetServer.menusAllowed = true;
    g_NetServer.Close();
    EXPECT_FALSE(match->IsMenuAllowed());  // no session
}
