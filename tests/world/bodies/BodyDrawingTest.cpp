// Bodies drawn under the virtual X server: the composed skin, the portrait, the
// projected shadow and a scene of athletes and the referee, saved for a person to see.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/Texture.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "tests/support/PngWriter.h"
#include "tests/world/bodies/BodyFixture.h"
#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/GameNumbers.h"
#include "sim/teamfiles/TeamFile.h"
#include "world/bodies/SkeletonPose.h"

namespace {

// Channels run from 0 to 255 in the order the image stores them, so a tone can be subtracted
// directly from texels read back as GL_RGB.
struct SkinTone {
    int r, g, b;
};

// Where the builder maps a height of the trunk in its textures (v from the crotch at
// -1 to the neck base at 6.2 over three quarters of the texture).
float TrunkV(float height) { return 0.75f * (height + 1.0f) / 7.2f; }

// The colour of a skin's "main" texture at the middle of its belly, as installed.
SkinTone InstalledSkin(const char* path)
{
    // Reads the file from disk again rather than any GL texture, so the tone is free of whatever a
    // body has painted over the loaded copy. An unreadable file gives black.
    TextureImage image;
    if (!image.Read(path)) return {0, 0, 0};
    // TrunkV(1.9) is 0.75 * 2.9 / 7.2, about 0.302, so an image 256 texels high is sampled at row
    // 77. Rows count from v = 0, the same way TexturePixels returns them.
    const int row = static_cast<int>(TrunkV(1.9f) * image.height), column = image.width / 2;
    // The step is the image's own channel count, so images with and without alpha both work; only
    // the first three channels are used.
    const uint8_t* p = &image.pixels[(row * image.width + column) * image.channels];
    return {p[0], p[1], p[2]};
}

// A row of 640 RGB pixels is 1920 bytes, a multiple of four, so glReadPixels adds no row padding
// under the default pack alignment either and width * height * 3 bytes hold a frame exactly.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// GL transforms a light's position by the modelview matrix current at the call, so Scene sets the
// camera first and calls this last. Called earlier, the lights would be placed by the previous
// view.
void SetLights()
{
    // The zero in w makes both lights directional. Seen from above they point in exactly opposite
    // directions, (0.48, 0.64) against (-0.6, -0.8), so the side turned from the main light gets
    // the weaker one.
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
    // Ambient light is the product of material and scene ambient. With the lights' own ambient at
    // zero and the material at 1, unlit parts get 0.35 and no more.
    const float materialAmbient[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, materialAmbient);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    // Has GL bring normals back to unit length after the modelview transform; a scaled matrix
    // would otherwise change the brightness.
    glEnable(GL_NORMALIZE);
}

// Reads the bound 2D texture's level 0.
std::vector<uint8_t> TexturePixels(GLuint id, int& width, int& height, GLenum format, int channels)
{
    // The texture stays bound on return, and the pack alignment set below stays at 1 too.
    glBindTexture(GL_TEXTURE_2D, id);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    width = w;
    height = h;
    // The buffer has no room for row padding, which is why the alignment is set to 1 before the
    // read. The channel count must agree with the format, 3 for GL_RGB and 4 for GL_RGBA, or
    // glGetTexImage writes past the end.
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
    // Keeps the first three channels of each texel and drops any alpha, so channels must be at
    // least 3.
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

// Adds a GL window, a camera and textured libraries to the shared data fixture. A test builds
// bodies, moves them with Update, then calls Scene, DrawSand and DrawBody in that order and reads
// the frame back. The global camera pointer refers to a member, so it is valid only while the
// fixture lives.
class BodyDrawingTest : public BodyDataFixture {
protected:
    void SetUp() override
    {
        // The GL context has to exist before the calls below that compile programs and load
        // textures.
        window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->Ok());
        UseTestRenderSwitches(true);
        CompileSkinPrograms();
        // The display height also decides the size of a composed skin: 480 gives 256 texels, which
        // the composed skin test relies on.
        g_DisplayMode.width = kWidth;
        g_DisplayMode.height = kHeight;
        // Bodies are drawn by the processor path unless a test sets this to 1 itself.
        g_GameOptions.useHardware = 0;
        g_CurrentCamera = &camera_;
        InitAxisVectors();
        InitRenderHelpers();
        // The libraries and animations are opened by relative paths, so the working folder must
        // change before they load.
        EnterDataSet();
        LoadLibraries(true);
    }

    void TearDown() override
    {
        // The base class unloads the bodies and then frees their libraries, so it goes first,
        // while the texture manager is still filled. The window is destroyed only with the
        // fixture, so the GL context is still there for all of this.
        BodyDataFixture::TearDown();
        g_TextureManager.Clear();
        g_CurrentCamera = nullptr;
        DeleteSkinPrograms();
    }

    void Scene(const Vec3& eye, const Vec3& target)
    {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
        // glClear obeys the depth mask, so depth writes must be on when a test calls Scene.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        g_CurrentCamera = &camera_;  // a shadow pass leaves its own camera current
        camera_.Set(eye, target, 40.0f, 1.0f, 1000.0f);
        // Depth testing is set up afresh each time because building a body leaves the comparison
        // at GL_ALWAYS, as the portrait test checks. With that, whatever is drawn last would cover
        // everything.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        SetLights();
    }

    void DrawSand(float size)
    {
        // Without light or texture the sand comes out as exactly the colour given here, and the
        // tests pick out sand pixels and shadowed sand by those numbers.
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
        // DrawSand turns lighting off, so it is turned on again for each body. The skeleton is
        // updated before the skin and the hair are drawn.
        glEnable(GL_LIGHTING);
        body.UpdateSkeleton();
        body.Draw();
        body.DrawHair();
    }

    std::unique_ptr<GlTestWindow> window_;
    Camera camera_;
};

// Draws four people twice from the same pose, by the processor and by the vertex programs, and
// compares the frames. The poses are made once, before the first drawing, so only the drawing path
// differs between them.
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
    // The referee starts clip 124 at once, while the athletes all begin with clip 36 and change to
    // the clip in their row only at step 60.
    for (const auto& part : cast) {
        part.body->animator.position.Set(part.x, 0.0f, part.z);
        part.body->animator.StartClipByIndex(part.clip == 124 ? 124 : 36);
    }
    const Vec3 ball{0.0f, 22.0f, 30.0f};
    // A second of standing lets the hair settle; then each plays its clip to its middle.
    for (int step = 0; step < 76; ++step) {
        // Sixty steps of 1/60 s make the second of standing. The 16 steps left, 60 to 75, play
        // about 0.27 s of the new clip.
        if (step == 60)
            for (const auto& part : cast) {
                ClipState& current = part.body->animator.current;
                // Starts the clip directly on the current state rather than through
                // StartClipByIndex; the queued and target states and the cross-fade are cleared
                // with it so the earlier clip does not linger in the pose.
                current.Start(part.body->animator.bank->GetClip(part.clip), 0.0f, current.facing);
                part.body->animator.queued.Reset();
                part.body->animator.target.Reset();
                part.body->animator.crossFadeLeft = -1.0f;
            }
        for (const auto& part : cast) {
            // Each keeps the heading it was given, whatever clip follows.
            Facing facing;
            // A heading is an angle from +z towards +x: 0 gives (0, 1), facing the front camera,
            // and a quarter turn gives (1, 0).
            facing.Set(std::sin(part.heading), std::cos(part.heading));
            // All three clip states get the facing, since Update may move on from one clip to the
            // next; a state left out could bring its own direction back.
            for (ClipState* state : {&part.body->animator.current, &part.body->animator.queued,
                                     &part.body->animator.target})
                state->facing = facing;
            part.body->animator.facing = facing;
            part.body->Update(1.0f / 60.0f, ball);
            // Puts x and z back after each step so that a clip which travels cannot carry anyone
            // out of the row. The height is kept, so a jump still leaves the ground.
            part.body->animator.position.Set(part.x, part.body->animator.position.y, part.z);
        }
    }
    Scene(Vec3{4.0f, 14.0f, 52.0f}, Vec3{4.0f, 9.0f, 0.0f});
    DrawSand(60.0f);
    for (const auto& part : cast) DrawBody(*part.body);
    window_->SaveScreenshot("bodies_scene");
    std::vector<uint8_t> processor(kWidth * kHeight * 3), program(kWidth * kHeight * 3);
    // The processor's frame must be copied out here, before the next Scene clears it.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, processor.data());
    // The vertex programs draw the same people.
    if (g_UseVertexPrograms) {
        // Switches the bodies to the vertex programs for this one drawing. It is set back to 0
        // below, so the back view and the close up use the processor again.
        g_GameOptions.useHardware = 1;
        Scene(Vec3{4.0f, 14.0f, 52.0f}, Vec3{4.0f, 9.0f, 0.0f});
        DrawSand(60.0f);
        for (const auto& part : cast) DrawBody(*part.body);
        g_GameOptions.useHardware = 0;
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, program.data());
        window_->SaveScreenshot("bodies_scene_program");
        int differing = 0, people = 0;
        for (size_t i = 0; i < program.size(); i += 3) {
            // Sand matches its exact red and green. Sky is known by its blue: the clear colour's
            // 0.95 comes to about 242, above 230. Whatever is left counts as a person.
            const bool sandOrSky = (processor[i] == 226 && processor[i + 1] == 204) || processor[i + 2] > 230;
            if (!sandOrSky) ++people;
            int d = 0;
            // A pixel's difference is that of its worst channel, so a change of hue counts even
            // when the brightness stays alike.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(program[i + c] - processor[i + c]));
            if (d > 40) ++differing;
        }
        // At least 10240 of the 307200 pixels must be people. Without this an empty scene would
        // have nothing to compare.
        EXPECT_GT(people, kWidth * kHeight / 30);
        // Differing pixels are counted over the whole frame but limited to a tenth of the people:
        // with 12000 people pixels, fewer than 1200 may differ. That leaves room for outlines that
        // fall a pixel apart.
        EXPECT_LT(differing, people / 10);
    }
    // Back view, for the hair and the suits' backs.
    Scene(Vec3{4.0f, 14.0f, -48.0f}, Vec3{4.0f, 9.0f, 0.0f});
    DrawSand(60.0f);
    for (const auto& part : cast) DrawBody(*part.body);
    window_->SaveScreenshot("bodies_scene_back");
    // Close up of the first athlete's face.
    Vec3 head;
    a.HeadMatrix().GetTranslation(head);
    // The camera stands 12 units out along the body's own forward axis, so the face is seen from
    // the front whatever heading the athlete has. Only x and z of the axis are used, which keeps
    // the view level.
    const Vec3 forward = AxisOf(a.animator.world, 2);
    Scene(Vec3{head.x + 12.0f * forward.x, head.y + 1.5f, head.z + 12.0f * forward.z},
          Vec3{head.x, head.y + 0.8f, head.z});
    DrawBody(a);
    window_->SaveScreenshot("bodies_face");
    SaveTexture(a.portrait->glId, "bodies_portrait", GL_RGBA, 4);
    SaveTexture(a.composedSkin->glId, "bodies_composed_skin", GL_RGB, 3);
}


