// Computer rallies as a player sees them: by the rules at every level, blocked balls
// that go back over the tape rather than onto it, attacks that clear the net, and a
// rally record whose touches tell the rally the summary counts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/BlockSpot.h"
#include "sim/athletes/PlayBank.h"
#include "sim/ball/Ball.h"
#include "sim/match/HeadlessMatch.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/tuning/LevelConfig.h"

namespace {

class RallyPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_GameOptions;
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(here), 0);
        g_GameOptions = saved;
    }

    GameOptions saved;
    char here[4096];
};

// The smallest athlete of the installed teams still meets the ball at the top of each
// block jump above the tape, by the ball's radius; from the block spot at the net every
// athlete, the smallest and the tallest, meets it with the hands over the tape and the
// ball on her side, touching no net.
TEST_F(RallyPlayTest, EveryAthleteBlocksAboveTheTape)
{
    BuildArenaAndTeamLists(ReadTeamTitle);
    constexpr uint8_t kWomen = 1;
    ASSERT_GE(g_TeamCounts[kWomen], 2);
    LevelConfig level;
    float smallest = 10.0f, tallest = 0.0f;
    for (int t = 0; t < g_TeamCounts[kWomen]; ++t) {
        TeamInfo team;
        team.Load(kWomen, static_cast<uint8_t>(t), &level);
        for (const PlayerInfo& p : team.players) {
            smallest = std::min(smallest, p.GetHeightFactor());
            tallest = std::max(tallest, p.GetHeightFactor());
        }
    }
    ASSERT_GT(smallest, 0.5f);
    AnimationBank bank;
    bank.Load(kAthleteClipFolder, kRefereeClipFolder);
    for (int slot : {kSlotBlock, kSlotBlockStepRight, kSlotBlockStepLeft}) {
        const AnimationClip* clip = bank.GetClip(slot);
        ASSERT_NE(clip, nullptr) << slot;
        EXPECT_GT(clip->ContactPoint().y * smallest, kNetTapeHeight + kBallRadius) << "block clip " << slot;
    }
    SetPlayBank(&bank);
    for (float scale : {smallest, tallest}) {
        for (int slot : {kSlotBlock, kSlotBlockStepRight, kSlotBlockStepLeft}) {
            const float ballFromNet = BlockNetDistance(scale) - scale * bank.GetClip(slot)->ContactPoint().z;
            EXPECT_GE(ballFromNet, kBallRadius) << "block clip " << slot << " at scale " << scale;
            EXPECT_LE(ballFromNet, kBallRadius + 1.0f) << "block clip " << slot << " at scale " << scale;
        }
    }
    SetPlayBank(nullptr);
    EXPECT_FLOAT_EQ(BlockNetDistance(1.0f), kBlockNetDistance);  // no bank: the plain spot
}

TEST_F(RallyPlayTest, SeededMatchesKeepTheRulesTheBlocksAndTheNet)
{
    int points = 0, blocks = 0, ontoTape = 0, intoNet = 0, records = 0, badRecords = 0;
    for (int level : {0, 2, 4}) {
        for (uint32_t seed : {1000u, 1001u}) {
            HeadlessMatchConfig config;
            config.seed = seed + static_cast<uint32_t>(level);
            config.level = level;
            config.onRally = [&](const RallyRecord& r) {
                ++records;
                const bool served =
                    !r.touches.empty() && r.touches[0].kind == kTouchServe && r.touches[0].team == r.server;
                const bool fault = r.ServeFault();
                if ((!served && !fault) || (r.winner != 0 && r.winner != 1) || r.steps <= 0) ++badRecords;
            };
            HeadlessMatchReport r;
            ASSERT_TRUE(PlayHeadlessMatch(config, r));
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(config.seed));
            EXPECT_EQ(r.failure, "");
            EXPECT_TRUE(r.finished);
            EXPECT_LE(r.sideOutAttacks, r.receptions);
            EXPECT_LE(r.aces + r.serveFaults, r.serves);
            points += r.points;
            blocks += r.blocks;
            ontoTape += r.blocksOntoTape;
            intoNet += r.attacksIntoNet;
        }
    }
    EXPECT_EQ(records, points);
    EXPECT_EQ(badRecords, 0);
    ASSERT_GT(blocks, 0);
    EXPECT_LE(ontoTape * 10, blocks) << ontoTape << " of " << blocks << " blocked balls next touched the tape";
    EXPECT_LT(intoNet * 25, points) << intoNet << " attacks into the net in " << points << " rallies";
}

}  // namespace
