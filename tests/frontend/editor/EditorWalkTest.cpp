// The real program walked from the launcher through OPTIONS and EDITOR (a walk of the
// menus, run one at a time with the other walks): an athlete of a team chosen, her
// suit and hair changed and saved with a yes; then an exhibition match with that
// team, whose athlete plays in the new suit and hair.
#include "frontend/GameStateMenu.h"
#include "frontend/editor/Editor.h"
#include "frontend/editor/SelectPreEditor.h"
#include "frontend/loading/GameLoading.h"
#include "frontend/options/MenuOptions.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ListOptions.h"
#include "graphics/ui/Slider.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "states/GameStateParentGame.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kTeam = 5;     // LAND
constexpr uint8_t kAthlete = 1;  // her second athlete

// Both ids have to agree, so the state is running and no change to another one is waiting.
bool StateRuns(uint8_t id) { return g_GameState && g_GameState->id == id && g_RequestedStateId == id; }

// At the software renderer's frame rate a tapped direction can be held past a
// screen's repeat time, so the walk puts the focus where its taps would have and
// only confirms or steps a slider; the moves themselves are the screens' own tests.
template <class Screen>
void FocusColumn(int index)
{
    Screen* screen = Shown<Screen>();
    if (!screen) return;
    // The button under the cursor loses its focus before the column moves on, so two are not
    // focused together. The count passed on is worked out from the size of buttons, which
    // therefore has to be a true array in the screen class, not a pointer.
    screen->buttons[screen->column.cursor]->Unfocus();
    screen->column.FocusOn(screen->buttons, static_cast<int>(sizeof screen->buttons / sizeof screen->buttons[0]),
                           index);
}

void FocusEditorRow(int row)
{
    Editor* editor = Shown<Editor>();
    if (!editor) return;
    editor->panels[editor->currentPanel]->Unfocus();
    editor->currentPanel = kEditorPanelLooks;
    editor->panels[kEditorPanelLooks]->SetFocusRow(row);
    editor->panels[kEditorPanelLooks]->Focus();
}

int LooksValue(int row)
{
    Editor* editor = Shown<Editor>();
    // Gives the slider index, counted from zero, or -1 when the editor is not the screen shown.
    return editor ? editor->LooksSlider(row)->GetValue() : -1;
}

bool KeyboardUnderTeamA()
{
    SelectControllers* screen = Shown<SelectControllers>();
    // Waits for two things: the setup has placed controller 0, and its icon stands exactly on the
    // column, so the Return that follows does not come too early.
    return screen && g_MatchSetup.controllers[0] == 0 && screen->iconX[0] == screen->ColumnX(kColumnA);
}

using K = InjectedKey;

}  // namespace

