// The competition screens with the real manager and the installed data set: what
// NEXT, EXIT and WALL do to the running competition, how the focus moves, what each
// screen shows; and a picture of each under the virtual X server.
#include "competition/CompetitionManager.h"
#include "competition/records/Day.h"
#include "competition/records/Match.h"
#include "competition/records/Tournament.h"
#include "competition/screens/days/ChampionshipDay.h"
#include "competition/screens/rows/CompetitionRowText.h"
#include "competition/screens/CompetitionScreens.h"
#include "competition/screens/CompetitionTextKeys.h"
#include "competition/screens/brackets/DirectEliminationMenu.h"
#include "competition/screens/days/OlympicDay.h"
#include "competition/screens/brackets/OlympicFinalMenu.h"
#include "competition/screens/standings/OlympicWallOfFame.h"
#include "competition/screens/standings/WallOfFame.h"
#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "graphics/ui/Button.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/LanguageIni.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// The first field is the sideways push: negative is left, positive is right, and 0 lets go.
MenuInput Push(int16_t x) { return MenuInput{x, 0, 0, 0, 0}; }
// Confirm held down. An all-zero input after it counts as the release.
MenuInput Held() { return MenuInput{0, 0, 1, 0, 0}; }

// Runs the real screens against one real manager, which the screens reach through
// g_CompetitionManager. A test calls Start first, then makes a screen, then clicks; each click may
// advance the manager and answer with the next screen.
class CompetitionScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so the tests need not check the kit again.
        ASSERT_TRUE(kit.Ok());
        char pattern[] = "Team\\Woman\\*.";
        InitList(pattern, &g_TeamCounts[kWomenCategory], &g_TeamNames[kWomenCategory]);
        ASSERT_EQ(g_TeamCounts[kWomenCategory], kWomenTeamCount);
        g_ArenaCount = kVenueCount;
        g_GameOptions = InstalledGameOptions();
        g_GameOptions.pitch = kVenueCount;
        g_GameOptions.numset = 3;
        g_MatchSetup.category = kWomenCategory;
        // The draw is random; a fixed seed gives the same pairings on every run.
        SeedRandom(11);
        g_CompetitionManager = &manager;
        // Comes after the options are set, because these are the values End gives back.
        manager.LoadLevelConfig();
        RegisterCompetitionScreens();
        // Removes any credits screen an earlier test registered, so each test starts without one.
        RegisterScreen(ScreenId::Credits, nullptr);
    }
    void TearDown() override
    {
        // The competition ends while the global pointer and the team names it may still use are
        // valid.
        manager.End();
        g_CompetitionManager = nullptr;
        FreeCompetitionTeams();
    }

    // A new competition of the kind; entries in humanMask are played by controller 0.
    void Start(int kind, uint8_t count, uint32_t humanMask = 0)
    {
        // Room for twelve entries, the largest count used here; a larger one would write past both
        // arrays.
        uint8_t teams[12], controllers[12];
        MakeEntries(count, teams, controllers, humanMask);
        manager.SetKind(kind);
        // ASSERT returns from this helper only, so a test carries on even if Create fails.
        ASSERT_TRUE(manager.Create(teams, controllers, 0, count));
    }

    // Takes over a screen a button answered with, initialised as the menu state does.
    template <typename Screen>
    Screen* Open(MenuUpdateResult result)
    {
        // The answer carries a raw pointer that the receiver must delete. A screen of the wrong
        // type is deleted here and null returned, which is why callers check the result before
        // using it.
        MenuBase* next = result.Next();
        EXPECT_NE(next, nullptr);
        Screen* screen = dynamic_cast<Screen*>(next);
        EXPECT_NE(screen, nullptr) << (next ? typeid(*next).name() : "nothing");
        if (!screen) {
            delete next;
            return nullptr;
        }
        screen->Init(kit.GetFont(), kit.Texts());
        return screen;
    }
    template <typename Screen>
    std::unique_ptr<Screen> Make()
    {
        auto screen = std::make_unique<Screen>();
        screen->Init(kit.GetFont(), kit.Texts());
        return screen;
    }
    // Confirm pressed and released on the focused button.
    static MenuUpdateResult Click(MenuBase& screen)
    {
        // A button answers on release, so it takes two updates: the first holds confirm, the
        // second lets go and gives the answer.
        screen.Update(0.016f, Held(), nullptr);
        return screen.Update(0.016f, MenuInput{}, nullptr);
    }
    // The human match the last NEXT announced, won by team A 2-1, as the match state
    // leaves it.
    void PlayHumanMatch()
    {
        // The result has to stand in g_MatchResult before PlayNext, which books it instead of
        // starting another match.
        SetMatchResult(true, true);
        manager.PlayNext();
    }

    MenuScreenKit kit;
    CompetitionManager manager;
};

