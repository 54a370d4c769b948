// The entry screen: the three states of a team, the limits of each kind, the random
// fill of the places left, the focus between the list and NEXT, back, and a category
// with fewer teams than the list's window.
#include "competition/records/Tournament.h"
#include "competition/screens/choice/SelectControllersEvent.h"
#include "competition/screens/choice/SelectEvent.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/ScrollList.h"
#include "shell/data/FolderLists.h"
#include "tests/competition/screens/CompetitionScreenFixture.h"

#include <set>

namespace {

using SelectControllersEventTest = CompetitionScreenTest;

// Puts the cursor on the team and clicks its button.
void ClickTeam(SelectControllersEvent& screen, int team)
{
    // Moving the cursor can scroll the list, so it comes first: the buttons stand for rows of the
    // window, not for teams. With the cursor on team 4 of 12 the window starts at team 1, and the
    // team's button is row 4 - 1 = 3. The other rows lose the focus because the click goes to the
    // focused button.
    screen.teamList->SetCursor(team);
    for (Button* button : screen.rowButtons) button->Unfocus();
    screen.rowButtons[team - screen.FirstShown()]->Focus();
    CompetitionScreenTest::Click(screen);
}

// One start from the entry screen: what is put in by hand, and how many teams the tournament must
// then hold. In {0, 2, 3, 8} teams 0 and 1 are human, 2 to 4 are computer teams, and three of the
// eight places are left to the random fill.
struct StartCase {
    int kind;
    int humans;     // teams 0.. put in as human
    int computers;  // the next ones put in as computer
    int places;
};

}  // namespace

TEST_F(SelectControllersEventTest, ATeamCyclesOutHumanComputerOutAndShowsItsState)
{
    g_CompetitionManager->SetKind(0);
    SelectControllersEvent* screen = Open(new SelectControllersEvent);
    ASSERT_EQ(screen->TeamCount(), 12);
    EXPECT_TRUE(screen->teamList->IsFocused());
    EXPECT_TRUE(screen->rowButtons[0]->IsFocused());
    for (uint8_t state : screen->entryStates) EXPECT_EQ(state, kEntryOut);
    // The state after each click in turn; the third click brings the team back to where it began,
    // so the clicks below count from out again.
    const uint8_t expected[3] = {kEntryHuman, kEntryComputer, kEntryOut};
    for (uint8_t state : expected) {
        ClickTeam(*screen, 2);
        EXPECT_EQ(screen->entryStates[2], state);
    }
    ClickTeam(*screen, 2);
    ClickTeam(*screen, 4);
    ClickTeam(*screen, 4);
    kit.DrawAndSave(*screen, "competition-entry");
    // The cursor on team 4 shows teams 1 to 8.
    ASSERT_EQ(screen->FirstShown(), 1);
    // Rows are teams less 1 here: row 1 is team 2 after one click, row 3 is team 4 after two, and
    // row 2 is team 3, which was left out and has no label.
    EXPECT_STREQ(screen->rowButtons[1]->GetText(), screen->humanLabel);
    EXPECT_STREQ(screen->rowButtons[3]->GetText(), screen->computerLabel);
    EXPECT_STREQ(screen->rowButtons[2]->GetText(), "");
    EXPECT_TRUE(screen->rowButtons[3]->IsFocused());
    for (const std::string& misfit : kit.FrameMisfits(*screen, "entry screen")) ADD_FAILURE() << misfit;
    for (Button* button : {screen->rowButtons[1], screen->rowButtons[3], screen->nextButton})
        for (const std::string& misfit : kit.ButtonMisfits(*button, "entry screen")) ADD_FAILURE() << misfit;
    Close(screen);
}

TEST_F(SelectControllersEventTest, EachKindTakesAtMostItsTeamsAndFillsItsPlacesAtRandom)
{
    const StartCase cases[] = {
        {0, 0, 0, 4}, {0, 1, 2, 4}, {0, 2, 3, 8},  {1, 0, 0, 12}, {1, 5, 7, 12},
        {2, 0, 0, 8}, {2, 8, 0, 8}, {4, 3, 5, 12}, {5, 2, 0, 8},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.humans << " + " << c.computers);
        g_CompetitionManager->SetKind(c.kind);
        SelectControllersEvent* screen = Open(new SelectControllersEvent);
        for (int team = 0; team < c.humans + c.computers; ++team) {
            ClickTeam(*screen, team);
            // A computer team takes two clicks, out to human and human to computer.
            if (team >= c.humans) ClickTeam(*screen, team);
        }
        // One more team than the kind takes stays out (every team fits a championship).
        const int most = SelectControllersEvent::MostTeamsIn(c.kind);
        // Tried only when the case fills the kind's limit by hand. With a limit of 8 the extra
        // team is 8, still out, and its click must be refused; with 12 there is no team 12, so
        // team 11 is looked at, found already in, and left alone.
        if (c.humans + c.computers == most) {
            const int extra = most < 12 ? most : 11;
            if (screen->entryStates[extra] == kEntryOut) {
                ClickTeam(*screen, extra);
                EXPECT_EQ(screen->entryStates[extra], kEntryOut);
            }
        }
        // One push to the right takes the focus from the list to NEXT; without it the click would
        // change a team's state.
        Run(*screen, Axis(1000, 0), 1);
        EXPECT_TRUE(Is<MainMenu>(Click(*screen)));  // the stand-in current screen
        ASSERT_TRUE(g_CompetitionManager->IsRunning());
        Tournament* tournament = g_CompetitionManager->GetTournament();
        ASSERT_EQ(tournament->GetTeamCount(), c.places);
        // A team drawn twice would collapse in the set, so its size equals the places only when
        // the entries all differ. Their order is not assumed: a human entry is told by its team
        // number, below c.humans.
        std::set<int> teams;
        int humans = 0;
        for (int i = 0; i < c.places; ++i) {
            const MatchTeam* entry = tournament->GetEntry(i);
            teams.insert(entry->GetTeam());
            if (entry->GetTeam() < c.humans) {
                ++humans;
                EXPECT_EQ(entry->GetControllers(), kHumanEntryControllers);
            } else {
                EXPECT_EQ(entry->GetControllers(), kNoController);
            }
        }
        EXPECT_EQ(teams.size(), static_cast<size_t>(c.places));
        EXPECT_EQ(humans, c.humans);
        for (int team = c.humans; team < c.humans + c.computers; ++team) EXPECT_TRUE(teams.count(team)) << team;
        // The random teams are marked as computer teams on the screen.
        EXPECT_EQ(screen->TeamsIn(), c.places);
        g_CompetitionManager->End();
        Close(screen);
    }
}

