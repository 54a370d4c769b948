/*
 * Checks how LevelConfig turns levelOpt.ini and timeval.ini into playable numbers: defaults,
 * units, interpolated flight times and limits. Typically a test writes scrambled files into a
 * temporary folder, calls Load with a level and reads the fields or ActionTime. Load is given only
 * the name of levelOpt.ini and finds timeval.ini by itself. The net role and the match category
 * are globals that change the results, so the fixture sets them before and after each test.
 */
#include "sim/tuning/LevelConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/settings/MatchSetup.h"
#include "shell/session/NetRole.h"
#include "shell/ini/ScrambledText.h"
#include "tests/support/ScrambledFiles.h"
#include "tests/support/TempDir.h"

namespace {

class LevelConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        g_NetRole = kNetRoleNone;
        // Category 0 shortens the set times, so tests start from 1. The net role above starts at
        // none because a client reads another ball scale.
        g_MatchSetup.category = 1;
    }
    void TearDown() override
    {
        // Tests here change both globals, and without this reset a later suite in the same program
        // would run with the changed values.
        g_NetRole = kNetRoleNone;
        g_MatchSetup.category = 1;
    }
    TempDir folder;
};

TEST_F(LevelConfigTest, MissingFilesGiveDefaultsAndSafeFlightTimes)
{
    LevelConfig config;
    // Load reports the missing file but still sets the level and leaves usable defaults, so a
    // caller can go on after false.
    EXPECT_FALSE(config.Load("levelOpt.ini", 2));
    EXPECT_EQ(config.level, 2);
    EXPECT_FLOAT_EQ(config.maxSlide, 10.0f);
    EXPECT_FLOAT_EQ(config.serveTime, 8.0f);
    EXPECT_FLOAT_EQ(config.ballScale, 1.4f);
    EXPECT_FLOAT_EQ(config.ballScaleRead, 1.4f);
    EXPECT_FLOAT_EQ(config.GetBallScale(), 1.4f);  // no cut-scene runs
    EXPECT_FLOAT_EQ(config.MaxRadius(0), 20.0f);
    EXPECT_FLOAT_EQ(config.skillWeights[0][0], 0.8f);
    EXPECT_EQ(config.eventSteps[kPlayerEventFixed], 5);
    EXPECT_EQ(config.eventSteps[kPlayerEventSetEnd], 0);
    // Without timeval.ini every stroke still has a positive time that rises with distance.
    for (int table = 0; table < kActionTableCount; ++table) {
        // Starting at 0 makes the first comparison, at distance 0, also demand a time above zero.
        float previous = 0;
        for (float distance : {0.0f, 15.0f, 40.0f, 75.0f, 150.0f, 300.0f, 500.0f}) {
            float time = config.ActionTime(table, distance);
            EXPECT_GT(time, previous) << "table " << table << " at " << distance;
            previous = time;
        }
    }
}

TEST_F(LevelConfigTest, ConstructorInitialisesEveryField)
{
    LevelConfig a;
    LevelConfig b;
    // By now b has only been constructed, while a goes through a Load that finds nothing; equal
    // values show that such a Load keeps the constructor's defaults.
    a.Load("levelOpt.ini", 0);  // no files: the same as built
    EXPECT_EQ(a.decreaseTime, b.decreaseTime);
    EXPECT_EQ(a.increaseTime, b.increaseTime);
    for (int i = 0; i < kEventStepCount; ++i) EXPECT_EQ(a.eventSteps[i], b.eventSteps[i]);
    EXPECT_FLOAT_EQ(a.tacticRatio, 0.0f);
    EXPECT_FLOAT_EQ(a.ActionTime(kActionNormalSet, 0), b.ActionTime(kActionNormalSet, 0));
}

