/*
 * Checks the camera against a live GL context, reading results both from its public fields and
 * back from GL state. The fixture supplies the axis vectors and the window; the cameras are locals
 * in the test bodies, so they are destroyed while the window still exists. Placing a camera feeds
 * the projection and visibility checks, while scripted moves advance only through explicit time
 * steps. The render target test also depends on the global display size and current camera
 * pointer.
 */
#include "graphics/camera/Camera.h"
#include "shell/display/DisplayMode.h"
#include "tests/support/GlTestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAxisVectors();
        // A fatal failure in SetUp makes gtest skip the test body, so no GL call runs without a
        // usable window.
        ASSERT_TRUE(window.Ok());
    }
    GlTestWindow window;
};

Vec3 V(float x, float y, float z)
{
    Vec3 v;
    v.Set(x, y, z);
    return v;
}

Aabb Box(Vec3 a, Vec3 b)
{
    Aabb box;
    // Reset leaves the box empty, so the two Extend calls alone define its bounds.
    box.Reset();
    box.Extend(a);
    box.Extend(b);
    return box;
}

}  // namespace

TEST_F(CameraTest, NewCameraIsFreeWithNoShot)
{
    Camera camera;
    EXPECT_EQ(camera.mode, kCameraFree);
    EXPECT_EQ(camera.shot, -1);
    EXPECT_EQ(camera.targetTexture, 0u);
}

TEST_F(CameraTest, ApplySetsBasisFactorsAndProjection)
{
    Camera camera;
    camera.Set(V(0, 0, 10), V(0, 0, 0), 90, 1, 100);
    EXPECT_FLOAT_EQ(camera.nearPlane, 1);
    EXPECT_FLOAT_EQ(camera.farPlane, 100);
    // At 90 degrees the factor is 1 / tan(45) = 1; the horizontal one is divided by the 1.333
    // aspect ratio.
    EXPECT_NEAR(camera.yFactor, 1.0f, 1e-5f);
    EXPECT_NEAR(camera.xFactor, 1.0f / 1.333f, 1e-5f);
    EXPECT_NEAR(camera.forward.z, -1.0f, 1e-6f);
    EXPECT_NEAR(camera.right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(camera.up.y, 1.0f, 1e-6f);
    Vec3 out;
    // The output holds screen x and y, with the edges at -1 and 1, and the depth in z. Here x = 5
    // / 10 / 1.333 = 0.375 and y = 2.5 / 10 = 0.25.
    camera.ProjectToScreen(V(5, 2.5f, 0), out);
    EXPECT_NEAR(out.z, 10, 1e-5f);
    EXPECT_NEAR(out.x, 0.5f / 1.333f, 1e-5f);
    EXPECT_NEAR(out.y, 0.25f, 1e-5f);
    // The projection ignores the near and far planes given.
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[5], 1.0f, 1e-5f);
    // The camera's own far plane of 100 would give -101/99, about -1.0202, while 5000 gives about
    // -1.0004, so the tolerance tells them apart.
    EXPECT_NEAR(projection[10], -(5000.0f + 1.0f) / (5000.0f - 1.0f), 1e-5f);

    camera.mode = kCameraSide;
    Camera copy;
    copy.CopyFrom(camera);
    EXPECT_EQ(copy.mode, kCameraSide);
    EXPECT_FLOAT_EQ(copy.farPlane, 100);
    EXPECT_FLOAT_EQ(copy.view.eye.z, 10);
    EXPECT_NEAR(copy.forward.z, -1.0f, 1e-6f);
}

TEST_F(CameraTest, LookingStraightDownAndPointsInTheEyePlaneStayFinite)
{
    Camera camera;
    // The view direction is parallel to the vertical axis, where a cross product of the two has
    // zero length and normalising it would give NaN.
    camera.Set(V(3, 50, 4), V(3, 0, 4), 45, 1, 5000);
    EXPECT_TRUE(Finite(camera.right));
    EXPECT_TRUE(Finite(camera.up));
    EXPECT_NEAR(camera.forward.y, -1.0f, 1e-6f);
    EXPECT_NEAR(camera.right.Dot(camera.forward), 0.0f, 1e-6f);
    EXPECT_NEAR(camera.up.Length(), 1.0f, 1e-6f);
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    for (float m : modelView) EXPECT_TRUE(std::isfinite(m));
    Vec3 out;
    camera.ProjectToScreen(V(3, 10, 4), out);
    EXPECT_TRUE(Finite(out));
    EXPECT_TRUE(camera.SphereInView(V(3, 0, 4), 1));

    camera.Set(V(0, 0, 0), V(0, 0, 10), 45, 1, 5000);
    camera.ProjectToScreen(V(5, 0, 0), out);  // depth 0
    EXPECT_TRUE(Finite(out));
    EXPECT_GT(std::fabs(out.x), 1.0f);  // far off screen
    // At the eye itself both the offset and the depth are zero, so a plain division would be 0/0
    // and not merely very large.
    camera.ProjectToScreen(V(0, 0, 0), out);
    EXPECT_TRUE(Finite(out));
}

