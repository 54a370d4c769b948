// A network match between two processes on the loopback address: the host plays a
// computer match and sends it; this process mirrors it into its own teams, and its
// score is the host's at every point, to the end of the match.
#include <gtest/gtest.h>

#include <sstream>

#include "net/NetMatchMirror.h"
#include "net/NetPlayHooks.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/NetMsgType.h"
#include "shell/session/NetRole.h"
#include "sim/teams/Team.h"
#include "tests/net/ChildPeer.h"
#include "tests/net/NetSessionFixture.h"

namespace {

// The client's match: the mirror, and the score it shows after each score message.
struct MirroredMatch : NetPlayHooks {
    void ApplyMatchMessage(const NetMessage& m) override
    {
        mirror.Apply(m);
        if (m.Type() == POINTUPDATE) {
            std::ostringstream line;
            line << "score " << GetTeam(0)->GetPoints() << " " << GetTeam(0)->GetSetsWon() << " "
                 << GetTeam(1)->GetPoints() << " " << GetTeam(1)->GetSetsWon();
            scores.push_back(line.str());
        }
        if (m.Type() == REFEREESTATE) ++judged;
    }
    NetMatchMirror mirror;
    std::vector<std::string> scores;
    int judged = 0;
};

using NetMatch = NetSessionFixture;

TEST_F(NetMatch, TheClientsScoreIsTheHostsAtEveryPointToTheEnd)
{
    ChildPeer host({"match-host", std::to_string(port), DNV_TEST_DATA});
    ASSERT_TRUE(host.Started());
    ASSERT_TRUE(host.WaitLine("hosting", 20000));
    MirroredMatch match;
    SetNetPlayHooks(&match);
    GetTeam(0);
    GetTeam(1);
    NetClient& a = AddClient("ANNA");
    ASSERT_TRUE(Join(a));
    ASSERT_TRUE(a.WaitSync());
    a.inMatch = true;
    // The host's lines and this side's score come in together; read both until the end.
    std::vector<std::string> hostScores;
    std::string line;
    bool over = false;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!over && std::chrono::steady_clock::now() < end) {
        PumpAll();
        std::string next;
        while (host.ReadLine(next, 5)) {
            if (next.rfind("score ", 0) == 0) hostScores.push_back(next);
            if (next.rfind("over ", 0) == 0) over = true;
        }
    }
    ASSERT_TRUE(over);
    ASSERT_TRUE(WaitFor([&] { return match.scores.size() >= hostScores.size() - 1 && match.mirror.matchOver; }))
        << match.scores.size() << " of " << hostScores.size() << " dropped " << a.DroppedCount() << " last "
        << (hostScores.empty() ? "" : hostScores.back());
    // The host's first line is its starting score, before anything was sent.
    ASSERT_GE(hostScores.size(), 3u);
    std::vector<std::string> expected(hostScores.begin() + 1, hostScores.end());
    std::vector<std::string> got(match.scores.end() - static_cast<std::ptrdiff_t>(expected.size()), match.scores.end());
    EXPECT_EQ(got, expected);
    // Every point but the starting score's came with the referee's judgement.
    EXPECT_GE(match.judged, static_cast<int>(expected.size()) - 1);
    EXPECT_TRUE(match.mirror.matchOver);
    ClearNetPlayHooks(&match);
    g_NetRole = kNetRoleNone;
}

}  // namespace
