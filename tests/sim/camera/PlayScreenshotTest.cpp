// A seeded computer match drawn under the virtual display through the camera
// director: the serve, a reception and an attack in each of the four match modes,
// saved with the artefacts for a person to look at.
#include <unistd.h>

#include <cmath>

#include <memory>
#include <string>

#include "graphics/camera/MatchCameraDirector.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Team.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/sim/camera/PlayScene.h"
#include "tests/sim/camera/DrawnMatchTest.h"
#include "states/scene/CameraPlayInput.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

constexpr float kStep = 0.0166f;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr CameraMode kModes[4] = {kCameraService1, kCameraService2, kCameraSide, kCameraDynamic};
const char* const kMoments[3] = {"serve", "reception", "attack"};

// Share of pixels that are not the clear colour: a drawn scene fills the window.
double DrawnShare()
{
    // Three bytes a pixel, 640 x 480 x 3 = 921600 in all. The pack alignment of 1 makes OpenGL
    // write rows without padding, so the buffer size and the walk in threes stay right for any
    // width.
    std::vector<uint8_t> pixels(kWidth * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int drawn = 0;
    for (size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] || pixels[i + 1] || pixels[i + 2]) ++drawn;
    return static_cast<double>(drawn) / (kWidth * kHeight);
}

// Which moment of the rally is on: 0 the serve just struck, 1 a reception about to be
// played, 2 an attack about to be struck; -1 none.
int Moment(const Ball& ball, int& previousStates)
{
    // Both teams must exist, as they are used without a null check.
    const Team* teams[2] = {FindTeam(0), FindTeam(1)};
    // Packs both state ids into one number, so that a change in either team shows in a single
    // comparison: ids 12 and 7 give 1207.
    const int states = teams[0]->GetStateId() * 100 + teams[1]->GetStateId();
    const bool changed = states != previousStates;
    // Stored before any return, so a change is reported to one call only.
    previousStates = states;
    for (const Team* team : teams) {
        const int state = team->GetStateId();
        const Player* toucher = state == kTmOwnFirstTouch    ? team->GetReceiver()
                                : state == kTmOwnThirdTouch ? team->GetAttacker()
                                                            : nullptr;
        // A serve is recognised on the very step the states change, with the ball still more than
        // 90 from the net along x. A ball at x = -95 counts, one at x = 60 does not. This stands
        // before the toucher check because no receiver is needed for it.
        if (state == kTmOwnFirstTouch && changed && ball.lastToucher && std::fabs(ball.position.x) > 90.0f)
            return 0;
        if (!toucher) continue;
        Vec3 d;
        d.Sub(ball.position, toucher->Position());
        const float reach = d.Length();
        // The reach is measured in all three axes. A ball 20 away from the receiver and 5 high is
        // a reception; at height 3 it is already too low. The attack below asks for a much higher
        // ball.
        if (state == kTmOwnFirstTouch && reach < 22.0f && ball.position.y > 4.0f) return 1;
        if (state == kTmOwnThirdTouch && reach < 24.0f && ball.position.y > 22.0f) return 2;
    }
    return -1;
}

}  // namespace

using PlayScreenshot = DrawnMatchTest;

TEST_F(PlayScreenshot, ServeReceptionAndAttackInEveryCameraMode)
{
    ASSERT_TRUE(Open(31, kWidth, kHeight));
    GlTestWindow& window = *window_;
    ComputerMatch& match = *match_;
    PlayScene& scene = scene_;
    Ball& ball = match.ball;

    Camera cameras[4];
    MatchCameraInput play;
    bool taken[3] = {};
    int previousStates = 0;
    // At most 14400 steps of 0.0166 s, about 239 s of play. The loop also stops when the match
    // ends or all three moments are taken.
    for (int step = 0; step < 60 * 60 * 4 && !(taken[0] && taken[1] && taken[2]) && !match.Ended(); ++step) {
        match.Step(kStep);
        FillCameraInput(play, kStateInGame, 0);
        // The cameras are updated on every step, drawn or not, so each has followed the rally when
        // its picture is due. Step 0 sets the modes and passes true as the last argument.
        for (int m = 0; m < 4; ++m) {
            if (step == 0) cameras[m].mode = kModes[m];
            MatchCameraDirector::UpdateMatchCamera(cameras[m], play, kStep, step == 0);
        }
        // Asked on every step, before any filter, so that the remembered states never go stale.
        const int moment = Moment(ball, previousStates);
        // The first 60 steps, about one second, are left out. A moment met then is not marked as
        // taken and can still be caught later.
        if (moment < 0 || taken[moment] || step < 60) continue;
        taken[moment] = true;
        // The match does not step inside this loop, so the four pictures show the same instant.
        // The index m ties camera, mode and file name together, as in camera_serve_mode0.
        for (int m = 0; m < 4; ++m) {
            scene.Draw(cameras[m], ball);
            EXPECT_GT(DrawnShare(), 0.9) << kMoments[moment] << " mode " << m;
            const std::string name = std::string("camera_") + kMoments[moment] + "_mode" + std::to_string(m);
            EXPECT_TRUE(window.SaveScreenshot(name.c_str()));
        }
    }
    // The loop can end by its step limit or with the match, so a moment that never came is
    // reported by name here.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(taken[i]) << kMoments[i];
}
