#include <gtest/gtest.h>

#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"

// With nothing installed the athletes ask the teams and the ball of the play state.
TEST(MatchAthleteWorld, AnswersFromTheTeamsAndTheBall)
{
    Player left(0), right(1);
    Team* a = GetTeam(0);
    Team* b = GetTeam(1);
    ASSERT_TRUE(a && b);
    a->SetSideSign(-1);
    b->SetSideSign(1);
    a->players[0] = &left;
    b->players[1] = &right;
    right.team = b;  // left is found in its team without being told
    AthleteWorld& world = GetAthleteWorld();
    EXPECT_EQ(world.TeamIndex(left), 0);
    EXPECT_EQ(world.TeamIndex(right), 1);
    EXPECT_FLOAT_EQ(world.SideSign(left), -1.0f);
    EXPECT_FLOAT_EQ(world.SideSign(right), 1.0f);
    EXPECT_EQ(world.PlayerByIndex(1, 1), &right);
    EXPECT_TRUE(world.AllCpu(left));

    // No ball: no prediction; with one, its answers.
    Vec3 point;
    float time = 1.0f;
    EXPECT_FALSE(world.Predict(1, 10.0f, &point, &time));
    EXPECT_FLOAT_EQ(time, 0.0f);
    Ball ball;
    ball.Init(false, nullptr, nullptr);
    ball.position.Set(0.0f, 30.0f, 0.0f);
    ball.orientation.SetTranslation(ball.position);
    ball.velocity.Set(-20.0f, 0.0f, 0.0f);
    g_Ball = &ball;
    EXPECT_TRUE(world.Predict(1, 10.0f, &point, &time));
    EXPECT_LT(point.x, 0.0f);
    EXPECT_NEAR(point.y, 10.0f, 1e-3f);
    world.TakeTouchSlot(left, false);
    EXPECT_TRUE(world.HoldsTouchSlot(left));
    world.ReleaseTouchSlot(left);
    EXPECT_FALSE(world.HoldsTouchSlot(left));
    g_Ball = nullptr;

    a->players[0] = nullptr;
    b->players[1] = nullptr;
    DeleteTeams();
}