TEST_F(CameraTest, SphereAndBoxTests)
{
    Camera camera;
    camera.Set(V(0, 0, 0), V(0, 0, -10), 90, 1, 5000);  // right +x, up +y
    struct SphereCase {
        Vec3 centre;
        float radius;
        bool visible;
    };
    // A sphere counts while its edge reaches the screen. At depth 10, y = 10.5 projects to 1.05
    // and its radius to 0.1, so the edge at 0.95 is visible; y = 11.5 leaves it at 1.05. A centre
    // at or behind the eye plane is rejected whatever the radius.
    const SphereCase spheres[] = {
        {V(0, 0, -10), 1, true},      {V(0, 0, 1), 5, false},   // behind, reaching in front
        {V(-20, 0, -10), 1, false},   {V(-14, 0, -10), 1, true},  // x = -1.05, r 0.075
        {V(0, 11.5f, -10), 1, false}, {V(0, 10.5f, -10), 1, true},
        {V(0, 0, 0), 1, false},       {V(3, 0, 0), 1, false},   // in the eye plane: depth 0
    };
    for (const SphereCase& c : spheres)
        EXPECT_EQ(camera.SphereInView(c.centre, c.radius), c.visible) << c.centre.x << " " << c.centre.y << " " << c.centre.z;

    Aabb never;
    never.Reset();
    EXPECT_FLOAT_EQ(camera.BoxInView(never), -1);
    // The result is the mean of the near and far depths, (8 + 12) / 2 = 10; -1 means not visible.
    EXPECT_FLOAT_EQ(camera.BoxInView(Box(V(-1, -1, -12), V(1, 1, -8))), 10);
    EXPECT_FLOAT_EQ(camera.BoxInView(Box(V(-1, -1, 2), V(1, 1, 4))), -1);           // behind
    EXPECT_FLOAT_EQ(camera.BoxInView(Box(V(-1, -1, -2), V(1, 1, 4))), 3);           // straddles: |depths|
    EXPECT_FLOAT_EQ(camera.BoxInView(Box(V(-30, -1, -12), V(-20, 1, -8))), -1);     // all left
    EXPECT_FLOAT_EQ(camera.BoxInView(Box(V(-1, 20, -12), V(1, 30, -8))), -1);       // all above
    // Every corner is off screen here, but not all beyond the same edge, so the box must not be
    // rejected.
    EXPECT_GT(camera.BoxInView(Box(V(-30, -1, -12), V(30, 1, -8))), 0);             // spans the view
}