// Each step waits for its condition, and its action puts the focus where its key is to land. The
// actions also note numbers in the locals below, and the checks at the end follow the suit and
// hair through three places: the team file, the match's team record and the athlete built from it.
TEST(MenuWalk, ThroughTheEditorAnAthleteEditedPlaysTheNextMatchSoDressed)
{
    DisplayLock display;
    TempDir dir;
    // The walk writes a team file, so it runs inside a copy of the data set.
    CopyDataSet(dir);
    dir.Enter();
    // Started at -1 so that a step whose action did not run fails the checks: a savedSuit of -1
    // cannot equal suitBefore + 2, which is at least 1.
    int suitBefore = -1, hairBefore = -1;
    int savedSuit = -1, savedHair = -1;
    int playedSuit = -1, playedHair = -1, builtSuit = -1, builtHair = -1;
    const std::vector<WalkStep> steps = {
        {"main-menu",
         ScreenShown<MainMenu>(),
         {K::Return},
         10,
         60.0,
         true,
         [] {
             // Set before the first Return, so the athlete choice and the later match both work
             // with this team.
             g_MatchSetup.teams[0] = kTeam;
             FocusColumn<MainMenu>(kMainOptions);
         }},
        {"options",
         ScreenShown<MenuOptions>(),
         {K::Return},
         10,
         30.0,
         true,
         [] { FocusColumn<MenuOptions>(kOptionsEditor); }},
        {"editor-athlete-choice",
         [] { return Shown<SelectPreEditor>() && Shown<SelectPreEditor>()->previewDelay == 0; },
         {K::Return},
         20,
         30.0,
         true,
         [] {
             SelectPreEditor* screen = Shown<SelectPreEditor>();
             screen->teamSlider->Unfocus();
             // The screen's focus field and the button's own focus are separate, so both are set
             // by hand.
             screen->focus = kPreEditorSecond;
             screen->athleteButtons[kAthlete]->Focus();
         }},
        {"editor-before",
         [] { return Shown<Editor>() && Shown<Editor>()->previewDelay == 0; },
         {K::Right},
         20,
         30.0,
         true,
         [&] {
             // Noted before the Right key is sent, as the state that the next conditions and the
             // final checks compare with.
             suitBefore = LooksValue(kRowSuit);
             hairBefore = LooksValue(kRowHair1);
             FocusEditorRow(kRowSuit);
         }},
        {"editor-suit-changed",
         [&] { return LooksValue(kRowSuit) != suitBefore; },
         {K::Right},
         2,
         30.0,
         false,
         [] { FocusEditorRow(kRowHair1); }},
        {"editor-after-suit-and-hair", [&] { return LooksValue(kRowHair1) != hairBefore; }, {K::Escape}, 30},
        {"editor-save-question",
         [] {
             // The Return has to land on the question, so the step waits until the box is up,
             // fadeTime stands at -1 and the editor is still the current screen.
             GameStateMenu* menu = RunningMenuState();
             return menu && menu->boxActive && menu->fadeTime == -1.0f && dynamic_cast<Editor*>(menu->current);
         },
         {K::Return},
         40},
        {"editor-athlete-choice-after-save",
         [] { return Shown<SelectPreEditor>() && Shown<SelectPreEditor>()->previewDelay == 0; },
         {K::Escape},
         20,
         30.0,
         true,
         [&] {
             // Read from the file and not from the editor, once the athlete choice is back and the
             // yes has been acted on.
             TeamInfo team;
             team.Load(1, kTeam, nullptr);
             savedSuit = team.players[kAthlete].suit;
             savedHair = team.players[kAthlete].hair1;
         }},
        {"options-after-editor", ScreenShown<MenuOptions>(), {K::Escape}, 5, 30.0, false},
        {"main-menu-again",
         ScreenShown<MainMenu>(),
         {K::Return},
         5,
         30.0,
         false,
         [] { FocusColumn<MainMenu>(kMainExhibition); }},
        {"team-choice", ScreenShown<SelectTeam>(), {K::Return}, 10, 30.0, false},
        {"venue-choice", ScreenShown<SelectPitch>(), {K::Return}, 10, 30.0, false},
        {"controllers", ScreenShown<SelectControllers>(), {K::Left}, 10, 30.0, false},
        {"controllers-team-a", KeyboardUnderTeamA, {K::Return}, 5, 30.0, false},
        {"match-with-the-edited-athlete",
         [] { return StateRuns(kStateInGame) && GetPlayState() && GetPlayState()->team0; },
         {},
         60,
         120.0,
         true,
         [&] {
             Team* team = GetPlayState()->team0;
             playedSuit = team->Info().players[kAthlete].suit;
             playedHair = team->Info().players[kAthlete].hair1;
             // Without a built athlete the two values stay at -1 and the last checks fail.
             if (Player* athlete = team->players[kAthlete]) {
                 builtSuit = athlete->looks.suit;
                 builtHair = athlete->looks.hair1;
             }
             // Leaves the match by asking for the menu state, so that the last step can quit from
             // the main menu.
             g_RequestedStateId = kStateMenu;
         }},
        // Focused and confirmed: a held back key at a slow frame rate would count twice.
        {"main-menu-quit",
         ScreenShown<MainMenu>(),
         {K::Return},
         5,
         30.0,
         false,
         [] { FocusColumn<MainMenu>(kMainQuit); }},
    };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/editor-walk/");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    // suitBefore is a slider index from zero and the file counts from one, so a single step right
    // adds two: from index 3 the slider goes to 4 and the file holds 5.
    EXPECT_EQ(savedSuit, suitBefore + 2) << "the suit one step on, written after the yes";
    EXPECT_EQ(savedHair, hairBefore + 2);
    EXPECT_EQ(playedSuit, savedSuit) << "the match read the edited team file";
    EXPECT_EQ(playedHair, savedHair);
    EXPECT_EQ(builtSuit, savedSuit) << "and dressed her in it";
    EXPECT_EQ(builtHair, savedHair);
}