// A played match's set texts and marks, both rows of a match.
std::string RowSummary(const MatchRow& row)
{
    // For a match won 2-1 this reads "21-17-15/15-21-12 marks 2-1": one row's points set by set,
    // then the other's.
    return std::string(row.setTexts[0]) + "/" + row.setTexts[1] + " marks " + std::to_string(row.setsWon[0]) + "-" +
           std::to_string(row.setsWon[1]);
}

}  // namespace

TEST_F(CompetitionScreens, ADayWithAHumanMatchGoesToTheControllersThenShowsItsScoresThenTheDayThenTheTable)
{
    Start(kCompetitionChampionship, 12, 1);  // team 0 human
    auto day = Make<ChampionshipDay>();
    EXPECT_STREQ(day->title, "DAY 1");
    for (const MatchRow& row : day->rows) {
        EXPECT_STRNE(row.names[0], "");
        EXPECT_STREQ(row.setTexts[0], "");
        EXPECT_EQ(row.setsWon[0] + row.setsWon[1], 0);
    }

    // NEXT announces the human match: the controller screen.
    MenuUpdateResult result = Click(*day);
    ASSERT_NE(dynamic_cast<SelectControllers*>(result.Next()), nullptr);
    // Only the type of the answer matters; the controller screen is never initialised, just
    // deleted.
    delete result.Next();
    day->Release();
    PlayHumanMatch();

    // The menu state opens the current screen: the same day, the human match scored.
    std::unique_ptr<MenuBase> current(CurrentCompetitionScreen());
    auto* again = dynamic_cast<ChampionshipDay*>(current.get());
    ASSERT_NE(again, nullptr);
    again->Init(kit.GetFont(), kit.Texts());
    int scored = 0, human = -1;
    Day* today = manager.GetCurrentDay();
    for (int i = 0; i < kDayRowCount; ++i) {
        // An empty first set marks an unplayed match. The index kept is the last scored row, which
        // is the human match only because exactly one is expected.
        if (again->rows[i].setTexts[0][0] == 0) continue;
        ++scored;
        human = i;
    }
    ASSERT_EQ(scored, 1);
    ASSERT_TRUE(today->GetMatch(static_cast<uint8_t>(human))->InvolvesHuman());
    // Team A won 21-15, lost 17-21, won 15-12; the human side is team A of the set-up.
    const MatchRow& row = again->rows[human];
    // The result is stored by the sides of the match set-up, but the rows follow the day's first
    // and second team. If the human is listed second, the same match reads 1-2.
    const bool humanFirst = today->GetMatch(static_cast<uint8_t>(human))->GetFirstTeam()->IsHuman();
    EXPECT_EQ(RowSummary(row), humanFirst ? "21-17-15/15-21-12 marks 2-1" : "15-21-12/21-17-15 marks 1-2");

    // NEXT plays the computer matches: the same day, every row scored.
    std::unique_ptr<ChampionshipDay> full(Open<ChampionshipDay>(Click(*again)));
    ASSERT_NE(full, nullptr);
    // Days count from 0 inside the manager, so 0 is the screen titled "DAY 1"; playing the
    // computer matches must not close it.
    EXPECT_EQ(manager.GetDayNumber(), 0);
    for (const MatchRow& each : full->rows) EXPECT_NE(each.setTexts[0][0], 0) << RowSummary(each);
    kit.DrawAndSave(*full, "competition_championship_day");
    for (Button* button : {full->exitButton, full->wallButton, full->nextButton})
        for (const std::string& misfit : kit.ButtonMisfits(*button, "bar")) ADD_FAILURE() << misfit;

    // The NEXT after that opens day 2 and shows the table after one day.
    std::unique_ptr<WallOfFame> table(Open<WallOfFame>(Click(*full)));
    ASSERT_NE(table, nullptr);
    // The manager is now on its second day, number 1, while the table's heading tells how many
    // days are complete, so it also shows 1.
    EXPECT_EQ(manager.GetDayNumber(), 1);
    EXPECT_STREQ(table->dayHeading, "DAY 1");
    again->Release();
}