TEST_F(BodyDrawingTest, ComposedSkinShowsTheSuitOverTheSkin)
{
    const struct {
        // The expected size is the largest power of two not above the display height, so the pairs
        // lie on both sides of each change: 255 gives 128 and 256 gives 256, 511 still gives 256
        // and 512 gives 512.
        int height, size;
    } sizes[] = {{255, 128}, {256, 256}, {480, 256}, {511, 256}, {512, 512}};
    for (const auto& s : sizes) {
        g_DisplayMode.height = static_cast<uint16_t>(s.height);
        EXPECT_EQ(BodyModel::ComposedSkinSize(), s.size) << s.height;
    }
    // The height must be back at 480 before the body is built, because Build sizes the composed
    // skin from it and the width of 256 is asserted below.
    g_DisplayMode.height = kHeight;
    PlayerInfo record = MakeRecord({.skin = 2, .suit = 3});
    BodyModel& body = Build(&record, true);
    ASSERT_NE(body.composedSkin, nullptr);
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = TexturePixels(body.composedSkin->glId, w, h, GL_RGB, 3);
    ASSERT_EQ(w, 256);
    SaveTexture(body.composedSkin->glId, "body_composed_skin", GL_RGB, 3);
    // The front of the hips wears the suit, the belly shows the skin.
    auto at = [&](float u, float v) { return &pixels[(static_cast<int>(v * h) * w + static_cast<int>(u * w)) * 3]; };
    // Folder 002 matches the record's skin = 2; change one and the other has to follow.
    const SkinTone skin = InstalledSkin("Models/Woman/Skin/002/main.kqt");
    const uint8_t* belly = at(0.5f, TrunkV(1.9f));
    // The composed texture may differ a little from the file, so a channel may be off by up to 25.
    EXPECT_NEAR(belly[0], skin.r, 25);
    EXPECT_NEAR(belly[2], skin.b, 25);
    // TrunkV(-0.5) is 0.75 * 0.5 / 7.2, about 0.052, which is row 13 of 256, near the bottom of
    // the trunk.
    const uint8_t* hips = at(0.5f, TrunkV(-0.5f));
    // The three channel differences are added up, so a suit close to the skin in one channel still
    // passes if the others are far enough away.
    EXPECT_GT(std::abs(hips[0] - skin.r) + std::abs(hips[1] - skin.g) + std::abs(hips[2] - skin.b), 60);
    // The drawing state and the own textures were made; the record's zero looks are 1.
    EXPECT_NE(body.cpuTarget, nullptr);
    EXPECT_NE(body.shadowCamera, nullptr);
    EXPECT_NE(body.bodyTexture, nullptr);
    EXPECT_NE(body.faceTexture, nullptr);
    // A category from outside (a peer's set-up) past the table reads as the women's.
    g_MatchSetup.category = 200;
    PlayerInfo zeros = MakeRecord({.hair1 = 0, .skin = 0, .face = 0, .hair2 = 0});
    BodyModel& dressed = Build(&zeros, true);
    // The category is global, so it goes back to the fixture's value of 1 as soon as the body is
    // built.
    g_MatchSetup.category = 1;
    EXPECT_NE(dressed.bodyTexture, nullptr);
    EXPECT_NE(dressed.hairTexture, nullptr);
    // Build writes the corrected looks into the caller's own record, so a record passed in can
    // come back changed.
    EXPECT_EQ(zeros.skin, 1);
    EXPECT_EQ(zeros.face, 1);
    EXPECT_EQ(zeros.hair1, 1);
    EXPECT_EQ(zeros.hair2, 1);
    EXPECT_EQ(dressed.hairModel, nullptr);  // decided before the record changed
}

