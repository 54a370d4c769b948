/*
 * Checks the path of the game options from a scrambled gameopt.ini through LoadGameOptions into
 * the global g_GameOptions, and back to disk through SaveGameOptions. OptionsText builds a
 * complete, valid file in which a test alters or drops single keys. Its values differ in places
 * from the installed options, which tells a value read from the file from one filled in. Results
 * on disk are read through a fresh IniFile, so they cannot come from g_GameOptIni, the global that
 * keeps the loaded file. Both globals must be reset before each load that is to start clean.
 */
#include "shell/settings/GameOptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "platform/Files.h"
#include "shell/ini/ScrambledText.h"
#include "tests/support/ScrambledFiles.h"
#include "tests/support/TempDir.h"

namespace {

using Values = std::map<std::string, std::string>;

// Every key with a valid value, changed as asked; keys in without are left out.
std::string OptionsText(const Values& changes = {}, const std::set<std::string>& without = {})
{
    const std::pair<const char*, Values> sections[] = {
        {"SFX_OPTIONS", {{"sound", "1"}, {"music", "60"}, {"fx", "80"}}},
        {"GAME_OPTIONS", {{"difficult", "2"}, {"startpoint", "5"}, {"numset", "3"}, {"autoRec", "0"},
                          {"autoSet", "1"}, {"autoAtk", "0"}, {"wallMrk", "1"}}},
        {"GFX_OPTIONS", {{"shadow", "2"}, {"specular", "0"}, {"referee", "1"}, {"useHardware", "1"}}},
        {"NET_OPTIONS", {{"player", "Ann"}, {"server", "host.local"}}},
        {"CHEAT", {{"suit", "4"}, {"pitch", "2"}, {"nMatch", "10"}, {"lTutorial", "3"}}},
    };
    std::string text;
    // The keys come out in the sorted order of the map, not as listed above: the first section
    // reads fx, music, sound. Changes and omissions go by key name alone, whatever the section,
    // and a name that is not in the table has no effect.
    for (const auto& [section, keys] : sections) {
        text += std::string("[") + section + "]\n";
        for (const auto& [key, value] : keys) {
            // Tested before the changes are looked up, so a key named in both sets is left out.
            if (without.count(key)) continue;
            auto changed = changes.find(key);
            text += key + "=" + (changed != changes.end() ? changed->second : value) + "\n";
        }
        text += "\n";
    }
    return text;
}

class GameOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        Reset();
    }
    void TearDown() override { Reset(); }
    void Reset()
    {
        // Puts back the defaults as well as the kept file; otherwise a value from an earlier load
        // could pass for one the next load delivered.
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
    }
    TempDir folder;
};

TEST_F(GameOptionsTest, LoadsEveryOption)
{
    WriteScrambledFile("gameopt.ini", OptionsText());
    LoadGameOptions();
    ASSERT_TRUE(g_GameOptIni.loaded);
    const GameOptions& o = g_GameOptions;
    EXPECT_EQ(o.sound, 1);
    EXPECT_EQ(o.music, 60);
    EXPECT_EQ(o.fx, 80);
    EXPECT_EQ(o.difficult, 2);
    EXPECT_EQ(o.startpoint, 5);
    EXPECT_EQ(o.numset, 3);
    EXPECT_EQ(o.autoSet, 1);
    EXPECT_EQ(o.wallMrk, 1);
    EXPECT_EQ(o.shadow, 2);
    EXPECT_EQ(o.specular, 0);
    EXPECT_EQ(o.referee, 1);
    EXPECT_EQ(o.useHardware, 1);
    EXPECT_STREQ(o.player, "Ann");
    EXPECT_STREQ(o.server, "host.local");
    EXPECT_EQ(o.suit, 4);
    EXPECT_EQ(o.pitch, 2);
    EXPECT_EQ(o.nMatch, 10);
    EXPECT_EQ(o.lTutorial, 3);
    // The seven match options form one block, in the order the saves use.
    const uint8_t* block = &o.difficult;
    // The values OptionsText gives: difficult 2, startpoint 5, numset 3, autoRec 0, autoSet 1,
    // autoAtk 0, wallMrk 1. They are read by address from difficult on, so a member put between
    // them breaks this check.
    const uint8_t expected[7] = {2, 5, 3, 0, 1, 0, 1};
    EXPECT_EQ(memcmp(block, expected, 7), 0);
}

