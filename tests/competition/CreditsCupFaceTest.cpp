// The credits after a competition's final, run on the real competition manager and
// the data set: the cup and the winner's logo, the suit a human win unlocks (up to
// the last suit, saved either way), and the competition ended when the screen goes.
#include "competition/CompetitionManager.h"
#include "competition/CreditsLink.h"
#include "competition/records/Day.h"
#include "competition/records/MatchTeam.h"
#include "frontend/credits/Credits.h"
#include "frontend/framework/ScreenRegistry.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/support/MenuScreenKit.h"

#include <gtest/gtest.h>

namespace {

// The first match side is compared with this number to decide who wins, so it has to stay the
// entry that the mask 0b1 in PlayToTheEnd hands to a human.
constexpr uint8_t kHumanTeam = 0;

class CreditsCupFaceTest : public ::testing::Test {
protected:
    // An ASSERT that fails here skips the test body but not TearDown. The manager is then still
    // null, and deleting null does nothing.
    void SetUp() override
    {
        ASSERT_TRUE(kit.Ok());
        ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
        // Options and ini are globals that outlive a test, so both are reset before loading.
        // Otherwise a suit or volume set by one test would reach the next.
        g_GameOptions = GameOptions();
        g_GameOptIni.Clear();
        LoadGameOptions();
        ASSERT_TRUE(g_GameOptIni.loaded);
        SetMatchSetupDefaults();
        g_MatchSetup.category = kWomenCategory;
        SetCompetitionLink(CompetitionLink());
        InstallCreditsLink();
        // The fixture owns the manager; the global is a second pointer to the same object, through
        // which code outside the fixture finds it.
        manager = new CompetitionManager;
        g_CompetitionManager = manager;
    }
    void TearDown() override
    {
        // The global is cleared before the delete so that it never points to a freed manager.
        g_CompetitionManager = nullptr;
        delete manager;
        SetCompetitionLink(CompetitionLink());
        g_GameOptIni.Clear();
        g_GameOptions = GameOptions();
        FreeArenaAndTeamLists();
    }

    // Plays a competition of the kind to its end; the human entry (team 0, when asked
    // for) wins every match it plays.
    void PlayToTheEnd(int kind, uint8_t count, bool withHuman)
    {
        manager->SetKind(kind);
        // Both arrays hold 12 entries, so count must not exceed 12.
        uint8_t teams[12], controllers[12];
        MakeEntries(count, teams, controllers, withHuman ? 0b1 : 0);
        ASSERT_TRUE(manager->Create(teams, controllers, 0, count));
        // The limit turns a competition that never finishes into a failure instead of a hang.
        for (int step = 0; step < 500; ++step) {
            const PlayNextResult result = manager->PlayNext();
            if (result == kPlayNextOver) return;
            // The argument says whether the first side wins. With team 0 first it is true; with
            // team 3 first and team 0 second it is false, so team 0 wins either way.
            if (result == kPlayNextHumanMatch) SetMatchResult(g_MatchSetup.teams[0] == kHumanTeam);
        }
        FAIL() << "the competition did not end";
    }

    // The suit value in the saved gameopt.ini.
    static int SavedSuit()
    {
        // A fresh IniFile reads the disk, not the copy in g_GameOptIni, so a value found here was
        // really saved. A missing file or key gives -1, which no uint8_t suit can equal.
        IniFile file;
        file.SetFile("gameopt.ini");
        if (!file.Load()) return -1;
        uint8_t suit = 0;
        return file.GetUInt8("CHEAT", "suit", suit, 0) ? suit : -1;
    }

    MenuScreenKit kit;
    CompetitionManager* manager = nullptr;
};

}  // namespace

