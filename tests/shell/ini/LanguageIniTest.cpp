/*
 * Checks text lookup against two tables: the English one that the fixture loads anew for each
 * test, and an empty one. Lookups go through the global g_LanguageIni, which SetUp leaves unset so
 * that a test decides when a table is in place. TearDown clears that pointer because it refers to
 * objects that die with the test.
 */
#include "shell/ini/LanguageIni.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class LanguageIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installed.SetFile(DNV_TEST_DATA "/languages/english.ini");
        ASSERT_TRUE(installed.Load());
    }
    void TearDown() override { g_LanguageIni = nullptr; }
    IniFile installed;
};

}  // namespace

TEST_F(LanguageIniTest, InstalledTableHasATextForEveryKeyTheGameReads)
{
    g_LanguageIni = &installed;
    std::set<std::string> seen;
    for (const TextKey& key : AllTextKeys()) {
        EXPECT_TRUE(seen.insert(std::string(key.section) + "/" + key.key).second) << key.key << " listed twice";
        const char* value = installed.GetValue(key.section, key.key);
        ASSERT_NE(value, nullptr) << key.section << "/" << key.key;
        EXPECT_GT(strlen(value), 0u) << key.key;
        // Strictly less, since the terminator has to fit into kTextSize too.
        EXPECT_LT(strlen(value), static_cast<size_t>(kTextSize)) << key.key;
        char text[kTextSize];
        EXPECT_TRUE(GetText(key, text, sizeof text)) << key.key;
        EXPECT_STRNE(text, "ERROR") << key.key;
    }
    // The twelve HUD messages are read by their key names, not their numbers.
    char messages[kGameMessageCount][kTextSize];
    ReadGameMessages(messages);
    // Messages count from 1, so entry 0 stays empty.
    EXPECT_STREQ(messages[0], "");
    EXPECT_STREQ(messages[1], installed.GetValue("GAMEMESS", "ACE"));
    EXPECT_STREQ(messages[9], installed.GetValue("GAMEMESS", "MATCHPOINT"));
    EXPECT_STREQ(messages[12], installed.GetValue("GAMEMESS", "NO"));
}

TEST_F(LanguageIniTest, MissingTableOrKeyShowsError)
{
    char messages[kGameMessageCount][kTextSize];
    // No table is set yet: SetUp loads one but does not publish it.
    ReadGameMessages(messages);
    EXPECT_STREQ(messages[0], "");
    EXPECT_STREQ(messages[5], "ERROR");
    IniFile empty;
    g_LanguageIni = &empty;
    // Room for three characters and the terminator.
    char text[4];
    EXPECT_FALSE(GetText({"GAMEMESS", "ACE"}, text, sizeof text));
    EXPECT_STREQ(text, "ERR");  // cut to the buffer
}
