// The options menu and the option screens drawn from the data set: their buttons
// and rows, the focused row written every frame, saving on the way out, and a
// screenshot of each.
#include "frontend/options/ControlsInit.h"
#include "frontend/options/InPlayOptionsLink.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/options/MenuOptionsScreen.h"
#include "frontend/options/OptionScreens.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

MenuInput Down()
{
    MenuInput in;
    in.y = 1000;
    return in;
}
MenuInput Right()
{
    MenuInput in;
    in.x = 1000;
    return in;
}
MenuInput Confirm()
{
    MenuInput in;
    in.confirm = 1;
    return in;
}
MenuInput Back()
{
    MenuInput in;
    in.back = 1;
    return in;
}

class OptionPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
        LoadGameOptions();
        ASSERT_TRUE(g_GameOptIni.loaded);
    }
    void TearDown() override
    {
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
        SetInPlayOptionsLink(InPlayOptionsLink());
    }
    // Runs Update until the screen answers something other than stay, or frames run out.
    MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames = 1)
    {
        MenuUpdateResult result;
        for (int i = 0; i < frames && result.IsStay(); ++i) {
            screen.Tick(kFrame);
            result = screen.Update(kFrame, input, nullptr);
        }
        return result;
    }
    MenuScreenKit kit;
};

TEST_F(OptionPagesTest, OptionsMenuOffersOnlyTheScreensThatExist)
{
    MenuOptions menu;
    menu.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(menu.title, "OPTIONS");
    const char* const labels[] = {"GRAPHICS", "SOUND", "GAME", "AUTO PLAY", "NETWORK", "CONTROLS", "PLAYER EDITOR"};
    for (int i = 0; i < kOptionsButtonCount; ++i) EXPECT_STREQ(menu.buttons[i]->GetText(), labels[i]);
    EXPECT_TRUE(menu.buttons[kOptionsGraphic]->IsFocused());
    // The network names and the editor are other screens, not built here.
    EXPECT_FALSE(menu.buttons[kOptionsNet]->IsEnabled());
    EXPECT_FALSE(menu.buttons[kOptionsEditor]->IsEnabled());
    kit.DrawAndSave(menu, "options_menu");
    for (const Button* button : menu.buttons)
        for (const std::string& m : kit.ButtonMisfits(*button, "OPTIONS")) ADD_FAILURE() << m;
    for (const std::string& m : kit.FrameMisfits(menu, "OPTIONS")) ADD_FAILURE() << m;
    const FramePixels pixels;
    EXPECT_GT(pixels.Count(60, 102, 226, 131, IsFocusOrange), 15) << "the focused GRAPHICS label";

    // Up from the top does nothing; held down moves every 0.21 s and stops at CONTROLS.
    EXPECT_TRUE(Run(
                    menu,
                    [] {
                        MenuInput in;
                        in.y = -1000;
                        return in;
                    }(),
                    5)
                    .IsStay());
    EXPECT_EQ(menu.column.cursor, 0);
    Run(menu, MenuInput(), 1);  // released: the next press acts at once
    Run(menu, Down(), 1);
    EXPECT_EQ(menu.column.cursor, 1);
    Run(menu, Down(), 12);  // 0.2 s: no further step
    EXPECT_EQ(menu.column.cursor, 1);
    Run(menu, Down(), 120);
    EXPECT_EQ(menu.column.cursor, kOptionsControls) << "NETWORK is skipped and EDITOR is not offered";
    Run(menu, MenuInput(), 1);
    EXPECT_TRUE(Run(menu, Confirm()).IsStay());
    std::unique_ptr<MenuBase> next(Run(menu, MenuInput()).Next());
    EXPECT_NE(dynamic_cast<ControlsInit*>(next.get()), nullptr);
    menu.Release();
}