TEST_F(CreditsCupFaceTest, AHumanWinShowsTheCupWithTheWinnersLogoAndUnlocksASuit)
{
    PlayToTheEnd(kCompetitionKnockout, 4, true);
    ASSERT_TRUE(manager->trophy) << "the human team won the final";
    // 255 is no team of these competitions, so a winner left unset cannot pass for team 0.
    uint8_t category = 255, team = 255;
    ASSERT_TRUE(CreditsDecisiveWinner(&category, &team));
    EXPECT_EQ(category, kWomenCategory);
    EXPECT_EQ(team, kHumanTeam);

    // The suit is set before Init because Init does the unlocking: 5 becomes 6 in memory and in
    // the file before any Update.
    g_GameOptions.suit = 5;
    Credits credits;
    credits.Init(kit.GetFont(), kit.Texts());
    EXPECT_TRUE(credits.suitUnlocked);
    EXPECT_EQ(g_GameOptions.suit, 6);
    EXPECT_EQ(SavedSuit(), 6);
    ASSERT_NE(credits.cup, nullptr);
    ASSERT_NE(credits.picture, nullptr) << "the winner's logo";
    EXPECT_TRUE(manager->IsRunning()) << "the competition runs while the cup shows";

    // 120 updates of 0.05 s make 6 seconds, during which the screen must not ask to leave.
    for (int i = 0; i < 6 * 20; ++i) ASSERT_TRUE(credits.Update(0.05f, MenuInput(), nullptr).IsStay());
    kit.DrawAndSave(credits, "credits_cup");
    const FramePixels pixels;
    // The cup's gold below the logo, and the logo drawn over the bowl.
    EXPECT_GT(pixels.Count(60, 170, 210, 300, [](ScreenPixel p) { return p.r > 180 && p.g > 130 && p.b < 110; }), 500);
    EXPECT_GT(pixels.Count(300, 130, 546, 430, IsLabelWhite), 100) << "the rows still roll";

    // Release, not the destructor, ends the competition, so it is called explicitly and checked
    // afterwards.
    credits.Release();
    EXPECT_FALSE(manager->IsRunning()) << "leaving the cup ends the competition";
    EXPECT_EQ(manager->kind, kCompetitionNone);
}

TEST_F(CreditsCupFaceTest, WithEverySuitUnlockedNoneIsAnnouncedButTheOptionsAreSaved)
{
    PlayToTheEnd(kCompetitionKnockout, 4, true);
    // The suit already stands at its highest value, so one more step would leave the range.
    g_GameOptions.suit = kSuitCount;
    g_GameOptions.music = 35;  // not yet in the file: the save below writes it
    Credits credits;
    credits.Init(kit.GetFont(), kit.Texts());
    EXPECT_FALSE(credits.suitUnlocked);
    EXPECT_EQ(g_GameOptions.suit, kSuitCount);
    EXPECT_EQ(SavedSuit(), kSuitCount);
    IniFile file;
    file.SetFile("gameopt.ini");
    ASSERT_TRUE(file.Load());
    uint8_t music = 0;
    EXPECT_TRUE(file.GetUInt8("SFX_OPTIONS", "music", music, 0));
    EXPECT_EQ(music, 35);
    credits.Release();
}

TEST_F(CreditsCupFaceTest, AComputerWinShowsTheCupAndUnlocksNothing)
{
    // Without a human entry no result is set by hand, and the trophy flag stays false although a
    // final was won.
    PlayToTheEnd(kCompetitionKnockout, 8, false);
    EXPECT_FALSE(manager->trophy);
    g_GameOptions.suit = 5;
    Credits credits;
    credits.Init(kit.GetFont(), kit.Texts());
    EXPECT_NE(credits.cup, nullptr);
    EXPECT_NE(credits.picture, nullptr);
    EXPECT_EQ(g_GameOptions.suit, 5);
    EXPECT_FALSE(credits.suitUnlocked);
    credits.Release();
    EXPECT_FALSE(manager->IsRunning());
}

TEST_F(CreditsCupFaceTest, TheOlympicFinalIsTheFourthMatchOfItsLastDay)
{
    PlayToTheEnd(kCompetitionOlympicFinal, 8, false);
    Day* day = manager->GetCurrentDay();
    ASSERT_NE(day, nullptr);
    ASSERT_NE(day->GetMatch(3), nullptr);
    uint8_t category = 255, team = 255;
    ASSERT_TRUE(CreditsDecisiveWinner(&category, &team));
    // The test does not fix who wins, so the expected team is read from the match at index 3, the
    // fourth counted from 0.
    EXPECT_EQ(team, day->GetMatch(3)->GetWinner()->GetTeam());
}

TEST_F(CreditsCupFaceTest, WithoutACompetitionTheMainMenusFaceShows)
{
    // The manager exists but has no kind set. The call must return false and leave team at 255.
    uint8_t category = 255, team = 255;
    EXPECT_FALSE(CreditsDecisiveWinner(&category, &team));
    EXPECT_EQ(team, 255);
    g_GameOptions.suit = 5;
    Credits credits;
    credits.Init(kit.GetFont(), kit.Texts());
    EXPECT_EQ(credits.cup, nullptr);
    EXPECT_NE(credits.picture, nullptr);  // "image0"
    EXPECT_EQ(g_GameOptions.suit, 5);
    credits.Release();
}