TEST_F(CameraTest, ScriptedMoveBlendsFollowsAndHoldsTheEyeUp)
{
    Camera camera;
    camera.Set(V(0, 10, 0), V(0, 0, -10), 45, 1, 5000);
    camera.UpdateMove(0.1f);  // not scripted: nothing
    EXPECT_FLOAT_EQ(camera.view.eye.y, 10);

    camera.StopMove();
    camera.mode = kCameraScripted;
    Vec3 ball = V(100, 0, 0);
    // The move keeps the pointer and reads the position on later updates, so the ball must outlive
    // the move. The eye is that position plus the offset.
    camera.StartMove(&ball, V(0, 5, 0), 20, 0, 0, nullptr);
    Matrix4 frame;
    frame.SetIdentity();
    frame.SetTranslation(V(0, 0, -50));
    camera.StartTargetMove(nullptr, V(0, 0, 0), 0, &frame);
    camera.UpdateMove(0.0f);  // duration 0: the end pose at once
    EXPECT_FLOAT_EQ(camera.view.eye.x, 100);
    EXPECT_FLOAT_EQ(camera.view.eye.y, 5);
    EXPECT_FLOAT_EQ(camera.view.target.z, -50);
    EXPECT_FLOAT_EQ(camera.view.fov, 20);
    ball.x = 120;
    camera.UpdateMove(0.1f);
    EXPECT_FLOAT_EQ(camera.view.eye.x, 120);

    // Next leg from the previous end pose, halfway after half its duration.
    camera.StartMove(nullptr, V(0, -20, 0), 40, 0, 2, nullptr);
    camera.UpdateMove(1.0f);
    // The blend starts at eye (120, 5, 0) and fov 20. Halfway gives x = 60, fov = (20 + 40) / 2 =
    // 30 and y = (5 - 20) / 2 = -7.5 before the floor.
    EXPECT_FLOAT_EQ(camera.view.eye.x, 60);  // between the followed 120 and 0
    EXPECT_FLOAT_EQ(camera.view.fov, 30);
    EXPECT_FLOAT_EQ(camera.view.eye.y, 1);  // -7.5 held at 1
    camera.UpdateMove(5.0f);
    // The clock stops at the duration: 1 + 5 seconds is held at 2.
    EXPECT_FLOAT_EQ(camera.moveTime, 2.0f);

    // ApplyOrbit alone clamps at 0.1 and turns the eye about the target.
    CameraOrbitView orbit;
    orbit.view.eye = V(10, -3, 0);
    orbit.view.target = V(0, 0, 0);
    orbit.view.fov = 45;
    orbit.orbit = 90;
    // The view is changed in place. A 90 degree orbit takes the horizontal offset (10, 0) to (0,
    // -10), keeping the distance.
    camera.ApplyOrbit(orbit);
    EXPECT_FLOAT_EQ(orbit.view.eye.y, 0.1f);
    EXPECT_NEAR(orbit.view.eye.x, 0, 1e-5f);
    EXPECT_NEAR(orbit.view.eye.z, -10, 1e-5f);
}

TEST_F(CameraTest, RenderTargetCopiesTheBackBufferAndRestoresTheWindowViewport)
{
    // EndFrame restores its viewport from these globals, so they are set before the frame.
    g_DisplayMode.width = 640;
    g_DisplayMode.height = 480;
    Camera camera;
    // A height of 0 makes the target square.
    camera.CreateRenderTarget(64, 0);
    EXPECT_EQ(camera.targetWidth, 64);
    EXPECT_EQ(camera.targetHeight, 64);
    ASSERT_NE(camera.targetTexture, 0u);
    // A second target replaces the first texture instead of leaking it.
    const GLuint firstTexture = camera.targetTexture;
    camera.CreateRenderTarget(64, 0);
    // GL may hand out a freed name again, so the old name may still be a texture only if it is the
    // new target.
    EXPECT_FALSE(glIsTexture(firstTexture) && camera.targetTexture != firstTexture);
    glViewport(0, 0, 100, 100);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    camera.BeginFrame();
    EXPECT_EQ(g_CurrentCamera, &camera);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    // Only the lower-left 64 x 64 is green, the rest of the window red: the copy
    // must take exactly that corner.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glViewport(0, 0, 640, 480);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport but obeys the scissor box, which is what confines the green to
    // the corner.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 64, 64);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The frame left another viewport behind: EndFrame puts back the window's.
    glViewport(8, 8, 64, 64);
    camera.EndFrame();
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    std::vector<uint8_t> pixels(64 * 64 * 3);
    glBindTexture(GL_TEXTURE_2D, camera.targetTexture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // Texels are numbered row * 64 + column from the bottom row, so these are the four corners;
    // each takes 3 bytes.
    for (int corner : {0, 63, 63 * 64, 63 * 64 + 63}) {
        EXPECT_EQ(pixels[corner * 3], 0) << corner;
        EXPECT_EQ(pixels[corner * 3 + 1], 255) << corner;
    }
    camera.ReleaseTarget();
    EXPECT_EQ(camera.targetTexture, 0u);
    {
        // The inner scope destroys the current camera, which must clear the global pointer rather
        // than leave it dangling.
        Camera other;
        other.BeginFrame();
        EXPECT_EQ(g_CurrentCamera, &other);
    }
    EXPECT_EQ(g_CurrentCamera, nullptr);
}