TEST_F(CompetitionScreens, TheStandingsNeverAdvanceTheCompetition)
{
    Start(kCompetitionOlympic, 12);
    auto day = Make<OlympicDay>();
    EXPECT_STREQ(day->headingTexts[0], "POOL A");
    // Going back and forth three times would reveal a screen that plays or closes a day on the
    // way.
    for (int round = 0; round < 3; ++round) {
        // Moves the focus by hand. The buttons' own state and the screen's focus field must agree,
        // and NEXT must lose its focus, or the click would not go to WALL alone.
        day->wallButton->Focus();
        day->focus = kFocusWall;
        day->nextButton->Unfocus();
        std::unique_ptr<OlympicWallOfFame> table(Open<OlympicWallOfFame>(Click(*day)));
        ASSERT_NE(table, nullptr);
        std::unique_ptr<OlympicDay> back(Open<OlympicDay>(Click(*table)));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(manager.GetDayNumber(), 0);
        EXPECT_STREQ(back->title, "DAY 1");
        day = std::move(back);
    }
    // Reached before any match: the league table shows day 0 and nothing counted.
    manager.End();
    Start(kCompetitionChampionship, 12);
    auto league = Make<WallOfFame>();
    EXPECT_STREQ(league->dayHeading, "DAY 0");
}

TEST_F(CompetitionScreens, TheDayBarMovesOneButtonAPushAndNeverRestsOnADisabledExit)
{
    struct Case {
        bool trophy;
        // One value per update. In the first case the focus starts at NEXT, 2: left gives 1, left
        // still held stays at 1, the release changes nothing, left again gives 0, right gives 1,
        // and right still held stays at 1.
        int16_t pushes[6];
        uint8_t focus[6];  // after each push
    };
    const Case kCases[] = {
        // Held left moves once; released and pushed again reaches EXIT; held right one back.
        {false, {-1000, -1000, 0, -1000, 1000, 1000}, {1, 1, 1, 0, 1, 1}},
        // With the trophy won, EXIT is passed over: the focus stops at WALL.
        {true, {-1000, 0, -1000, 0, 1000, 0}, {1, 1, 1, 1, 2, 2}},
    };
    Start(kCompetitionChampionship, 12);
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.trophy ? "trophy" : "no trophy");
        manager.trophy = test.trophy;
        // Made after the trophy flag is set, since EXIT is already expected to be disabled on the
        // new screen.
        auto day = Make<ChampionshipDay>();
        EXPECT_EQ(day->focus, kFocusNext);
        EXPECT_TRUE(day->nextButton->HasFocus());
        EXPECT_EQ(day->exitButton->IsEnabled(), !test.trophy);
        for (int i = 0; i < 6; ++i) {
            day->Update(0.016f, Push(test.pushes[i]), nullptr);
            EXPECT_EQ(day->focus, test.focus[i]) << "push " << i;
            Button* bar[3] = {day->exitButton, day->wallButton, day->nextButton};
            // Exactly one button may look focused, the one whose place in the bar (0 EXIT, 1 WALL,
            // 2 NEXT) equals the focus field.
            for (int b = 0; b < 3; ++b) EXPECT_EQ(bar[b]->HasFocus(), b == day->focus) << "push " << i;
        }
        // The updates must not have switched EXIT on or off.
        EXPECT_EQ(day->exitButton->IsEnabled(), !test.trophy);
    }
}

