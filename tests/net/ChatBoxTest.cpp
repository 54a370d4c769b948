// The chat box: its ten lines and their timers, the typing line fed in the order
// typed, and the banned-word filter read from its scrambled file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "net/ChatBox.h"
#include "net/ChatFilter.h"
#include "shell/ini/ScrambledText.h"
#include "shell/input/Controllers.h"
#include "shell/input/TypedQueue.h"
#include "shell/session/NetRole.h"

namespace {

bool AnyGlyph(uint8_t c) { return c >= 32 && c < 128; }

TEST(ChatBox, ElevenLinesKeepTheLastTenWithTheirTimers)
{
    ChatBox box;
    box.Init();
    for (int i = 0; i < 11; ++i) {
        box.AddLine(("line " + std::to_string(i)).c_str());
        if (i == 9) box.Update(7.0f, AnyGlyph);  // line 9's timer now 3 s
    }
    EXPECT_STREQ(box.Line(0), "line 1");
    EXPECT_STREQ(box.Line(9), "line 10");
    EXPECT_FLOAT_EQ(box.LineTimer(8), 3.0f);
    EXPECT_FLOAT_EQ(box.LineTimer(9), kChatLineSeconds);
    box.AddLine(std::string(300, 'A').c_str());
    EXPECT_EQ(std::string(box.Line(9)).size(), 199u);
}

TEST(ChatBox, TypedCharactersArriveInOrderAndTheLineStopsAt99)
{
    ChatBox box;
    box.Init();
    uint8_t savedRole = g_NetRole;
    g_NetRole = kNetRoleHost;  // no session runs: the sends go nowhere
    uint8_t savedCount = g_ControllerCount;
    g_ControllerCount = 1;
    box.Update(0.2f, AnyGlyph);  // the hold-off after Init runs out
    g_Controllers[0].button[3] = 0x80;
    box.Update(0.016f, AnyGlyph);
    g_Controllers[0].button[3] = 0;
    ASSERT_TRUE(box.Typing());
    for (char c : std::string("AAB")) PushTypedChar(static_cast<uint8_t>(c));
    PushTypedChar(8);
    PushTypedChar('C');
    box.Update(0.016f, AnyGlyph);
    EXPECT_STREQ(box.TypedLine(), "AAC");  // a repeated letter is kept, in order
    for (int i = 0; i < 120; ++i) {
        PushTypedChar('Z');
        if (i % 50 == 49) box.Update(0.016f, AnyGlyph);
    }
    box.Update(0.016f, AnyGlyph);
    EXPECT_EQ(std::string(box.TypedLine()).size(), 99u);
    PushTypedChar(27);
    box.Update(0.016f, AnyGlyph);
    EXPECT_FALSE(box.Typing());
    // Button 3 again while the hold-off runs does not reopen the line.
    g_Controllers[0].button[3] = 0x80;
    box.Update(0.016f, AnyGlyph);
    EXPECT_FALSE(box.Typing());
    g_Controllers[0].button[3] = 0;
    ClearTypedChars();
    g_ControllerCount = savedCount;
    g_NetRole = savedRole;
}

TEST(ChatFilter, MasksEveryOccurrenceWhateverTheCase)
{
    ChatFilter filter;
    filter.SetWords({"CAT", ""});
    std::string line = "CATCAT concat Cat";
    filter.Mask(line);
    EXPECT_EQ(line, "XXXXXX conXXX XXX");
}

TEST(ChatFilter, ReadsOneWordALineAndSkipsALastLineWithoutItsEnd)
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("chatwords_" + std::to_string(getpid()));
    ScrambleKey key;
    FILE* file = OpenScrambledWrite(path.c_str(), key);
    ASSERT_NE(file, nullptr);
    const char text[] = "darn\n\nheck\nlast";
    ASSERT_TRUE(WriteScrambled(text, sizeof text - 1, file, key));
    fclose(file);
    ChatFilter filter;
    filter.Load(path.c_str());
    EXPECT_EQ(filter.WordCount(), 3u);  // DARN, an empty word, HECK
    std::string line = "Darn it, heck, last";
    filter.Mask(line);
    EXPECT_EQ(line, "XXXX it, XXXX, last");
    std::filesystem::remove(path);
    filter.Load(path.c_str());
    EXPECT_EQ(filter.WordCount(), 0u);
}

}  // namespace
