#include <gtest/gtest.h>

#include "graphics/camera/Camera.h"
#include "shell/input/Controllers.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/hooks/ViewInput.h"
#include "sim/referee/Referee.h"
#include "sim/teams/TeamControl.h"
#include "simdraw/CameraViewInput.h"

namespace {

class ViewInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (ControllerState& c : g_Controllers)
            ClearControllerState(c);
        control.BindControllers(nullptr, 4, -1);
    }
    void TearDown() override
    {
        g_ViewInput = ViewInput{};
        ClearControllerState(g_Controllers[4]);
    }
    // The bits of the pad's stick pushed to the right, as the view turns it.
    StickBits RightFor(const Camera& camera, bool present = true)
    {
        g_ViewInput = present ? ViewInputFromCamera(camera) : ViewInput{};
        g_Controllers[4].x = 1000;
        g_Controllers[4].y = 0;
        control.TakeInputSnapshot();
        return control.StickDirection(0);
    }

    TeamControl control;
    Camera camera;
};

// The stick turns with the view that the record carries, not with whatever camera
// happens to be current: the two service views turn it opposite ways, the side view
// and no view at all leave "up" at +z.
TEST_F(ViewInputTest, TheStickTurnsWithTheRecordedView)
{
    g_CurrentCamera = nullptr;
    camera.mode = kCameraService1;
    const StickBits service1 = RightFor(camera);
    camera.mode = kCameraService2;
    const StickBits service2 = RightFor(camera);
    camera.mode = kCameraSide;
    const StickBits side = RightFor(camera);
    const StickBits none = RightFor(camera, false);
    EXPECT_NE(service1, 0);
    EXPECT_NE(service1, service2);
    EXPECT_NE(service1, side);
    EXPECT_EQ(side, none);
    // The follow view turns by the eye it blends towards: from the other end, the
    // other way round.
    camera.mode = kCameraDynamic;
    camera.shot = 0;
    camera.blendTo.eye.Set(100.0f, 30.0f, 0.0f);
    camera.view.eye.Set(-100.0f, 30.0f, 0.0f);
    const StickBits fromPlusX = RightFor(camera);
    camera.blendTo.eye.Set(-100.0f, 30.0f, 0.0f);
    EXPECT_NE(RightFor(camera), fromPlusX);
    EXPECT_EQ(fromPlusX, service1);  // from behind the x > 0 end, as service view 1
}

class SwapCounter : public RallyHooks {
public:
    void SwapServiceViews() override { ++swaps; }
    int swaps = 0;
};

// A side change swaps the recorded service view and asks the play state to swap the
// camera's; other views stay as they are.
TEST_F(ViewInputTest, ASideChangeSwapsTheServiceViews)
{
    SwapCounter hooks;
    SetRallyHooks(&hooks);
    camera.mode = kCameraService1;
    g_ViewInput = ViewInputFromCamera(camera);
    GetReferee()->ChangeSides();
    EXPECT_EQ(g_ViewInput.mode, kCameraService2);
    EXPECT_EQ(hooks.swaps, 1);
    SwapServiceViews(camera);
    EXPECT_EQ(camera.mode, kCameraService2);
    GetReferee()->ChangeSides();
    EXPECT_EQ(g_ViewInput.mode, kCameraService1);
    EXPECT_EQ(hooks.swaps, 2);
    camera.mode = kCameraSide;
    g_ViewInput = ViewInputFromCamera(camera);
    GetReferee()->ChangeSides();
    EXPECT_EQ(g_ViewInput.mode, kCameraSide);
    EXPECT_EQ(hooks.swaps, 2);
    SwapServiceViews(camera);
    EXPECT_EQ(camera.mode, kCameraSide);
    SetRallyHooks(nullptr);
}

}  // namespace