TEST_F(CompetitionScreens, TheTwoButtonBarsFollowTheirLayoutAndKeepADisabledExit)
{
    struct Case {
        const char* screen;
        int kind;
        uint8_t count;
        bool trophy;
        // The sign depends on the layout: EXIT is reached with a left push on the bracket and the
        // tables, but with a right push on the Olympic final.
        int16_t towardsExit;
        bool exitFocused;  // after a push towards EXIT
    };
    const Case kCases[] = {
        {"bracket", kCompetitionKnockout, 8, false, -1000, true},
        {"bracket", kCompetitionKnockout, 8, true, -1000, false},
        {"final", kCompetitionOlympicFinal, 8, false, 1000, true},
        {"final", kCompetitionOlympicFinal, 8, false, -1000, false},  // away from EXIT
        {"table", kCompetitionChampionship, 12, false, -1000, true},
        {"pools", kCompetitionOlympic, 12, true, -1000, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(std::string(test.screen) + (test.trophy ? " trophy" : ""));
        // A case whose EXIT was not focused leaves its competition running, so it is ended before
        // the next one starts.
        manager.End();
        Start(test.kind, test.count);
        manager.trophy = test.trophy;
        // Held through the common base, because the checks need only the NEXT and EXIT buttons
        // that the four screens share.
        std::unique_ptr<CompetitionScreen> screen;
        if (std::strcmp(test.screen, "bracket") == 0) screen = Make<DirectEliminationMenu>();
        if (std::strcmp(test.screen, "final") == 0) screen = Make<OlympicFinalMenu>();
        if (std::strcmp(test.screen, "table") == 0) screen = Make<WallOfFame>();
        if (std::strcmp(test.screen, "pools") == 0) screen = Make<OlympicWallOfFame>();
        EXPECT_TRUE(screen->nextButton->HasFocus());
        screen->Update(0.016f, Push(test.towardsExit), nullptr);
        EXPECT_EQ(screen->exitButton->HasFocus(), test.exitFocused);
        // The focus is on one of the two buttons, never on both or neither.
        EXPECT_NE(screen->nextButton->HasFocus(), test.exitFocused);
        // Without the focus on EXIT a click would press NEXT, so these cases end here.
        if (!test.exitFocused) continue;
        // EXIT saves and answers the main menu; the competition ends with the screen.
        MenuUpdateResult result = Click(*screen);
        ASSERT_NE(dynamic_cast<MainMenu*>(result.Next()), nullptr);
        delete result.Next();
        EXPECT_TRUE(FileExists(SaveFileName(test.kind, kWomenCategory)));
        EXPECT_TRUE(manager.IsRunning());
        screen->Release();
        EXPECT_FALSE(manager.IsRunning());
        // Resumed, it opens the same kind of screen on the same day.
        manager.SetKind(test.kind);
        // The kind is set first because it decides which save file is read.
        ASSERT_TRUE(manager.Load());
        std::unique_ptr<MenuBase> resumed(CurrentCompetitionScreen());
        EXPECT_EQ(manager.GetDayNumber(), 0);
        // Only the knockout resumes on the elimination bracket; the league, the pools and the
        // Olympic final open other screens.
        const bool bracketScreen = test.kind == kCompetitionKnockout;
        EXPECT_EQ(dynamic_cast<DirectEliminationMenu*>(resumed.get()) != nullptr, bracketScreen);
    }
}

TEST_F(CompetitionScreens, AKnockoutOfFourIsPlayedToTheCupThroughTheBracket)
{
    Start(kCompetitionKnockout, 4);
    auto bracket = Make<DirectEliminationMenu>();
    // Four teams begin at the semi-finals, so the first-round rows stay out of the chart.
    EXPECT_FALSE(bracket->HasFirstRound());
    EXPECT_STREQ(bracket->title, "KNOCKOUT");
    // Shifted a hundred pixels left: the semi-finals at x 123, the final's round not
    // drawn up yet, the joining lines at 302..348.
    EXPECT_FLOAT_EQ(bracket->rows[kBracketFirstRoundRows].background[0].x, 123 / 320.0f - 1);
    // Pixels on a 640-wide screen become coordinates from -1 to 1: 302 / 320 - 1 is -0.05625 and
    // 348 / 320 - 1 is 0.0875.
    EXPECT_FLOAT_EQ(bracket->connectors[1].vertices[0].x, 302 / 320.0f - 1);
    EXPECT_FLOAT_EQ(bracket->connectors[1].vertices[2].x, 348 / 320.0f - 1);
    // The semi-finalists are known from the draw, while the final's rows below have neither names
    // nor scores yet.
    for (int i = kBracketFirstRoundRows; i < kBracketFirstRoundRows + kBracketNextRoundRows; ++i)
        EXPECT_STRNE(bracket->rows[i].name, "");
    for (int i = kBracketFirstRoundRows + kBracketNextRoundRows; i < kBracketRowCount; ++i) {
        EXPECT_STREQ(bracket->rows[i].name, "");
        EXPECT_STREQ(bracket->rows[i].scoreButton->GetText(), "");
    }
    kit.DrawAndSave(*bracket, "competition_knockout_four");
    // Puts a save on disk, so that its absence after the cup shows it was deleted.
    manager.Save();
    // NEXT until the cup: without the credits installed, the main menu, the save gone,
    // and the competition ended with the screen.
    std::unique_ptr<MenuBase> last;
    // Each pass replaces the bracket until something other than a bracket answers. Ten steps are a
    // limit for a competition that does not end.
    for (int step = 0; step < 10 && !last; ++step) {
        MenuUpdateResult result = Click(*bracket);
        if (auto* next = dynamic_cast<DirectEliminationMenu*>(result.Next())) {
            // The old screen is released before reset deletes it; the new one already exists, as
            // the click made it.
            bracket->Release();
            bracket.reset(next);
            bracket->Init(kit.GetFont(), kit.Texts());
        } else {
            last.reset(result.Next());
        }
    }
    ASSERT_NE(dynamic_cast<MainMenu*>(last.get()), nullptr);
    EXPECT_FALSE(FileExists(SaveFileName(kCompetitionKnockout, kWomenCategory)));
    // The bracket still held is the last one shown, so its bottom row carries the score of the
    // final.
    EXPECT_STRNE(bracket->rows[kBracketRowCount - 1].scoreButton->GetText(), "");
    bracket->Release();
    EXPECT_FALSE(manager.IsRunning());

    // With the credits installed, the cup opens them and they end the competition.
    static bool creditsMade = false;
    // The flag is static, so the function can set it without a capture. It answers a main menu
    // simply to hand back a screen that is not a bracket.
    RegisterScreen(ScreenId::Credits, []() -> MenuBase* {
        creditsMade = true;
        return new MainMenu;
    });
    Start(kCompetitionKnockout, 4);
    bracket = Make<DirectEliminationMenu>();
    for (int step = 0; step < 10 && !creditsMade; ++step) {
        MenuUpdateResult result = Click(*bracket);
        bracket->Release();
        if (auto* next = dynamic_cast<DirectEliminationMenu*>(result.Next())) {
            bracket.reset(next);
            bracket->Init(kit.GetFont(), kit.Texts());
        } else {
            delete result.Next();
        }
    }
    EXPECT_TRUE(creditsMade);
    EXPECT_TRUE(manager.IsRunning());
}

TEST_F(CompetitionScreens, APlayOffCountsSeriesWinsInTwoBoxesThenThree)
{
    Start(kCompetitionPlayOff, 8);
    auto bracket = Make<DirectEliminationMenu>();
    EXPECT_TRUE(bracket->HasFirstRound());
    EXPECT_TRUE(bracket->series);
    EXPECT_STREQ(bracket->title, "PLAY-OFF");
    // Play until the first round is decided and the second has games.
    for (int step = 0; step < 40 && manager.GetDayNumber() < 1; ++step) manager.PlayNext();
    // Two more steps give the second round some games, so its rows have series to show.
    for (int step = 0; step < 2; ++step) manager.PlayNext();
    bracket = Make<DirectEliminationMenu>();
    int firstRoundWins = 0;
    for (int i = 0; i < kBracketFirstRoundRows; ++i) {
        const BracketRow& row = bracket->rows[i];
        // Two rows make a series: i / 2 is the series and i % 2 the side, so row 5 is side 1 of
        // series 2.
        EXPECT_EQ(row.seriesWins, manager.GetSeriesWins(0, static_cast<uint8_t>(i / 2), static_cast<uint8_t>(i % 2)));
        firstRoundWins += row.seriesWins;
        EXPECT_STRNE(row.name, "");
    }
    EXPECT_GE(firstRoundWins, 8);  // four series of at least two wins
    for (int i = kBracketFirstRoundRows; i < kBracketFirstRoundRows + kBracketNextRoundRows; ++i) {
        EXPECT_STRNE(bracket->rows[i].name, "");
        EXPECT_GT(bracket->rows[i].nameObject.x, 100.0f);  // a column with three boxes
    }
    kit.DrawAndSave(*bracket, "competition_playoff_bracket");
    for (const BracketRow& row : bracket->rows) {
        for (const std::string& misfit : kit.ButtonMisfits(*row.scoreButton, "score")) {
            // A row without a score has an empty button, whose fit does not matter.
            if (row.scoreText[0]) ADD_FAILURE() << misfit;
        }
        // Squeezing takes the spacing away between letters, so a name of five letters loses it
        // four times. The result must stay within the column.
        EXPECT_LE(kit.font.TextObjectWidth(row.nameObject) -
                      row.nameObject.spacing * (static_cast<float>(std::strlen(row.name)) - 1),
                  81.5f)
            << row.name;
    }
}

TEST_F(CompetitionScreens, TheFinalChartFillsDayByDayFirstTeamAbove)
{
    Start(kCompetitionOlympicFinal, 8);
    auto chart = Make<OlympicFinalMenu>();
    EXPECT_STREQ(chart->title, "OLYMPIC FINAL");
    for (int i = 0; i < kFinalRowsADay; ++i) {
        EXPECT_STRNE(chart->rows[0][i].name, "");
        EXPECT_STREQ(chart->rows[1][i].name, "");
        EXPECT_STREQ(chart->rows[2][i].name, "");
    }
    // Team index 3 is named by its own name wherever it stands.
    bool sawTeam3 = false;
    // The draw decides where the team stands, so every row of the first day is searched.
    for (int i = 0; i < kFinalRowsADay; ++i)
        if (std::strcmp(chart->rows[0][i].name, kWomenTeamNames[3]) == 0) sawTeam3 = true;
    EXPECT_TRUE(sawTeam3);
    // Plays until two days are closed, which fills two columns and draws up the third.
    for (int step = 0; step < 10 && manager.GetDayNumber() < 2; ++step) manager.PlayNext();
    chart = Make<OlympicFinalMenu>();
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < kFinalRowsADay; ++i) {
            // Rows come in pairs as in the bracket: the even row is the match's first team, the
            // odd row below it the second.
            const Match* match = manager.GetDay(static_cast<uint8_t>(d))->GetMatch(static_cast<uint8_t>(i / 2));
            const MatchTeam* side = i % 2 == 0 ? match->GetFirstTeam() : match->GetSecondTeam();
            EXPECT_STREQ(chart->rows[d][i].name, g_TeamNames[kWomenCategory][side->GetTeam()]);
            EXPECT_STRNE(chart->rows[d][i].scoreText, "");
        }
    // The last day is drawn up from the first two, so its teams are known before any of its
    // matches is played.
    for (int i = 0; i < kFinalRowsADay; ++i) EXPECT_STRNE(chart->rows[2][i].name, "");
    kit.DrawAndSave(*chart, "competition_olympic_final");
}