TEST_F(LevelConfigTest, ReadsTheLevelSectionWithItsUnits)
{
    // Section [3] is a decoy: if Load took it for level 1, maxSlide would be 90. Slide and radii
    // are multiplied by ten on reading, so MAXSLIT=2.5 becomes 25 and MAXRADIUSSRV=4 becomes 40,
    // while SRVCTIME and MORALEONATTACK are taken as they stand.
    WriteScrambledFile("levelOpt.ini",
                       "[GENERAL]\nBALLSCALE=1.2\nBALLSCALENET=1.7\n\n"
                       "[1]\nMAXSLIT=2.5\nMAXRADIUSSRV=4\nMINRADIUSRBW=0.5\nSRVCTIME=6\n"
                       "STAMINAPERTIMEOUT=60\nSTAMINAPERHIT=3\nSTAMINAPERRAINB=4\nMORALEONATTACK=0.5\n"
                       "DECREASETIME=7\n\n"
                       "[3]\nMAXSLIT=9\n\n");
    LevelConfig config;
    EXPECT_TRUE(config.Load("levelOpt.ini", 1));
    EXPECT_FLOAT_EQ(config.ballScale, 1.2f);
    EXPECT_FLOAT_EQ(config.maxSlide, 25.0f);
    EXPECT_FLOAT_EQ(config.MaxRadius(2), 40.0f);
    EXPECT_FLOAT_EQ(config.MinRadius(1), 5.0f);
    EXPECT_FLOAT_EQ(config.serveTime, 6.0f);
    EXPECT_FLOAT_EQ(config.skillWeights[1][1], 0.5f);
    EXPECT_EQ(config.decreaseTime, 7);
    EXPECT_EQ(config.eventSteps[kPlayerEventHit], 3);
    EXPECT_EQ(config.eventSteps[kPlayerEventLob], 4);
    EXPECT_EQ(config.eventSteps[kPlayerEventTimeOut], 60);
    // The set-end step is five times the time-out step: 5 x 60 = 300, of which a byte keeps 300 -
    // 256 = 44.
    EXPECT_EQ(config.eventSteps[kPlayerEventSetEnd], 44);  // 300 kept in a byte
    EXPECT_EQ(config.eventSteps[kPlayerEventFixed], 5);

    // The role has to be set before Load, which then takes BALLSCALENET for a client. The level
    // section is the same for both roles.
    g_NetRole = kNetRoleClient;
    LevelConfig network;
    network.Load("levelOpt.ini", 1);
    EXPECT_FLOAT_EQ(network.ballScale, 1.7f);
    EXPECT_FLOAT_EQ(network.ballScaleRead, 1.7f);
    EXPECT_FLOAT_EQ(network.maxSlide, 25.0f);
}

TEST_F(LevelConfigTest, ActionTimeBands)
{
    WriteScrambledFile("timeval.ini",
                       "[MURO_LEV2]\nREF=0.1\nDA0A1=0.2\nDA1A2=0.3\nDA2A3=0.4\nDA3A5=0.8\nDA5A8=1.4\n\n"
                       "[SCHIACCIATA_LEV2]\nREF=0.2\nDA0A1=0.03\nDA1A2=0.06\nDA2A4=0.09\nDA4A6=0.12\nDA6A9=0.15\n\n"
                       "[ALZATA_VELOCE_LEV2]\nREF=1\nDA0A3=1.3\nDA3A6=1.6\nDA6A9=1.9\nDA9A18=2.2\nDA18A36=2.5\n\n");
    LevelConfig config;
    config.Load("levelOpt.ini", 2);
    struct Case {
        int table;
        float distance;
        float expected;
    };
    // Times are interpolated between band ends. The block's lie at 0, 10, 20, 30, 50 and 80, so 5
    // gives the middle of 0.1 and 0.2. At 110 the last rise, 0.6 over 30, is added once more to
    // 1.4. The spike at 40 is a third of the way from 0.3 at 30 to 0.6 at 60, which is 0.4.
    const Case cases[] = {
        {kActionBlock, 0, 0.1f},
        {kActionBlock, 5, 0.15f},
        {kActionBlock, 40, 0.6f},    // halfway between the values of bands 3 and 4
        {kActionBlock, 110, 2.0f},   // beyond the last band the last segment goes on
        {kActionSpike, 0, 0.2f},
        {kActionSpike, 40, 0.4f},    // the spike bands are read x 10 and use the 30/60 bands
        {kActionSpike, 180, 1.2f},
        {kActionFastSet, 45, 1.45f},
        {kActionNormalSet, 100, 1.5f + 0.2f / 90.0f * 10.0f},  // a table the file lacks plays the defaults
    };
    for (const Case& c : cases)
        EXPECT_NEAR(config.ActionTime(c.table, c.distance), c.expected, 1e-5f) << c.table << " at " << c.distance;

    // The category is looked up when ActionTime is called, so the config loaded earlier changes at
    // once: 1.45 - 0.25 = 1.2. The block keeps its 0.6.
    g_MatchSetup.category = 0;  // men's sets are a quarter of a second shorter
    EXPECT_NEAR(config.ActionTime(kActionFastSet, 45), 1.2f, 1e-5f);
    EXPECT_NEAR(config.ActionTime(kActionBlock, 40), 0.6f, 1e-5f);
}

TEST_F(LevelConfigTest, WrittenFilesReadBack)
{
    LevelConfig levels[kLevelCount];
    for (int i = 0; i < kLevelCount; ++i) {
        levels[i].targetRadius[0][1] = 31.5f + i;
        levels[i].farRatio = 0.25f * i;
        levels[i].increaseTime = static_cast<uint8_t>(10 + i);
        levels[i].eventSteps[kPlayerEventBlock] = static_cast<uint8_t>(i);
        levels[i].eventSteps[kPlayerEventTimeOut] = 4;
        // Each config holds the times of all levels, but levels[i] changes only its own level's
        // tables, and those are what the files must give back for level i.
        for (auto& table : levels[i].actionTimes[i])
            for (float& time : table) time *= 1.0f - 0.03f * i;
    }
    ASSERT_TRUE(WriteLevelOptFile("levelOpt.ini", 1.3f, 1.6f, levels, kLevelCount));
    ASSERT_TRUE(WriteTimevalFile("timeval.ini", levels, kLevelCount));
    for (int i = 0; i < kLevelCount; ++i) {
        LevelConfig config;
        ASSERT_TRUE(config.Load("levelOpt.ini", static_cast<uint8_t>(i)));
        EXPECT_FLOAT_EQ(config.ballScale, 1.3f);
        EXPECT_NEAR(config.MaxRadius(0), 31.5f + i, 1e-4f);
        EXPECT_FLOAT_EQ(config.farRatio, 0.25f * i);
        EXPECT_EQ(config.increaseTime, 10 + i);
        EXPECT_EQ(config.eventSteps[kPlayerEventBlock], i);
        // Follows from the time-out step of 4 written above: 5 x 4 = 20.
        EXPECT_EQ(config.eventSteps[kPlayerEventSetEnd], 20);
        for (int table = 0; table < kActionTableCount; ++table)
            for (int band = 0; band < kActionTimeCount; ++band)
                EXPECT_NEAR(config.actionTimes[i][table][band], levels[i].actionTimes[i][table][band], 1e-5f);
    }
}

}  // namespace

