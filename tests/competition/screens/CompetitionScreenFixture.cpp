/*
 * Prepares the global state that the competition screens read, and removes it after each test.
 * SetUp builds the lists, texts, options and manager before it registers the screens; TearDown
 * unregisters the screens and resets the link and notices before it deletes the manager. The
 * remaining helpers drive a screen with input or write a save for it to find.
 */
#include "tests/competition/screens/CompetitionScreenFixture.h"

#include "competition/CompetitionNotices.h"
#include "competition/screens/choice/CompetitionChoiceScreens.h"
#include "frontend/framework/ScreenRegistry.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/LanguageIni.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"

namespace {

// Each instantiation is a plain function, so it can be registered as the factory of its screen
// type.
template <class Screen>
MenuBase* Make()
{
    return new Screen;
}

}  // namespace

void CompetitionScreenTest::SetUp()
{
    ASSERT_TRUE(kit.Ok());
    ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
    g_LanguageIni = kit.Texts();
    g_GameOptions = InstalledGameOptions();
    // Has to follow the assignment of the installed options, which would overwrite it.
    g_GameOptions.numset = 1;
    SetMatchSetupDefaults();
    SeedRandom(24);
    g_CompetitionManager = new CompetitionManager;
    g_CompetitionManager->LoadLevelConfig();
    InstallCompetitionChoiceScreens();
    RegisterScreen(ScreenId::KnockoutMenu, Make<KnockoutScreen>);
    RegisterScreen(ScreenId::ChampionshipDay, Make<ChampionshipDayScreen>);
    RegisterScreen(ScreenId::OlympicDay, Make<OlympicDayScreen>);
    RegisterScreen(ScreenId::OlympicFinalMenu, Make<OlympicFinalScreen>);
}

// The framework also calls this when an assertion in SetUp fails, so it has to cope with a partial
// setup.
void CompetitionScreenTest::TearDown()
{
    for (ScreenId id : {ScreenId::CompetitionChoice, ScreenId::KnockoutMenu, ScreenId::ChampionshipDay,
                        ScreenId::OlympicDay, ScreenId::OlympicFinalMenu})
        RegisterScreen(id, nullptr);
    SetCompetitionLink(CompetitionLink());
    SetCompetitionNotices(nullptr);
    delete g_CompetitionManager;
    g_CompetitionManager = nullptr;
    g_LanguageIni = nullptr;
    FreeArenaAndTeamLists();
}

MenuUpdateResult CompetitionScreenTest::Run(MenuBase& screen, const MenuInput& input, int frames, float dt)
{
    return menu_presses::Run(screen, input, frames, dt, menu_presses::Ticks::kNo);
}

MenuUpdateResult CompetitionScreenTest::Click(MenuBase& screen)
{
    return menu_presses::Click(screen, menu_presses::Ticks::kNo);
}

MenuInput CompetitionScreenTest::Axis(int x, int y) { return menu_presses::Axis(x, y); }

MenuInput CompetitionScreenTest::Back()
{
    MenuInput input;
    input.back = 1;
    return input;
}

// Uses a manager of its own, so the global one is left alone. The count may be at most 12, the
// size of the arrays.
void CompetitionScreenTest::WriteSave(int kind, uint8_t count)
{
    uint8_t teams[12], controllers[12];
    for (uint8_t i = 0; i < count; ++i) {
        teams[i] = i;
        controllers[i] = i == 0 ? 15 : 255;
    }
    CompetitionManager saving;
    saving.LoadLevelConfig();
    saving.SetKind(kind);
    ASSERT_TRUE(saving.Create(teams, controllers, 0, count));
    ASSERT_TRUE(saving.Save());
    saving.End();
}
