/*
 * Checks the parts of play that rest on chance: skill rolls, normal draws, aim error and the
 * choice of a shot target. SkilledAthlete gives a player whose skill stats all equal one number,
 * so results can be worked out from that number, while the fixture adds a world, a fixed seed and
 * a known difficulty. Where windows of ten rolls make the outcome certain, exact counts are
 * compared; where chance remains, shares or standard deviations are held to a tolerance.
 * LimitedSpread works out the expected spread by numerical integration, without calling the
 * generator under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"
#include "tests/support/AthleteTestWorld.h"

namespace {

// An athlete whose effective skills equal its stats (full stamina and morale).
struct SkilledAthlete {
    // info points to this object's own tuning and player to its own info, so a copy would still
    // refer to the original; build each athlete in place. The player is declared last and is
    // therefore destroyed before the data it points to.
    explicit SkilledAthlete(int skill, uint8_t index = 0) : player(index)
    {
        info.tuning = &tuning;
        info.physique = info.attack = info.defence = static_cast<int8_t>(skill);
        info.stamina = info.morale = 100;
        player.info = &info;
    }
    LevelConfig tuning;
    PlayerInfo info;
    Player player;
};

class SkillTest : public ::testing::Test {
protected:
    // The difficulty is global and some tests raise it, so it is saved here and put back in
    // TearDown. The fixed seed makes the statistical checks repeat exactly.
    void SetUp() override
    {
        savedDifficulty = g_GameOptions.difficult;
        g_GameOptions.difficult = 2;
        SeedRandom(1234);
    }
    void TearDown() override { g_GameOptions.difficult = savedDifficulty; }
    uint8_t savedDifficulty = 0;
    AthleteTestWorld world;
};

// Takes the root of the mean square less the squared mean, dividing by n and not n - 1: {1, 3}
// gives sqrt(5 - 4) = 1. The sums are doubles because the two terms can be close to each other. An
// empty list would give 0 / 0.
float StandardDeviation(const std::vector<float>& values)
{
    double sum = 0, squares = 0;
    for (float v : values) {
        sum += v;
        squares += double(v) * v;
    }
    double mean = sum / values.size();
    return static_cast<float>(std::sqrt(squares / values.size() - mean * mean));
}

// The standard deviation of a normal draw of spread sigma limited to [-1, 1].
float LimitedSpread(float sigma)
{
    double sum = 0.0, weight = 0.0;
    for (int i = -4000; i <= 4000; ++i) {
        // i * 0.001 runs from -4 to 4, and the factor 6 / 4 stretches that to six sigma on either
        // side, beyond which the density hardly counts. Sigma must not be zero.
        double g = i * 0.001 * 6.0 * sigma / 4.0;
        double density = std::exp(-g * g / (2.0 * sigma * sigma));
        // A draw outside the limits moves to the edge but keeps its weight, so wide spreads pile
        // up at -1 and 1. The mean is zero by symmetry and needs no subtracting.
        double v = g > 1.0 ? 1.0 : g < -1.0 ? -1.0 : g;
        sum += v * v * density;
        weight += density;
    }
    return static_cast<float>(std::sqrt(sum / weight));
}

}  // namespace

TEST_F(SkillTest, FirstWindowGivesTheSkillsShareOfSuccessesFirst)
{
    struct Case {
        int skill;
        int successes;  // the first ones of the ten; the rest fail
    };
    // Skill 50 has to win rolls 0 to 4 and lose rolls 5 to 9. Each case needs a fresh athlete,
    // since the player itself keeps the roll counts.
    for (Case c : {Case{50, 5}, Case{10, 1}, Case{0, 0}, Case{90, 9}, Case{100, 10}}) {
        SkilledAthlete a(c.skill);
        for (int roll = 0; roll < 10; ++roll)
            EXPECT_EQ(a.player.SkillRoll(kStatAttack, false), roll < c.successes) << "skill " << c.skill << " roll " << roll;
    }
}

TEST_F(SkillTest, EveryWindowOfTenHoldsTheSkillsShareSoHighSkillWinsMore)
{
    // Starting at -1 lets skill 0, which wins nothing, pass the strictly greater check.
    int previous = -1;
    for (int skill : {0, 10, 30, 50, 70, 90}) {
        SkilledAthlete a(skill);
        int successes = 0;
        // 200 rolls are 20 whole windows. Skill 30 wins 3 in each, so 60 = 2 * 30. The number of
        // rolls must stay a multiple of ten for the count to be exact.
        for (int roll = 0; roll < 200; ++roll) successes += a.player.SkillRoll(kStatDefence, false);
        EXPECT_EQ(successes, 2 * skill) << "skill " << skill;
        EXPECT_GT(successes, previous);
        previous = successes;
    }
}

TEST_F(SkillTest, TopDifficultyComputerTeamsAlwaysSucceedWithoutCounting)
{
    g_GameOptions.difficult = 4;
    SkilledAthlete a(0);
    world.Add(a.player, 0, 0);
    // An ordinary roll at skill 0 fails, so these wins come from the difficulty level. The streak
    // staying at 0 shows that no window was started.
    for (int roll = 0; roll < 30; ++roll) EXPECT_TRUE(a.player.SkillRoll(kStatPhysique, false));
    EXPECT_EQ(a.player.skillStreaks[kStatPhysique][0], 0);
}

TEST_F(SkillTest, GaussianStaysInRangeWithTheSpreadOfTheSkill)
{
    EXPECT_FLOAT_EQ(SkillSpread(100.0f), 0.069f);
    // Skills above 100 get the narrowest spread; negative ones and NaN get the widest.
    EXPECT_FLOAT_EQ(SkillSpread(250.0f), 0.069f);
    EXPECT_FLOAT_EQ(SkillSpread(-3.0f), 0.95f);
    EXPECT_FLOAT_EQ(SkillSpread(std::nanf("")), 0.95f);
    // 45 gives the mean of the two neighbouring values, about 0.339, so the spread is interpolated
    // linearly between them.
    EXPECT_NEAR(SkillSpread(45.0f), (0.3683f + 0.31f) / 2.0f, 1e-5f);
    for (int skill : {0, 50, 100}) {
        std::vector<float> draws;
        for (int i = 0; i < 4000; ++i) {
            float g = SkillGaussian(static_cast<float>(skill));
            ASSERT_GE(g, -1.0f);
            ASSERT_LE(g, 1.0f);
            draws.push_back(g);
        }
        float expected = LimitedSpread(SkillSpread(static_cast<float>(skill)));
        EXPECT_NEAR(StandardDeviation(draws), expected, expected * 0.06f) << skill;
    }
}

TEST_F(SkillTest, AimErrorSpreadsShotsByTheStrikersSkill)
{
    float previousSpread = 1e9f;
    for (int skill : {10, 50, 100}) {
        SkilledAthlete a(skill);
        std::vector<float> widths, depths;
        for (int i = 0; i < 3000; ++i) {
            // With z at 0 and x at 50, the shift in z is the width error and the shift from 50 the
            // depth error. The point is also well clear of the distance that the next test finds
            // enforced near the net.
            Vec3 aim{50.0f, 0.0f, 0.0f};
            a.player.ApplyAimError(1, aim, 5);
            widths.push_back(aim.z);
            depths.push_back(aim.x - 50.0f);
        }
        float spread = LimitedSpread(SkillSpread(static_cast<float>(skill)));
        // At skill 100 the spread is about 0.069, so the width error comes to about 0.92 and the
        // depth error to about 0.55.
        EXPECT_NEAR(StandardDeviation(widths), 13.333f * spread, 13.333f * spread * 0.1f) << skill;
        EXPECT_NEAR(StandardDeviation(depths), 8.0f * spread, 8.0f * spread * 0.1f) << skill;
        EXPECT_LT(StandardDeviation(widths), previousSpread);
        previousSpread = StandardDeviation(widths);
    }
}

TEST_F(SkillTest, AimErrorKeepsHitsOffTheNetAndSparesSomeKinds)
{
    SkilledAthlete a(40);
    for (int i = 0; i < 500; ++i) {
        // An aim of 5 is too near the net and is moved out to at least 15.5 on the side where it
        // was, so -5 ends at -15.5 or beyond.
        Vec3 aim{5.0f, 0.0f, 0.0f};
        a.player.ApplyAimError(0, aim, 5);
        EXPECT_GE(aim.x, 15.5f);
        EXPECT_LE(aim.x, 16.75f + 2.5f);
        Vec3 other{-5.0f, 0.0f, 0.0f};
        a.player.ApplyAimError(0, other, 5);
        EXPECT_LE(other.x, -15.5f);
    }
    // These kinds get no error at all, which is why one exact comparison for each is enough.
    for (int kind : {4, 6, 8, -1}) {
        Vec3 aim{30.0f, 0.0f, 12.0f};
        a.player.ApplyAimError(kind, aim, 3);
        EXPECT_FLOAT_EQ(aim.x, 30.0f);
        EXPECT_FLOAT_EQ(aim.z, 12.0f);
    }
    // Kind 0 was altered above, so an unchanged aim now is due to training alone.
    world.training = true;
    Vec3 aim{30.0f, 0.0f, 12.0f};
    a.player.ApplyAimError(0, aim, 5);
    EXPECT_FLOAT_EQ(aim.z, 12.0f);
}

TEST_F(SkillTest, ComputerShotTargetsLieInTheOpponentsCourt)
{
    SkilledAthlete striker(60, 0), mate(60, 1), o1(50, 0), o2(50, 1);
    world.Add(striker.player, 0, 0);
    world.Add(mate.player, 0, 1);
    world.Add(o1.player, 1, 0);
    world.Add(o2.player, 1, 1);
    striker.tuning.targetRadius[0][0] = 5;
    striker.tuning.targetRadius[0][1] = 40;
    striker.tuning.targetRadius[1][1] = 30;
    striker.tuning.targetRadius[2][1] = 60;
    striker.tuning.farRatio = 0.5f;
    for (int i = 0; i < 2000; ++i) {
        // Opponents anywhere in their half (x > 0 for team 1), sometimes on one point.
        o1.player.Position().Set(5.0f + NextRandom() % 90, 0.0f, -45.0f + NextRandom() % 90);
        // Two opponents on one point have no distance or direction between them, a case where a
        // division could bring in NaN.
        if (i % 10 == 0)
            o2.player.Position() = o1.player.Position();
        else
            o2.player.Position().Set(5.0f + NextRandom() % 90, 0.0f, -45.0f + NextRandom() % 90);
        int kind = i % 4;
        Vec3 out;
        ChooseShotTarget(striker.player, kind, static_cast<float>(NextRandom() % 101), out);
        ASSERT_TRUE(std::isfinite(out.x) && std::isfinite(out.z));
        EXPECT_EQ(out.y, 0.0f);
        // The bounds are those of the far half: x up to 80, z within 40 on either side, and no
        // nearer to the net than the kind of shot allows.
        EXPECT_GE(out.x, MinNetDistance(kind) - 1e-3f) << "kind " << kind;
        EXPECT_LE(out.x, 80.0f);
        EXPECT_LE(std::fabs(out.z), 40.0f);
    }
}

TEST_F(SkillTest, ComputerShotFallsBackToTheBaseLineMiddle)
{
    SkilledAthlete striker(60, 0), o1(50, 0), o2(50, 1);
    world.Add(striker.player, 1, 0);  // the team at the x > 0 end strikes toward x < 0
    world.Add(o1.player, 0, 0);
    world.Add(o2.player, 0, 1);
    // Both opponents far behind their court: no circle of the allowed radius reaches it.
    o1.player.Position().Set(-300.0f, 0.0f, 0.0f);
    // Both stand 220 behind the base line at x -80, so the target has to be the fallback point in
    // the middle of that line.
    o2.player.Position().Set(-300.0f, 0.0f, 30.0f);
    Vec3 out;
    ChooseShotTarget(striker.player, 0, 50.0f, out);
    EXPECT_FLOAT_EQ(out.x, -80.0f);
    EXPECT_FLOAT_EQ(out.z, 0.0f);
}

TEST_F(SkillTest, RescuesSaveOnlyFailedRandomRollsAtTheHardLevels)
{
    struct Case {
        uint8_t difficulty;
        float share;  // of the windows' first rolls that succeed at skill 0
    };
    // (At the top level every effective skill is 100, so there is nothing to rescue.)
    for (Case c : {Case{2, 0.01f}, Case{3, 0.208f}}) {
        g_GameOptions.difficult = c.difficulty;
        SkilledAthlete a(0);
        world.Add(a.player, 0, 0);
        // The first window gives its successes in a fixed order, so it is used up before counting.
        // Exactly ten rolls keep roll 0 below at the start of a window.
        for (int roll = 0; roll < 10; ++roll) a.player.SkillRoll(kStatAttack, true);
        int firstRolls = 0, otherRolls = 0;
        const int windows = 3000;
        // At skill 0 the window itself grants no success, so each win counted here is a rescue,
        // and only a window's first roll may have one.
        for (int w = 0; w < windows; ++w)
            for (int roll = 0; roll < 10; ++roll)
                (roll == 0 ? firstRolls : otherRolls) += a.player.SkillRoll(kStatAttack, true);
        // Over 3000 windows, 0.01 means about 30 rescues and 0.208 about 624; the tolerance of
        // 0.03 is 90 windows.
        EXPECT_NEAR(float(firstRolls) / windows, c.share, 0.03f) << int(c.difficulty);
        EXPECT_EQ(otherRolls, 0) << int(c.difficulty);
        // The athlete is destroyed at the end of this round while the world lives on, so the world
        // must not keep a pointer to it.
        world.players[0][0] = nullptr;
    }
}
