// The real program walked like a player through a knockout: COMPETITIONS on the
// main menu, the competition choice, the entry screen with one team played by
// keyboard 1, the bracket, the controller assignment, a one-set match from 15 points
// played to its end in the match state, back to the bracket showing its result;
// EXIT saves, and the next visit offers the save and resumes it.
#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/screens/choice/SelectControllersEvent.h"
#include "competition/screens/choice/SelectEvent.h"
#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "graphics/ui/Button.h"
#include "platform/EventInjection.h"
#include "platform/Files.h"
#include "shell/GameState.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "sim/referee/Referee.h"
#include "states/GameStateParentGame.h"
#include "states/overlays/MainInGame.h"
#include "tests/support/DataSet.h"
#include "tests/support/DisplayLock.h"
#include "tests/support/ProgramWalk.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using K = InjectedKey;

// The knockout's bracket, whichever class the competitions register for it.
bool BracketShown()
{
    GameStateMenu* menu = RunningMenuState();
    if (!menu || g_GameState != menu || menu->fadeTime != -1.0f || menu->boxActive || !menu->current) return false;
    static const std::type_info* bracket = [] {
        MenuBase* screen = CreateRegisteredScreen(ScreenId::KnockoutMenu);
        const std::type_info* type = screen ? &typeid(*screen) : nullptr;
        delete screen;
        return type;
    }();
    return bracket && typeid(*menu->current) == *bracket;
}

void Focus(MainMenu* menu, int button) { menu->column.FocusOn(menu->buttons, kMainMenuButtonCount, button); }

// The play state's pause menu once it is settled.
MainInGame* PauseMenu()
{
    GameStateParentGame* play = GetPlayState();
    if (!play || g_GameState != play || play->overlayFadeTime != kNoFade || play->nextOverlay) return nullptr;
    return dynamic_cast<MainInGame*>(play->currentOverlay);
}

// The human team (team 0 of the list) plays as team A or B of the match.
int HumanSide() { return g_MatchSetup.teams[0] == 0 ? 0 : 1; }

// The match of the first day in which team 0 plays.
const Match* HumanMatchOfTheFirstDay()
{
    Day* day = g_CompetitionManager ? g_CompetitionManager->GetDay(0) : nullptr;
    for (uint8_t i = 0; day && i < day->GetMatchCount(); ++i) {
        const Match* match = day->GetMatch(i);
        if (match->GetFirstTeam()->GetTeam() == 0 || match->GetSecondTeam()->GetTeam() == 0) return match;
    }
    return nullptr;
}

// Keyboard 1's first button (A) serves: the first press tosses, the next one strikes.
// Tapped now and then until the match has ended, and left released.
class ServeTapper {
public:
    bool MatchOverAndReleased()
    {
        GameStateParentGame* play = GetPlayState();
        const bool over = play && play->IsMatchEnded();
        ++frame_;
        const bool press = !over && frame_ % 24 < 4;
        if (press != down_) {
            InjectKey(K::A, press);
            down_ = press;
        }
        return over && !down_ && PauseMenu() != nullptr;
    }

private:
    int frame_ = 0;
    bool down_ = false;
};

}  // namespace