// The second name in the record picks the body: TAVRO gets body 1 of the library and VOSKARA body
// 2. The two also differ in skin, as only the second has a composed one.
TEST_F(BodyDrawingTest, TheSpecialAthletesDressTheirOwnBodies)
{
    PlayerInfo tavro = MakeRecord({.secondName = "TAVRO", .skin = 3, .suit = 7});
    BodyModel& first = Build(&tavro, true);
    EXPECT_EQ(first.body, athletes.GetBody(1));
    EXPECT_EQ(first.faceTexture, nullptr);
    EXPECT_EQ(first.sharedFace, nullptr);
    EXPECT_EQ(first.sharedMain, nullptr);
    EXPECT_EQ(first.composedSkin, nullptr);
    // The cached "Tmain" now shows the suit.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Models\\textures\\");
    // Get takes a hold on the cached texture, given back by the Release further down.
    Texture* tmain = g_TextureManager.Get("Tmain", nullptr, false);
    ASSERT_NE(tmain, nullptr);
    SaveTexture(tmain->glId, "body_tavro_skin", GL_RGB, 3);
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = TexturePixels(tmain->glId, w, h, GL_RGB, 3);
    const int row = static_cast<int>(TrunkV(-0.5f) * h), column = w / 2;
    const uint8_t* hips = &pixels[(row * w + column) * 3];
    // The file on disk still has the bare skin, so it shows how the hips looked before the suit
    // went on.
    const SkinTone skin = InstalledSkin("Models/textures/Tmain.kqt");
    EXPECT_GT(std::abs(hips[0] - skin.r) + std::abs(hips[1] - skin.g) + std::abs(hips[2] - skin.b), 60);
    g_TextureManager.Release(tmain);

    PlayerInfo voskara = MakeRecord({.secondName = "VOSKARA", .hair1 = 3, .skin = 5, .suit = 30});
    BodyModel& second = Build(&voskara, true);
    EXPECT_EQ(second.body, athletes.GetBody(2));
    EXPECT_EQ(second.faceTexture, nullptr);
    EXPECT_NE(second.composedSkin, nullptr);
    // Both drawn, for a person to see their faces on their own heads.
    for (BodyModel* body : {&first, &second}) {
        body->animator.StartClipByIndex(36);
        body->animator.position.Set(body == &first ? -4.0f : 4.0f, 0.0f, 0.0f);
        // Facing (0, 1) turns both towards +z, where the camera stands. The current clip is given
        // the same facing before the update.
        body->animator.facing.Set(0.0f, 1.0f);
        body->animator.current.facing = body->animator.facing;
        body->Update(0.05f, Vec3{0, 20, 60});
    }
    Scene(Vec3{0.0f, 15.0f, 30.0f}, Vec3{0.0f, 12.0f, 0.0f});
    DrawSand(60.0f);
    DrawBody(first);
    DrawBody(second);
    window_->SaveScreenshot("bodies_special");
}

