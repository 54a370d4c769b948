/*
 * Drives two teams through their rally state machine and checks where messages lead, using the
 * teams, the ball and the Next helper that RallyFixture supplies. The largest test is a table: a
 * row sets the serving flags and the ball's last toucher, sends one message from a given state and
 * compares the resulting state. The other tests look at the serve hand-over, the playing order,
 * the computer's skill boost and the start score of a one-set match. MakeTeams has to run before
 * teams[0] or teams[1] is used.
 */
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/teams/Team.h"
#include "tests/sim/teams/RallyFixture.h"

namespace {

enum Toucher { kNobody, kUs, kThem };

// One row: the situation before the message, the message, and the expected state, all seen from
// teams[0]. kTmOwnPoint is where a rally this team lost ends, for instance by a fourth touch of
// its own, and kTmOppPoint where one it won ends.
struct TransitionCase {
    int state;
    bool serving;
    Toucher toucher;
    // Some answers depend on the state before the current one. In kTmOwnFirstTouch, 't' gives
    // kTmOppPoint after kTmWaitServe but kTmOppFirstTouch after kTmOppThirdTouch. Rows that name
    // no earlier state hold -1.
    int previous;
    char message;
    int next;
};

class TeamTransitionsTest : public RallyFixture {};

TEST_F(TeamTransitionsTest, EachStateAnswersItsMessages)
{
    MakeTeams();
    Team& us = *teams[0];
    // The last toucher can decide the outcome: from kTmWaitServe, 'i' gives kTmOwnPoint when we
    // touched last and kTmOppPoint when they did. Rows whose next state equals their state pin
    // messages that must leave the team where it is, such as 'g' in kTmNetPlay.
    const TransitionCase cases[] = {
        // The serve
        {kTmWaitServe, true, kUs, -1, 'g', kTmOwnPoint},
        {kTmWaitServe, false, kThem, -1, 'g', kTmOwnFirstTouch},
        {kTmWaitServe, true, kUs, -1, 'h', kTmOppFirstTouch},
        {kTmWaitServe, false, kThem, -1, 'h', kTmOppPoint},
        {kTmWaitServe, true, kUs, -1, 'i', kTmOwnPoint},
        {kTmWaitServe, false, kThem, -1, 'i', kTmOppPoint},
        {kTmWaitServe, false, kThem, -1, 'k', kTmWaitServe},
        // Our first touch
        {kTmOwnFirstTouch, false, kUs, kTmWaitServe, 'g', kTmOwnSecondTouch},
        {kTmOwnFirstTouch, false, kThem, kTmWaitServe, 'g', kTmOwnFirstTouch},
        {kTmOwnFirstTouch, false, kUs, kTmWaitServe, 'h', kTmOppFirstTouch},
        {kTmOwnFirstTouch, false, kUs, kTmWaitServe, 'i', kTmOwnPoint},
        {kTmOwnFirstTouch, false, kThem, kTmWaitServe, 'i', kTmOppPoint},
        {kTmOwnFirstTouch, false, kUs, kTmWaitServe, 'l', kTmOwnPoint},
        {kTmOwnFirstTouch, false, kThem, kTmWaitServe, 'n', kTmOppPoint},
        {kTmOwnFirstTouch, false, kThem, kTmWaitServe, 'm', kTmOwnPoint},
        {kTmOwnFirstTouch, false, kUs, kTmWaitServe, 'o', kTmOppPoint},
        {kTmOwnFirstTouch, false, kThem, kTmWaitServe, 't', kTmOppPoint},
        {kTmOwnFirstTouch, false, kThem, kTmOppThirdTouch, 't', kTmOppFirstTouch},
        {kTmOwnFirstTouch, false, kThem, kTmOppThirdTouch, 's', kTmOwnFirstTouch},
        {kTmOwnFirstTouch, false, kThem, kTmOppThirdTouch, 'd', kTmOwnFirstTouch},
        {kTmOwnFirstTouch, false, kThem, kTmOppThirdTouch, 'k', kTmOwnFirstTouch},
        // Our second and third touch
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 'g', kTmOwnThirdTouch},
        {kTmOwnSecondTouch, false, kThem, kTmOwnFirstTouch, 'g', kTmOwnFirstTouch},
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 'h', kTmOppFirstTouch},
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 'n', kTmOwnPoint},
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 'o', kTmOppPoint},
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 't', kTmOppFirstTouch},
        {kTmOwnSecondTouch, false, kUs, kTmOwnFirstTouch, 's', kTmOwnSecondTouch},
        {kTmOwnThirdTouch, false, kUs, kTmOwnSecondTouch, 'g', kTmOwnPoint},   // a fourth touch
        {kTmOwnThirdTouch, false, kThem, kTmOwnSecondTouch, 'g', kTmOwnFirstTouch},  // a block: count again
        {kTmOwnThirdTouch, false, kUs, kTmOwnSecondTouch, 'h', kTmOppFirstTouch},
        {kTmOwnThirdTouch, false, kUs, kTmOwnSecondTouch, 'm', kTmOwnPoint},
        {kTmOwnThirdTouch, false, kUs, kTmOwnSecondTouch, 'o', kTmOppPoint},
        {kTmOwnThirdTouch, false, kThem, kTmOwnSecondTouch, 'i', kTmOppPoint},
        // Their touches
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 'g', kTmOwnFirstTouch},
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 'h', kTmOppSecondTouch},
        {kTmOppFirstTouch, true, kUs, kTmWaitServe, 'h', kTmOppFirstTouch},  // our block stays there
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 's', kTmOwnPoint},
        {kTmOppFirstTouch, true, kThem, kTmOwnThirdTouch, 's', kTmOwnFirstTouch},
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 'o', kTmOppPoint},
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 'm', kTmOwnPoint},
        {kTmOppFirstTouch, true, kThem, kTmWaitServe, 't', kTmOppFirstTouch},
        {kTmOppSecondTouch, true, kThem, kTmOppFirstTouch, 'h', kTmOppThirdTouch},
        {kTmOppSecondTouch, true, kThem, kTmOppFirstTouch, 'l', kTmOppPoint},
        {kTmOppSecondTouch, true, kThem, kTmOppFirstTouch, 'n', kTmOppPoint},
        {kTmOppSecondTouch, true, kThem, kTmOppFirstTouch, 's', kTmOwnFirstTouch},
        {kTmOppThirdTouch, true, kThem, kTmOppSecondTouch, 'h', kTmOppPoint},  // their fourth touch
        {kTmOppThirdTouch, true, kUs, kTmOppSecondTouch, 'h', kTmOppFirstTouch},
        {kTmOppThirdTouch, true, kThem, kTmOppSecondTouch, 'g', kTmOwnFirstTouch},
        {kTmOppThirdTouch, true, kThem, kTmOppSecondTouch, 'm', kTmOwnPoint},
        {kTmOppThirdTouch, true, kThem, kTmOppSecondTouch, 'n', kTmOppPoint},
        // Between rallies
        {kTmPreMatch, true, kNobody, -1, 'd', kTmDisp},
        {kTmDisp, true, kNobody, kTmPreMatch, 'e', kTmWaitServe},
        {kTmDisp, true, kNobody, kTmPreMatch, 'r', kTmPreMatch},
        {kTmOwnPoint, false, kNobody, -1, 'r', kTmPreMatch},
        {kTmOppPoint, true, kNobody, -1, 'r', kTmPreMatch},
        {kTmOwnPoint, false, kNobody, -1, 'g', kTmOwnPoint},
        {kTmNetPlay, false, kUs, -1, 'g', kTmNetPlay},
        {kTmNetPlay, false, kUs, -1, 'k', kTmNetPlay},
    };
    for (const TransitionCase& c : cases) {
        // Both flags are set for every row because the rows share the two teams; otherwise a row
        // would run with the serve left by the one before.
        us.SetServing(c.serving);
        teams[1]->SetServing(!c.serving);
        ball.lastToucher = c.toucher == kUs ? us.PlayerByIndex(0) : c.toucher == kThem ? teams[1]->PlayerByIndex(1) : nullptr;
        EXPECT_EQ(Next(us, c.state, c.message, c.previous), c.next)
            << "state " << c.state << " message '" << c.message << "' previous " << c.previous;
    }
}

