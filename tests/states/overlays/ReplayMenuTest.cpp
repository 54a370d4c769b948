// The replay viewer's transport and cameras without a screen: the held buttons' speeds,
// the camera cycle, and the free orbit's limits (steepness, the lowest eye, the zoom).
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/camera/Camera.h"
#include "states/overlays/ReplayMenu.h"
#include "states/overlays/ReplayViewerSource.h"

namespace {

TEST(ReplayMenu, HeldButtonsSetTheTransport)
{
    struct Case {
        bool play, reverse, fast;
        int speed;
        float step;  // for dt = 0.5
    };
    const Case cases[] = {
        {false, false, false, 2, 0.0f}, {true, false, false, 3, 0.5f}, {false, true, false, 1, -0.5f},
        {true, false, true, 4, 2.0f},   {false, true, true, 0, -2.0f}, {true, true, false, 1, -0.5f},
        {false, false, true, 2, 0.0f},
    };
    for (const Case& c : cases) {
        const int speed = ReplayTransportSpeed(c.play, c.reverse, c.fast);
        EXPECT_EQ(speed, c.speed) << c.play << c.reverse << c.fast;
        EXPECT_FLOAT_EQ(ReplayTransportStep(speed, 0.5f), c.step);
    }
}

TEST(ReplayMenu, TheCameraButtonCyclesTheServiceViewsTheSideAndFree)
{
    EXPECT_EQ(NextReplayCameraMode(kCameraService1), kCameraService2);
    EXPECT_EQ(NextReplayCameraMode(kCameraService2), kCameraSide);
    EXPECT_EQ(NextReplayCameraMode(kCameraSide), kCameraFree);
    EXPECT_EQ(NextReplayCameraMode(kCameraFree), kCameraService1);
    EXPECT_EQ(NextReplayCameraMode(kCameraDynamic), kCameraService1);
    EXPECT_EQ(NextReplayCameraMode(kCameraScripted), kCameraService1);
}

class BallAt : public ReplayViewerSource {
public:
    Vec3 BallPosition() const override { return ball; }
    Vec3 ball{0.0f, 5.0f, 0.0f};
};

TEST(ReplayMenu, TheFreeOrbitStopsAtItsLimits)
{
    BallAt source;
    SetReplayViewerSource(&source);
    ReplayMenu menu;
    menu.view.eye.Set(0.0f, 0.0f, -50.0f);
    menu.distance = 50.0f;
    // Up raises the eye until the view looks down at 0.9.
    for (int i = 0; i < 200; ++i) menu.FlyFree(0.05f, 0, -1000, false);
    const float length = menu.view.eye.Length();
    EXPECT_NEAR(length, 50.0f, 0.1f);
    EXPECT_LT(-menu.view.eye.y / length, -0.85f);
    EXPECT_GT(-menu.view.eye.y / length, -0.95f);
    // Down lowers it, never below height 2 and still 50 from the ball.
    for (int i = 0; i < 400; ++i) menu.FlyFree(0.05f, 0, 1000, false);
    EXPECT_GE(source.ball.y + menu.view.eye.y, 2.0f - 1e-3f);
    EXPECT_NEAR(menu.view.eye.Length(), 50.0f, 0.1f);
    // The first press zooms out, to 100 at most; its release turns the zoom inward, to 20.
    for (int i = 0; i < 200; ++i) menu.FlyFree(0.05f, 0, 0, true);
    EXPECT_NEAR(menu.distance, 100.0f, 1e-3);
    menu.FlyFree(0.05f, 0, 0, false);
    for (int i = 0; i < 200; ++i) menu.FlyFree(0.05f, 0, 0, true);
    EXPECT_NEAR(menu.distance, 20.0f, 1e-3);
    // Straight above the ball the orbit has no horizontal length: turning keeps it finite.
    menu.view.eye.Set(0.0f, 30.0f, 0.0f);
    menu.FlyFree(0.05f, 1000, 1000, false);
    EXPECT_TRUE(std::isfinite(menu.view.eye.x) && std::isfinite(menu.view.eye.z));
    SetReplayViewerSource(nullptr);
}

}  // namespace
