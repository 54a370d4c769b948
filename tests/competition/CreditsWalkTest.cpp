// The real program walked from the launcher to the main menu's CREDITS and back; then
// a competition is won by the player's team, and the credits show the cup with its
// logo and the new suit's message; last the gallery, handed to the menu state, shows
// its photos. Screenshots of each go under the artefacts.
#include "competition/CompetitionManager.h"
#include "frontend/GameStateMenu.h"
#include "frontend/credits/Credits.h"
#include "frontend/gallery/Gallery.h"
#include "frontend/screens/MainMenu.h"
#include "shell/GameState.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

namespace {

using K = InjectedKey;

// The credits have rolled for a while.
bool CreditsRolledTo(float scroll)
{
    const Credits* credits = Shown<Credits>();
    return credits && credits->scroll > scroll;
}

void FocusCredits()
{
    MainMenu* menu = Shown<MainMenu>();
    if (menu) menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainCredits);
}

// A knockout of four that the player's team (entry 0) wins, played to its end.
bool WinAKnockout()
{
    if (!g_CompetitionManager) return false;
    g_MatchSetup.category = kWomenCategory;
    g_CompetitionManager->SetKind(kCompetitionKnockout);
    uint8_t teams[4], controllers[4];
    MakeEntries(4, teams, controllers, 0b1);
    if (!g_CompetitionManager->Create(teams, controllers, 0, 4)) return false;
    for (int step = 0; step < 100; ++step) {
        const PlayNextResult result = g_CompetitionManager->PlayNext();
        if (result == kPlayNextOver) return g_CompetitionManager->trophy;
        if (result == kPlayNextHumanMatch) SetMatchResult(g_MatchSetup.teams[0] == 0);
    }
    return false;
}

}  // namespace

TEST(MenuWalk, ToTheCreditsTheirCupAndTheGallery)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    bool won = false;
    int suitBefore = -1, suitAfter = -1;
    bool endedOnLeaving = false;
    int photos = 0, photoAfterRight = -1;
    const std::vector<WalkStep> steps = {
        {"main-menu", [] { return Shown<MainMenu>() != nullptr; }, {K::Return}, 20, 60.0, false, FocusCredits},
        {"credits", [] { return CreditsRolledTo(40); }, {K::Escape}, 0},
        {"main-menu-after-credits",
         [] { return Shown<MainMenu>() != nullptr; },
         {K::Return},
         10,
         30.0,
         false,
         [&] {
             won = WinAKnockout();
             suitBefore = g_GameOptions.suit;
             FocusCredits();
         }},
        {"new-suit-box",
         [] {
             GameStateMenu* menu = RunningMenuState();
             return menu && menu->boxActive && menu->fadeTime == -1.0f && dynamic_cast<Credits*>(menu->current);
         },
         {K::Return},
         40,
         30.0,
         true,
         [&] { suitAfter = g_GameOptions.suit; }},
        {"credits-cup", [] { return CreditsRolledTo(60); }, {K::Escape}, 0},
        {"main-menu-after-cup",
         [] { return Shown<MainMenu>() != nullptr; },
         {},
         10,
         30.0,
         false,
         [&] {
             endedOnLeaving = g_CompetitionManager && !g_CompetitionManager->IsRunning();
             RunningMenuState()->SetNextMenu(new Gallery);
         }},
        {"gallery",
         [] { return Shown<Gallery>() != nullptr; },
         {K::Right},
         20,
         30.0,
         true,
         [&] { photos = Shown<Gallery>()->PhotoCount(); }},
        // Leaving by a key that is still down when the main menu comes would reach it
        // too on a slow frame (held back quits there), so the walk hands the menu in.
        {"gallery-next",
         [] {
             const Gallery* gallery = Shown<Gallery>();
             return gallery && gallery->current != 0 && gallery->browseTimer <= 0.0f;
         },
         {},
         10,
         30.0,
         true,
         [&] {
             photoAfterRight = Shown<Gallery>()->current;
             RunningMenuState()->SetNextMenu(new MainMenu);
         }},
        {"main-menu-quit",
         [] { return Shown<MainMenu>() != nullptr; },
         {K::Return},
         5,
         30.0,
         false,
         [] {
             MainMenu* menu = Shown<MainMenu>();
             menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, kMainQuit);
         }},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/credits-walk/");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(won) << "the player's team won the knockout";
    EXPECT_EQ(suitAfter, suitBefore + 1) << "the win unlocked a suit";
    EXPECT_TRUE(endedOnLeaving) << "leaving the cup ended the competition";
    EXPECT_GE(photos, 8);
    // Right goes on to the next photo (again every 0.2 s while held, which a slow frame
    // may see).
    EXPECT_GE(photoAfterRight, 1);
    EXPECT_LE(photoAfterRight, 3);
}
