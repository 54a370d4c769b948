#include "states/GameStateLoghi.h"

#include "platform/FakeInputBackend.h"
#include "shell/input/Controllers.h"
#include "shell/settings/ComputerIni.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

constexpr int kEnter = 28;  // button 9 of keyboard 1

class GameStateLoghiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok());
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous = here;
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        SetInputBackend(&fake);
        g_ComputerIni.Clear();
        InitControllers();
        g_RequestedStateId = kStateLoghi;
        state.Init();
    }
    void TearDown() override
    {
        state.Exit();
        ReleaseControllers();
        SetInputBackend(nullptr);
        ASSERT_EQ(chdir(previous.c_str()), 0);
    }
    // Frames of dt with Enter held or not; the time at which the menus were asked for.
    float Run(float seconds, bool held = false, float dt = 0.05f)
    {
        fake.SetKey(kEnter, held);
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            state.Update(dt);
            if (g_RequestedStateId == kStateMenu) return t;
        }
        return -1;
    }
    GlTestWindow window;
    FakeInputBackend fake;
    GameStateLoghi state;
    std::string previous;
};

}  // namespace

TEST_F(GameStateLoghiTest, TheImagesTakeSevenSecondsThenTheLogoAskForTheMenus)
{
    EXPECT_NE(state.images[0], nullptr);
    EXPECT_NE(state.images[1], nullptr);
    EXPECT_NE(state.logo, nullptr);
    EXPECT_LT(Run(6.9f), 0);
    EXPECT_EQ(state.phase, kLoghiImages);
    EXPECT_LT(Run(0.2f), 0);
    EXPECT_NE(state.phase, kLoghiImages);
    const float asked = Run(1.0f);
    EXPECT_GE(asked, 0.0f);
    EXPECT_LT(asked, 0.2f);
}

TEST_F(GameStateLoghiTest, EachReleaseSkipsAheadAndAHeldButtonDoesNothing)
{
    EXPECT_LT(Run(1.0f, true), 0);  // held from the start: nothing yet
    EXPECT_LT(state.timer, 1.1f);
    Run(0.05f, false);  // released at 1 s: image 1
    EXPECT_GE(state.timer, 3.5f);
    Run(0.1f, true);
    Run(0.05f, false);  // the second release ends the images
    EXPECT_NE(state.phase, kLoghiImages);
    Run(0.05f, true);
    EXPECT_GE(Run(0.05f, false), 0.0f);  // a release during the logo: the menus at once
}
