// The .pqs reader: words and numbers of a line, blocks and what ends them, and the
// manager's choice among numbered variants, chaining and the clean-up at the end.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Random.h"
#include "states/scripts/ScriptManager.h"
#include "states/scripts/ScriptTokens.h"
#include "tests/states/scripts/FakeStage.h"

namespace {

TEST(ScriptTokens, SplitsWordsAndReadsNumbersAsTheGameWritesThem)
{
    struct Case {
        const char* line;
        const char* first;
        float second;       // the next word as a number
        const char* third;  // the word after it, or null
    };
    const Case cases[] = {
        {"Wait 2.5\n", "Wait", 2.5f, nullptr},    {"  wait   -1.5e1  x\n", "wait", -15.0f, "x"},
        {"\tCamera\t1 2\n", "Camera", 1.0f, "2"},  // tabs separate the first word
        {"Camera 1\t2 3\n", "Camera", 1.0f, "3"},  // a tab joins two arguments: "1\t2" reads 1
        {"Wait abc\n", "Wait", 0.0f, nullptr},     // no number reads as 0
        {"Wait 12xyz\n", "Wait", 12.0f, nullptr},  // reading stops at the first other character
        {"Wait\n", "Wait", 0.0f, nullptr},         // a missing argument reads as 0
        {"\n", nullptr, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        ScriptTokens tokens(c.line);
        const char* first = tokens.Next();
        if (!c.first) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr) << c.line;
        EXPECT_STREQ(first, c.first);
        EXPECT_FLOAT_EQ(tokens.NextFloat(), c.second) << c.line;
        const char* third = tokens.Next();
        if (c.third)
            EXPECT_STREQ(third, c.third) << c.line;
        else
            EXPECT_EQ(third, nullptr) << c.line;
    }
    ScriptTokens bytes("PlayerShow 257 0\n");
    bytes.Next();
    EXPECT_EQ(bytes.NextByte(), 1) << "integers are kept in bytes";
    ScriptTokens metres("Look 1.5 -0.2 0 10\n");
    metres.Next();
    EXPECT_FLOAT_EQ(metres.NextMetres(), 15.0f);
}

TEST(ScriptManager, ReadsBlocksWithCommentsCaseUnknownWordsAndAMissingEnd)
{
    FakeStage stage;
    ScriptManager manager(&stage);
    manager.LoadText(
        "outside a block\n"
        "BEGIN First extra words\n"
        "/ a comment\n"
        "\n"
        "wAiT 1\n"
        "Jump 3\n"
        "ReplayStart\n"
        "end\n"  // not a full stop: no end
        "END.whatever follows\n"
        "Wait 5\n"  // outside again: ignored
        "begin AVeryLongNameIndeedOfMoreThanNineteen\n"
        "Fade\n"
        "end.\n"
        "Begin Open\n"
        "Wait 1\n"
        "Fade");  // the end of the file, no end. and no last line feed
    ASSERT_EQ(manager.Scripts().size(), 3u);
    const Script& first = *manager.Scripts()[0];
    EXPECT_STREQ(first.Name(), "First");
    EXPECT_EQ(first.Count(), 2u);
    EXPECT_TRUE(first.Closed());
    EXPECT_STREQ(manager.Scripts()[1]->Name(), "AVeryLongNameIndeed");
    EXPECT_FALSE(manager.Scripts()[2]->Closed());
    EXPECT_EQ(manager.Scripts()[2]->Count(), 1u) << "a last line without its line feed is not read";
}

TEST(ScriptManager, ChoosesAnotherVariantThanTheLastAndFallsBackToTheLastPrefixMatch)
{
    FakeStage stage;
    ScriptManager manager(&stage);
    manager.LoadText(
        "Begin AcePoint01\nWait 1\nend.\n"
        "Begin AcePoint02\nWait 1\nend.\n"
        "Begin AcePoint03\nWait 1\nend.\n"
        "Begin TimeoutLong\nWait 1\nend.\n"
        "Begin Odd1\nWait 1\nend.\n"
        "Begin OddX\nWait 1\nend.\n");
    SeedRandom(5);
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(manager.Start("acepoint"));
        const int variant = manager.GetCurrentName()[9] - '1';
        EXPECT_NE(variant, last) << "never the variant drawn last";
        last = variant;
        manager.End();
    }
    EXPECT_TRUE(manager.Start("Timeout"));
    EXPECT_STREQ(manager.GetCurrentName(), "TimeoutLong") << "a single prefix match always starts";
    manager.End();
    EXPECT_TRUE(manager.Start("Odd"));
    EXPECT_STREQ(manager.GetCurrentName(), "OddX") << "no Odd01 or Odd02: the last prefix match";
    manager.End();
    EXPECT_FALSE(manager.Start("Nothing"));
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_FALSE(manager.Start("")) << "an empty name matches nothing";
}

TEST(ScriptManager, RunsStepByStepChainsAndCleansUpAtTheEnd)
{
    FakeStage stage;
    stage.camera.mode = kCameraSide;
    ScriptManager manager(&stage);
    manager.LoadText(
        "Begin Scene\nPlaySound 31 1\nLook 0 1 0 0\nWait 0.05\nend.\n"
        "Begin After\nWait 0.02\nend.\n"
        "Begin Instant\nPlaySound 29 1\nCamera 0 5 -10 45 0 0\nend.\n");
    ASSERT_TRUE(manager.Start("Scene", "After", true));
    EXPECT_TRUE(manager.IsRunning());
    EXPECT_EQ(stage.camera.mode, kCameraScripted);
    ASSERT_EQ(stage.played.size(), 1u);
    EXPECT_TRUE(stage.played[0].second) << "looping";
    manager.Update(0.0166f);
    manager.Update(0.0166f);
    EXPECT_STREQ(manager.GetCurrentName(), "Scene");
    manager.Update(0.0166f);
    manager.Update(0.0166f);
    EXPECT_STREQ(manager.GetCurrentName(), "After") << "the chained scene starts when the first ends";
    EXPECT_EQ(stage.stopped, std::vector<int>{31});
    EXPECT_EQ(stage.camera.mode, kCameraScripted) << "the camera is kept while the chain runs";
    manager.Update(0.0166f);
    manager.Update(0.0166f);
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(stage.camera.mode, kCameraSide);
    EXPECT_EQ(stage.fades, 1);

    // A scene that is over at its start is cleaned up all the same.
    stage.stopped.clear();
    ASSERT_TRUE(manager.Start("Instant"));
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(stage.stopped, std::vector<int>{29}) << "its looping sound stops";
    EXPECT_EQ(stage.camera.mode, kCameraSide) << "its camera comes back";
}

}  // namespace
