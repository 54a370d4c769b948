// What a network host sends of its team HUDs and its referee: a headless match with
// a scripted pad on team 0, played as the host plays it, goes to a client on the
// loopback address. The client's mirror applies each HUD message to the client's own
// copy of that team's HUD (swapped in for the moment), which must then hold what the
// host's HUD held right after the setter that sent it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "net/NetHostMatchSends.h"
#include "net/NetMatchBroadcast.h"
#include "net/NetMatchMirror.h"
#include "net/NetPlayHooks.h"
#include "net/protocol/NetMsgType.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamControl.h"
#include "sim/teams/TeamHud.h"
#include "sim/teams/TeamStateId.h"
#include "tests/net/NetSessionFixture.h"
#include "tests/support/PressingPlayer.h"

namespace {

constexpr int kPad = 0;
constexpr uint32_t kHudTypes[] = {STARTBAR, STOPBAR,    BALLDESTON, BALLDESTOFF, BALLTIMER,
                                  PLMARKER, HIDEMARKER, SHOWHITTER, HIDEHITTER};

bool IsHudType(uint32_t type)
{
    for (uint32_t t : kHudTypes)
        if (t == type) return true;
    return false;
}

bool IsHostCall(uint32_t type)
{
    return IsHudType(type) || type == REFEREEANIM || type == PLAYFX || type == TIMEOUTCALLER;
}

// The host: its HUD and referee sends go to the fixture's server, and each send keeps
// both HUDs as they are at that moment (right after the setter's change).
struct HostSends : NetHostMatchSends<MatchHooks> {
    NetServer* SendServer() override
    {
        std::array<TeamHud, 2> now;
        for (int t = 0; t < 2; ++t)
            if (Team* team = FindTeam(t)) now[t] = team->Hud();
        states.push_back(now);
        return server;
    }
    NetServer* server = nullptr;
    std::vector<std::array<TeamHud, 2>> states;
};

// What of the HUD each message sets, on the host and the client alike.
std::string Differences(const NetMessage& m, const TeamHud& host, const TeamHud& client)
{
    std::ostringstream out;
    auto same = [&](const char* what, auto a, auto b) {
        if (!(a == b)) out << what << " host " << a << " client " << b << "; ";
    };
    switch (m.Type()) {
    case STARTBAR:
        same("period", host.powerPeriod, client.powerPeriod);
        same("elapsed", host.powerElapsed, client.powerElapsed);
        same("hold", host.powerHold, client.powerHold);
        break;
    case STOPBAR: same("hold", host.powerHold, client.powerHold); break;
    case BALLDESTON:
        same("shown", int(host.ballTargetShown), int(client.ballTargetShown));
        same("x", host.ballTarget.x, client.ballTarget.x);
        same("y", host.ballTarget.y, client.ballTarget.y);
        same("z", host.ballTarget.z, client.ballTarget.z);
        break;
    case BALLDESTOFF:
        same("shown", int(host.ballTargetShown), int(client.ballTargetShown));
        same("timer", host.hideRunning, client.hideRunning);
        break;
    case BALLTIMER:
        same("timer", host.hideRunning, client.hideRunning);
        same("duration", host.hideDuration, client.hideDuration);
        same("elapsed", host.hideElapsed, client.hideElapsed);
        break;
    case PLMARKER:
    case HIDEMARKER:
        for (int slot = 0; slot < 2; ++slot) {
            if (m.U8(m.Type() == PLMARKER ? 7 : 6) != slot && m.U8(m.Type() == PLMARKER ? 7 : 6) != 2) continue;
            same("marker athlete", static_cast<const void*>(host.MarkerAthlete(slot)),
                 static_cast<const void*>(client.MarkerAthlete(slot)));
            same("marker kind", host.MarkerKind(slot), client.MarkerKind(slot));
        }
        break;
    case SHOWHITTER:
    case HIDEHITTER:
        same("hitter", static_cast<const void*>(host.GetHitter()), static_cast<const void*>(client.GetHitter()));
        break;
    default: break;
    }
    return out.str();
}

// The client: HUD messages go through the mirror into the client's own HUD copies;
// the referee's calls and the athlete status are kept to be read.
struct ClientMirror : NetPlayHooks {
    void ApplyMatchMessage(const NetMessage& m) override
    {
        const uint32_t type = m.Type();
        if (type == PLSTATUS) plStatus.push_back(m);
        if (!IsHostCall(type)) return;
        const size_t index = calls.size();
        calls.push_back(m);
        ++byType[type];
        if (!IsHudType(type)) return;
        const int t = type == PLMARKER ? m.U8(6) : m.U8(5);
        if (index >= host->states.size()) {
            faults.push_back("a HUD message the host never sent");
            return;
        }
        Team* team = FindTeam(t);
        if (!team) return;  // sent in the match's last step, after which its teams are gone
        TeamHud& hud = team->Hud();
        if (!started[t]) {
            copies[t] = TeamHud();
            copies[t].owner = hud.owner;
            copies[t].slotBase = hud.slotBase;
            started[t] = true;
        }
        const TeamHud hostNow = hud;
        const size_t sendsBefore = host->states.size();
        hud = copies[t];
        g_NetRole = kNetRoleClient;
        mirror.Apply(m);
        g_NetRole = kNetRoleHost;
        copies[t] = hud;
        hud = hostNow;
        if (host->states.size() != sendsBefore) faults.push_back("the client sent while applying a HUD message");
        const std::string differences = Differences(m, host->states[index][t], copies[t]);
        if (!differences.empty())
            faults.push_back(std::string(GetNetMsgInfo(type)->name) + " of team " + std::to_string(t) + ": " +
                             differences);
    }
    HostSends* host = nullptr;
    NetMatchMirror mirror;
    TeamHud copies[2];
    bool started[2] = {};
    std::vector<NetMessage> calls, plStatus;
    int byType[kNetMsgTypeCount] = {};
    std::vector<std::string> faults;
};

// Team 0's human: plays every touch the meter or the mode asks for, and asks for a
// time-out in every end-of-point pause.
class ScriptedPad {
public:
    void operator()()
    {
        g_Controllers[kPad].button[2] = 0;  // the time-out button
        Referee* referee = FindReferee();
        if (referee && referee->GetStateId() == kRfEndPoint) {
            ControllerState& pad = player_.Idle();
            if (player_.Step() % 20 < 10) pad.button[2] = 0x80;
            return;
        }
        player_();
    }

private:
    PressingPlayer player_;
};

class NetHostSends : public NetSessionFixture {
protected:
    void SetUp() override
    {
        NetSessionFixture::SetUp();
        savedOptions = g_GameOptions;
        savedPad = g_Controllers[kPad];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    }
    void TearDown() override
    {
        SetMatchHooks(nullptr);
        ClearNetPlayHooks(&client);
        g_NetRole = kNetRoleNone;
        g_GameOptions = savedOptions;
        g_Controllers[kPad] = savedPad;
        ASSERT_EQ(chdir(here), 0);
        NetSessionFixture::TearDown();
    }