TEST_F(CompetitionScreens, ThePoolDayAndTheTablesAfterSomeDays)
{
    Start(kCompetitionOlympic, 12);
    for (int step = 0; step < 40 && manager.GetDayNumber() < 2; ++step) manager.PlayNext();
    manager.PlayNext();  // day 3 played, not yet closed
    auto day = Make<OlympicDay>();
    EXPECT_STREQ(day->title, "DAY 3");
    for (const MatchRow& row : day->rows) {
        EXPECT_NE(row.setTexts[0][0], 0);
        // A match is over when a side has won two sets, since the fixture plays best of three.
        EXPECT_EQ(std::max(row.setsWon[0], row.setsWon[1]), 2);
    }
    kit.DrawAndSave(*day, "competition_olympic_day");
    auto pools = Make<OlympicWallOfFame>();
    kit.DrawAndSave(*pools, "competition_olympic_standings");

    manager.End();
    Start(kCompetitionChampionship, 12);
    // Stops when day number 4 opens, so four days are complete and the heading says so.
    for (int step = 0; step < 40 && manager.GetDayNumber() < 4; ++step) manager.PlayNext();
    auto league = Make<WallOfFame>();
    EXPECT_STREQ(league->dayHeading, "DAY 4");
    kit.DrawAndSave(*league, "competition_league_standings");
    for (Button* button : {league->exitButton, league->nextButton})
        for (const std::string& misfit : kit.ButtonMisfits(*button, "bar")) ADD_FAILURE() << misfit;
}