TEST_F(BodyDrawingTest, PortraitRestoresTheRenderStateAndShowsTheHead)
{
    // Set to 1 beforehand so that the check after Build means something: a build that draws the
    // portrait with the switch off and forgets to put it back would leave 0.
    g_GameOptions.useHardware = 1;
    PlayerInfo record = MakeRecord({.hair1 = 2, .skin = 3});
    BodyModel& body = Build(&record, true);
    EXPECT_EQ(g_GameOptions.useHardware, 1);
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    // This is the depth comparison Build is expected to leave behind; code that draws solid bodies
    // afterwards has to choose its own, as Scene does.
    EXPECT_EQ(depthFunc, GL_ALWAYS);
    ASSERT_NE(body.portrait, nullptr);
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = TexturePixels(body.portrait->glId, w, h, GL_RGBA, 4);
    ASSERT_EQ(w, 128);
    SaveTexture(body.portrait->glId, "body_portrait", GL_RGBA, 4);
    // The green background round a head in the middle.
    const uint8_t* corner = &pixels[0];
    EXPECT_NEAR(corner[0], 99, 2);
    EXPECT_NEAR(corner[1], 169, 2);
    // Texel (64, 64) of a picture 128 wide with four bytes per texel starts at byte (64 * 128 +
    // 64) * 4 = 33024.
    const uint8_t* middle = &pixels[(64 * w + 64) * 4];
    // Here the red and green must be more than 40 away from the background in total, while the
    // corner has to match it within 2. Together they show a head that does not fill the picture.
    EXPECT_GT(std::abs(middle[1] - 169) + std::abs(middle[0] - 99), 40);
    g_GameOptions.useHardware = 0;
    // Built without a bank (the editor): no portrait. The referee: no composed skin.
    BodyModel& preview = Build(&record, true, &athletes, false);
    EXPECT_EQ(preview.portrait, nullptr);
    EXPECT_NE(preview.composedSkin, nullptr);
    PlayerInfo judge = MakeRecord({.hair1 = 0});
    BodyModel& official = Build(&judge, true, &referee);
    EXPECT_EQ(official.composedSkin, nullptr);
    EXPECT_EQ(official.portrait, nullptr);
    EXPECT_EQ(official.sharedMain, nullptr);
}