TEST_F(GameOptionsTest, MissingFileStartsFromTheInstalledOptionsAndIsWritten)
{
    LoadGameOptions();
    ASSERT_TRUE(g_GameOptIni.loaded);
    const GameOptions installed = InstalledGameOptions();
    // Compares the bytes in front of player in one go. The length is counted from the start of the
    // struct, so this relies on sound being its first member.
    EXPECT_EQ(memcmp(&g_GameOptions.sound, &installed.sound, offsetof(GameOptions, player)), 0);
    EXPECT_STREQ(g_GameOptions.player, installed.player);
    EXPECT_EQ(g_GameOptions.numset, 1);
    g_GameOptions.music = 50;
    ASSERT_TRUE(SaveGameOptions());
    IniFile saved;
    saved.SetFile("gameopt.ini");
    ASSERT_TRUE(saved.Load());
    EXPECT_STREQ(saved.GetValue("SFX_OPTIONS", "music"), "50");
    // This key was not changed after the load; finding it shows that the save writes more than the
    // altered values.
    EXPECT_STREQ(saved.GetValue("CHEAT", "nMatch"), "10");
}

TEST_F(GameOptionsTest, MissingKeysComeFromTheInstalledOptionsAndAreSaved)
{
    // An older file: two keys and a whole section gone.
    std::string text = OptionsText({}, {"specular", "fx"});
    // CHEAT is the last section OptionsText writes, so cutting here removes it whole and leaves
    // the sections before it intact.
    text = text.substr(0, text.find("[CHEAT]"));
    WriteScrambledFile("gameopt.ini", text);
    LoadGameOptions();
    // OptionsText would give specular 0 and pitch 2. The 1 expected for both can only come from
    // the installed options, while music 60 was still in the file.
    EXPECT_EQ(g_GameOptions.specular, 1);
    EXPECT_EQ(g_GameOptions.fx, 80);
    EXPECT_EQ(g_GameOptions.music, 60);
    EXPECT_EQ(g_GameOptions.pitch, 1);
    EXPECT_EQ(g_GameOptions.nMatch, 10);
    // Both keys were absent from the file, suit together with its whole section, yet a change to
    // them has to reach the disk.
    g_GameOptions.fx = 40;
    g_GameOptions.suit = 7;
    ASSERT_TRUE(SaveGameOptions());
    IniFile saved;
    saved.SetFile("gameopt.ini");
    ASSERT_TRUE(saved.Load());
    EXPECT_STREQ(saved.GetValue("GFX_OPTIONS", "specular"), "1");
    EXPECT_STREQ(saved.GetValue("SFX_OPTIONS", "fx"), "40");
    EXPECT_STREQ(saved.GetValue("CHEAT", "suit"), "7");
}

TEST_F(GameOptionsTest, UnreadableFileIsKeptAsideAndReplacedByTheInstalledOptions)
{
    const std::string damaged = std::string("\x07") + "not a settings file";
    folder.WriteBytes("gameopt.ini", damaged);
    LoadGameOptions();
    // Falling back to the installed options counts as loaded too, and the save below depends on
    // it.
    ASSERT_TRUE(g_GameOptIni.loaded);
    EXPECT_EQ(g_GameOptions.numset, 1);
    EXPECT_EQ(folder.ReadBytes("gameopt.ini.bad"), damaged);
    ASSERT_TRUE(SaveGameOptions());
    IniFile saved;
    saved.SetFile("gameopt.ini");
    EXPECT_TRUE(saved.Load());
    // Looked at a second time because the save writes a new gameopt.ini, which must leave the copy
    // set aside alone.
    EXPECT_EQ(folder.ReadBytes("gameopt.ini.bad"), damaged);
}

TEST_F(GameOptionsTest, UnreadableValueIsRepairedAtTheNextSave)
{
    WriteScrambledFile("gameopt.ini", OptionsText({{"music", "abc"}, {"fx", "300"}, {"difficult", "300"}}));
    LoadGameOptions();
    EXPECT_EQ(g_GameOptions.music, 0);
    EXPECT_EQ(g_GameOptions.fx, 44);        // 300 kept in a byte
    EXPECT_EQ(g_GameOptions.difficult, 4);  // 44, then kept to the hardest level
    ASSERT_TRUE(SaveGameOptions());
    IniFile saved;
    saved.SetFile("gameopt.ini");
    ASSERT_TRUE(saved.Load());
    // Nothing was changed between load and save, so these texts show that the save writes the
    // corrected numbers and not the text it once read.
    EXPECT_STREQ(saved.GetValue("SFX_OPTIONS", "music"), "0");
    EXPECT_STREQ(saved.GetValue("SFX_OPTIONS", "fx"), "44");
    EXPECT_STREQ(saved.GetValue("GAME_OPTIONS", "difficult"), "4");
}

