// The competition choice: each kind's button, the column's repeat, and the box that
// offers a saved competition (its fade, YES, NO, back, both genders' saves and a
// damaged save).
#include "competition/CompetitionNotices.h"
#include "competition/records/Tournament.h"
#include "competition/screens/choice/SelectControllersEvent.h"
#include "competition/screens/choice/SelectEvent.h"
#include "frontend/GameStateMenu.h"
#include "frontend/screens/MainMenu.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "platform/Files.h"
#include "shell/settings/MatchSetup.h"
#include "tests/competition/screens/CompetitionScreenFixture.h"

#include <cstdio>

namespace {

using SelectEventTest = CompetitionScreenTest;

// Holds the name of the last refused save, empty until a refusal comes; the other notices keep the
// base's behaviour.
struct CountingNotices : CompetitionNotices {
    void SaveRefused(const char* name) override { refused = name; }
    std::string refused;
};

}  // namespace

TEST_F(SelectEventTest, EachKindWithoutASaveGoesOnToTheEntryScreen)
{
    // The kind behind each button, which is not the button's own number: button 2 is kind 4 and
    // button 3 is kind 2. The tests below pick buttons 3, 4 and 1 for saves of kinds 2, 5 and 1.
    const int kinds[kEventButtonCount] = {0, 1, 4, 2, 5};
    for (int button = 0; button < kEventButtonCount; ++button) {
        SelectEvent* screen = Open(new SelectEvent);
        screen->column.FocusOn(screen->eventButtons, kEventButtonCount, button);
        EXPECT_TRUE(Is<SelectControllersEvent>(Click(*screen))) << button;
        EXPECT_EQ(g_CompetitionManager->kind, kinds[button]);
        EXPECT_EQ(screen->resumeOffered, 0);
        Close(screen);
    }
}

TEST_F(SelectEventTest, HeldDownTheCursorStepsEveryFifthOfASecondAndStopsAtTheLast)
{
    SelectEvent* screen = Open(new SelectEvent);
    EXPECT_TRUE(screen->eventButtons[0]->IsFocused());
    Run(*screen, Axis(0, 1000), 50, 0.01f);  // 0.5 s: moves at 0, 0.21 and 0.42 s
    EXPECT_EQ(screen->column.cursor, 3);
    // Another second is time for more steps than the one that is left, so this shows that the
    // cursor stops at 4 and does not wrap.
    Run(*screen, Axis(0, 1000), 100, 0.01f);
    EXPECT_EQ(screen->column.cursor, 4);
    EXPECT_TRUE(screen->eventButtons[4]->IsFocused());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(screen->eventButtons[i]->IsFocused());
    Close(screen);
}

TEST_F(SelectEventTest, ASavedCompetitionIsOfferedAfterItsBoxHasFadedIn)
{
    WriteSave(0, 8);
    g_MatchSetup.category = kMenCategory;  // the save's own gender is taken
    SelectEvent* screen = Open(new SelectEvent);
    EXPECT_TRUE(Click(*screen).IsStay());
    // 2 with a women's save alone, 3 when a men's save lies beside it, 0 without a save.
    EXPECT_EQ(screen->resumeOffered, 2);
    EXPECT_TRUE(screen->yesButton->IsFocused());
    // BoxAlpha scales the alpha it is given by the fade: 0 as the box opens, the argument itself
    // (200 gives 200) once the fade is over.
    EXPECT_EQ(screen->BoxAlpha(255), 0);
    kit.DrawAndSave(*screen, "competition-choice-box-fading");
    // The box ignores the input while it fades in: a push to NO and a click do nothing.
    EXPECT_TRUE(Run(*screen, Axis(-1000, 0), 20).IsStay());
    EXPECT_TRUE(Click(*screen).IsStay());
    EXPECT_TRUE(screen->yesButton->IsFocused());
    EXPECT_GT(screen->BoxAlpha(255), 100);
    EXPECT_LT(screen->BoxAlpha(255), 255);
    // The 20 frames above are 0.4 s and leave the fade unfinished; these 40 add 0.8 s and carry it
    // to its end.
    Run(*screen, MenuInput(), 40);
    EXPECT_EQ(screen->BoxAlpha(200), 200);
    kit.DrawAndSave(*screen, "competition-choice-box");
    for (Button* button : {screen->yesButton, screen->noButton})
        for (const std::string& misfit : kit.ButtonMisfits(*button, "resume box")) ADD_FAILURE() << misfit;
    EXPECT_TRUE(Is<KnockoutScreen>(Click(*screen)));
    // The resumed save decides the category, replacing the men's one set before the screen was
    // opened.
    EXPECT_EQ(g_MatchSetup.category, kWomenCategory);
    EXPECT_TRUE(g_CompetitionManager->IsRunning());
    EXPECT_EQ(g_CompetitionManager->kind, 0);
    EXPECT_EQ(g_CompetitionManager->GetTeamCount(), 8);
    Close(screen);
}

