// What the host's broadcast sends of its referee and its cut-scenes, received by a
// client over the loopback address.
#include <string>
#include <vector>

#include "net/NetMatchBroadcast.h"
#include "net/NetPlayHooks.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/session/NetRole.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/teams/Team.h"
#include "tests/net/NetSessionFixture.h"

namespace {

// Receiving end of the broadcast: it keeps what the checks need from REFEREESTATE and SCRIPT and
// lets other message types pass. Payload fields start at byte 5, so a judgement is the reason at 5
// and the winning team at 6, and a scene name is the 20-byte text at 5.
struct ReceivedMatch : NetPlayHooks {
    void ApplyMatchMessage(const NetMessage& m) override
    {
        if (m.Type() == REFEREESTATE) judged.push_back({m.U8(5), m.U8(6)});
        if (m.Type() == SCRIPT) scenes.push_back(m.Text(5, 20));
    }
    struct Judgement {
        int reason, winner;
        bool operator==(const Judgement&) const = default;
    };
    std::vector<Judgement> judged;
    std::vector<std::string> scenes;
};

using NetBroadcast = NetSessionFixture;

// Sets the state directly and clears both pending flags, so the machine sits in that state with no
// enter or exit step waiting.
void PutInState(StateMachine& machine, BaseState* state)
{
    machine.current = state;
    machine.enterPending = machine.exitPending = 0;
}

TEST_F(NetBroadcast, TheJudgementGoesOutOnceAsThePauseStartsAndThePreMatchSceneNever)
{
    ASSERT_EQ(server->Host(), 0);
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    a.inMatch = true;
    ReceivedMatch received;
    SetNetPlayHooks(&received);
    const uint8_t role = g_NetRole;
    g_NetRole = kNetRoleNone;  // the host's teams and referee, headless
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(GetTeam(i)->Init(200, i == 0 ? -1 : 1, -1, -1, nullptr, nullptr, nullptr, kTmKeepFirstState));
    Referee* referee = GetReferee();
    referee->Init(nullptr, nullptr, nullptr);
    g_NetRole = role;
    NetMatchBroadcast broadcast(*server);

    // The right team (team 1) won the rally: its rally-won state; the pause starts.
    Team* left = referee->TeamInSlot(0);
    Team* right = referee->TeamInSlot(1);
    PutInState(left->Machine(), left->StateById(kTmOwnPoint));
    PutInState(right->Machine(), right->StateById(kTmOppPoint));
    PutInState(referee->Machine(), referee->StateById(kRfEndPoint));
    referee->SetPointReason(kReasonBallOut);
    referee->timer = -1.0f;  // waiting for the ball to bounce
    broadcast.Step("");
    // From here the timer is positive in four steps, at 3.5, 2.5, 1.5 and 0.5, yet one judgement
    // is expected for all of them: later steps of the same pause must not repeat it.
    referee->timer = 3.5f;
    for (int i = 0; i < 3; ++i) {
        broadcast.Step("PreMatch01");
        referee->timer -= 1.0f;
    }
    broadcast.Step("AcePoint02");
    // The awaited scene comes from the last step, so whatever the earlier steps sent, such as a
    // repeated judgement, went out before it.
    ASSERT_TRUE(WaitFor([&] { return !received.scenes.empty(); }));
    EXPECT_EQ(received.judged, (std::vector<ReceivedMatch::Judgement>{{kReasonBallOut, 1}}));
    EXPECT_EQ(received.scenes, (std::vector<std::string>{"AcePoint02"}));

    ClearNetPlayHooks(&received);
    DeleteTeams();
    DeleteReferee();
    g_NetRole = kNetRoleNone;
}

}  // namespace