// Sends 'k' to the losing server first and then to the winner. The loser's turn does the whole
// hand-over, and the winner's must find it done and leave it alone.
TEST_F(TeamTransitionsTest, TheServePassesOnceOnTheNextRally)
{
    MakeTeams();
    Team& server = *teams[0];
    Team& receiver = *teams[1];
    server.SetServing(1);
    receiver.SetServing(0);
    // The server lost: whichever handles 'k' first hands the serve over, once.
    EXPECT_EQ(Next(server, kTmOwnPoint, 'k'), kTmDisp);
    // Handling the message in one team changes both: the serving flags trade places and the
    // receiver's order turns, so that its slot 1 comes first.
    EXPECT_FALSE(server.IsServing());
    EXPECT_TRUE(receiver.IsServing());
    EXPECT_EQ(receiver.SlotAtOrder(0), 1);
    EXPECT_EQ(Next(receiver, kTmOppPoint, 'k'), kTmDisp);
    EXPECT_EQ(receiver.SlotAtOrder(0), 1);  // not swapped twice
    // A team that wins its own serve keeps the same server.
    EXPECT_EQ(Next(receiver, kTmOppPoint, 'k'), kTmDisp);
    EXPECT_EQ(receiver.SlotAtOrder(0), 1);
    EXPECT_TRUE(receiver.IsServing());
}

