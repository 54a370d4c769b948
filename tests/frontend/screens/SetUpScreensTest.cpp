// The main menu and the choices on the road to a match or a drill, run on the
// installed data set.
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "graphics/ui/Slider.h"
#include "tests/frontend/MenuTestData.h"

#include <GL/gl.h>

namespace {

using menu_presses::Axis;

MenuInput Back()
{
    MenuInput input;
    input.back = 1;
    return input;
}

// A type of its own, so that Is<Credits> can tell the registered screen from a plain main menu.
// Deriving from MainMenu makes it a complete screen with no code to add.
class Credits : public MainMenu {};
MenuBase* MakeCredits() { return new Credits; }

using MainMenuTest = MenuTest;
using SelectTeamTest = MenuTest;
using SelectPitchTest = MenuTest;
using SelectTrainingTest = MenuTest;

}  // namespace

TEST_F(MainMenuTest, ButtonsWithoutTheirScreenAreDisabledAndPassedOver)
{
    MainMenu* menu = Open(new MainMenu);
    EXPECT_TRUE(menu->buttons[kMainExhibition]->IsFocused());
    for (int i : {kMainGameModes, kMainOnline, kMainCredits}) EXPECT_FALSE(menu->buttons[i]->IsEnabled()) << i;
    EXPECT_TRUE(menu->buttons[kMainOptions]->IsEnabled());
    // Down from EXHIBITION skips COMPETITIONS, from TRAINING ONLINE, from OPTIONS CREDITS.
    for (int expected : {kMainTraining, kMainOptions, kMainQuit}) {
        Run(*menu, Axis(0, 1000), 1);
        EXPECT_EQ(menu->column.cursor, expected);
        // The neutral frame ends the press, so the next one acts at once and does not wait for the
        // repeat of a held stick.
        Run(*menu, Axis(0, 0), 1);
    }
    Run(*menu, Axis(0, 0), 1);
    EXPECT_TRUE(Run(*menu, Axis(0, 1000), 30).IsStay());  // nothing below QUIT
    EXPECT_EQ(menu->column.cursor, kMainQuit);
    menu->Release();
    delete menu;

    // Registered before the new menu is opened, which then finds a screen for the button and
    // enables it.
    RegisterScreen(ScreenId::Credits, MakeCredits);
    menu = Open(new MainMenu);
    EXPECT_TRUE(menu->buttons[kMainCredits]->IsEnabled());
    menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainCredits);
    EXPECT_TRUE(Is<Credits>(Click(*menu)));
    // The registry outlives the test, so the entry is taken out again for the tests that expect
    // CREDITS to be disabled.
    RegisterScreen(ScreenId::Credits, nullptr);
    menu->Release();
    delete menu;
}

TEST_F(MainMenuTest, BackFocusesQuitThenQuits)
{
    MainMenu* menu = Open(new MainMenu);
    // The first press only moves the focus to QUIT. The neutral frame after it makes the next Back
    // count as a second press.
    EXPECT_TRUE(Run(*menu, Back(), 1).IsStay());
    EXPECT_EQ(menu->column.cursor, kMainQuit);
    EXPECT_TRUE(Run(*menu, MenuInput(), 1).IsStay());
    EXPECT_TRUE(Run(*menu, Back(), 1).IsLeave());  // a second press
    delete menu;
    menu = Open(new MainMenu);
    // Held: QUIT at once, the program ends 0.21 s later.
    EXPECT_TRUE(Run(*menu, Back(), 10).IsStay());
    // Ten held frames fall short of the repeat time and two more pass it.
    EXPECT_TRUE(Run(*menu, Back(), 2).IsLeave());
    delete menu;
    menu = Open(new MainMenu);
    EXPECT_TRUE(Is<SelectTeam>(Click(*menu)));
    menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainTraining);
    EXPECT_TRUE(Is<SelectTraining>(Click(*menu)));
    delete menu;
}