// Bodies are built between the loading screen's frames, which leave depth writes off
// over a depth buffer full of the screen: the portrait still shows the head.
TEST_F(BodyDrawingTest, PortraitShowsTheHeadAfterAFrameThatLeftDepthWritesOff)
{
    // glClear writes depth only while the mask is on, so it is switched on for the clear and off
    // again afterwards.
    glDepthMask(GL_TRUE);
    // Depth 0 is the nearest value there is, so an ordinary depth test would reject anything drawn
    // behind it. Setting the clear value back to 1 afterwards does not touch the buffer.
    glClearDepth(0.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    glDepthMask(GL_FALSE);
    PlayerInfo record = MakeRecord({.hair1 = 2, .skin = 3});
    BodyModel& body = Build(&record, true);
    ASSERT_NE(body.portrait, nullptr);
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = TexturePixels(body.portrait->glId, w, h, GL_RGBA, 4);
    const uint8_t* middle = &pixels[(64 * w + 64) * 4];
    EXPECT_GT(std::abs(middle[1] - 169) + std::abs(middle[0] - 99), 40);
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    // Build has to turn depth writes on for its own drawing and then restore the mask it found,
    // which was off.
    EXPECT_EQ(depthWrites, GL_FALSE);
    glDepthMask(GL_TRUE);
}

TEST_F(BodyDrawingTest, ShadowRendersEveryTwentyFourthCallAndFallsOnTheSand)
{
    PlayerInfo record = MakeRecord({});
    BodyModel& body = Build(&record, true);
    body.animator.StartClipByIndex(56);
    body.Update(0.1f, Vec3{0, 20, 60});
    // 255 lies outside the 0 to 23 of normal counting and marks a shadow never rendered, so the
    // first call renders without waiting.
    EXPECT_EQ(body.shadowCountdown, 255);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint depth = 0;
    // The projection stack may be as small as two entries, so one push left behind by each shadow
    // pass would soon overflow it.
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    body.RenderShadow(false);  // the first call renders
    EXPECT_EQ(body.shadowCountdown, 0);
    GLint after = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after);
    EXPECT_EQ(after, depth);  // what it pushes it pops
    // The 23 calls after a rendering only count up from 1 to 23 and keep the old picture. The next
    // call renders and goes back to 0, which makes a period of 24.
    for (int call = 1; call <= 23; ++call) {
        body.RenderShadow(false);
        EXPECT_EQ(body.shadowCountdown, call < 23 ? call : 23);
    }
    body.RenderShadow(false);
    EXPECT_EQ(body.shadowCountdown, 0);  // the 24th renders
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = TexturePixels(body.shadowCamera->targetTexture, w, h, GL_RGB, 3);
    int white = 0;
    for (size_t i = 0; i < pixels.size(); i += 3) white += pixels[i] > 200;
    // More than a fiftieth of the target must be white, which tells a real silhouette from a few
    // stray texels.
    EXPECT_GT(white, w * h / 50);
    SaveTexture(body.shadowCamera->targetTexture, "body_shadow_target", GL_RGB, 3);
    // Drawn on the sand, darkening it.
    Vec3 at;
    body.animator.world.GetTranslation(at);
    Scene(Vec3{at.x + 10.0f, 30.0f, at.z + 40.0f}, Vec3{at.x, 0.0f, at.z});
    DrawSand(60.0f);
    glDisable(GL_LIGHTING);
    // The shadow lies in the plane of the sand, where a depth comparison would let the two flicker
    // through each other, so it is drawn without one. The body comes after it, with GL_LEQUAL
    // back, and covers it properly.
    glDepthFunc(GL_ALWAYS);
    // The target holds a white silhouette on black: white darkens the sand (as the
    // chair's shadow does), the rest of the square leaves it as it is.
    glEnable(GL_BLEND);
    // The result is the sand times one minus the shadow's colour. A source of a half turns (226,
    // 204, 156) into about (113, 102, 78), inside the ranges counted below; full white would give
    // black, which the second count limits.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    body.DrawProjectedShadow();
    glDisable(GL_BLEND);
    glDepthFunc(GL_LEQUAL);
    DrawBody(body);
    window_->SaveScreenshot("body_projected_shadow");
    std::vector<uint8_t> frame(kWidth * kHeight * 3);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    int shaded = 0, black = 0;
    for (size_t i = 0; i < frame.size(); i += 3) {
        shaded += frame[i] > 90 && frame[i] < 140 && frame[i + 2] > 60 && frame[i + 2] < 90;  // sand at half
        black += frame[i] < 10 && frame[i + 1] < 10 && frame[i + 2] < 10;
    }
    EXPECT_GT(shaded, 200);
    EXPECT_LT(black, 50);
}