TEST(CompetitionRowText, SetTextsQuotientsAndSqueezedNames)
{
    MatchTeam* none = nullptr;
    Match match;
    match.SetTeams(none, none, 0);
    // Points are stored in pairs, one pair a set: 21-18, 17-21, 15-12. Side 0 reads the first of
    // each pair, side 1 the second, and the sets left at zero add nothing to the text.
    const uint8_t scores[kScoreBytes] = {21, 18, 17, 21, 15, 12};
    match.SetResult(scores);
    char text[kSetTextSize];
    FormatSetText(&match, 0, text);
    EXPECT_STREQ(text, "21-17-15");
    FormatSetText(&match, 1, text);
    EXPECT_STREQ(text, "18-21-12");
    // A missing match clears the text instead of leaving the previous one in the buffer.
    FormatSetText(nullptr, 0, text);
    EXPECT_STREQ(text, "");

    char quotient[8];
    struct Case {
        float value;
        const char* text;
    };
    // The cases pin two decimals for ordinary values, including zero, and a dash in place of the
    // negative value.
    for (const Case& test : {Case{2.0f, "2.00"}, Case{-4.0f, "-"}, Case{0.0f, "0.00"}, Case{0.5f, "0.50"}}) {
        FormatQuotient(test.value, quotient);
        EXPECT_STREQ(quotient, test.text) << test.value;
    }
}

