// What the runner reads from a rally's touches: kills, attacks into the net and
// attack errors, on short rallies written out by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/GameNumbers.h"
#include "sim/match/RallyRecord.h"

namespace {

// "0s 1r 1t 1a 0b" : team and kind (s serve, r reception, t set, a attack, b block,
// d dig) of each touch in order.
RallyRecord Rally(const char* touches, int winner, int reason)
{
    RallyRecord r;
    std::istringstream in(touches);
    std::string word;
    while (in >> word) {
        RallyTouch t;
        t.team = word[0] - '0';
        switch (word[1]) {
        case 's': t.kind = kTouchServe; break;
        case 'r': t.kind = kTouchReception; break;
        case 't': t.kind = kTouchSet; break;
        case 'a': t.kind = kTouchAttack; break;
        case 'b': t.kind = kTouchBlock; break;
        case 'd': t.kind = kTouchDig; break;
        default: t.kind = kTouchOther; break;
        }
        r.touches.push_back(t);
    }
    r.server = r.touches.empty() ? 0 : r.touches[0].team;
    r.winner = winner;
    r.reason = reason;
    return r;
}

TEST(RallyRecordTest, KillsNetAttacksAndAttackErrors)
{
    struct Case {
        const char* touches;
        int winner, reason;
        bool kill, intoNet, error;
    } cases[] = {
        {"0s 1r 1t 1a", 1, kReasonLeftCourt, true, false, false},               // side-out kill
        {"0s 1r 1t 1a 0b", 1, kReasonLeftCourt, true, false, false},            // off the block and down
        {"0s 1r 1t 1a", 0, kReasonBallOut, false, false, true},                 // hit out
        {"0s 1r 1t 1a", 0, kReasonRightCourt, false, true, true},               // into the net
        {"0s 1r 1t 1a 0b", 0, kReasonRightCourt, false, false, true},           // blocked down
        {"0s 1r 1t 1a 0b 0d 0t 0a", 0, kReasonRightCourt, true, false, false},  // dug and countered
        {"0s 1r 1t 1a 0b 0d", 1, kReasonBallOut, true, false, false},           // the dig flies out
        {"0s 1r 1t 1a 0d 0t 0a", 1, kReasonAntenna, false, false, true},        // counter-attack off the antenna
        {"0s", 1, kReasonBallOut, false, false, false},                         // serve fault, no attack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        const RallyRecord r = Rally(c.touches, c.winner, c.reason);
        EXPECT_EQ(r.EndedByKill(), c.kill);
        EXPECT_EQ(r.AttackIntoNet(), c.intoNet);
        EXPECT_EQ(r.AttackError(), c.error);
    }
}

}  // namespace