// Builds one body with textures and one without from equal records and the same bank, then
// requires bit for bit equal bones, boxes and hair. Anything random or drawing related that
// reached the pose would show as a difference.
TEST_F(BodyDrawingTest, WithAndWithoutTexturesABodyPosesTheSame)
{
    PlayerInfo record = MakeRecord({.build = 3, .breast1 = 3, .hair1 = 4});
    BodyModel& drawn = Build(&record, true);
    // Build may change the record it is given, so each body has its own.
    PlayerInfo copy = record;
    BodyLibrary headless;
    headless.Init(false, false, false);
    BodyModel plain;
    plain.Build(false, &copy, &headless, &bank);
    const int clips[] = {36, 56, 0, 17};
    // Clips with a random start draw it from the shared generator: both bodies draw
    // the same start from the same seed.
    auto startBoth = [&](int clip, uint32_t seed) {
        // The seed is set again before each body, not once for both, since the first start may use
        // up numbers from the generator.
        for (BodyModel* body : {&drawn, &plain}) {
            SeedRandom(seed);
            body->animator.StartClipByIndex(clip);
        }
    };
    for (int clip : clips) startBoth(clip, 7u + uint32_t(clip));
    for (int step = 0; step < 150; ++step) {
        // A new clip starts every 40 steps: 36 at step 0, 56 at 40, 0 at 80 and 17 at 120, the
        // last running for 30 steps.
        if (step % 40 == 0) startBoth(clips[(step / 40) % 4], uint32_t(step));
        for (BodyModel* body : {&drawn, &plain}) body->Update(1.0f / 60.0f, Vec3{0, 20, 60});
        // The 64 bytes compared are the 16 floats of a matrix. memcmp allows no tolerance, so a
        // change in rounding on one side alone fails here.
        for (int bone = 0; bone < kSkeletonBoneCount; ++bone)
            ASSERT_EQ(memcmp(drawn.animator.boneMatrices[bone].m, plain.animator.boneMatrices[bone].m, 64), 0)
                << step << " bone " << bone;
        for (int part = 0; part < kCollisionPartCount; ++part) {
            ASSERT_EQ(memcmp(&drawn.parts[part].box, &plain.parts[part].box, sizeof(Aabb)), 0) << step;
        }
        ASSERT_EQ(memcmp(drawn.breastBones, plain.breastBones, sizeof drawn.breastBones), 0) << step;
        // The sizes must agree first, because the loop indexes both lists by the length of one.
        ASSERT_EQ(drawn.hairNodes.size(), plain.hairNodes.size());
        for (size_t i = 0; i < plain.hairNodes.size(); ++i)
            ASSERT_EQ(memcmp(&drawn.hairNodes[i], &plain.hairNodes[i], sizeof(Vec3)), 0) << step;
    }
    // This body is not in the fixture's list, so it is unloaded here, before the library it was
    // built from is freed.
    plain.Unload();
    headless.Free();
}

TEST_F(BodyDrawingTest, AnOffViewBodyDrawsNothingButStillSwapsItsTextures)
{
    // The two skins differ so that each body has its own texture and the shared record shows which
    // of them was drawn last.
    PlayerInfo first = MakeRecord({.skin = 1});
    PlayerInfo second = MakeRecord({.skin = 4});
    BodyModel& a = Build(&first, true);
    BodyModel& b = Build(&second, true);
    for (BodyModel* body : {&a, &b}) {
        body->animator.StartClipByIndex(36);
        body->Update(0.1f, Vec3{0, 20, 60});
    }
    b.animator.position.x = 400.0f;  // behind the camera's far side
    // A step of zero seconds brings the body's matrices to the new place without advancing the
    // clip.
    b.Update(0.0f, Vec3{0, 20, 60});
    Scene(Vec3{0.0f, 14.0f, 40.0f}, Vec3{0.0f, 9.0f, 0.0f});
    // Taken after Scene and before any drawing, so it is the bare sky; the frame with the body out
    // of view must equal it byte for byte.
    const std::vector<uint8_t> empty = [] {
        std::vector<uint8_t> f(kWidth * kHeight * 3);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, f.data());
        return f;
    }();
    DrawBody(b);
    EXPECT_LE(b.viewDepth, 0.0f);
    std::vector<uint8_t> frame(kWidth * kHeight * 3);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    EXPECT_EQ(frame, empty);
    // Drawing a body puts its own texture id into the record the library shares among bodies. This
    // happens even when the body is out of view, so the record follows the last DrawBody call.
    EXPECT_EQ(athletes.GetBodyTexture()->glId, b.bodyTexture->glId);
    DrawBody(a);
    EXPECT_GT(a.viewDepth, 0.0f);
    EXPECT_EQ(athletes.GetBodyTexture()->glId, a.bodyTexture->glId);
    // Freeing the library puts back the ids the shared records were loaded with (a
    // second holder keeps the record alive to be looked at).
    const uint32_t loaded = athletes.sharedTextureIds[kSharedBody];
    // Confirms that the shared record holds a swapped id at this moment; otherwise the check after
    // Free would prove nothing.
    EXPECT_NE(loaded, a.bodyTexture->glId);
    Texture* shared = athletes.GetBodyTexture();
    Texture* held = g_TextureManager.Get("body", nullptr, false);
    ASSERT_EQ(held, shared);
    // TearDown later unloads both bodies and frees this library a second time, so both calls have
    // to cope with a library already emptied.
    athletes.Free();
    EXPECT_EQ(shared->glId, loaded);
    EXPECT_EQ(athletes.sharedTextures[kSharedBody], nullptr);
    g_TextureManager.Release(held);
}