TEST_F(CompetitionScreens, ALongNameIsSqueezedToItsWidthAndTextsAreCutToTheirFields)
{
    TextObject name;
    name.text = "AN EXCEEDINGLY LONG TEAM TITLE FOR A ROW OF THE LEAGUE";
    name.size = 11;
    const float width = kit.font.TextObjectWidth(name);
    ASSERT_GT(width, 270.0f);
    SqueezeToWidth(name, &kit.font, 270.0f);
    // The 54 characters have 53 gaps, so the width shrinks by 53 times the spacing, which must
    // land on 270.
    EXPECT_NEAR(width - name.spacing * (std::strlen(name.text) - 1), 270.0f, 0.01f);
    name.text = "SHORT";
    // The same object is used again, so the spacing left from the long name must go back to zero
    // for one that fits.
    SqueezeToWidth(name, &kit.font, 270.0f);
    EXPECT_EQ(name.spacing, 0.0f);

    // A "WIN" of six letters keeps four.
    Start(kCompetitionChampionship, 12);
    // Changed before the table is made, because the screen takes its texts when it is set up.
    kit.texts.SetString("COMPETITION", "WIN", "WINNER");
    auto table = Make<WallOfFame>();
    EXPECT_STREQ(table->winText, "WINN");
}

TEST_F(CompetitionScreens, EveryTextIsInstalledAndFitsItsField)
{
    for (const CompetitionTextKey& key : CompetitionTextKeys()) {
        SCOPED_TRACE(std::string(key.section) + "/" + key.key);
        const char* text = kit.texts.GetValue(key.section, key.key);
        ASSERT_NE(text, nullptr);
        // Strictly less, to leave room for the terminating zero: a field of five holds four
        // letters.
        EXPECT_LT(std::strlen(text), static_cast<size_t>(key.field)) << text;
        // The cast keeps accented letters above 127 from turning into negative numbers where char
        // is signed.
        for (const char* c = text; *c; ++c) EXPECT_TRUE(kit.font.HasGlyph(static_cast<uint8_t>(*c))) << *c;
        if (key.width > 0) EXPECT_LE(kit.font.TextWidth(text, key.size), key.width) << text;
        // A key with width 0 gives no limit of its own; if it is a title, it is measured at size
        // 30 against 600.
        if (key.width == 0 && key.field == kMenuTitleSize) EXPECT_LE(kit.font.TextWidth(text, 30), 600.0f);
    }
}

