/*
 * Checks that a TeamBallWorld turns the ball's questions and reports into reads and writes on two
 * teams and a referee. The fixture links athletes to teams, teams to the referee, and the world to
 * the referee and the statistics. A test then calls the world and looks for the result in the team
 * or state machine behind it. The world is installed as the ball world for the length of one test.
 */
#include "sim/teams/TeamBallWorld.h"

#include <gtest/gtest.h>

#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/teams/Team.h"

namespace {

// Two teams of two built by hand around a referee, as the match's ball sees them.
class TeamBallWorldTest : public ::testing::Test {
protected:
    TeamBallWorldTest() : left(0), right(1), world(&referee, &statistics)
    {
        for (Team* team : {&left, &right}) {
            for (int i = 0; i < 2; ++i) {
                team->players[i] = new Player(static_cast<uint8_t>(i));
                // The world is handed only an athlete in calls such as TeamIndex, so the athlete
                // must know its team.
                team->players[i]->team = team;
            }
        }
        // With an offset of 2, the right team's athlete 1 is expected in voice column 2 + 1 = 3.
        right.voiceOffset = 2;
        referee.SetEnds(&left, &right);
        SetBallWorld(&world);
    }
    ~TeamBallWorldTest() override { SetBallWorld(nullptr); }

    // The world is declared last because it holds pointers to the referee and the statistics:
    // members are destroyed in reverse order, so it goes first.
    Team left, right;
    Referee referee;
    MatchStatistics statistics;
    TeamBallWorld world;
};

TEST_F(TeamBallWorldTest, AthletesAnswerThroughTheirTeams)
{
    Player& p = *right.players[1];
    EXPECT_EQ(world.TeamIndex(p), 1);
    EXPECT_EQ(world.IndexInTeam(p), 1);
    EXPECT_EQ(world.VoiceColumn(p), 3);
    // Neither team has been updated, so the left team's state serves as the expected value for the
    // right one.
    EXPECT_EQ(world.TeamStateId(p), left.GetStateId());
    EXPECT_FALSE(world.IsTeamHitter(p));
    right.SetHitter(&p);
    EXPECT_TRUE(world.IsTeamHitter(p));
    world.CountTeamShot(p, 0);
    EXPECT_EQ(right.attacksLaunched, 1u);
    // The tally runs past a byte: the plan ratio must never see a wrapped 0.
    right.attacksLaunched = 255;
    world.CountTeamShot(p, 0);
    EXPECT_EQ(right.attacksLaunched, 256u);
    world.SetAntennaFlag(p);
    EXPECT_EQ(right.antennaFlag, 1);
    EXPECT_EQ(left.antennaFlag, 0);
    EXPECT_EQ(world.Statistics(), &statistics);
}

TEST_F(TeamBallWorldTest, CourtOrderTakesTheRightTeamFirst)
{
    EXPECT_EQ(world.CourtAthlete(0), right.PlayerByOrder(0));
    EXPECT_EQ(world.CourtAthlete(1), left.PlayerByOrder(0));
    EXPECT_EQ(world.CourtAthlete(2), right.PlayerByOrder(1));
    EXPECT_EQ(world.CourtAthlete(3), left.PlayerByOrder(1));
    EXPECT_EQ(world.CourtAthlete(4), nullptr);
    // A world without a referee or statistics still has to answer: no athlete, and not settled.
    TeamBallWorld drill(nullptr, nullptr);
    EXPECT_EQ(drill.CourtAthlete(0), nullptr);
    EXPECT_FALSE(drill.RefereeSettled());
    drill.PostToReferee(7, nullptr, 0);  // nobody to tell: nothing happens
}

TEST_F(TeamBallWorldTest, RefereeHearsTheBallsMessages)
{
    referee.machine->Update(0.0166f);  // the first state's Enter
    EXPECT_TRUE(world.RefereeSettled());
    EXPECT_EQ(world.RefereeStateId(), referee.GetStateId());
    const uint8_t reason = 9;
    world.PostToReferee(8, &reason, 1);
    // A message waiting in the queue is enough to make the referee unsettled, before any update
    // handles it.
    EXPECT_FALSE(world.RefereeSettled());
    EXPECT_EQ(referee.machine->messages[0].id, 8);
    EXPECT_EQ(referee.machine->messages[0].data[0], 9);
    Vec3 point, normal;
    EXPECT_FALSE(world.CollideRefereeBody(Vec3{0.0f, 30.0f, -60.0f}, 1.0f, point, normal));  // no body headless
}

TEST_F(TeamBallWorldTest, BodyContactForgetsBothAttackers)
{
    // The two slots start from different values, 1 and 0, and both must end as kNoSlot.
    left.formation.thirdTouchSlot = 1;
    right.formation.thirdTouchSlot = 0;
    world.ClearAttackerChoices();
    EXPECT_EQ(left.formation.thirdTouchSlot, kNoSlot);
    EXPECT_EQ(right.formation.thirdTouchSlot, kNoSlot);
}

}  // namespace
