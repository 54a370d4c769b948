#include "frontend/GameStateMenu.h"
#include "platform/FakeInputBackend.h"
#include "shell/settings/ComputerIni.h"
#include "shell/input/Controllers.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

TEST(GameStateMenu, EachUpdatePollsTheControllers)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    GameStateMenu state;
    state.Init();
    fake.SetKey(208, true);   // down arrow: Down of the first keyboard controller
    EXPECT_TRUE(state.Update(0.02f));
    EXPECT_EQ(g_Controllers[0].y, 1000);
    state.Exit();
    ReleaseControllers();
    SetInputBackend(nullptr);
}