TEST_F(LevelConfigTest, UnplayableValuesAreBroughtBackIntoRange)
{
    struct Case {
        const char* ballScale;
        float expected;
    };
    for (Case c : {Case{"0", 0.2f}, Case{"-2", 0.2f}, Case{"1e30", 5.0f}, Case{"0.05", 0.2f}, Case{"3.5", 3.5f}}) {
        // Unlike the ball scale, these bad values do not go to the nearest limit but back to the
        // defaults: slide 10, serve time 8, largest radius 20. A negative smallest radius becomes
        // 0.
        WriteScrambledFile("levelOpt.ini", std::string("[GENERAL]\nBALLSCALE=") + c.ballScale +
                                               "\n\n[2]\nMAXSLIT=-1\nSRVCTIME=0\nMAXRADIUSHIT=-3\n"
                                               "MINRADIUSHIT=-1\nMAXRADIUSSRV=0\n\n");
        LevelConfig config;
        config.Load("levelOpt.ini", 2);
        EXPECT_FLOAT_EQ(config.ballScale, c.expected) << c.ballScale;
        EXPECT_FLOAT_EQ(config.ballScaleRead, c.expected) << c.ballScale;
        EXPECT_FLOAT_EQ(config.maxSlide, 10.0f);
        EXPECT_FLOAT_EQ(config.serveTime, 8.0f);
        EXPECT_FLOAT_EQ(config.MaxRadius(0), 20.0f);
        EXPECT_FLOAT_EQ(config.MinRadius(0), 0.0f);
        EXPECT_FLOAT_EQ(config.MaxRadius(2), 20.0f);
    }
    LevelConfig config;
    // NaN is neither below 0.2 nor above 5, so a plain clamp would let it through; it has to give
    // the default 1.4 instead.
    config.SetBallScale(std::nanf(""));
    EXPECT_FLOAT_EQ(config.ballScale, 1.4f);
    config.SetBallScale(-0.5f);
    EXPECT_FLOAT_EQ(config.ballScale, 0.2f);
    config.SetBallScale(1e30f);
    EXPECT_FLOAT_EQ(config.ballScale, 5.0f);
}

TEST_F(LevelConfigTest, FlightTimesStayPositiveWhateverTimevalHolds)
{
    // Level 3 only has a partial block table with a zero and a negative entry; the
    // level asked for (2) has no section at all.
    WriteScrambledFile("timeval.ini", "[MURO_LEV3]\nREF=0\nDA0A1=-0.4\nDA1A2=0.3\n\n");
    LevelConfig defaults;
    for (uint8_t level : {2, 3}) {
        LevelConfig config;
        config.Load("levelOpt.ini", level);
        for (int table = 0; table < kActionTableCount; ++table)
            for (float distance : {0.0f, 10.0f, 45.0f, 200.0f, 1000.0f})
                EXPECT_GT(config.ActionTime(table, distance), 0.0f) << int(level) << " " << table << " " << distance;
    }
    LevelConfig config;
    config.Load("levelOpt.ini", 3);
    EXPECT_NEAR(config.ActionTime(kActionBlock, 0), defaults.ActionTime(kActionBlock, 0), 1e-6f);
    // The entry for 10 is negative and falls back to its default, the one for 20 is the file's
    // 0.3, and 15 lies halfway between them.
    EXPECT_NEAR(config.ActionTime(kActionBlock, 15), (defaults.actionTimes[0][kActionBlock][1] + 0.3f) / 2.0f, 1e-5f);
    // Men's sets lose a quarter of a second but never fly in no time.
    WriteScrambledFile("timeval.ini", "[ALZATA_VELOCE_LEV1]\nREF=0.1\nDA0A3=0.1\nDA3A6=0.1\nDA6A9=0.1\nDA9A18=0.1\nDA18A36=0.1\n\n");
    g_MatchSetup.category = 0;
    LevelConfig men;
    men.Load("levelOpt.ini", 1);
    // 0.1 less the quarter second would be -0.15, so the reduction has to stop above zero.
    EXPECT_GT(men.ActionTime(kActionFastSet, 20), 0.0f);
}
