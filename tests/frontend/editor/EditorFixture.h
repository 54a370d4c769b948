// What the player-editor screen tests share: a folder of their own that shows the
// data set with a copy of the team files (the editor writes them), the window, the
// menu font and texts, the team lists and a camera for the 3D previews.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "frontend/editor/EditorResources.h"
#include "graphics/camera/Camera.h"
#include "shell/data/FolderLists.h"
#include "shell/input/Controllers.h"
#include "shell/input/TypedQueue.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/support/MenuPresses.h"
#include "tests/support/MenuScreenKit.h"
#include "tests/support/RenderSetup.h"

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit = std::make_unique<MenuScreenKit>();
        ASSERT_TRUE(kit->Ok());
        // The team folder is the kit's link to the shared data set: the editor writes a copy.
        std::error_code error;
        std::filesystem::remove("Team", error);
        std::filesystem::copy(std::string(DNV_TEST_DATA) + "/Team", "Team", std::filesystem::copy_options::recursive,
                              error);
        ASSERT_FALSE(error) << error.message();
        PrepareSceneDrawing(640, 480);
        ASSERT_EQ(BuildArenaAndTeamLists(ReadTeamTitle), 0);
        g_GameOptions = InstalledGameOptions();
        SetMatchSetupDefaults();
        g_MatchSetup.category = 1;
        g_MatchSetup.teams[0] = 0;
        g_ControllerCount = 2;
        for (ControllerState& state : g_Controllers) ClearControllerState(state);
        ClearTypedChars();
        g_CurrentCamera = &camera;
    }
    void TearDown() override
    {
        FreeEditorResources();
        FreeArenaAndTeamLists();
        g_CurrentCamera = nullptr;
        kit.reset();
    }

    static MenuUpdateResult Run(MenuBase& screen, const MenuInput& input, int frames, float dt = 0.02f)
    {
        return menu_presses::Run(screen, input, frames, dt, menu_presses::Ticks::kYes);
    }
    static MenuInput Axis(int x, int y) { return menu_presses::Axis(x, y); }
    // One press of a direction and its release.
    static MenuUpdateResult Press(MenuBase& screen, int x, int y)
    {
        MenuUpdateResult result = Run(screen, Axis(x, y), 1);
        if (!result.IsStay()) return result;
        return Run(screen, MenuInput(), 1);
    }
    static MenuUpdateResult Click(MenuBase& screen) { return menu_presses::Click(screen, menu_presses::Ticks::kYes); }
    template <class Expected>
    static bool Is(const MenuUpdateResult& result)
    {
        return menu_presses::Is<Expected>(result);
    }
    static TeamInfo ReadTeam(uint8_t team)
    {
        TeamInfo info;
        info.Load(1, team, nullptr);
        return info;
    }

    std::unique_ptr<MenuScreenKit> kit;
    Camera camera;
};