TEST_F(SelectControllersEventTest, TheHorizontalAxisMovesTheFocusBetweenTheListAndNext)
{
    g_CompetitionManager->SetKind(4);
    SelectControllersEvent* screen = Open(new SelectControllersEvent);
    Run(*screen, Axis(0, 1000), 1);
    EXPECT_TRUE(screen->rowButtons[1]->IsFocused());
    EXPECT_FALSE(screen->rowButtons[0]->IsFocused());
    // The window cannot start later than 12 - 8 = 4, so the cursor's team 10 lies in row 10 - 4 =
    // 6, where the focus has to return from NEXT.
    screen->teamList->SetCursor(10);  // the window shows teams 4 to 11
    EXPECT_EQ(screen->FirstShown(), 4);
    Run(*screen, Axis(1000, 0), 1);
    EXPECT_TRUE(screen->nextButton->IsFocused());
    EXPECT_FALSE(screen->teamList->IsFocused());
    for (Button* button : screen->rowButtons) EXPECT_FALSE(button->IsFocused());
    Run(*screen, Axis(-1000, 0), 1);
    EXPECT_TRUE(screen->teamList->IsFocused());
    EXPECT_FALSE(screen->nextButton->IsFocused());
    EXPECT_TRUE(screen->rowButtons[6]->IsFocused());
    Close(screen);
}

TEST_F(SelectControllersEventTest, BackReturnsToTheChoiceWithTheKindKept)
{
    g_CompetitionManager->SetKind(1);
    SelectControllersEvent* screen = Open(new SelectControllersEvent);
    ClickTeam(*screen, 0);
    EXPECT_TRUE(Is<SelectEvent>(Run(*screen, Back(), 1)));
    EXPECT_EQ(g_CompetitionManager->kind, 1);
    EXPECT_FALSE(g_CompetitionManager->IsRunning());
    Close(screen);
}

TEST_F(SelectControllersEventTest, ACategoryOfFewTeamsStartsOnlyWhatItCanFill)
{
    // The team count is a global shared with the other tests, so it is kept here and put back at
    // the end.
    const uint8_t count = g_TeamCounts[kWomenCategory];
    g_TeamCounts[kWomenCategory] = 5;
    g_CompetitionManager->SetKind(2);
    SelectControllersEvent* screen = Open(new SelectControllersEvent);
    ASSERT_EQ(screen->TeamCount(), 5);
    screen->teamList->SetCursor(4);
    EXPECT_EQ(screen->FirstShown(), 0);
    ClickTeam(*screen, 4);
    EXPECT_EQ(screen->entryStates[4], kEntryHuman);
    kit.DrawAndSave(*screen, "competition-entry-five-teams");
    Run(*screen, Axis(1000, 0), 1);
    EXPECT_TRUE(Click(*screen).IsStay());  // eight places cannot be filled
    EXPECT_FALSE(g_CompetitionManager->IsRunning());
    Close(screen);

    g_CompetitionManager->SetKind(0);  // a knockout of four can
    screen = Open(new SelectControllersEvent);
    // Nobody is put in by hand: the four places are all drawn from the five teams.
    Run(*screen, Axis(1000, 0), 1);
    EXPECT_TRUE(Is<KnockoutScreen>(Click(*screen)));
    EXPECT_EQ(g_CompetitionManager->GetTeamCount(), 4);
    g_CompetitionManager->End();
    Close(screen);

    g_TeamCounts[kWomenCategory] = 0;  // a category without teams: nothing to enter
    screen = Open(new SelectControllersEvent);
    EXPECT_EQ(screen->TeamCount(), 0);
    // With no rows, the click, the held axis and the move to NEXT have no team to act on; the
    // screen must take them and still refuse to start.
    Click(*screen);
    Run(*screen, Axis(0, 1000), 5);
    Run(*screen, Axis(1000, 0), 1);
    EXPECT_TRUE(Click(*screen).IsStay());
    EXPECT_FALSE(g_CompetitionManager->IsRunning());
    kit.DrawAndSave(*screen, "competition-entry-no-teams");
    Close(screen);
    g_TeamCounts[kWomenCategory] = count;
}
