// A seeded computer match drawn at the contact frame of its first block at the net
// and of its first dive, from beside the athlete, and the net's shadow seen low over
// the sand toward a post: saved with the artefacts for a person to judge the poses
// and the shadow as a player would.
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/render/RenderHelpers.h"
#include "shell/GameNumbers.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/teamfiles/TeamInfo.h"
#include "tests/sim/camera/ComputerMatch.h"
#include "tests/sim/camera/PlayScene.h"
#include "tests/sim/camera/DrawnMatchTest.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "world/net/Net.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

constexpr float kStep = 0.0166f;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A camera beside the athlete, square to her facing and a little behind, looking at
// her at the given height.
void Beside(Camera& camera, const Player& athlete, float distance, float height)
{
    const Vec3& at = athlete.Position();
    const Facing& f = athlete.GetFacing();
    // Her left is (f.z, 0, -f.x).
    const Vec3 eye{at.x + distance * f.z - 0.3f * distance * f.x, height,
                   at.z - distance * f.x - 0.3f * distance * f.z};
    camera.Set(eye, Vec3{at.x + 2.0f * f.x, height, at.z + 2.0f * f.z}, 45.0f, 1.0f, 3000.0f);
}

}  // namespace

using StrokeScreenshot = DrawnMatchTest;

TEST_F(StrokeScreenshot, ABlockAndADiveAtTheirContactAndTheNetShadowLow)
{
    ASSERT_TRUE(Open(41, kWidth, kHeight));
    GlTestWindow& window = *window_;
    ComputerMatch& match = *match_;
    PlayScene& scene = scene_;
    Ball& ball = match.ball;

    // The net's shadow from low over the sand, along the net toward a post.
    Camera camera;
    Vec3 top{0.0f, kNetShadowTop, kNetShadowHalfLength}, ground;
    ProjectShadowPoint(top, g_SunDirection, ground);
    camera.Set(Vec3{ground.x * 0.5f - 6.0f, 3.5f, -40.0f}, Vec3{ground.x * 0.5f, 0.0f, 45.0f}, 50.0f, 1.0f, 3000.0f);
    scene.Draw(camera, ball);
    EXPECT_TRUE(window.SaveScreenshot("net_shadow_low"));
    camera.Set(Vec3{ground.x + 30.0f, 12.0f, 75.0f}, Vec3{ground.x * 0.5f, 0.0f, 40.0f}, 45.0f, 1.0f, 3000.0f);
    scene.Draw(camera, ball);
    EXPECT_TRUE(window.SaveScreenshot("net_shadow_post"));

    // The first block and the first dive, at the step the ball comes off the hands.
    const char* const names[2] = {"stroke_block", "stroke_dive"};
    bool taken[2] = {};
    const Player* toucher = nullptr;
    for (int step = 0; step < 60 * 60 * 8 && !(taken[0] && taken[1]) && !match.Ended(); ++step) {
        match.Step(kStep);
        const Player* now = ball.lastToucher;
        const bool touched = now && now != toucher;
        toucher = now;
        if (!touched) continue;
        const ClipState& clip = now->animator.current;
        const int kind = clip.clip ? clip.clip->kind : -1;
        const int which = kind == kClipKindBlock ? 0 : kind == kClipKindDive ? 1 : -1;
        if (which < 0 || taken[which]) continue;
        taken[which] = true;
        if (which == 0) {  // the hands over the tape, the ball still on the blocker's side
            EXPECT_GT(std::fabs(ball.GetPosition().x), kBallRadius);
            EXPECT_LT(std::fabs(ball.GetPosition().x), kBallRadius + 1.5f);
            EXPECT_GT(ball.GetPosition().y, kNetTapeHeight + kBallRadius);
        }
        Beside(camera, *now, which == 0 ? 36.0f : 30.0f, which == 0 ? 18.0f : 6.0f);
        scene.Draw(camera, ball);
        EXPECT_TRUE(window.SaveScreenshot(names[which]));
    }
    EXPECT_TRUE(taken[0]) << "no block in the match";
    EXPECT_TRUE(taken[1]) << "no dive in the match";
}