TEST_F(TeamTransitionsTest, PlayOrderAndQueries)
{
    MakeTeams();
    Team& t = *teams[0];
    t.SwapPlayerOrder();
    // The order started as slots 0, 1 and is now 1, 0. SlotAtOrder goes from position to slot and
    // OrderPosition from slot to position, so slot 0 is found at position 1.
    EXPECT_EQ(t.SlotAtOrder(0), 1);
    EXPECT_EQ(t.OrderPosition(0), 1);
    EXPECT_EQ(t.PlayerByOrder(0), t.PlayerByIndex(1));
    t.SwapPlayerOrder();
    EXPECT_EQ(t.SlotAtOrder(0), 0);
    // Puts player 0 at position 1. Asking for position 3 finds the same athlete, since the
    // positions repeat over the two athletes: 3 mod 2 is 1.
    t.SetServeOrder(1, t.PlayerByIndex(0));
    EXPECT_EQ(t.PlayerByOrder(3), t.PlayerByIndex(0));
    // Before a rally has run nobody is picked to receive or set, so callers have to expect null.
    EXPECT_EQ(t.GetReceiver(), nullptr);
    EXPECT_EQ(t.GetSetter(), nullptr);
    EXPECT_EQ(GetTeam(2), nullptr);
    EXPECT_EQ(t.GetOpponent(), teams[1]);
    // Start states that do not exist are refused.
    EXPECT_FALSE(teams[1]->Init(200, 1, -1, -1, nullptr, nullptr, nullptr, 12));
    EXPECT_FALSE(teams[1]->Init(200, 0, -1, -1, nullptr, nullptr, nullptr, kTmKeepFirstState));
}

TEST_F(TeamTransitionsTest, ComputerBoostByDifficulty)
{
    MakeTeams();
    Team& t = *teams[0];
    struct Case { int difficulty; int8_t attack, defence, wantAttack, wantDefence; };
    // Difficulty 2 adds 40 (60 to 100, 50 to 90) and difficulty 1 adds 20 (50 to 70). Difficulty 4
    // takes 10 up to exactly 100, and difficulty 0 leaves both values as they were.
    const Case cases[] = {{2, 60, 50, 100, 90}, {1, 50, 50, 70, 70}, {4, 10, 10, 100, 100}, {0, 60, 50, 60, 50}};
    for (const Case& c : cases) {
        // The boost writes into the players' own records, so every case puts the values back
        // first. Stamina starts at 50 so that the 100 expected below can only come from the boost.
        for (PlayerInfo& p : t.Info().players) {
            p.attack = c.attack;
            p.defence = c.defence;
            p.stamina = p.physique = p.morale = 50;
        }
        t.ApplyComputerBoost(c.difficulty);
        EXPECT_EQ(t.Info().players[1].attack, c.wantAttack) << c.difficulty;
        EXPECT_EQ(t.Info().players[1].defence, c.wantDefence) << c.difficulty;
        if (c.difficulty > 0) {
            EXPECT_EQ(t.Info().players[0].stamina, 100);
        }
    }
}

TEST_F(TeamTransitionsTest, OneSetMatchesStartAsADecidingSet)
{
    // Has to be set before MakeTeams, since the teams already hold their set count when it
    // returns. At one set each, the single set played decides the match.
    g_GameOptions.numset = 1;
    MakeTeams();
    EXPECT_EQ(teams[0]->GetSetsWon(), 1);
    EXPECT_EQ(teams[1]->GetSetsWon(), 1);
}

}  // namespace
