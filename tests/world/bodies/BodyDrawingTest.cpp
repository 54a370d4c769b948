// Bodies drawn under the virtual X server: the composed skin, the portrait, the
// projected shadow and a scene of athletes and the referee, saved for a person to see.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/Texture.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/PngWriter.h"
#include "tests/world/bodies/BodyFixture.h"
#include "world/bodies/SkeletonPose.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void SetLights()
{
    const float light0[4] = {0.48f, 0.6f, 0.64f, 0.0f};
    const float light1[4] = {-0.6f, 0.3f, -0.8f, 0.0f};
    const float white[4] = {0.7f, 0.7f, 0.68f, 1}, half[4] = {0.3f, 0.3f, 0.32f, 1}, none[4] = {0, 0, 0, 1};
    const float ambient[4] = {0.35f, 0.35f, 0.35f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light0);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_POSITION, light1);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, half);
    glLightfv(GL_LIGHT1, GL_SPECULAR, none);
    glLightfv(GL_LIGHT1, GL_AMBIENT, none);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    const float materialAmbient[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, materialAmbient);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_NORMALIZE);
}

// Reads the bound 2D texture's level 0.
std::vector<uint8_t> TexturePixels(GLuint id, int& width, int& height, GLenum format, int channels)
{
    glBindTexture(GL_TEXTURE_2D, id);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    width = w;
    height = h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * channels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void SaveTexture(GLuint id, const char* name, GLenum format, int channels)
{
    int w = 0, h = 0;
    std::vector<uint8_t> pixels = TexturePixels(id, w, h, format, channels);
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < pixels.size(); i += channels)
        for (int c = 0; c < 3; ++c) rgb.push_back(pixels[i + c]);
    // Rows from t = 0 at the bottom: the PNG shows them top down.
    std::vector<uint8_t> flipped(rgb.size());
    for (int y = 0; y < h; ++y)
        std::copy(rgb.begin() + static_cast<long>(y) * w * 3, rgb.begin() + static_cast<long>(y + 1) * w * 3,
                  flipped.begin() + static_cast<long>(h - 1 - y) * w * 3);
    WritePng(std::string(DNV_ARTEFACTS) + "/" + name + ".png", w, h, flipped);
}

}  // namespace

class BodyDrawingTest : public BodyDataFixture {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->Ok());
        g_UseVertexBuffers = g_UseVertexPrograms = g_UseDrawRangeElements = true;
        g_UseTextureCompression = false;
        g_TextureQuality = 0;
        InitGLExtensions();
        CompileSkinPrograms();
        g_DisplayMode.width = kWidth;
        g_DisplayMode.height = kHeight;
        g_GameOptions.useHardware = 0;
        g_CurrentCamera = &camera_;
        InitAxisVectors();
        EnterDataSet();
        LoadLibraries(true);
    }

    void TearDown() override
    {
        BodyDataFixture::TearDown();
        g_TextureManager.Clear();
        g_CurrentCamera = nullptr;
        DeleteSkinPrograms();
    }

    void Scene(const Vec3& eye, const Vec3& target)
    {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera_.Set(eye, target, 40.0f, 1.0f, 1000.0f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        SetLights();
    }

    void DrawSand(float size)
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glColor3ub(226, 204, 156);
        glBegin(GL_QUADS);
        glVertex3f(-size, 0, -size);
        glVertex3f(-size, 0, size);
        glVertex3f(size, 0, size);
        glVertex3f(size, 0, -size);
        glEnd();
    }

    void DrawBody(BodyModel& body)
    {
        glEnable(GL_LIGHTING);
        body.UpdateSkeleton();
        body.Draw();
        body.DrawHair();
    }

    std::unique_ptr<GlTestWindow> window_;
    Camera camera_;
};

TEST_F(BodyDrawingTest, AthletesAndTheRefereeStandRunAndStrike)
{
    PlayerInfo first = MakeRecord({.secondName = "Arden", .height = 186, .build = 1, .hair1 = 4, .skin = 1,
                                   .suit = 5, .face = 1, .hair2 = 3});
    PlayerInfo second = MakeRecord({.secondName = "Brisa", .height = 198, .build = 3, .breast1 = 3, .hair1 = 1,
                                    .skin = 4, .suit = 22, .face = 3, .hair2 = 1});
    PlayerInfo third = MakeRecord({.secondName = "Corvi", .height = 180, .build = 2, .hair1 = 5, .skin = 2,
                                   .suit = 14, .face = 2, .hair2 = 4});
    PlayerInfo judge = MakeRecord({.secondName = "Referee", .hair1 = 0});
    BodyModel& a = Build(&first, true);
    BodyModel& b = Build(&second, true);
    BodyModel& c = Build(&third, true);
    BodyModel& r = Build(&judge, true, &referee);
    ASSERT_NE(a.composedSkin, nullptr);
    ASSERT_NE(a.portrait, nullptr);
    const struct {
        BodyModel* body;
        int clip;
        float x, z, heading;
    } cast[] = {{&a, 36, -9.0f, 0.0f, 0.3f}, {&b, 56, 0.0f, 3.0f, 1.2f}, {&c, 0, 9.0f, 0.0f, -0.5f},
                {&r, 124, 18.0f, -4.0f, -0.3f}};
    for (const auto& part : cast) {
        part.body->animator.position.Set(part.x, 0.0f, part.z);
        part.body->animator.StartClipByIndex(part.clip);
        part.body->animator.facing.Set(std::sin(part.heading), std::cos(part.heading));
    }
    const Vec3 ball{0.0f, 22.0f, 30.0f};
    for (int step = 0; step < 40; ++step)
        for (const auto& part : cast) {
            // Each keeps the heading it was given, whatever clip follows.
            Facing facing;
            facing.Set(std::sin(part.heading), std::cos(part.heading));
            for (ClipState* state : {&part.body->animator.current, &part.body->animator.queued,
                                     &part.body->animator.target})
                state->facing = facing;
            part.body->animator.facing = facing;
            part.body->Update(1.0f / 60.0f, ball);
            if (part.clip == 56) part.body->animator.position.Set(part.x, part.body->animator.position.y, part.z);
        }
    Scene(Vec3{4.0f, 14.0f, 52.0f}, Vec3{4.0f, 9.0f, 0.0f});
    DrawSand(60.0f);
    for (const auto& part : cast) DrawBody(*part.body);
    window_->SaveScreenshot("bodies_scene");
    // Back view, for the hair and the suits' backs.
    Scene(Vec3{4.0f, 14.0f, -48.0f}, Vec3{4.0f, 9.0f, 0.0f});
    DrawSand(60.0f);
    for (const auto& part : cast) DrawBody(*part.body);
    window_->SaveScreenshot("bodies_scene_back");
    // Close up of the first athlete's face.
    Vec3 head;
    a.HeadMatrix().GetTranslation(head);
    const Vec3 forward = AxisOf(a.animator.world, 2);
    Scene(Vec3{head.x + 12.0f * forward.x, head.y + 1.5f, head.z + 12.0f * forward.z},
          Vec3{head.x, head.y + 0.8f, head.z});
    DrawBody(a);
    window_->SaveScreenshot("bodies_face");
    SaveTexture(a.portrait->glId, "bodies_portrait", GL_RGBA, 4);
    SaveTexture(a.composedSkin->glId, "bodies_composed_skin", GL_RGB, 3);
}

