/*
 * Checks the sea's text reader, its foam and its fish against worked values. The text tests write
 * small files into a temporary folder and read them back through Sea::Init or SeaText directly.
 * The sea tests start from Init with a null name and move time on with Update, then read the foam
 * or walk the fish list. The last test sets up single fish by hand and calls Swim on them.
 */
#include "world/venue/sea/Sea.h"

#include "platform/Random.h"
#include "tests/support/TempDir.h"
#include "world/venue/sea/SeaText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SeaText, ReadsThreeLinesAndToleratesShortOrMissingFiles)
{
    TempDir dir;
    dir.Enter();
    // Mixes a Windows line end with a plain one, and gives the second number trailing words that
    // must be ignored.
    dir.WriteBytes("Palazzetti/Test/sea.txt", "2.5\r\n85 the shore\n999\n");
    Sea sea;
    sea.Init("Test", false);
    EXPECT_FLOAT_EQ(sea.waterHeight, 2.5f);
    EXPECT_FLOAT_EQ(sea.shorelineX, 85.0f);
    dir.WriteBytes("Palazzetti/Short/sea.txt", "1.5\n");
    // The same Sea is initialised again, so the 0 shoreline also shows that the 85 from the first
    // file does not linger.
    sea.Init("Short", false);
    EXPECT_FLOAT_EQ(sea.waterHeight, 1.5f);
    EXPECT_FLOAT_EQ(sea.shorelineX, 0.0f);
    sea.Init("Missing", false);
    EXPECT_FLOAT_EQ(sea.waterHeight, 0.0f);
    EXPECT_FLOAT_EQ(sea.shorelineX, 0.0f);
    SeaText text;
    // A line without a number still uses up its place: "abc" gives water height 0 and -3 lands in
    // the shoreline.
    text.Parse("abc\n-3\n");
    EXPECT_FLOAT_EQ(text.waterHeight, 0.0f);
    EXPECT_FLOAT_EQ(text.shorelineX, -3.0f);
    text.waterHeight = 0.25f;
    text.shorelineX = 160;
    ASSERT_TRUE(text.Write("again.txt"));
    SeaText back;
    ASSERT_TRUE(back.Read("again.txt"));
    EXPECT_FLOAT_EQ(back.waterHeight, 0.25f);
    EXPECT_FLOAT_EQ(back.shorelineX, 160.0f);
}

TEST(SeaText, ReadsOneDecimalNumberPerLine)
{
    struct Case {
        const char* text;
        float waterHeight, shorelineX, unused;
    };
    const Case cases[] = {
        {"\n7\n8\n", 0, 7, 8},          // an empty line stays 0, not the next line's number
        {"\r\n\r\n9\r\n", 0, 0, 9},     // the same with Windows line ends
        {"   \n  4.5 \n", 0, 4.5f, 0},  // blanks only
        {"nan\ninf\n-infinity\n", 0, 0, 0},
        {"0x10\n1e999\n-1e39\n", 0, 0, 0},  // hexadecimal reads its "0", beyond float range is 0
        {"+1.5e2\n.5\n-2.\n", 150, 0.5f, -2},
        {"3 metres\n12abc\n", 3, 12, 0},  // the number a line starts with
    };
    for (const Case& c : cases) {
        SeaText text;
        text.Parse(c.text);
        EXPECT_FLOAT_EQ(text.waterHeight, c.waterHeight) << c.text;
        EXPECT_FLOAT_EQ(text.shorelineX, c.shorelineX) << c.text;
        EXPECT_FLOAT_EQ(text.unused, c.unused) << c.text;
    }
}