TEST(CompetitionWalk, AKnockoutsHumanMatchPlayedAndItsResultOnTheBracket)
{
    DisplayLock display;
    TempDir dir;
    CopyDataSet(dir);
    dir.Enter();
    ServeTapper serves;
    MatchResult played;
    uint8_t scoresShown[kScoreBytes] = {};
    bool storedAfterMatch = false, savedOnExit = false, resumedWithResult = false;
    int startPoint = -1, sets = -1;
    std::vector<WalkStep> steps = {
        {"main-menu",
         ScreenShown<MainMenu>(),
         {K::Return},
         20,
         60.0,
         false,
         [] {
             // The match options the competition is started with: one set from 15 points.
             g_GameOptions.startpoint = 15;
             g_GameOptions.numset = 1;
             Focus(Shown<MainMenu>(), kMainGameModes);
         }},
        {"competition-choice", ScreenShown<SelectEvent>(), {K::Return}, 20},
        {"competition-entry", ScreenShown<SelectControllersEvent>(), {K::Return}, 20, 30.0, false},
        {"competition-entry-player",
         [] {
             SelectControllersEvent* entry = Shown<SelectControllersEvent>();
             return entry && entry->entryStates[0] == kEntryHuman;
         },
         {K::Right, K::Return},
         10},
        {"bracket", BracketShown, {K::Return}, 20},
        {"controllers", ScreenShown<SelectControllers>(), {}, 20, 30.0, true, nullptr},
        {"controllers-ready",
         [] {
             SelectControllers* screen = Shown<SelectControllers>();
             const int side = HumanSide();
             return screen && g_MatchSetup.controllers[2 * side] == 0 &&
                    screen->iconX[0] == screen->ColumnX(side == 0 ? kColumnA : kColumnB);
         },
         {K::Return},
         5},
        {"match",
         [] { return g_GameState && g_GameState->id == kStateInGame && g_RequestedStateId == kStateInGame; },
         {},
         90,
         180.0,
         true,
         [&] {
             startPoint = g_GameOptions.startpoint;
             sets = g_GameOptions.numset;
         }},
        {"match-over",
         [&] { return serves.MatchOverAndReleased(); },
         {K::Return},
         10,
         900.0,
         true,
         [&] {
             played = g_MatchResult;
             MainInGame* menu = PauseMenu();
             if (menu->Enabled(menu->focus)) menu->buttons[menu->focus]->Unfocus();
             menu->focus = kPauseExit;
             menu->buttons[kPauseExit]->Focus();
         }},
        {"bracket-after-match",
         BracketShown,
         {K::Left, K::Return},
         30,
         120.0,
         true,
         [&] {
             const Match* match = HumanMatchOfTheFirstDay();
             storedAfterMatch = match && match->IsPlayed();
             if (match) match->GetSetScores(scoresShown);
         }},
        {"main-menu-after-exit",
         ScreenShown<MainMenu>(),
         {K::Return},
         10,
         30.0,
         false,
         [&] {
             savedOnExit = FileExists("FdirectEl.sav") && g_CompetitionManager->kind == kCompetitionNone;
             Focus(Shown<MainMenu>(), kMainGameModes);
         }},
        {"competition-choice-again", ScreenShown<SelectEvent>(), {K::Return}, 10, 30.0, false},
        {"resume-box",
         [] {
             SelectEvent* choice = Shown<SelectEvent>();
             return choice && choice->resumeOffered && choice->boxTimer == 0.0f;
         },
         {K::Return},
         10},
        {"bracket-resumed",
         BracketShown,
         {K::Left, K::Return},
         20,
         30.0,
         true,
         [&] {
             const Match* match = HumanMatchOfTheFirstDay();
             uint8_t scores[kScoreBytes] = {};
             if (match) match->GetSetScores(scores);
             resumedWithResult = match && match->IsPlayed() && std::equal(scores, scores + kScoreBytes, scoresShown);
         }},
        {"quit", ScreenShown<MainMenu>(), {K::Return}, 10, 30.0, false, [] { Focus(Shown<MainMenu>(), kMainQuit); }},
    };
    // Keyboard 1 is pushed towards the side its team plays on, known once the match is drawn.
    steps[5].onReady = [&steps] { steps[5].keys = {HumanSide() == 0 ? K::Left : K::Right}; };
    const WalkResult result = RunProgramWalk(steps, std::string(DNV_ARTEFACTS) + "/competition-walk/");
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stepsDone, static_cast<int>(steps.size()));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(startPoint, 15);
    EXPECT_EQ(sets, 1);
    // The match was played to its end: one side won the deciding set, by two points
    // at least, from the start its rules give a set from 15.
    uint8_t pointsToWin = 0;
    int start = 0;
    SetRules(2, 15, pointsToWin, start);
    const int a = played.setScores[2][0], b = played.setScores[2][1];
    EXPECT_TRUE(played.setsWon[0] == 2 || played.setsWon[1] == 2);
    EXPECT_GE(std::max(a, b), pointsToWin) << a << "-" << b;
    EXPECT_GE(std::min(a, b), start) << a << "-" << b;
    EXPECT_GE(std::abs(a - b), 2) << a << "-" << b;
    // The bracket showed it as the first day's stored result, and the save kept it.
    EXPECT_TRUE(storedAfterMatch);
    const int humanScore = scoresShown[4] + scoresShown[5];
    EXPECT_EQ(humanScore, a + b);
    EXPECT_TRUE(savedOnExit);
    EXPECT_TRUE(resumedWithResult);
}
