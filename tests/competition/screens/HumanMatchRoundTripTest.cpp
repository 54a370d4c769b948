// A competition's human match from the entry screen to its result: the controller
// assignment takes the competition's sides, the match's result (or its forfeit)
// comes back into the day, and the competition's current screen follows its kind
// and phase.
#include "competition/CompetitionFrontLink.h"
#include "competition/CompetitionMatchLink.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/records/Tournament.h"
#include "competition/screens/choice/SelectControllersEvent.h"
#include "frontend/GameStateMenu.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/loading/GameLoading.h"
#include "frontend/screens/SelectControllers.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "shell/input/Controllers.h"
#include "shell/settings/MatchSetup.h"
#include "sim/match/MatchResult.h"
#include "tests/competition/screens/CompetitionScreenFixture.h"

#include <typeinfo>

namespace {

class HumanMatchTest : public CompetitionScreenTest {
protected:
    void SetUp() override
    {
        CompetitionScreenTest::SetUp();
        g_ControllerCount = 2;
        g_ControllerKinds[0] = g_ControllerKinds[1] = kControllerKeyboard;
        for (ControllerState& state : g_Controllers) ClearControllerState(state);
    }

    // A four-team knockout entered on the entry screen with team 0 human; its first
    // NEXT announces the human match.
    void StartKnockout()
    {
        g_CompetitionManager->SetKind(0);
        SelectControllersEvent* entry = Open(new SelectControllersEvent);
        Click(*entry);  // team 0 is under the cursor
        ASSERT_EQ(entry->entryStates[0], kEntryHuman);
        Run(*entry, Axis(1000, 0), 1);
        ASSERT_TRUE(Is<KnockoutScreen>(Click(*entry)));
        Close(entry);
        ASSERT_EQ(g_CompetitionManager->GetTeamCount(), 4);
        ASSERT_EQ(g_CompetitionManager->PlayNext(), kPlayNextHumanMatch);
        humanSide = g_MatchSetup.teams[0] == 0 ? 0 : 1;
    }

    Match* HumanMatch() { return g_CompetitionManager->GetCurrentMatch(); }

    // Set 3 of a one-set match as the match state leaves it, team A's score first.
    static void PlaySet(int scoreA, int scoreB)
    {
        ResetMatchResult(g_MatchResult, 1);
        g_MatchResult.setScores[2][0] = static_cast<uint8_t>(scoreA);
        g_MatchResult.setScores[2][1] = static_cast<uint8_t>(scoreB);
        g_MatchResult.setsWon[0] = static_cast<uint8_t>(1 + (scoreA > scoreB && scoreA >= 21));
        g_MatchResult.setsWon[1] = static_cast<uint8_t>(1 + (scoreB > scoreA && scoreB >= 21));
    }

    int humanSide = 0;
};

}  // namespace

