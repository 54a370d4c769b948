// The option tables: which option each row edits and how a stored value maps to a
// slider index and back, including values no screen could have written.
#include "frontend/options/OptionScreens.h"
#include "shell/settings/GameOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const OptionEntry& Row(int screen, int row) { return GetOptionScreen(screen)->entries[static_cast<size_t>(row)]; }

TEST(OptionScreens, EachRowEditsItsOption)
{
    GameOptions& o = g_GameOptions;
    struct Case {
        int screen, row;
        const char* key;
        uint8_t* option;
        uint8_t kind, count;
    };
    const Case cases[] = {
        {0, 0, "SHADOW", &o.shadow, kOptionChoices, 3},
        {0, 1, "USEHW", &o.useHardware, kOptionChoices, 2},
        {0, 2, "REFLEX", &o.specular, kOptionChoices, 2},
        {0, 3, "SHOWREF", &o.referee, kOptionChoices, 2},
        {1, 0, "SOUND", &o.sound, kOptionChoices, 2},
        {1, 1, "MUSICVOL", &o.music, kOptionNumeric, 21},
        {1, 2, "GFXVOL", &o.fx, kOptionNumeric, 21},
        {2, 0, "DIFFIC", &o.difficult, kOptionChoices, 5},
        {2, 1, "STARTPOINT", &o.startpoint, kOptionNumeric, 4},
        {2, 2, "NUMSET", &o.numset, kOptionNumeric, 2},
        {3, 0, "AUTOSET", &o.autoSet, kOptionChoices, 2},
        {3, 1, "AUTOATK", &o.autoAtk, kOptionChoices, 2},
        {3, 2, "WALLMRK", &o.wallMrk, kOptionChoices, 2},
    };
    const char* const sections[] = {"GFXOPT", "SNDOPT", "GAMEOPT", "GAMEAUTO"};
    const int rows[] = {4, 3, 3, 3};
    for (int screen = 0; screen < kOptionScreenCount; ++screen) {
        EXPECT_STREQ(GetOptionScreen(screen)->section, sections[screen]);
        EXPECT_EQ(GetOptionScreen(screen)->EntryCount(), rows[screen]);
    }
    for (const Case& c : cases) {
        const OptionEntry& entry = Row(c.screen, c.row);
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(entry.key, c.key);
        EXPECT_EQ(entry.value, c.option);
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.count, c.count);
        EXPECT_EQ(entry.scaled, c.kind == kOptionNumeric ? 1 : 0);
        if (c.kind == kOptionChoices) {
            EXPECT_EQ(entry.choiceKeys.size(), c.count);
        }
    }
    EXPECT_EQ(GetOptionScreen(4), nullptr);
    EXPECT_EQ(GetOptionScreen(-1), nullptr);
    EXPECT_STREQ(Row(0, 0).choiceKeys[1], "SIMPLY");
    EXPECT_STREQ(Row(2, 0).choiceKeys[4], "VHARD");
}

TEST(OptionScreens, StoredValuesMapToIndicesWithinTheSlider)
{
    GameOptions& o = g_GameOptions;
    struct Case {
        int screen, row;
        uint8_t stored;
        uint8_t index;    // what the slider shows
        uint8_t written;  // what focusing the row writes back
    };
    const Case cases[] = {
        {2, 2, 0, 0, 1},                             // numset 0: (0 - 1) / 2 truncates to 0, shows 1
        {2, 2, 3, 1, 3},      {1, 1, 47, 9, 45},     // a volume off the steps shows the step below
        {1, 1, 100, 20, 100}, {1, 1, 255, 20, 100},  // beyond the table: the last value, never past the slider
        {2, 1, 15, 3, 15},    {2, 1, 200, 3, 15},   {0, 0, 7, 2, 2},  // shadow 7 from a damaged file
        {0, 3, 1, 1, 1},      {2, 0, 9, 4, 4},                        // difficulty past VHARD
    };
    for (const Case& c : cases) {
        const OptionEntry& entry = Row(c.screen, c.row);
        SCOPED_TRACE(std::string(entry.key) + " " + std::to_string(c.stored));
        *entry.value = c.stored;
        const uint8_t index = entry.IndexOfValue();
        EXPECT_EQ(index, c.index);
        entry.Store(index);
        EXPECT_EQ(*entry.value, c.written);
    }
    // An index the slider does not have writes nothing.
    o.music = 30;
    Row(1, 1).Store(21);
    EXPECT_EQ(o.music, 30);
    g_GameOptions = GameOptions();
}

}  // namespace