TEST_F(CompetitionScreens, TheBracketDetoursThroughAHumanMatchAndShowsItsScores)
{
    Start(kCompetitionKnockout, 8, 1);
    auto bracket = Make<DirectEliminationMenu>();
    bool announced = false;
    for (int step = 0; step < 5 && !announced; ++step) {
        MenuUpdateResult result = Click(*bracket);
        // Both casts look at the answer before it may be deleted below; a bracket is kept and
        // takes over, and any other screen goes.
        announced = dynamic_cast<SelectControllers*>(result.Next()) != nullptr;
        auto* next = dynamic_cast<DirectEliminationMenu*>(result.Next());
        if (!next) delete result.Next();
        bracket->Release();
        if (next) {
            bracket.reset(next);
            bracket->Init(kit.GetFont(), kit.Texts());
        }
    }
    ASSERT_TRUE(announced);
    EXPECT_TRUE(manager.IsRunning());
    const uint8_t teamA = g_MatchSetup.teams[0];  // the winner of the match played
    PlayHumanMatch();
    std::unique_ptr<MenuBase> current(CurrentCompetitionScreen());
    auto* shown = dynamic_cast<DirectEliminationMenu*>(current.get());
    ASSERT_NE(shown, nullptr);
    shown->Init(kit.GetFont(), kit.Texts());
    int humanRows = 0;
    for (int i = 0; i < kBracketFirstRoundRows; ++i) {
        const Match* match = manager.GetDay(0)->GetMatch(static_cast<uint8_t>(i / 2));
        const MatchTeam* side = i % 2 == 0 ? match->GetFirstTeam() : match->GetSecondTeam();
        // Finds the human's row; the row next to it is checked from here as well, so computer
        // sides are skipped.
        if (!side->IsHuman()) continue;
        ++humanRows;
        const bool won = side->GetTeam() == teamA;
        EXPECT_STREQ(shown->rows[i].scoreButton->GetText(), won ? "21-17-15" : "15-21-12");
        // i ^ 1 is the other row of the same pair, 4 for 5 and 5 for 4, so the opponent must show
        // the mirrored scores.
        EXPECT_STREQ(shown->rows[i ^ 1].scoreButton->GetText(), won ? "15-21-12" : "21-17-15");
    }
    // Guards the loop above, which would check nothing if no human row were found.
    EXPECT_EQ(humanRows, 1);
}

TEST_F(CompetitionScreens, AfterTheLastPoolOrLeagueDayTheTablesNextOpensTheFinalPhase)
{
    struct Case {
        int kind;
        bool olympic;
    };
    for (const Case& test : {Case{kCompetitionChampionship, false}, Case{kCompetitionOlympic, true}}) {
        SCOPED_TRACE(test.kind);
        manager.End();
        Start(test.kind, 12);
        // Plays all the league or pool days. The limit of 400 steps keeps a competition that never
        // gets to its final phase from hanging the test.
        for (int step = 0; step < 400 && !manager.IsFinalPhase(); ++step) manager.PlayNext();
        ASSERT_TRUE(manager.IsFinalPhase());
        std::unique_ptr<CompetitionScreen> table;
        if (test.olympic)
            table = Make<OlympicWallOfFame>();
        else
            table = Make<WallOfFame>();
        // The table made after the last day has NEXT focused; its click must open the final
        // phase's own screen, the Olympic chart or the play-off bracket with its series.
        MenuUpdateResult result = Click(*table);
        if (test.olympic) {
            std::unique_ptr<OlympicFinalMenu> chart(Open<OlympicFinalMenu>(result));
            ASSERT_NE(chart, nullptr);
            for (const FinalBracketRow& row : chart->rows[0]) EXPECT_STRNE(row.name, "");
        } else {
            std::unique_ptr<DirectEliminationMenu> bracket(Open<DirectEliminationMenu>(result));
            ASSERT_NE(bracket, nullptr);
            EXPECT_TRUE(bracket->HasFirstRound());
            EXPECT_TRUE(bracket->series);
            for (int i = 0; i < kBracketFirstRoundRows; ++i) EXPECT_STRNE(bracket->rows[i].name, "");
        }
    }
}