TEST_F(OptionPagesTest, EveryPageDrawsItsTableWithTextsThatFit)
{
    const char* const shots[] = {"options_graphics", "options_sound", "options_game", "options_auto"};
    std::vector<std::string> misfits;
    for (int number = 0; number < kOptionScreenCount; ++number) {
        MenuOptionsScreen screen(static_cast<uint8_t>(number));
        screen.Init(kit.GetFont(), kit.Texts());
        const OptionScreen* table = GetOptionScreen(number);
        ASSERT_NE(screen.panel, nullptr);
        ASSERT_EQ(screen.panel->rowCount, table->EntryCount());
        EXPECT_EQ(screen.panel->GetFocusRow(), 0);
        kit.DrawAndSave(screen, shots[number]);
        for (int row = 0; row < table->EntryCount(); ++row) {
            const Slider* slider = screen.panel->GetSlider(row);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->valueCount, table->entries[static_cast<size_t>(row)].count);
            EXPECT_EQ(slider->GetValue(), table->entries[static_cast<size_t>(row)].IndexOfValue());
            for (const std::string& m : kit.SliderMisfits(*slider, table->section)) misfits.push_back(m);
        }
        for (const std::string& m : kit.RowLabelMisfits(*screen.panel, table->section)) misfits.push_back(m);
        for (const std::string& m : kit.FrameMisfits(screen, table->section)) misfits.push_back(m);
        const FramePixels pixels;
        // The panel is centred, 40 units a row: blue rows between its edges, the sea outside.
        const ScreenPixel inside = pixels.At(320, 240);
        EXPECT_GT(inside.b, inside.r + 30) << shots[number];
        screen.Release();
    }
    for (const std::string& m : misfits) ADD_FAILURE() << m;
}

TEST_F(OptionPagesTest, FocusedRowIsWrittenEveryFrameAndLeavingSaves)
{
    g_GameOptions.music = 47;
    g_GameOptions.fx = 80;
    MenuOptionsScreen screen(kOptionScreenSound);
    screen.Init(kit.GetFont(), kit.Texts());
    EXPECT_STREQ(screen.panel->GetSlider(1)->ValueText(), "45");
    EXPECT_EQ(g_GameOptions.music, 47) << "a row is written only once it has the focus";

    Run(screen, MenuInput(), 30);
    Run(screen, Down(), 1);
    ASSERT_EQ(screen.panel->GetFocusRow(), 1);
    Run(screen, MenuInput(), 1);
    EXPECT_EQ(g_GameOptions.music, 45);
    Run(screen, Right(), 1);
    Run(screen, MenuInput(), 1);
    EXPECT_EQ(g_GameOptions.music, 50);
    EXPECT_EQ(g_GameOptions.fx, 80);

    // In the menu state leaving goes back to the options menu and saves the file.
    std::unique_ptr<MenuBase> next(Run(screen, Back()).Next());
    EXPECT_NE(dynamic_cast<MenuOptions*>(next.get()), nullptr);
    screen.Release();
    IniFile saved;
    ASSERT_TRUE(saved.SetFile("gameopt.ini"));
    ASSERT_TRUE(saved.Load());
    EXPECT_STREQ(saved.GetValue("SFX_OPTIONS", "music"), "50");
}

TEST_F(OptionPagesTest, ClampedFileValuesShowAndReturnToPlay)
{
    // A file changed by hand: the options are clamped as they load.
    g_GameOptIni.SetUInt8("SFX_OPTIONS", "music", 255);
    g_GameOptIni.SetUInt8("GFX_OPTIONS", "shadow", 7);
    ASSERT_TRUE(g_GameOptIni.Save("gameopt.ini"));
    g_GameOptIni.Clear();
    LoadGameOptions();
    EXPECT_EQ(g_GameOptions.music, 100);
    EXPECT_EQ(g_GameOptions.shadow, 2);

    // During play the screen comes back to what the play layer installed.
    kit.runningState.id = kStateInGame;
    static int returns = 0;
    static int soundApplied = 0;
    returns = soundApplied = 0;
    InPlayOptionsLink link;
    link.applySound = [] { ++soundApplied; };
    link.createReturnScreen = []() -> MenuBase* {
        ++returns;
        return new MenuOptions;
    };
    SetInPlayOptionsLink(link);
    MenuOptionsScreen screen(kOptionScreenGraphics);
    EXPECT_EQ(screen.ownMusic, 1);
    EXPECT_EQ(screen.live, 0);
    screen.Init(kit.GetFont(), kit.Texts());
    EXPECT_EQ(screen.panel->GetSlider(0)->GetValue(), 2);
    kit.DrawAndSave(screen, "options_graphics_in_play");
    Run(screen, MenuInput(), 2);
    EXPECT_EQ(soundApplied, 2) << "the sound options are applied every frame";
    std::unique_ptr<MenuBase> next(Run(screen, Confirm()).Next());
    EXPECT_EQ(returns, 1);
    EXPECT_NE(next, nullptr);

    // Hardware skinning is undone where the display has no vertex programs.
    const bool programs = g_UseVertexPrograms;
    g_UseVertexPrograms = false;
    g_GameOptions.useHardware = 1;
    screen.Release();
    EXPECT_EQ(g_GameOptions.useHardware, 0);
    g_UseVertexPrograms = programs;
}

}  // namespace