TEST_F(SelectEventTest, NoSetsUpANewCompetitionAndBackLeavesEvenFromTheBox)
{
    WriteSave(2, 8);
    SelectEvent* screen = Open(new SelectEvent);
    screen->column.FocusOn(screen->eventButtons, kEventButtonCount, 3);
    Click(*screen);
    // 60 frames of 0.02 s, 1.2 s in all, outlast the fade; before that the push to NO would be
    // ignored.
    Run(*screen, MenuInput(), 60);
    Run(*screen, Axis(-1000, 0), 1);
    EXPECT_TRUE(screen->noButton->IsFocused());
    EXPECT_FALSE(screen->yesButton->IsFocused());
    EXPECT_TRUE(Is<SelectControllersEvent>(Click(*screen)));
    EXPECT_EQ(g_CompetitionManager->kind, 2);
    EXPECT_FALSE(g_CompetitionManager->IsRunning());
    // NO leaves the save on disk, and the second half of the test needs it there to be offered the
    // box again.
    EXPECT_TRUE(FileExists("Fpoffalone.sav"));
    Close(screen);

    screen = Open(new SelectEvent);
    screen->column.FocusOn(screen->eventButtons, kEventButtonCount, 3);
    Click(*screen);
    ASSERT_NE(screen->resumeOffered, 0);
    EXPECT_TRUE(Is<MainMenu>(Run(*screen, Back(), 1)));  // during the fade-in too
    // Back to the main menu drops the chosen kind, while back from the entry screen keeps it.
    EXPECT_EQ(g_CompetitionManager->kind, -1);
    Close(screen);
}

TEST_F(SelectEventTest, WithBothGendersSavedTheWomensIsResumed)
{
    WriteSave(5, 8);
    // A men's save beside it, which the data set's empty men's list could not rebuild.
    std::rename("Folyfin.sav", "Molyfin.sav");
    // Written again because the rename took the first file away; both names must exist for the
    // offer to be 3.
    WriteSave(5, 8);
    SelectEvent* screen = Open(new SelectEvent);
    screen->column.FocusOn(screen->eventButtons, kEventButtonCount, 4);
    Click(*screen);
    EXPECT_EQ(screen->resumeOffered, 3);
    Run(*screen, MenuInput(), 60);
    EXPECT_TRUE(Is<OlympicFinalScreen>(Click(*screen)));
    EXPECT_EQ(g_MatchSetup.category, kWomenCategory);
    EXPECT_EQ(g_CompetitionManager->GetTournament()->GetGender(), kWomenCategory);
    Close(screen);
}

TEST_F(SelectEventTest, ADamagedSaveIsSetAsideAndTheMainMenuComesBack)
{
    CountingNotices notices;
    SetCompetitionNotices(&notices);
    // The length is given because the bytes contain zeros, at the first of which a string built
    // from the literal alone would end.
    kit.folder.WriteBytes("Fcomplete.sav", std::string("\x01\x00\x01\x00\x00\x00\x00\x0c\x00", 9));
    g_MatchSetup.category = kMenCategory;
    SelectEvent* screen = Open(new SelectEvent);
    screen->column.FocusOn(screen->eventButtons, kEventButtonCount, 1);
    Click(*screen);
    // The offer is made although the file is damaged; the refusal is checked after YES.
    EXPECT_EQ(screen->resumeOffered, 2);
    Run(*screen, MenuInput(), 60);
    EXPECT_TRUE(Is<MainMenu>(Click(*screen)));
    EXPECT_EQ(notices.refused, "Fcomplete.sav");
    EXPECT_TRUE(FileExists("Fcomplete.sav.bad"));
    // Moved to the .bad name, the file no longer stands where a save of this kind is looked for.
    EXPECT_FALSE(FileExists("Fcomplete.sav"));
    EXPECT_EQ(g_CompetitionManager->kind, -1);
    EXPECT_FALSE(g_CompetitionManager->IsRunning());
    EXPECT_EQ(g_MatchSetup.category, kMenCategory);  // the player's category is kept
    Close(screen);
}

TEST_F(SelectEventTest, TheCompetitionsNoticesAreMessageBoxesOfTheMenus)
{
    // The menu state loads its own font and clears the textures when it ends.
    kit.GetFont()->Release();
    g_TextureManager.Clear();
    // With this previous state, and no competition running, the state opens on the main menu.
    g_PreviousStateId = kStateMenu;
    GameStateMenu state;
    state.Init();
    // Fetched after Init, the notices now lead to this state's box; the first is still open when
    // the second replaces its text.
    GetCompetitionNotices().SaveRefused("Fcomplete.sav");
    EXPECT_EQ(state.boxActive, 1);
    EXPECT_STREQ(state.boxUpper, kit.Texts()->GetValue("GAME_MODES", "BADSAVE1"));
    EXPECT_STREQ(state.boxLower, kit.Texts()->GetValue("GAME_MODES", "BADSAVE2"));
    EXPECT_EQ(state.boxSecond, nullptr);  // an OK box
    GetCompetitionNotices().NewVenueUnlocked();
    EXPECT_STREQ(state.boxUpper, kit.Texts()->GetValue("MAIN_MENU", "NEWPITCH1"));
    state.Exit();
}