TEST(Sea, FoamRollsInOverTenSeconds)
{
    Sea sea;
    sea.Init(nullptr, false);
    sea.shorelineX = 100;
    FoamState foam = sea.Foam();
    // 275 is the shoreline 100 plus the full 175 the foam still has to travel.
    EXPECT_FLOAT_EQ(foam.incomingX, 275.0f);
    EXPECT_FLOAT_EQ(foam.incomingAlpha, 0.0f);
    sea.Update(9.9f, false);
    foam = sea.Foam();
    EXPECT_NEAR(foam.incomingX, 100.0f, 0.1f);
    // At 9.9 s the cycle is 0.99 done, and the alpha expected there is half of that, 0.495.
    EXPECT_NEAR(foam.incomingAlpha, 0.495f, 1e-3f);
    sea.Update(0.2f, false);  // the next cycle
    // 9.9 + 0.2 s is 0.1 s into the second cycle, so 0.99 of the way remains; squared, that gives
    // about 271.5.
    EXPECT_NEAR(sea.Foam().incomingX, 100 + 175 * 0.99f * 0.99f, 0.05f);
}

TEST(Sea, FishSpawnSwimTurnAndLeave)
{
    SeedRandom(11);
    Sea sea;
    sea.Init(nullptr, false);
    EXPECT_TRUE(sea.menuMode);
    EXPECT_GE(sea.FishCount(), 3);  // 5 to 14 added, spread by up to 5 s of swimming
    EXPECT_LE(sea.FishCount(), 14);
    const int before = sea.FishCount();
    sea.Update(0.1f, false);
    EXPECT_EQ(sea.FishCount(), before);  // without fish nothing is added or moved

    // Whatever they do, fish stay in their band or leave it.
    for (int i = 0; i < 3000; ++i) {
        // 3000 steps of 0.05 s cover 150 s of swimming.
        sea.Update(0.05f, true);
        for (const Fish* fish = sea.fishList; fish; fish = fish->next) {
            ASSERT_LE(fish->position[0], kFishAreaFarX + 0.6f);
            ASSERT_LE(std::fabs(fish->position[1]), kFishAreaHalfZ + 0.6f);
            ASSERT_GE(fish->position[0], 20.0f);  // they turn back before the shore
            ASSERT_LT(fish->animPhase, 1.1f);
        }
    }
    EXPECT_GT(sea.FishCount(), 0);
}

TEST(Fish, EntryHeadingAndShoreTurn)
{
    Fish fish;
    fish.position[0] = 155;
    fish.position[1] = -75;  // where a = 100 enters
    // A heading of about pi points along -x, so one second at 10 units a second takes x from 155
    // to 145.
    fish.swimHeading = 3.141f;
    fish.direction[0] = std::cos(fish.swimHeading);
    fish.direction[1] = std::sin(fish.swimHeading);
    fish.turnRate = 0;
    fish.turnTimer = 10;
    EXPECT_FALSE(fish.Swim(1.0f));
    EXPECT_NEAR(fish.position[0], 145.0f, 1e-3f);

    for (uint32_t seed = 1; seed < 20; ++seed) {
        SeedRandom(seed);
        Fish near;
        near.position[0] = 95;
        near.swimHeading = 3.0f;
        // Starts outside the expected range, so the checks pass only if Swim replaced the rate
        // once the timer ran out. A negative rate lowers the heading from 3.0 towards 0, away from
        // the shore.
        near.turnRate = 0.5f;
        near.turnTimer = 0.001f;
        near.Swim(0.001f);
        EXPECT_GE(near.turnRate, -1.0f);
        EXPECT_LE(near.turnRate, -0.7f);
    }
    Fish out;
    out.position[0] = 155.05f;
    out.direction[0] = 1;
    out.turnTimer = 10;
    // True means the fish has left the area, here past its far edge and below past its side.
    EXPECT_TRUE(out.Swim(0.01f));
    Fish side;
    side.position[0] = 120;
    side.position[1] = -105.05f;
    side.swimHeading = -1.57f;
    side.direction[1] = -1;
    side.turnTimer = 10;
    EXPECT_TRUE(side.Swim(0.01f));
}