// Every athlete of the installed team files: their portraits side by side, and the
// different builds standing in a line from the front and the side, for a person to judge
// the figures.
TEST_F(BodyDrawingTest, EveryAthleteOfTheTeamFilesInPortraitAndInFigure)
{
    // All records are collected before the first body is built, because Build takes their
    // addresses and a growing vector would move them.
    std::vector<PlayerInfo> records;
    for (const char* team : kWomenTeamNames) {
        const std::string path = std::string(kTeamFolder) + "\\" + CategoryFolder(1) + "\\" + team + "\\TeamInfo.qwl";
        FILE* file = OpenFile(path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        uint8_t bytes[kTeamFileSize];
        // The number of bytes read goes to the decoder, so a short file reaches it with its true
        // length.
        const size_t read = fread(bytes, 1, sizeof bytes, file);
        fclose(file);
        TeamInfo info;
        ASSERT_TRUE(DecodeTeamFile(bytes, read, info)) << path;
        records.push_back(info.players[0]);
        records.push_back(info.players[1]);
    }
    constexpr int kCell = 128, kColumns = 8;
    // Rounds up so that a part-filled row still gets its place: 17 athletes make (17 + 7) / 8 = 3
    // rows. Cells left over keep the dark grey fill.
    const int rows = (static_cast<int>(records.size()) + kColumns - 1) / kColumns;
    std::vector<uint8_t> sheet(static_cast<size_t>(kColumns * kCell) * rows * kCell * 3, 40);
    std::vector<BodyModel*> bodies;
    for (size_t i = 0; i < records.size(); ++i) {
        BodyModel& body = Build(&records[i], true);
        // Bodies and records share one index, which the choice of figures further down depends on.
        bodies.push_back(&body);
        ASSERT_NE(body.portrait, nullptr);
        int w = 0, h = 0;
        const std::vector<uint8_t> pixels = TexturePixels(body.portrait->glId, w, h, GL_RGBA, 4);
        ASSERT_EQ(w, kCell);
        const int cx = static_cast<int>(i) % kColumns, cy = static_cast<int>(i) / kColumns;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                for (int c = 0; c < 3; ++c)
                    sheet[((static_cast<size_t>(cy) * kCell + (kCell - 1 - y)) * kColumns * kCell + cx * kCell + x) *
                              3 +
                          c] = pixels[(y * kCell + x) * 4 + c];
    }
    WritePng(std::string(DNV_ARTEFACTS) + "/athletes_portraits.png", kColumns * kCell, rows * kCell, sheet);

    // One athlete of each build and bust, and the two with bodies of their own.
    std::vector<BodyModel*> line;
    for (int build = 1; build <= 3; ++build)
        for (int bust = 1; bust <= 2; ++bust)
            for (size_t i = 0; i < records.size(); ++i)
                if (records[i].build == build && records[i].breast1 == bust && bodies[i]->body == athletes.GetBody(0)) {
                    // Only the first athlete of each pair of build and bust is taken, so this adds
                    // at most six; a pair that no record has is left out.
                    line.push_back(bodies[i]);
                    break;
                }
    for (size_t i = 0; i < records.size(); ++i)
        if (bodies[i]->body != athletes.GetBody(0)) line.push_back(bodies[i]);
    // The code below needs five figures for the strokes, and the size minus one is unsigned, so an
    // empty line must not get past here.
    ASSERT_GE(line.size(), 7u);
    // Centres the line on x = 0: eight figures stand from -21 to 21 in steps of 6.
    const float spacing = 6.0f, left = -0.5f * spacing * (line.size() - 1);
    for (const float heading : {0.0f, 1.5708f}) {
        for (size_t i = 0; i < line.size(); ++i) {
            BodyModel& body = *line[i];
            body.animator.position.Set(left + spacing * i, 0.0f, 0.0f);
            body.animator.StartClipByIndex(36);
            Facing facing;
            facing.Set(std::sin(heading), std::cos(heading));
            for (int step = 0; step < 40; ++step) {
                for (ClipState* state : {&body.animator.current, &body.animator.queued, &body.animator.target})
                    state->facing = facing;
                body.animator.facing = facing;
                body.Update(1.0f / 60.0f, Vec3{body.animator.position.x, 15.0f, 60.0f});
                body.animator.position.Set(left + spacing * i, body.animator.position.y, 0.0f);
            }
        }
        // The camera moves back as the line grows, to 50.4 units for eight figures, so the outer
        // ones stay in the picture.
        const float distance = 1.05f * spacing * line.size();
        Scene(Vec3{0.0f, 11.0f, distance}, Vec3{0.0f, 9.5f, 0.0f});
        DrawSand(80.0f);
        for (BodyModel* body : line) DrawBody(*body);
        // Comparing floats exactly works here because the heading is one of the two literals in
        // the loop, never a computed value.
        window_->SaveScreenshot(heading == 0.0f ? "athletes_front" : "athletes_side");
    }
    // Close: the trunk, the hips and the shoulders; then a hand and its thumb.
    BodyModel& model = *line[1];
    Vec3 at, hand;
    model.animator.world.GetTranslation(at);
    Scene(Vec3{at.x + 7.0f, 10.0f, at.z + 14.0f}, Vec3{at.x, 8.0f, at.z});
    DrawSand(80.0f);
    DrawBody(model);
    window_->SaveScreenshot("athlete_close");
    Matrix4 handMatrix;
    // Bone matrices are relative to the body, so the world matrix comes first in the product to
    // find where the hand, bone 14, is in the scene.
    handMatrix.Multiply(model.animator.world, model.animator.boneMatrices[14]);
    handMatrix.GetTranslation(hand);
    Scene(Vec3{hand.x + 3.5f, hand.y + 0.5f, hand.z + 3.5f}, Vec3{hand.x, hand.y - 0.8f, hand.z});
    DrawSand(80.0f);
    DrawBody(model);
    window_->SaveScreenshot("athlete_hand");
    // Strokes at their contact: a spike, a block, a set, a bump and a dive, where the
    // shoulders, elbows, hips and knees bend furthest.
    const int strokes[] = {1, 66, 71, 21, 87};
    // Figure i plays stroke i, so the close views below find the spike in line[0], the block in
    // line[1] and the bump in line[3].
    for (size_t i = 0; i < std::size(strokes); ++i) {
        BodyModel& body = *line[i];
        AnimationClip* clip = bank.GetClip(strokes[i]);
        ASSERT_NE(clip, nullptr);
        body.animator.position.Set(-15.0f + 7.0f * i, 0.0f, 0.0f);
        Facing facing;
        facing.Set(std::sin(0.6f), std::cos(0.6f));
        body.animator.current.Start(clip, 0.0f, facing);
        body.animator.queued.Reset();
        body.animator.target.Reset();
        body.animator.crossFadeLeft = -1.0f;
        body.animator.facing = facing;
        // Turns the clip's event time into whole steps of 1/60 s, rounded to the nearest: 0.26 s
        // is 15.6 steps and gives 16. The body therefore stops within half a step of the contact.
        const int steps = static_cast<int>(clip->EventTime() * 60.0f + 0.5f);
        for (int step = 0; step < steps; ++step) {
            body.Update(1.0f / 60.0f, Vec3{0.0f, 20.0f, 60.0f});
            // Holds the figures 7 units apart, from -15 to 13, while a dive or a jump would move
            // them; the height stays as the clip made it.
            body.animator.position.Set(-15.0f + 7.0f * i, body.animator.position.y, 0.0f);
        }
        body.UpdatePartBoxes();
    }
    Scene(Vec3{0.0f, 16.0f, 50.0f}, Vec3{0.0f, 7.0f, 0.0f});
    DrawSand(80.0f);
    for (size_t i = 0; i < std::size(strokes); ++i) DrawBody(*line[i]);
    window_->SaveScreenshot("athletes_strokes");
    // The blocker's shoulders and armpits, arms stretched overhead.
    line[1]->animator.world.GetTranslation(at);
    // The view is placed from the body's position after the stroke, so it follows the blocker up
    // if the clip has left the ground.
    Scene(Vec3{at.x + 7.0f, at.y + 6.0f, at.z + 12.0f}, Vec3{at.x, at.y + 5.5f, at.z});
    DrawSand(80.0f);
    DrawBody(*line[1]);
    window_->SaveScreenshot("athlete_block_close");
    // The bump's bent knees and hips, and the spike's shoulder from behind.
    line[3]->animator.world.GetTranslation(at);
    Scene(Vec3{at.x - 10.0f, at.y + 1.0f, at.z + 9.0f}, Vec3{at.x, at.y - 2.0f, at.z});
    DrawSand(80.0f);
    DrawBody(*line[3]);
    window_->SaveScreenshot("athlete_bump_close");
    line[0]->animator.world.GetTranslation(at);
    // The athlete faces mostly +z, at a heading of 0.6, so an eye at negative x and z looks at the
    // shoulder from behind.
    Scene(Vec3{at.x - 8.0f, at.y + 8.0f, at.z - 9.0f}, Vec3{at.x, at.y + 5.0f, at.z});
    DrawSand(80.0f);
    DrawBody(*line[0]);
    window_->SaveScreenshot("athlete_spike_close");
}