TEST_F(SelectTeamTest, SlidersChooseTheTeamsOfBothSides)
{
    SelectTeam* screen = Open(new SelectTeam);
    EXPECT_EQ(g_ResumeMenu, kNetMenuTeam);
    ASSERT_NE(screen->selectors[0], nullptr);
    // Twelve teams, so the valid indices are 0 to 11.
    EXPECT_EQ(screen->selectors[0]->valueCount, 12);
    EXPECT_STREQ(screen->selectors[0]->ValueText(), "ANIMAL");
    Run(*screen, Axis(1000, 0), 1);
    EXPECT_EQ(g_MatchSetup.teams[0], 1);
    Run(*screen, Axis(0, 0), 1);
    Run(*screen, Axis(0, 1000), 20);  // held down: side B at once, and it stays there
    EXPECT_EQ(screen->cursor, 1);
    // The cursor is on side B now, so the push must change teams[1] and leave teams[0] at 1.
    Run(*screen, Axis(-1000, 0), 1);
    EXPECT_EQ(g_MatchSetup.teams[1], 2);
    EXPECT_EQ(g_MatchSetup.teams[0], 1);
    // A team changed elsewhere is shown at the next frame.
    g_MatchSetup.teams[0] = 7;
    // No button is pressed here: Update itself brings the slider in line with the set-up.
    Run(*screen, MenuInput(), 1);
    EXPECT_EQ(screen->selectors[0]->GetValue(), 7);
    MenuInput confirm;
    confirm.confirm = 1;
    EXPECT_TRUE(Is<SelectPitch>(Run(*screen, confirm, 1)));
    EXPECT_TRUE(Is<MainMenu>(Run(*screen, Back(), 1)));
    // The logos are checked after a Draw because drawing is what loads them.
    screen->Draw(255, &font);  // fetches both logos
    EXPECT_NE(screen->logos[0], nullptr);
    EXPECT_NE(screen->logos[1], nullptr);
    screen->Release();
    delete screen;
}

TEST_F(SelectTeamTest, TeamsOutsideTheListAndACategoryWithoutTeams)
{
    // Both values are set before opening, which corrects them: category 0 gives way to 1, and team
    // 40 becomes 11, the last of the twelve.
    g_MatchSetup.teams[1] = 40;
    g_MatchSetup.category = 0;  // the men's list is empty
    SelectTeam* screen = Open(new SelectTeam);
    EXPECT_EQ(g_MatchSetup.category, 1);
    EXPECT_EQ(g_MatchSetup.teams[1], 11);
    EXPECT_EQ(screen->selectors[1]->GetValue(), 11);
    screen->Release();
    delete screen;
}

TEST_F(SelectPitchTest, OnlyUnlockedVenuesTakeTheCursor)
{
    // The option holds the number of unlocked venues, here venues 0 and 1.
    g_GameOptions.pitch = 2;
    SelectPitch* screen = Open(new SelectPitch);
    // Locked venues are listed as well; they just cannot take the cursor.
    EXPECT_EQ(screen->list->entryCount, 6);
    EXPECT_STREQ(screen->list->entries[5].data(), "TROPICAL ISLAND");
    Run(*screen, Axis(0, 1000), 60);
    // Sixty frames of down would run through the list, but the cursor stops at 1, the last
    // unlocked venue.
    EXPECT_EQ(g_MatchSetup.arena, 1);
    for (Texture* photo : screen->photos) EXPECT_NE(photo, nullptr);
    // Each venue's photo as the screen shows it, for a person to look at.
    g_GameOptions.pitch = 6;
    SelectPitch all;
    all.Init(&font, g_LanguageIni);
    for (int venue = 0; venue < 6; ++venue) {
        all.list->SetCursor(venue);
        glClearColor(0.1f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        all.Draw(255, &font);
        // Draw leaves its texts in the font's queue. They must be drawn before the screenshot or
        // they would be missing from it.
        font.DrawQueued();
        window.SaveScreenshot(("venue-choice-" + std::to_string(venue)).c_str());
    }
    all.Release();
    // Back to two unlocked venues, which the check further down needs: arena 4 must then become 1.
    g_GameOptions.pitch = 2;
    EXPECT_TRUE(Is<SelectTeam>(Run(*screen, Back(), 1)));
    screen->Release();
    delete screen;
    // A venue beyond the unlocked ones is not kept; with nothing unlocked one still is.
    g_MatchSetup.arena = 4;
    screen = Open(new SelectPitch);
    EXPECT_EQ(g_MatchSetup.arena, 1);
    screen->Release();
    delete screen;
    // Even a count of 0 yields one venue, so the list has a place for the cursor.
    g_GameOptions.pitch = 0;
    EXPECT_EQ(UnlockedVenueCount(), 1);
}

TEST_F(SelectTrainingTest, DrillButtonsSetTheDrillAndBackClearsIt)
{
    SelectTraining* screen = Open(new SelectTraining);
    // One screen serves all the drills: a click answers with the next screen but leaves this one
    // usable, and each click overwrites the drill set before.
    for (int drill = 0; drill < kTrainingButtonCount; ++drill) {
        screen->column.FocusOn(screen->buttons, kTrainingButtonCount, drill);
        EXPECT_TRUE(Is<SelectControllers>(Click(*screen)));
        EXPECT_EQ(g_MatchSetup.drill, kFirstDrill + drill);
    }
    // The loop ends on the last button, so this ties the end of the drill numbers to 18.
    EXPECT_EQ(g_MatchSetup.drill, 18);  // WALL
    EXPECT_TRUE(Is<MainMenu>(Run(*screen, Back(), 1)));
    // A drill left in the set-up would make the controller screen open for training when a match
    // is chosen next.
    EXPECT_EQ(g_MatchSetup.drill, kNoDrill);
    screen->Release();
    delete screen;
}
