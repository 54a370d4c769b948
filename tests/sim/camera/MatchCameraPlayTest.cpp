// The match camera director over real play: seeded headless matches and a drill.
#include <unistd.h>

#include <memory>

#include "graphics/camera/MatchCameraDirector.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "states/scene/CameraPlayInput.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 0.0166f;
constexpr uint8_t kWomen = 1;
// Seen when any part shows: the ball's radius, and about half an athlete's width and
// height around the chest.
constexpr float kBodyRadius = 8.0f;  // the gender category of the generated teams
constexpr CameraMode kModes[4] = {kCameraService1, kCameraService2, kCameraSide, kCameraDynamic};

// Counts, per camera mode, the rally steps on which the ball and the athlete who
// plays the touch are both in the view.
struct FramingTally {
    void Step(const MatchCameraInput& play)
    {
        const Player* toucher = TouchAthlete();
        for (int m = 0; m < 4; ++m) {
            if (!started) {
                cameras[m].mode = kModes[m];
                MatchCameraDirector::UpdateMatchCamera(cameras[m], play, kStep, true);
            }
            MatchCameraDirector::UpdateMatchCamera(cameras[m], play, kStep, false);
        }
        started = true;
        if (!toucher) return;
        ++steps;
        Vec3 chest = toucher->Position();
        chest.y += 10.0f;
        for (int m = 0; m < 4; ++m) {
            const bool b = cameras[m].SphereInView(play.ballPosition, kBallRadius), a = cameras[m].SphereInView(chest, kBodyRadius);
            if (b && a) ++inView[m];
        }
    }
    void Expect95() const
    {
        ASSERT_GT(steps, 1000);
        for (int m = 0; m < 4; ++m)
            EXPECT_GE(inView[m] * 100, steps * 95) << "mode " << m << ": " << inView[m] << " of " << steps;
    }

    Camera cameras[4];
    bool started = false;
    int steps = 0;
    int inView[4] = {};
};

class MatchCameraPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAxisVectors();
        ASSERT_TRUE(window.Ok());
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        savedOptions = g_GameOptions;
        savedSetup = g_MatchSetup;
    }
    void TearDown() override
    {
        g_GameOptions = savedOptions;
        g_MatchSetup = savedSetup;
        ASSERT_EQ(chdir(here), 0);
    }

    GlTestWindow window{64, 48};
    char here[4096] = {};
    GameOptions savedOptions;
    MatchSetup savedSetup;
};

}  // namespace

TEST_F(MatchCameraPlay, EveryModeFramesBallAndToucherInSeededMatches)
{
    BuildArenaAndTeamLists(ReadTeamTitle);
    ASSERT_GE(g_TeamCounts[kWomen], 2);
    for (uint32_t seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        ComputerMatch match(seed);
        FramingTally tally;
        MatchCameraInput play;
        for (int step = 0; step < 60 * 60 * 4 && !match.Ended(); ++step) {
            match.Step(kStep);
            FillCameraInput(play, kStateInGame, 0);
            tally.Step(play);
        }
        tally.Expect95();
    }
}
