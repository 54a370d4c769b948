#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "shell/ini/IniFile.h"
#include "states/overlays/Interface.h"
#include "states/overlays/InterfaceTexts.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The installed texts and font, read from the generated data set.
class InterfaceTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok());
        UseTestRenderSwitches(true);
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        installed.SetFile("languages\\english.ini");
        ASSERT_TRUE(installed.Load());
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "font\\");
        ASSERT_TRUE(font.Load("font\\txt1.qfn"));
    }

    void TearDown() override
    {
        font.Release();
        g_TextureManager.Clear();
        ASSERT_EQ(chdir(previous), 0);
    }

    GlTestWindow window{64, 64};
    char previous[4096] = {};
    IniFile installed;
    Font font;
};

TEST_F(InterfaceTextsTest, EveryTextIsInstalledAndFitsItsFieldAndItsBox)
{
    for (int i = 0; i < kInterfaceTextKeyCount; ++i) {
        const InterfaceTextKey& key = kInterfaceTextKeys[i];
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* value = installed.GetValue(key.section, key.key);
        ASSERT_NE(value, nullptr);
        EXPECT_GT(std::strlen(value), 0u);
        EXPECT_LT(std::strlen(value), static_cast<size_t>(key.fieldSize));
        for (const char* c = value; *c; ++c)
            EXPECT_TRUE(font.HasGlyph(static_cast<uint8_t>(*c))) << "no glyph for '" << *c << "'";
        const float width = font.TextWidth(value, key.fontSize);
        EXPECT_GT(width, 0.0f);
        EXPECT_LE(width, key.maxWidth);
    }
    // The record's widest line leaves the panel clear of the screen's middle.
    char line[kHudTextSize];
    for (const char* label : {"SERVICE", "ATTACK", "BLOCK"}) {
        std::snprintf(line, sizeof line, "%s 99/99", installed.GetValue("STATICS", label));
        EXPECT_LT(87 + font.TextWidth(line, 15) + 10, 320 - 100) << line;
    }
}

// Team names come from the team folders: the caption that names the caller and the
// titles in the top corners fit for every installed team.
TEST_F(InterfaceTextsTest, EveryTeamFitsTheTimeOutCaptionAndItsCorner)
{
    int teams = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Team/Woman")) {
        if (!entry.is_directory()) continue;
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ++teams;
        char caption[128];
        std::snprintf(caption, sizeof caption, kTimeoutTeamFormat, name.c_str());
        EXPECT_LT(std::strlen(caption), static_cast<size_t>(kHudTimeoutTextSize)) << caption;
        EXPECT_LE(font.TextWidth(caption, 20), 520.0f) << caption;
        // The title runs from its corner toward the middle, clear of the other title.
        EXPECT_LE(font.TextWidth(name.c_str(), 15), 280.0f) << name;
    }
    EXPECT_EQ(teams, 12);
}

}  // namespace
