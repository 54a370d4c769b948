// What the menu screens need to run in a test: the installed data set as the
// working directory, its venue and team lists, its UI texts, a GL window and the
// font. The screens then build, update and draw as in the game.
#pragma once
#include "frontend/framework/MenuBase.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "sim/teamfiles/TeamInfo.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/MenuPresses.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

class MenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        Previous() = here;
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
        g_LanguageIni = new IniFile;
        g_LanguageIni->SetFile("languages\\english.ini");
        ASSERT_TRUE(g_LanguageIni->Load());
    }
    static void TearDownTestSuite()
    {
        delete g_LanguageIni;
        g_LanguageIni = nullptr;
        FreeArenaAndTeamLists();
        ASSERT_EQ(chdir(Previous().c_str()), 0);
    }
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok());
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "font\\");
        ASSERT_TRUE(font.Load("font\\txt1.qfn"));
        g_GameOptions = InstalledGameOptions();
        SetMatchSetupDefaults();
        g_MatchSetup.teams[0] = 0;
        g_MatchSetup.teams[1] = 3;
        g_ControllerCount = 2;
        g_ControllerKinds[0] = g_ControllerKinds[1] = kControllerKeyboard;
        for (ControllerState& state : g_Controllers) ClearControllerState(state);
    }
    void TearDown() override
    {
        font.ClearQueue();
        font.Release();
        g_TextureManager.Clear();
    }

    // Builds a screen as its owner does.
    template <class Screen>
    Screen* Open(Screen* screen)
    {
        screen->Init(&font, g_LanguageIni);
        return screen;
    }
    static MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames, float dt = 0.02f)
    {
        return menu_presses::Run(screen, input, frames, dt, menu_presses::Ticks::kNo);
    }
    static MenuUpdateResult Click(MenuBase& screen) { return menu_presses::Click(screen, menu_presses::Ticks::kNo); }
    template <class Expected>
    static bool Is(const MenuUpdateResult& result)
    {
        return menu_presses::Is<Expected>(result);
    }

    static std::string& Previous()
    {
        static std::string path;
        return path;
    }

    GlTestWindow window;
    Font font;
};
