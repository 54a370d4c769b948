/*
 * Checks how raw display modes become the list the game offers, which mode a window takes, and how
 * the launcher shows modes and languages. The mode builder and the window choice work on lists
 * handed to them, while the launcher lists read the global g_DisplayModes, which a test must fill
 * first and clear afterwards. Combo choices are compared by item data, since the position in the
 * list can differ from it.
 */
#include "shell/display/DisplayMode.h"

#include "platform/DisplayModes.h"
#include "shell/launcher/LauncherCombo.h"

#include <gtest/gtest.h>

namespace {

DisplayMode Mode(int width, int height, std::vector<int32_t> rates = {60})
{
    DisplayMode mode;
    mode.width = width;
    mode.height = height;
    mode.rates = rates;
    return mode;
}

// The shapes are 1.33, 1.33, 1.25 and 1.33, so no wide mode is among them.
std::vector<DisplayMode> FourModes()
{
    return {Mode(800, 600), Mode(1024, 768), Mode(1280, 1024), Mode(1600, 1200)};
}

// Keeps the order in which the combo lists its items, so a test can check sorting too.
std::vector<std::string> Texts(const LauncherCombo& combo)
{
    std::vector<std::string> texts;
    for (const LauncherComboItem& item : combo.items) texts.push_back(item.text);
    return texts;
}

}  // namespace

TEST(DisplayModeList, KeepsDeepTallModesOncePerSizeWithEachRateOnce)
{
    // width, height, bits per pixel, rate
    const std::vector<PlatformDisplayMode> modes = {
        {1280, 1024, 32, 75}, {1024, 768, 32, 85}, {1280, 1024, 32, 60}, {800, 600, 16, 60},
        {1024, 768, 32, 60},  {640, 480, 32, 60},  {1280, 1024, 32, 60}, {1152, 599, 32, 60},
        {800, 600, 32, 100},  {1024, 768, 24, 70},
    };
    // 640 x 480 and 1152 x 599 fall short of 600 lines, and the 16 and 24 bit entries are dropped.
    // 1280 x 1024 arrives with 75, 60 and 60 again, and leaves one mode with the rates 60 and 75.
    std::vector<DisplayMode> list = BuildDisplayModeList(modes);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].width, 800);
    EXPECT_EQ(list[0].rates, (std::vector<int32_t>{100}));
    EXPECT_EQ(list[1].width, 1024);
    EXPECT_EQ(list[1].height, 768);
    EXPECT_EQ(list[1].rates, (std::vector<int32_t>{60, 85}));
    EXPECT_EQ(list[2].rates, (std::vector<int32_t>{60, 75}));
    // Width first, then height.
    list = BuildDisplayModeList({{1280, 1024, 32, 60}, {1280, 960, 32, 60}, {1152, 864, 32, 60}});
    EXPECT_EQ(list[0].width, 1152);
    EXPECT_EQ(list[1].height, 960);
    EXPECT_EQ(list[2].height, 1024);
}

TEST(DisplayModeList, WindowTakesTheModeShapedLikeTheDesktop)
{
    // All four shapes lie within 0.2 of the desktop's 1.25, so that limit alone does not settle on
    // index 2. With no match the answer is index 0, and -1 is kept for an empty list.
    EXPECT_EQ(ChooseWindowMode(FourModes(), Mode(1280, 1024)), 2);
    EXPECT_EQ(ChooseWindowMode(FourModes(), Mode(1680, 1050)), 0);  // nothing within 0.2 of 1.6
    // Searching outwards from the middle: the wide mode below it is found.
    std::vector<DisplayMode> wide = {Mode(800, 600), Mode(1280, 720), Mode(1280, 1024), Mode(1600, 1200)};
    EXPECT_EQ(ChooseWindowMode(wide, Mode(1920, 1080)), 1);
    EXPECT_EQ(ChooseWindowMode({}, Mode(1280, 1024)), -1);
}

TEST(LauncherLists, RateListFollowsTheResolution)
{
    g_DisplayModes = FourModes();
    g_DisplayModes[1].rates = {60, 75, 100};
    LauncherCombo resolution;
    LauncherCombo rate(true);
    // Both choices count from 1, with 0 for the window or the default rate. Resolution 2 is
    // therefore g_DisplayModes[1], and rate 3 is its third rate, 100 Hz, although that text is
    // listed first.
    FillModeLists(resolution, rate, 2, 3);
    EXPECT_EQ(Texts(resolution), (std::vector<std::string>{"Window", "800 x 600", "1024 x 768", "1280 x 1024",
                                                           "1600 x 1200"}));
    EXPECT_EQ(resolution.SelectedData(), 2);
    // Listed as text, chosen by item data.
    EXPECT_EQ(Texts(rate), (std::vector<std::string>{"100 Hz", "60 Hz", "75 Hz"}));
    EXPECT_EQ(rate.SelectedData(), 3);
    EXPECT_STREQ(rate.SelectedText(), "100 Hz");

    // A window offers the default rate alone, with item data 0. The old choice 3 matches no item
    // and leaves nothing selected, which reads as -1.
    FillModeLists(resolution, rate, 0, 3);
    EXPECT_EQ(Texts(rate), (std::vector<std::string>{" Default"}));
    EXPECT_EQ(rate.SelectedData(), -1);
    FillModeLists(resolution, rate, 0, 0);
    EXPECT_EQ(rate.SelectedData(), 0);

    // A resolution beyond the list is a window.
    FillModeLists(resolution, rate, 9, 1);
    EXPECT_EQ(resolution.SelectedData(), 0);
    EXPECT_EQ(Texts(rate), (std::vector<std::string>{" Default"}));
    // The list is global, so it is emptied for the tests that follow.
    g_DisplayModes.clear();
}

TEST(LauncherLists, LanguageAboveOneShowsEnglish)
{
    LauncherCombo combo;
    FillLanguageList(combo, 5);
    EXPECT_EQ(combo.SelectedData(), 1);
    EXPECT_STREQ(combo.SelectedText(), "English");
    FillLanguageList(combo, 0);
    EXPECT_STREQ(combo.SelectedText(), "Italiano");
}