TEST_F(GameOptionsTest, ValuesAreKeptToTheirRanges)
{
    struct Case {
        const char* key;
        const char* value;
        // A pointer to member lets one loop check a different option in each row.
        uint8_t GameOptions::*field;
        uint8_t expected;
    };
    // Some rows show more than an upper limit: startpoint 7 drops to 5, numset 2 becomes 3, and
    // numset 0 and pitch 0 are raised to 1. An nMatch of 11 passes unchanged.
    const Case cases[] = {
        {"sound", "7", &GameOptions::sound, 1},         {"music", "150", &GameOptions::music, 100},
        {"difficult", "9", &GameOptions::difficult, 4}, {"startpoint", "7", &GameOptions::startpoint, 5},
        {"startpoint", "40", &GameOptions::startpoint, 15}, {"numset", "0", &GameOptions::numset, 1},
        {"numset", "2", &GameOptions::numset, 3},       {"numset", "9", &GameOptions::numset, 3},
        {"autoRec", "5", &GameOptions::autoRec, 1},     {"autoAtk", "2", &GameOptions::autoAtk, 1},
        {"shadow", "3", &GameOptions::shadow, 2},       {"specular", "2", &GameOptions::specular, 1},
        {"referee", "9", &GameOptions::referee, 1},     {"useHardware", "4", &GameOptions::useHardware, 1},
        {"suit", "99", &GameOptions::suit, 41},         {"pitch", "0", &GameOptions::pitch, 1},
        {"pitch", "12", &GameOptions::pitch, 6},        {"nMatch", "11", &GameOptions::nMatch, 11},
    };
    for (const Case& c : cases) {
        Reset();
        WriteScrambledFile("gameopt.ini", OptionsText({{c.key, c.value}}));
        LoadGameOptions();
        EXPECT_EQ(g_GameOptions.*c.field, c.expected) << c.key << "=" << c.value;
    }
}

TEST_F(GameOptionsTest, NamesAreCutToTheirFields)
{
    std::string longName(40, 'p');
    std::string longServer(110, 's');
    WriteScrambledFile("gameopt.ini", OptionsText({{"player", longName}, {"server", longServer}}));
    LoadGameOptions();
    // The names of 40 and 110 characters keep 19 and 99. strlen stops at the terminating zero, so
    // the cut names must be terminated as well.
    EXPECT_EQ(strlen(g_GameOptions.player), 19u);
    EXPECT_EQ(strlen(g_GameOptions.server), 99u);
}

TEST_F(GameOptionsTest, WrittenFileHoldsEveryKeyAndReadsBack)
{
    GameOptions written;
    // The values lie within the ranges the load enforces; one outside them would come back altered
    // and fail the comparison below.
    written.sound = 1;
    written.music = 35;
    written.difficult = 3;
    written.numset = 1;
    written.startpoint = 10;
    written.specular = 0;
    written.pitch = 3;
    written.lTutorial = 17;
    strcpy(written.player, "Kim");
    ASSERT_TRUE(WriteGameOptionsFile("gameopt.ini", written));
    LoadGameOptions();
    ASSERT_TRUE(g_GameOptIni.loaded);
    EXPECT_EQ(memcmp(&g_GameOptions.sound, &written.sound, offsetof(GameOptions, player)), 0);
    EXPECT_STREQ(g_GameOptions.player, "Kim");
    EXPECT_EQ(g_GameOptions.pitch, 3);
    EXPECT_EQ(g_GameOptions.lTutorial, 17);
    int keys = 0;
    for (IniSection* s = g_GameOptIni.sections; s; s = s->next)
        for (IniKey* k = s->keys; k; k = k->next) ++keys;
    // The sections hold 3, 7, 4, 2 and 4 keys, 20 in all.
    EXPECT_EQ(keys, 20);
}

}  // namespace