TEST_F(HumanMatchTest, TheControllersAreTakenForTheHumanSideAndTheResultComesBackIntoTheDay)
{
    StartKnockout();
    Match* match = HumanMatch();
    ASSERT_NE(match, nullptr);
    SelectControllers* controllers = Open(new SelectControllers);
    EXPECT_EQ(controllers->humanSides[humanSide], 1);
    EXPECT_EQ(controllers->humanSides[1 - humanSide], 0);
    EXPECT_EQ(controllers->sidesNeeded, 1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(g_MatchSetup.controllers[slot], kNoController);
    EXPECT_TRUE(Run(*controllers, Back(), 3).IsStay());  // no way back in a competition
    EXPECT_TRUE(Click(*controllers).IsStay());           // nobody holds a side yet
    // Keyboard 1 pushed towards the computer side stays in the middle, then to the human side.
    g_Controllers[0].x = humanSide == 0 ? 1000 : -1000;
    Run(*controllers, MenuInput(), 1);
    EXPECT_EQ(g_MatchSetup.controllers[2 * (1 - humanSide)], kNoController);
    g_Controllers[0].x = humanSide == 0 ? -1000 : 1000;
    Run(*controllers, MenuInput(), 1);
    g_Controllers[0].x = 0;
    EXPECT_EQ(g_MatchSetup.controllers[2 * humanSide], 0);
    EXPECT_TRUE(Is<GameLoading>(Click(*controllers)));
    Close(controllers);
    MatchTeam* human = match->GetFirstTeam()->GetTeam() == 0 ? match->GetFirstTeam() : match->GetSecondTeam();
    EXPECT_EQ(human->GetControllers(), 0xF0);  // athlete 1 on keyboard 1, athlete 2 none

    // The match is won 21-17 and left: the result is stored, the day stays.
    if (humanSide == 0)
        PlaySet(21, 17);
    else
        PlaySet(17, 21);
    CompetitionMatchEnded();
    MenuBase* current = GameStateMenu::CreateFirstMenu();
    EXPECT_EQ(typeid(*current), typeid(KnockoutScreen));
    delete current;
    EXPECT_EQ(g_CompetitionManager->GetDayNumber(), 0);
    EXPECT_TRUE(match->IsPlayed());
    EXPECT_EQ(match->GetWinner(), human);
    uint8_t scores[kScoreBytes];
    match->GetSetScores(scores);
    const bool humanFirst = match->GetFirstTeam() == human;
    EXPECT_EQ(scores[4 + (humanFirst ? 0 : 1)], 21);
    EXPECT_EQ(scores[4 + (humanFirst ? 1 : 0)], 17);
    // The next NEXT plays the day's computer match and opens the final, where the
    // human team plays again, its controllers where it left them.
    EXPECT_EQ(g_CompetitionManager->PlayNext(), kPlayNextStored);
    Day* day = g_CompetitionManager->GetDay(0);
    for (uint8_t i = 0; i < day->GetMatchCount(); ++i) EXPECT_TRUE(day->GetMatch(i)->IsPlayed()) << int(i);
    EXPECT_EQ(g_CompetitionManager->GetDayNumber(), 1);
    ASSERT_EQ(g_CompetitionManager->PlayNext(), kPlayNextHumanMatch);
    controllers = Open(new SelectControllers);
    EXPECT_EQ(g_MatchSetup.controllers[2 * (g_MatchSetup.teams[0] == 0 ? 0 : 1)], 0);
    Close(controllers);
}

TEST_F(HumanMatchTest, AnAbandonedMatchIsLostByTheHumanTeamWhateverTheScore)
{
    StartKnockout();
    Match* match = HumanMatch();
    // Left from the pause menu while the human team leads the deciding set.
    if (humanSide == 0)
        PlaySet(18, 5);
    else
        PlaySet(5, 18);
    CompetitionMatchForfeit();
    CompetitionMatchEnded();
    ASSERT_TRUE(match->IsPlayed());
    EXPECT_NE(match->GetWinner()->GetTeam(), 0);
    EXPECT_EQ(match->GetLoser()->GetTeam(), 0);
    EXPECT_EQ(match->GetLoserSets(), 0);
}

TEST_F(HumanMatchTest, SideAIsTheEntryWhoseTeamIsTeamAOfTheMatch)
{
    // Without a competition the front end sees none.
    EXPECT_EQ(RunningCompetitionKind(), -1);
    EXPECT_FALSE(CompetitionDayRunning());
    EXPECT_FALSE(GetCompetitionLink().sideIsHuman(0));
    MatchTeam home(kWomenCategory, 2, 15, &g_CompetitionManager->levelConfig);
    MatchTeam away(kWomenCategory, 7, kNoController, &g_CompetitionManager->levelConfig);
    Day day;
    day.Init(1);
    day.AddMatch(&home, &away, 0);
    Match* match = day.GetMatch(0);
    g_MatchSetup.teams[0] = 7;  // the match is played with its second team as team A
    g_MatchSetup.teams[1] = 2;
    EXPECT_EQ(CompetitionMatchSide(match, 0), &away);
    EXPECT_EQ(CompetitionMatchSide(match, 1), &home);
    g_MatchSetup.teams[0] = 2;
    EXPECT_EQ(CompetitionMatchSide(match, 0), &home);
    EXPECT_EQ(CompetitionMatchSide(match, 1), &away);
    EXPECT_EQ(CompetitionMatchSide(match, 2), nullptr);
    EXPECT_EQ(CompetitionMatchSide(nullptr, 0), nullptr);
    day.Clear();
}

TEST_F(HumanMatchTest, TheCurrentScreenFollowsTheKindAndThePhase)
{
    struct Case {
        int kind;
        uint8_t count;
        const std::type_info& first;
        const std::type_info& finalPhase;  // the first screen once the final phase runs
    };
    const Case cases[] = {
        {0, 8, typeid(KnockoutScreen), typeid(KnockoutScreen)},
        {1, 12, typeid(ChampionshipDayScreen), typeid(KnockoutScreen)},
        {2, 8, typeid(KnockoutScreen), typeid(KnockoutScreen)},
        {4, 12, typeid(OlympicDayScreen), typeid(OlympicFinalScreen)},
        {5, 8, typeid(OlympicFinalScreen), typeid(OlympicFinalScreen)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        uint8_t teams[12], controllers[12];
        for (uint8_t i = 0; i < c.count; ++i) {
            teams[i] = i;
            controllers[i] = kNoController;
        }
        g_CompetitionManager->SetKind(c.kind);
        ASSERT_TRUE(g_CompetitionManager->Create(teams, controllers, 0, c.count));
        MenuBase* screen = GameStateMenu::CreateFirstMenu();
        EXPECT_EQ(typeid(*screen), c.first);
        delete screen;
        if (c.kind == 1 || c.kind == 4) {
            for (int step = 0; step < 100 && !g_CompetitionManager->IsFinalPhase(); ++step)
                g_CompetitionManager->PlayNext();
            EXPECT_TRUE(g_CompetitionManager->IsFinalPhase());
        } else {
            g_CompetitionManager->PlayNext();
        }
        screen = GameStateMenu::CreateFirstMenu();
        EXPECT_EQ(typeid(*screen), c.finalPhase);
        delete screen;
        g_CompetitionManager->End();
    }
}
