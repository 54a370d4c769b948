/*
 * Checks how the computer settings are loaded, filled up from the built-in defaults and saved
 * again. A test puts a computer.ini in a temporary folder, calls LoadComputerIni and looks at the
 * global g_ComputerIni; it may then save that and read the result back through a separate IniFile.
 * The global outlives a test, so the fixture clears it after each one.
 */
#include "shell/settings/ComputerIni.h"

#include "tests/support/ScrambledFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int KeyCount(const IniFile& file)
{
    int keys = 0;
    for (const IniSection* section = file.sections; section; section = section->next)
        for (const IniKey* key = section->keys; key; key = key->next) ++keys;
    return keys;
}

class ComputerIniTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Enter(); }
    void TearDown() override { g_ComputerIni.Clear(); }
    TempDir folder;
};

}  // namespace

TEST_F(ComputerIniTest, InstalledFileIsTheDefaultsTheGameFillsFrom)
{
    IniFile installed;
    ASSERT_TRUE(installed.SetFile(DNV_TEST_DATA "/computer.ini"));
    ASSERT_TRUE(installed.Load());
    IniFile defaults;
    BuildDefaultComputerIni(defaults);
    // The sum is 129 keys. Equal counts alone could hide a key of another name, so FillMissing
    // must also find nothing to add.
    EXPECT_EQ(KeyCount(installed), 9 + 8 * 14 + 8);
    EXPECT_EQ(KeyCount(defaults), KeyCount(installed));
    EXPECT_FALSE(installed.FillMissing(defaults));
}

TEST_F(ComputerIniTest, LaunchersChoicesHaveKeysEvenInAFileThatLacksThem)
{
    WriteScrambledFile("computer.ini", "[GRAPHICS]\nDevice=0\nResolution=2\n\n[CONTROLLER 1]\nUp=17\n\n");
    LoadComputerIni();
    EXPECT_STREQ(g_ComputerIni.GetValue("GRAPHICS", "Resolution"), "2");
    EXPECT_STREQ(g_ComputerIni.GetValue("CONTROLLER 1", "Up"), "17");
    EXPECT_STREQ(g_ComputerIni.GetValue("CONTROLLER 1", "Down"), "208");
    EXPECT_TRUE(g_ComputerIni.SetInt32("GRAPHICS", "Frequency", 60));
    EXPECT_TRUE(g_ComputerIni.SetInt32("ENGINE", "TEXTUREQ", 2));
    EXPECT_TRUE(g_ComputerIni.SetInt32("CONTROLLER 8", "Button09", 3));
    ASSERT_TRUE(g_ComputerIni.Save("computer.ini"));
    IniFile saved;
    saved.SetFile("computer.ini");
    ASSERT_TRUE(saved.Load());
    EXPECT_STREQ(saved.GetValue("GRAPHICS", "Frequency"), "60");
    EXPECT_STREQ(saved.GetValue("ENGINE", "TEXTUREQ"), "2");
    // Still 129 keys: the values set above went into keys that the load had already filled in, and
    // none was added.
    EXPECT_EQ(KeyCount(saved), 9 + 8 * 14 + 8);
}

TEST_F(ComputerIniTest, UnreadableOrMissingFileGivesTheDefaults)
{
    // A key byte outside 0-3: kept aside for the player, never overwritten.
    folder.WriteBytes("computer.ini", "\x09garbage");
    LoadComputerIni();
    EXPECT_EQ(folder.ReadBytes("computer.ini.bad"), "\x09garbage");
    EXPECT_STREQ(g_ComputerIni.GetValue("ENGINE", "PROGRAM"), "1");
    ASSERT_TRUE(g_ComputerIni.Save("computer.ini"));

    // The marker text shows whether the next load touches the .bad file. The save above has just
    // created computer.ini, so it has to be removed to get the missing-file case.
    folder.WriteBytes("computer.ini.bad", "older");
    std::remove("computer.ini");
    LoadComputerIni();
    EXPECT_EQ(KeyCount(g_ComputerIni), 9 + 8 * 14 + 8);
    EXPECT_EQ(folder.ReadBytes("computer.ini.bad"), "older") << "a missing file is not a damaged one";
}
