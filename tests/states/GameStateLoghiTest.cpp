#include "platform/FakeInputBackend.h"
#include "shell/settings/ComputerIni.h"
#include "shell/input/Controllers.h"
#include "states/GameStateLoghi.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

TEST(GameStateLoghi, EachUpdatePollsTheControllers)
{
    GlTestWindow window;
    ASSERT_TRUE(window.Ok());
    FakeInputBackend fake;
    SetInputBackend(&fake);
    g_ComputerIni.Clear();
    InitControllers();
    GameStateLoghi state;
    state.Init();
    fake.SetKey(30, true);   // A: Button00 of the first keyboard controller
    state.Update(0.02f);
    EXPECT_EQ(g_Controllers[0].button[0], 255);
    state.Update(0.02f);
    EXPECT_FLOAT_EQ(g_Controllers[0].buttonHoldTime[0], 0.02f);
    state.Exit();
    ReleaseControllers();
    SetInputBackend(nullptr);
}