    GameOptions savedOptions;
    ControllerState savedPad;
    char here[4096] = {};
    HostSends host;
    ClientMirror client;
};

TEST_F(NetHostSends, TheClientsHudFollowsTheHostsAndEveryPointStartsWithTheReferee)
{
    ASSERT_EQ(server->Host(), 0);
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    a.inMatch = true;
    host.server = server.get();
    client.host = &host;
    NetMatchBroadcast broadcast(*server);
    SetMatchHooks(&host);
    SetNetPlayHooks(&client);
    g_NetRole = kNetRoleHost;

    // Once, mid-match: an athlete's status as the host would send it, kept to compare.
    struct Status {
        bool sent = false;
        uint8_t command[kPlayerCommandSize] = {};
        Vec3 position;
        int16_t clip = kNoClip;
        float time = 0.0f;
    } status;
    ScriptedPad pad;
    int64_t steps = 0;
    bool lagging = false;
    HeadlessMatchConfig config;
    config.seed = 3;
    config.sets = 1;
    config.startPoint = 15;
    config.humanPad = kPad;
    config.beforeStep = [&] {
        // The client takes the last step's messages before the host moves on (while
        // it keeps up: a client that falls behind fails the counts below).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        do PumpAll();
        while (!lagging && client.calls.size() < host.states.size() && std::chrono::steady_clock::now() < until);
        lagging = lagging || client.calls.size() < host.states.size();
        pad();
        broadcast.Step("");
        Player* p = FindTeam(1) ? FindTeam(1)->PlayerByIndex(1) : nullptr;
        if (++steps > 600 && !status.sent && p && p->animator.current.clip && p->animator.current.time > 0.0f) {
            p->current.Write(status.command);
            status.position = p->Position();
            status.clip = p->animator.current.clip->slot;
            status.time = p->animator.current.time;
            server->SendPlStatus(*p);
            status.sent = true;
        }
    };
    HeadlessMatchReport report;
    ASSERT_TRUE(PlayHeadlessMatch(config, report));
    ASSERT_TRUE(report.finished) << report.failure;
    const size_t sent = host.states.size();
    ASSERT_TRUE(WaitFor([&] { return client.calls.size() >= sent && (!status.sent || !client.plStatus.empty()); }))
        << client.calls.size() << " of " << sent;

    EXPECT_EQ(a.DroppedCount(), 0u) << "the client refused some of the host's messages";
    EXPECT_EQ(client.calls.size(), sent);
    for (uint32_t type : kHudTypes) EXPECT_GT(client.byType[type], 0) << GetNetMsgInfo(type)->name;
    for (size_t i = 0; i < client.faults.size() && i < 10; ++i) ADD_FAILURE() << client.faults[i];

    // Every point starts with the referee's serve gesture and the whistle, once.
    EXPECT_EQ(client.byType[REFEREEANIM], report.points);
    for (size_t i = 0; i < client.calls.size(); ++i) {
        const NetMessage& m = client.calls[i];
        if (m.Type() != REFEREEANIM) continue;
        EXPECT_TRUE(m.I16(5) == kSlotRefereeServeLeft || m.I16(5) == kSlotRefereeServeRight) << m.I16(5);
        ASSERT_LT(i + 1, client.calls.size());
        const NetMessage& fx = client.calls[i + 1];
        EXPECT_EQ(fx.Type(), static_cast<uint32_t>(PLAYFX));
        EXPECT_EQ(fx.U32(5), static_cast<uint32_t>(kEffectWhistle));
        EXPECT_EQ(fx.U8(9), 0) << "the whistle plays once";
    }

    // Team 0 asks in every pause: granted with two time-outs left, then one, then none.
    std::vector<int> callers;
    for (const NetMessage& m : client.calls)
        if (m.Type() == TIMEOUTCALLER) callers.push_back(m.U8(5));
    EXPECT_EQ(callers, (std::vector<int>{0x01, 0x00}));

    ASSERT_TRUE(status.sent);
    ASSERT_EQ(client.plStatus.size(), 1u);
    const NetMessage& s = client.plStatus[0];
    EXPECT_EQ(s.U8(5), 1);
    EXPECT_EQ(s.U8(6), 1);
    EXPECT_EQ(std::memcmp(s.At(7), status.command, kPlayerCommandSize), 0);
    EXPECT_EQ(s.V3(79).x, status.position.x);
    EXPECT_EQ(s.V3(79).z, status.position.z);
    for (int i = 91; i < 115; ++i) EXPECT_EQ(s.U8(i), 0) << "reserved byte " << i;
    EXPECT_EQ(s.I16(115), status.clip);
    EXPECT_EQ(s.F32(117), status.time);
}

}  // namespace
