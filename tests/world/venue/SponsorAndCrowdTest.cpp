/*
 * Checks venue logic that needs no window: pairing triangles into sponsor boards, scrolling the
 * board texture a seventh at a time, and turning elapsed time into crowd frames. The caller owns
 * the running state: timer, scrolling and clock are updated in place, while the scroll step is
 * returned and must be added to v by the caller. The crowd clock gives a frame number only when
 * the frame changes, and -1 otherwise.
 */
#include "world/venue/CrowdClock.h"
#include "world/venue/SponsorBoards.h"

#include <gtest/gtest.h>

TEST(SponsorBoards, PairsOfTrianglesMakeBoards)
{
    // Two boards of two triangles each, and a loose triangle with no partner.
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7, 8, 9, 10};
    const std::vector<SponsorQuad> boards = FindSponsorQuads(indices, 15);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].indices[3], 3);
    EXPECT_EQ(boards[1].indices[0], 4);
    EXPECT_EQ(boards[1].indices[3], 7);
    // Never more boards than the list has room for.
    const uint16_t odd[] = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    EXPECT_LE(FindSponsorQuads(odd, 9).size(), 1u);
    EXPECT_FLOAT_EQ(SponsorStartV(5.0f), 1.0f / 7);
    EXPECT_FLOAT_EQ(SponsorStartV(5.01f), 0.0f);
}

TEST(SponsorBoards, ScrollOneSliceThenRestThenWrapAfterTheLast)
{
    float timer = 0, v = 0;
    uint8_t scrolling = 1;
    const float dt = 1.0f / 60;
    for (int i = 0; i < 90; ++i) v += SponsorScrollStep(dt, v, timer, scrolling);
    EXPECT_FLOAT_EQ(v, 1.0f / 7);  // the first second scrolls exactly one seventh
    EXPECT_EQ(scrolling, 0);
    for (int i = 0; i < 60 * 4; ++i) v += SponsorScrollStep(dt, v, timer, scrolling);
    EXPECT_FLOAT_EQ(v, 1.0f / 7);  // resting
    v = 5.0f / 7;
    timer = 0;
    scrolling = 1;
    float highest = v;
    for (int i = 0; i < 70; ++i) {
        v += SponsorScrollStep(dt, v, timer, scrolling);
        // The end value has already wrapped to 0, so the peak has to be caught on the way.
        highest = std::max(highest, v);
    }
    EXPECT_NEAR(highest, 6.0f / 7, 0.02f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(CrowdClock, FiveFramesASecondFromJustBeforeFrameOne)
{
    // At five frames a second, 0.0002 s adds 0.001, which just reaches 1.0.
    float clock = 0.999f;
    EXPECT_EQ(AdvanceCrowdClock(clock, 0.0002f), 1);
    EXPECT_EQ(AdvanceCrowdClock(clock, 0.01f), -1);
    int changes = 0, last = 1;
    // One second adds 5 to about 1.05, which gives frames 2, 3, 4, 5 and then 0.
    for (int i = 0; i < 100; ++i) {
        const int frame = AdvanceCrowdClock(clock, 0.01f);
        if (frame >= 0) {
            ++changes;
            last = frame;
        }
    }
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(last, 0);  // round again after about a second
}
