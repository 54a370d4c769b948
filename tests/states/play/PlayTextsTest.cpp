// The texts the loading screen and the training state read from the installed
// English texts: every key is there and every text fits its field and its box.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "frontend/loading/GameLoading.h"
#include "graphics/text/Font.h"
#include "platform/Clock.h"
#include "graphics/textures/TextureManager.h"
#include "shell/ini/IniFile.h"
#include "states/GameStateTraining.h"
#include "tests/support/GlTestWindow.h"

namespace {

struct Key {
    const char* section;
    const char* key;
    int field;       // the buffer the screen reads it into, terminator included
    float maxWidth;  // the widest a line may be on screen at its size (0: not drawn as one line)
    float size;
    bool twoLines;  // shown split at its middle blank
};

// Control texts stand beside their pictures; the training captions in the HUD's
// counters; the continue lines centred in their frame; lessons in the message frame
// (50 to 590, two lines of 20).
const Key kKeys[] = {
    {"LOADING", "TITLE", kLoadingTitleSize, 400, 38, false},
    {"LOADING", "AKEY", kLoadingKeyTextSize, kLoadingControlTextWidth, kLoadingControlTextSize, true},
    {"LOADING", "BKEY", kLoadingKeyTextSize, kLoadingControlTextWidth, kLoadingControlTextSize, true},
    {"LOADING", "CKEY", kLoadingKeyTextSize, kLoadingControlTextWidth, kLoadingControlTextSize, true},
    {"LOADING", "LKEY", kLoadingKeyTextSize, kLoadingControlTextWidth, kLoadingControlTextSize, true},
    {"LOADING", "DKEY", kLoadingKeyTextSize, kLoadingControlTextWidth, kLoadingControlTextSize, true},
    {"TUTORIAL", "NUMTRIED", kTriedCaptionSize, 0, 0, false},
    {"TUTORIAL", "OKTRIED", kSuccessCaptionSize, 0, 0, false},
    {"TUTORIAL", "CONTINUE1", kContinueLine1Size, 600, 20, false},
    {"TUTORIAL", "CONTINUE2", kContinueLine2Size, 600, 20, false},
    {"TUTORIAL", "SERVICE", kTrainingMessageSize, 520, 20, true},
    {"TUTORIAL", "RECEPTION", kTrainingMessageSize, 520, 20, true},
    {"TUTORIAL", "SET", kTrainingMessageSize, 520, 20, true},
    {"TUTORIAL", "ATTACK", kTrainingMessageSize, 520, 20, true},
    {"TUTORIAL", "WALL", kTrainingMessageSize, 520, 20, true},
    {"SCOUT1", "POINT", 50, 0, 0, false},
};

}  // namespace

TEST(PlayTexts, EveryKeyIsInstalledAndFitsItsFieldAndItsBox)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    IniFile texts;
    texts.SetFile("languages\\english.ini");
    ASSERT_TRUE(texts.Load());
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "font\\");
    Font font;
    ASSERT_TRUE(font.Load("font\\txt1.qfn"));
    for (const Key& k : kKeys) {
        SCOPED_TRACE(std::string(k.section) + " " + k.key);
        char text[256] = {};
        ASSERT_TRUE(texts.GetString(k.section, k.key, text, sizeof text, nullptr));
        EXPECT_LT(static_cast<int>(std::strlen(text)), k.field);
        for (const char* c = text; *c; ++c)
            if (*c != '\\') EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        if (k.maxWidth == 0) continue;
        char first[256], second[256] = {};
        std::snprintf(first, sizeof first, "%s", text);
        if (char* slash = std::strchr(first, '\\')) *slash = ' ';
        if (k.twoLines) SplitInTwoLines(first, second, sizeof second);
        EXPECT_LE(font.TextWidth(first, k.size), k.maxWidth) << first;
        EXPECT_LE(font.TextWidth(second, k.size), k.maxWidth) << second;
    }
    // The continue frame is laid out around the first continue line: the second must
    // not be wider.
    char line1[kContinueLine1Size], line2[kContinueLine2Size];
    texts.GetString("TUTORIAL", "CONTINUE1", line1, sizeof line1, "");
    texts.GetString("TUTORIAL", "CONTINUE2", line2, sizeof line2, "");
    EXPECT_LE(font.TextWidth(line2, 20), font.TextWidth(line1, 20));
    font.Release();
    g_TextureManager.Clear();
    ASSERT_EQ(chdir(here), 0);
}

TEST(SplitInTwoLines, CutsAtTheBlankNearestTheMiddle)
{
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"ONEWORD", "ONEWORD", ""},           // no blank: one line
        {"ABC DEF", "ABC", "DEF"},            // the middle character is the blank
        {"ABCD EFGH", "ABCD", "EFGH"},        // two words of equal length
        {"AB CDEFGH IJ", "AB CDEFGH", "IJ"},  // the nearer blank after the middle
        {"ABCDEFGH IJ KL", "ABCDEFGH", "IJ KL"},
        {"A BC DE", "A BC", "DE"},
        {"ABC D EFG", "ABC D", "EFG"},  // a tie goes to the blank after the middle
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char text[64], second[64];
        std::snprintf(text, sizeof text, "%s", c.text);
        SplitInTwoLines(text, second, sizeof second);
        EXPECT_STREQ(text, c.first) << c.text;
        EXPECT_STREQ(second, c.second) << c.text;
    }
    char text[] = "SHORT AND A LONGER SECOND HALF";
    char second[6];
    SplitInTwoLines(text, second, sizeof second);
    EXPECT_EQ(std::strlen(second), 5u) << "the second line is cut to its buffer";
}

TEST(GameLoadingProgress, OnlyGrowsWithTheStepsAndStaysWithinItsRange)
{
    GameLoading screen;
    screen.SetProgress(-0.5f, false);
    EXPECT_EQ(screen.GetProgress(), 0.0f);
    float last = 0;
    for (int i = 0; i < 12; ++i) {
        screen.SetProgress(1.0f / 12, true);
        EXPECT_GT(screen.GetProgress(), last);
        last = screen.GetProgress();
    }
    EXPECT_NEAR(last, 1.0f, 1e-5f);
    screen.SetProgress(0.5f, true);
    EXPECT_EQ(screen.GetProgress(), 1.0f);
    screen.SetProgress(3.0f, false);
    EXPECT_EQ(screen.GetProgress(), 1.0f);
}

TEST(GameLoadingTick, RedrawsAtMostEveryFifthOfASecond)
{
    GameLoading screen;
    screen.frequency = PerformanceFrequency();
    // Ticks with dt 0 read the real clock; put the last redraw just now and far back.
    screen.Tick(0.0f);
    const uint64_t now = screen.now;
    screen.lastRedraw = now;
    screen.Tick(0.0f);
    EXPECT_FALSE(screen.NeedsRedraw()) << "too soon";
    screen.lastRedraw = now - screen.frequency;  // a second ago
    screen.Tick(0.0f);
    EXPECT_TRUE(screen.NeedsRedraw());
}
