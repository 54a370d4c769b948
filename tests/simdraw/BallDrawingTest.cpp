/*
 * Draws the ball and its shadow in a real OpenGL window and judges them by the pixels read back.
 * LitPixels gives the number and the centre of the bright pixels, Project tells where a world
 * point should appear, and the tests compare the two. Project uses the matrices current in GL, so
 * a test that moves the camera calls BeginFrame before it draws or projects. Tests that need a
 * texture or a model install the files in a temporary folder before Load.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallObstacles.h"
#include "simdraw/BallDrawing.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Check count before using the centroid: with nothing lit, x and y stay 0, which is also a real
// corner of the window.
struct Lit {
    int count = 0;
    float x = 0.0f, y = 0.0f;  // centroid in window pixels, y up
};

Lit LitPixels()
{
    std::vector<unsigned char> pixels(kWidth * kHeight * 3);
    // Rows are indexed below without padding, so GL must not round them up to four bytes. At 640
    // pixels a row is 1920 bytes and fits either way, but other widths would not.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    Lit lit;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (pixels[(y * kWidth + x) * 3 + 1] > 60) {
                ++lit.count;
                lit.x += x;
                lit.y += y;
            }
    if (lit.count) {
        lit.x /= lit.count;
        lit.y /= lit.count;
    }
    return lit;
}

// Where a world point shows in the window, through the camera's matrices.
void Project(const Vec3& p, float& x, float& y)
{
    GLdouble model[16], projection[16], wx, wy, wz;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz);
    x = static_cast<float>(wx);
    y = static_cast<float>(wy);
}

class BallDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok());
        g_UseVertexBuffers = g_UseVertexPrograms = g_UseDrawRangeElements = true;
        g_UseTextureCompression = false;
        InitGLExtensions();
        InitAxisVectors();
        InitRenderHelpers();
        dir.Enter();
        Vec3 eye{0.0f, 40.0f, 30.0f}, target{0.0f, 0.0f, 0.0f};
        camera.Set(eye, target, 45.0f, 1.0f, 5000.0f);
        glClearColor(0, 0, 0, 1);
        camera.BeginFrame();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        ball.Init(false, nullptr, nullptr);
    }
    void TearDown() override
    {
        drawing.Unload();
        g_TextureManager.Clear();
    }
    void Clear() { glClear(GL_COLOR_BUFFER_BIT); }
    // A plain white "circle" in the ball's texture folder, and the data set's ball.
    void InstallFiles(bool withModel)
    {
        std::filesystem::create_directories(dir.File("Ball/Textures"));
        TextureImage disc;
        disc.width = disc.height = 16;
        disc.channels = 3;
        disc.pixels.assign(16 * 16 * 3, 255);
        ASSERT_TRUE(disc.Write(dir.File("Ball/Textures/circle.kqt").c_str(), 1));
        const std::string source = std::string(DNV_TEST_DATA) + "/Ball/ball.qmd";
        if (withModel && std::filesystem::exists(source)) {
            std::filesystem::copy_file(source, dir.File("Ball/ball.qmd"));
            const std::string textures = std::string(DNV_TEST_DATA) + "/Ball/Textures";
            // circle.kqt is left out because the plain disc is already there, and copy_file fails
            // on an existing target.
            for (const auto& entry : std::filesystem::directory_iterator(textures))
                if (entry.path().filename() != "circle.kqt")
                    std::filesystem::copy_file(entry.path(), dir.File("Ball/Textures/" + entry.path().filename().string()));
        }
    }

    // Declared first so that it is destroyed last, after the members that may still hold GL
    // objects.
    GlTestWindow window{kWidth, kHeight};
    TempDir dir;
    Camera camera;
    Ball ball;
    BallDrawing drawing;
    BallObstacles obstacles;
};

TEST_F(BallDrawingTest, MissingModelAndShadowDrawNothing)
{
    // With an empty folder Load leaves both pointers null, and the draw calls below have to accept
    // that.
    drawing.Load(ball);
    EXPECT_EQ(drawing.model, nullptr);
    EXPECT_EQ(drawing.shadowTexture, nullptr);
    ball.position = Vec3{0.0f, 5.0f, 0.0f};
    Clear();
    drawing.Draw(ball);
    drawing.DrawShadow(ball, true);
    drawing.DrawShadow(ball, false);
    EXPECT_EQ(LitPixels().count, 0);
}

TEST_F(BallDrawingTest, ProjectedShadowFallsAlongTheSun)
{
    InstallFiles(false);
    drawing.Load(ball);
    ASSERT_NE(drawing.shadowTexture, nullptr);
    // Perspective shifts a quad's centroid a little, so the shadow's travel is
    // compared with the travel of the projected points.
    Lit at[2];
    float x[2], y[2];
    for (int i = 0; i < 2; ++i) {
        const float height = i * 10.0f;
        ball.position = Vec3{0.0f, height, 0.0f};
        Clear();
        drawing.DrawShadow(ball, true);
        at[i] = LitPixels();
        ASSERT_GT(at[i].count, 10) << height;
        // Follows the sun's ray from the ball to the ground: 0.45452 along x and along z for every
        // 0.766 down. At height 10 the shadow lies 5.93 away on both axes, at height 0 right under
        // the ball.
        const float offset = height * 0.45452f / 0.766f;
        Project(Vec3{offset, 0.0f, offset}, x[i], y[i]);
    }
    EXPECT_NEAR(at[1].x - at[0].x, x[1] - x[0], 1.5f);
    EXPECT_NEAR(at[1].y - at[0].y, y[1] - y[0], 1.5f);
    // The comparisons above would also pass if shadow and projection both hardly moved, so this
    // demands visible travel.
    EXPECT_GT(at[1].x - at[0].x, 20.0f);
    ball.position = Vec3{0.0f, 10.0f, 0.0f};
    Clear();
    drawing.DrawShadow(ball, false);  // the box shadow lies under the ball
    const Lit box = LitPixels();
    // The reference is the projected shadow of the ball at height 0, which also lies straight
    // below it.
    EXPECT_NEAR(box.x, at[0].x, 1.0f);
    EXPECT_NEAR(box.y, at[0].y, 1.0f);
}

TEST_F(BallDrawingTest, BallIsDrawnWhereItIsAndNotOutsideTheView)
{
    InstallFiles(true);
    drawing.Load(ball);
    if (!drawing.model) GTEST_SKIP() << "the data set holds no ball model";
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ball.position = Vec3{3.0f, 4.0f, 2.0f};
    ball.spin = Vec3{1.0f, 2.0f, 0.5f};
    ball.Simulate(0.3f, obstacles);  // turned by its spin (and moved by gravity)
    // Taken after Simulate, which has moved the ball, so that the camera aims at its present place
    // from about 4.5 units away.
    Vec3 eye = ball.position;
    eye.y += 2.0f;
    eye.z += 4.0f;
    camera.Set(eye, ball.position, 45.0f, 1.0f, 5000.0f);
    camera.BeginFrame();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawing.Draw(ball);
    const Lit lit = LitPixels();
    window.SaveScreenshot("ball_model");
    ASSERT_GT(lit.count, 2000);
    float x, y;
    Project(ball.position, x, y);
    EXPECT_NEAR(lit.x, x, 3.0f);
    EXPECT_NEAR(lit.y, y, 3.0f);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The eye was set 4 units further along z than the ball and looks back towards smaller z, so z
    // = 200 is at its back.
    ball.position = Vec3{0.0f, 4.0f, 200.0f};  // behind the camera
    drawing.Draw(ball);
    EXPECT_EQ(LitPixels().count, 0);
}

}  // namespace
