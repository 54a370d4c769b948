// One moment of each drill drawn under the virtual display through the camera
// director, with the venue, bodies, net and ball, saved with the artefacts.
#include <unistd.h>

#include <cmath>
#include <functional>
#include <string>

#include "graphics/camera/MatchCameraDirector.h"
#include "graphics/render/RenderHelpers.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "tests/sim/camera/PlayScene.h"
#include "tests/sim/drills/DrillCourt.h"
#include "states/scene/CameraPlayInput.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Straight-line distance in scene units, which the moments below compare with fixed limits such as
// 25 or 30.
float DistanceTo(const Vec3& a, const Vec3& b)
{
    Vec3 d;
    d.Sub(a, b);
    return d.Length();
}

// Adds a window and a drawn scene to the drill court. Each test hands Shoot a pad, which supplies
// the input for every frame, and a moment, which is asked after the frame has run whether to take
// the picture.
class DrillScreenshot : public DrillCourt {
protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp at once, so neither the court nor the drawing is
        // prepared without a window. gtest then skips the test body but still calls TearDown.
        ASSERT_TRUE(window.Ok());
        DrillCourt::SetUp();
        g_GameOptions.difficult = 4;
        g_GameOptions.shadow = 2;
        PrepareSceneDrawing(kWidth, kHeight);
        // The scene reads the data set; no run here ends, so no options file is written.
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    }
    void TearDown() override
    {
        // The scene lets go of the ball while both still exist, and the working folder is moved
        // off the data set before the base class tears down.
        scene.Release(ball);
        folder.Enter();
        DrillCourt::TearDown();
    }

    // Plays the drill with the pad until the moment holds, then draws it through a
    // director camera in the mode and saves it.
    void Shoot(int drillId, CameraMode mode, const char* name, const std::function<PadFrame()>& pad,
               const std::function<bool()>& moment)
    {
        StartDrill(drillId);
        // On failure this returns from Shoot alone, so no frame is played.
        ASSERT_TRUE(scene.Load("Tropical island", ball));
        scene.BuildBodies(bank.get());
        Camera camera;
        camera.mode = mode;
        MatchCameraInput play;
        // At most 1800 frames are played; running out of them is the failure reported below the
        // loop.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Frame(pad());
            // The camera input is filled after the frame has run, so the camera follows the state
            // just reached. It is updated on every frame, drawn or not, and the last argument is
            // true only on the first.
            FillCameraInput(play, kStateTraining, Counters().step);
            MatchCameraDirector::UpdateMatchCamera(camera, play, kFrame, frame == 0);
            // The moment is not asked during frames 0 to 29, so the earliest picture comes from
            // the 31st frame.
            if (frame < 30 || !moment()) continue;
            scene.Draw(camera, ball);
            EXPECT_TRUE(window.SaveScreenshot(name));
            EXPECT_TRUE(camera.SphereInView(ball.GetPosition(), kBallRadius)) << name;
            return;
        }
        ADD_FAILURE() << name << ": the moment never came";
    }

    // Presses button 0 at the wait and then, from a step on, the given button after
    // a delay, with the stick of the aim.
    std::function<PadFrame()> Human(int8_t step, int delay, bool second, std::function<void(PadFrame&)> aim)
    {
        // Parameters are copied into the returned pad, which keeps its own frame count between
        // calls; only the fixture is held by pointer.
        return [=, this, frames = 0]() mutable {
            if (Counters().step == kStepWaiting) return PressAtWait();
            PadFrame pad;
            if (Counters().step != step) {
                frames = 0;
                return pad;
            }
            ++frames;
            aim(pad);
            // With a delay of 10 the button is down on frames 11, 12 and 13 of the step, while the
            // aim is applied on every frame of it.
            if (frames > delay && frames <= delay + 3) (second ? pad.button1 : pad.button0) = true;
            return pad;
        };
    }

    // Members are destroyed in reverse order, so the scene goes while the window still exists.
    GlTestWindow window{kWidth, kHeight};
    PlayScene scene;
};

}  // namespace

TEST_F(DrillScreenshot, ServeDrill)
{
    // Shared by both lambdas: the pad counts frames of the exercise step and the moment reads the
    // same count later in that frame.
    int frames = 0;
    Shoot(kTmServeTraining, kCameraService2, "drill_serve",
          [&]() {
              PadFrame pad;
              frames = Counters().step == kStepExercise ? frames + 1 : 0;
              // Two presses, on counts 6 to 8 and 81 to 83.
              pad.button0 = (frames > 5 && frames < 9) || (frames > 80 && frames < 84);
              return pad;
          },
          [&]() { return frames > 70 && ball.GetPosition().y > 20.0f; });
}

TEST_F(DrillScreenshot, ReceptionDrill)
{
    Shoot(kTmReceiveTraining, kCameraSide, "drill_reception", Human(5, 10, true, [](PadFrame&) {}), [&]() {
        // Looked up on each call, because Shoot starts the drill only after this lambda has been
        // made.
        const TmRecTrainingSt& d = drills[0]->reception;
        return Counters().step == 5 && DistanceTo(ball.GetPosition(), d.receiver->Position()) < 30.0f;
    });
}

TEST_F(DrillScreenshot, SetDrill)
{
    Shoot(kTmSetTraining, kCameraSide, "drill_set", Human(5, 10, false, [](PadFrame&) {}), [&]() {
        const TmSetTrainingSt& d = drills[0]->set;
        return Counters().step == 5 && DistanceTo(ball.GetPosition(), d.setter->Position()) < 25.0f;
    });
}

TEST_F(DrillScreenshot, AttackDrill)
{
    auto pad = [&]() {
        if (Counters().step == kStepWaiting) return PressAtWait();
        PadFrame p;
        // Held for as long as the power stays above 0.45 in step 7, not pressed once.
        p.button0 = Counters().step == 7 && DrillTeam().Hud().PowerFraction() > 0.45f;
        return p;
    };
    Shoot(kTmAttackTraining, kCameraSide, "drill_attack", pad, [&]() {
        const TmAtkTrainingSt& d = drills[0]->attack;
        // Later steps count too, so the picture may come after the step in which the button was
        // held.
        return Counters().step >= 7 && DistanceTo(ball.GetPosition(), d.attacker->Position()) < 25.0f &&
               ball.GetPosition().y > 20.0f;
    });
}

TEST_F(DrillScreenshot, BlockDrill)
{
    // Limits the block to a single one-frame press; the wait step clears it, so a repeated attempt
    // can press again.
    bool pressed = false;
    auto pad = [&]() {
        if (Counters().step == kStepWaiting) {
            pressed = false;
            return PressAtWait();
        }
        PadFrame p;
        const TmWallTrainingSt& d = drills[0]->wall;
        if (Counters().step == 5 && d.opposingAttacker->current.kind == CmdStroke && !pressed) p.button0 = pressed = true;
        return p;
    };
    Shoot(kTmWallTraining, kCameraSide, "drill_block", pad, [&]() {
        const TmWallTrainingSt& d = drills[0]->wall;
        // The ball must be within 12 of x = 0 on either side in the same frame as the blocker has
        // a command running.
        return Counters().step == 5 && std::fabs(ball.GetPosition().x) < 12.0f && d.blocker->current.kind != CmdNone;
    });
}
