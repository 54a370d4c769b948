/*
 * Builds athletes and a referee with bodies from the data set but no window, then checks their
 * collision triangles, places, clips and random draws. SetUp moves into the data folder, which
 * stays the working directory until TearDown, and loads the clips and body libraries there.
 * TearDown deletes the teams and the referee before it frees the libraries their bodies were built
 * from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "graphics/animation/AnimationBank.h"
#include "platform/Random.h"
#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/teams/LoadingTick.h"
#include "sim/teams/Team.h"
#include "world/bodies/BodyLibrary.h"

namespace {

// The loading tick is a lambda without captures, so the counter it raises has to live outside the
// test.
int g_Ticks = 0;

// Headless bodies from the data set: libraries without textures, as the match runner builds them.
class TeamBodiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
        athletes.Init(false, false, false);
        refereeBodies.Init(true, true, false);
    }
    void TearDown() override
    {
        DeleteTeams();
        DeleteReferee();
        // Takes the counting callback out again, so that loading in a later test does not reach
        // it.
        SetLoadingTick(nullptr);
        athletes.Free();
        refereeBodies.Free();
        ASSERT_EQ(chdir(here), 0);
    }

    char here[4096] = {};
    AnimationBank bank;
    BodyLibrary athletes, refereeBodies;
};

TEST_F(TeamBodiesTest, AthletesGetBodiesWithCollisionPartsAndTheLoadingScreenTicksForEach)
{
    g_Ticks = 0;
    SetLoadingTick([] { ++g_Ticks; });
    Team* team = GetTeam(0);
    // The second argument is the side: 1 puts the athletes at x = 40, and the -1 in the second
    // set-up puts them at x = -40.
    ASSERT_TRUE(team->Init(0, 1, -1, -1, &athletes, nullptr, &bank, kTmKeepFirstState));
    EXPECT_EQ(g_Ticks, 2);
    EXPECT_FALSE(team->loadArt);  // no textures: no HUD art either
    for (int slot = 0; slot < 2; ++slot) {
        Player* p = team->PlayerByIndex(slot);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->body, nullptr) << slot;
        EXPECT_FALSE(p->HasTextures());
        EXPECT_EQ(p->team, team);
        EXPECT_GT(p->parts[kPartHead].triangleCount, 0) << slot;
        EXPECT_FLOAT_EQ(p->Position().x, 40.0f);
        EXPECT_FLOAT_EQ(p->Position().z, slot == 0 ? -20.0f : 20.0f);
        EXPECT_NE(p->animator.current.clip, nullptr) << "an idle clip plays";
    }
    // A second set-up replaces the athletes without leaking their bodies' parts.
    ASSERT_TRUE(team->Init(0, -1, -1, -1, &athletes, nullptr, &bank, kTmKeepFirstState));
    EXPECT_FLOAT_EQ(team->PlayerByIndex(0)->Position().x, -40.0f);
}

TEST_F(TeamBodiesTest, RefereeSitsOnTheChairAndDrawsItsLooksWithOrWithoutTextures)
{
    Referee* referee = GetReferee();
    SeedRandom(7);
    referee->Init(&refereeBodies, nullptr, &bank);
    // The next random number shows how far the generator has moved. If Init and DrawDressing took
    // different numbers of draws from seed 7, the values compared below would be expected to
    // differ, and later random choices would depend on whether textures are loaded.
    const int afterBody = NextRandom();
    SeedRandom(7);
    Referee::DrawDressing();
    EXPECT_EQ(NextRandom(), afterBody) << "the looks take the same draws headless";
    BodyModel* body = referee->GetBodyModel();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->animator.position.z, -57.0f);
    referee->StartAnimation(124);
    // Half a second of the clip, 30 steps of 1/60, must not carry the referee away from x = 0, z =
    // -57.
    for (int i = 0; i < 30; ++i) referee->UpdateBody(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(body->animator.position.x, 0.0f);
    EXPECT_FLOAT_EQ(body->animator.position.z, -57.0f);
    // The looks are numbered from 1, not 0, and 200 seeds sample the ranges.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        const Referee::RefereeDressing d = Referee::DrawDressing();
        EXPECT_TRUE(d.shirt >= 1 && d.shirt <= 6 && d.hair >= 1 && d.hair <= 4 && d.tone >= 1 && d.tone <= 3 &&
                    d.face >= 1 && d.face <= 5);
    }
}

}  // namespace
