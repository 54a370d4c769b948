// Each venue drawn as a match draws it, from a spectator's seat: saved for a person
// to look at, and checked for sky, sand, sea and crowd where they belong.
#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "graphics/camera/Camera.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Random.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RenderSetup.h"
#include "tests/support/VenueDrawing.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"
#include "graphics/textures/TextureImage.h"
#include "platform/Files.h"
#include "tests/support/TempDir.h"
#include "world/venue/PitchFile.h"
#include "world/venue/sea/Sea.h"
#include "world/venue/sky/Cloud.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Pixel {
    int r, g, b;
};

// GL counts rows from the bottom, so the row is turned over: 8 from the top reads row 480 - 1 - 8
// = 471.
Pixel ReadAt(int x, int yFromTop)
{
    uint8_t rgb[3];
    // Without row padding one RGB pixel takes exactly the 3 bytes of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kHeight - 1 - yFromTop, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

class VenueScene : public ::testing::Test {
protected:
    // The order counts. The old directory is saved before the change, and the window gives the GL
    // context that PrepareSceneDrawing and all later loading work with.
    void SetUp() override
    {
        ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        window_ = std::make_unique<GlTestWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->Ok());
        PrepareSceneDrawing(kWidth, kHeight);
        g_GameOptions.shadow = 2;
        // A fixed seed makes whatever is drawn from the random numbers repeat from run to run, so
        // pictures and pixel checks can be compared.
        SeedRandom(5);
    }
    void TearDown() override
    {
        // Textures are GL objects, so they are dropped while the window and its context still
        // exist. Arenas and nets local to a test body are already gone by this point.
        g_TextureManager.Clear();
        window_.reset();
        ASSERT_EQ(chdir(previous_), 0);
    }

    // The match's scene order for what the venue and the net draw.
    void DrawScene(Arena& arena, Net& net, Camera& camera, const std::function<void()>& bodies = {})
    {
        DrawVenueOpaquePass(arena, camera);
        // Bodies go after the opaque venue and before anything blended, so that transparent meshes
        // and the net blend over them. An empty function means no bodies.
        if (bodies) bodies();
        DisableLighting();
        DrawVenueShorePass(arena);
        // Blending starts only once the opaque surfaces are in the picture, since a blended mesh
        // mixes with what is already there.
        glEnable(GL_BLEND);
        arena.DrawTransparent();
        EnableLighting();
        net.Draw();
        DisableLighting();
        // The 2D pass.
        glMatrixMode(GL_PROJECTION);
        // Both matrices are saved and replaced by identity, so the flare's coordinates go straight
        // to the screen, from -1 to 1. The camera's matrices are put back at the end.
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glDepthMask(GL_FALSE);
        // The flare is drawn over everything whatever its depth, and with the depth mask off it
        // leaves the depth buffer as it was.
        glDepthFunc(GL_ALWAYS);
        UseClientArrays();
        const Vec3 ball{0, 30, 0};
        arena.DrawLensFlare(0.016f, &net, &ball, {});
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        // Each matrix mode has its own stack, so each pop needs the mode that its push was made
        // in.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }

    // A pointer, because the window is opened only in SetUp and must close at a chosen point in
    // TearDown, after the textures.
    std::unique_ptr<GlTestWindow> window_;
    char previous_[4096] = {};
};

const char* const kVenues[] = {"Camping", "City", "Countryside", "Light House", "Mansion", "Tropical island"};

}  // namespace

TEST_F(VenueScene, EveryVenueDrawsCourtStandsSkyAndSea)
{
    for (const char* venue : kVenues) {
        SCOPED_TRACE(venue);
        Arena arena;
        ASSERT_TRUE(arena.LoadPitch(venue));
        ASSERT_TRUE(arena.Load(venue));
        ASSERT_NE(arena.crowdTexture, nullptr);
        // The last place of the table, mood 2 and frame 5, counting from 0.
        ASSERT_NE(arena.crowdFrames[2][5], nullptr);
        EXPECT_EQ(arena.sponsorQuadCount, 11u);
        EXPECT_GT(arena.sponsorGlId, 0u);
        // At least one mesh has to fall in the part that starts at firstAlphaMesh.
        EXPECT_LT(arena.firstAlphaMesh, arena.meshCount);
        for (Texture* flare : arena.flareTextures) EXPECT_NE(flare, nullptr);
        // The folders are named before net.Init, after which the net must have its shadow texture.
        // The venue's own folder is number 0 and the shared one number 1.
        g_TextureManager.folderCount = 2;
        g_TextureManager.SetFolder(0, (std::string("Palazzetti\\") + venue + "\\Textures\\").c_str());
        g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
        Net net;
        net.Init();
        ASSERT_NE(net.lowModel, nullptr);
        ASSERT_NE(net.shadowTexture, nullptr);
        arena.BakeChairShadow();
        ASSERT_NE(arena.chairShadow, nullptr);
        arena.sponsorsRunning = 1;
        // The crowd moves by swapping the GL id inside the one crowdTexture, so the next check
        // compares ids and not pointers. The whole part of crowdClock is the frame: 3.6 shows
        // frame 3.
        for (int i = 0; i < 30; ++i) arena.Update(0.1f);  // crowd and boards move
        // Every crowd mesh shows the calm crowd's present frame.
        EXPECT_EQ(arena.crowdTexture->glId, arena.crowdFrames[0][static_cast<int>(arena.crowdClock)]->glId);
        arena.SetCrowdMood(2);

        Camera camera;
        camera.Set(Vec3{-100, 40, 100}, Vec3{60, 4, -40}, 55, 1, 5000);
        DrawScene(arena, net, camera);
        const std::string name = std::string("venue_") + venue;
        // Spaces become underscores, so Light House is saved as venue_Light_House.
        std::string file = name;
        for (char& c : file)
            if (c == ' ') c = '_';
        EXPECT_TRUE(window_->SaveScreenshot(file.c_str()));

        // The three points belong to this camera and to a 640 by 480 window, so a change to either
        // means picking new ones. Only blue against red is compared, because the venues have
        // different textures.
        const Pixel sky = ReadAt(320, 8);
        EXPECT_GT(sky.b, sky.r) << "sky at the top";
        const Pixel sand = ReadAt(200, 330);
        EXPECT_GT(sand.r, sand.b) << "sand in front";
        const Pixel sea = ReadAt(600, 190);
        EXPECT_GT(sea.b, sea.r) << "sea on the right";
        camera.Set(Vec3{0, 15, -70}, Vec3{0, 12, -130}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_stand").c_str()));
        // The two service views, from behind each end, and the chair from near by.
        camera.Set(Vec3{-170, 28, 10}, Vec3{40, 6, 0}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_end_west").c_str()));
        camera.Set(Vec3{170, 28, -10}, Vec3{-40, 6, 0}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_end_east").c_str()));
        camera.Set(Vec3{30, 25, -20}, Vec3{0, 8, -57}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_chair").c_str()));
        // Each venue has its own shoreline, so the camera stands 60 units on the land side of it
        // and looks 60 units past it.
        const float shore = arena.sea->shorelineX;
        for (int i = 0; i < 50; ++i) arena.Update(0.1f);  // foam half way in
        camera.Set(Vec3{shore - 60, 14, 60}, Vec3{shore + 60, 0, 0}, 50, 1, 5000);
        DrawScene(arena, net, camera);
        EXPECT_TRUE(window_->SaveScreenshot((file + "_shore").c_str()));
        // Released inside the loop, while the GL context is there and before the next venue makes
        // its own net.
        net.Release();
    }
}

TEST_F(VenueScene, MenuSeaSwimsWithFish)
{
    // Only the shared folder is named, since this sea belongs to no venue.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Palazzetti\\Textures\\");
    Sea sea;
    sea.Init(nullptr, true);
    ASSERT_NE(sea.waveFrames[7], nullptr);
    ASSERT_NE(sea.fishFrames[10], nullptr);
    // Four seconds of stepping need not leave a fixed number of fish. The loop below fills up to
    // eight, each moved on by Swim, so the pixel count has something to find.
    for (int i = 0; i < 40; ++i) sea.Update(0.1f, true);
    while (sea.FishCount() < 8) sea.AddFish()->Swim(2.0f);
    Camera camera;
    camera.Set(Vec3{40, 120, 0}, Vec3{115, 0, 0}, 55, 1, 5000);
    // The clear colour is only state for the next clear, so it is set before BeginFrame.
    glClearColor(0.85f, 0.75f, 0.55f, 1);  // the menu's sand
    glEnable(GL_DEPTH_TEST);
    camera.BeginFrame();
    glMatrixMode(GL_MODELVIEW);
    DisableLighting();
    sea.DrawShore();
    sea.DrawFish();
    EXPECT_TRUE(window_->SaveScreenshot("menu_sea"));
    int orange = 0;
    std::vector<uint8_t> pixels(kWidth * kHeight * 3);
    // A row is 640 * 3 = 1920 bytes, a multiple of 4, so GL's default row alignment adds no
    // padding.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // Counts fish orange: strong red, middling green and little blue. The sand is about 217, 191,
    // 140, so its green and its blue both keep it out of the count.
    for (size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] > 200 && pixels[i + 1] > 100 && pixels[i + 1] < 180 && pixels[i + 2] < 90) ++orange;
    EXPECT_GT(orange, 20) << "fish show";
    sea.Release();
}

namespace {

// Counts the pixels whose three channels add up to more than 300 out of 765. On a black background
// that measures the area of whatever was drawn brightly.
int BrightPixels()
{
    std::vector<uint8_t> pixels(kWidth * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int bright = 0;
    for (size_t i = 0; i < pixels.size(); i += 3)
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 300) ++bright;
    return bright;
}

}  // namespace

TEST_F(VenueScene, LensFlareShinesInClearSkyAndDimsBehindTheBall)
{
    Arena arena;
    ASSERT_TRUE(arena.LoadPitch("Camping"));
    ASSERT_TRUE(arena.Load("Camping"));
    arena.cloud->imageBuffer.assign(kCloudSize * kCloudSize, 0);  // a clear sky
    Net net;
    // The net is only something that can hide the sun here and is not drawn, so its simulation is
    // enough.
    net.InitSimulation();
    const Vec3 eye{0, 20, 100};
    Vec3 sun;
    sun.Add(eye, Vec3{-45, 45, -45});
    Camera camera;
    camera.Set(eye, sun, 50, 1, 5000);
    // Draws the flare alone on black, without the venue, so every bright pixel counted comes from
    // the flare.
    const auto flare = [&](const Vec3* ball) {
        glClearColor(0, 0, 0, 1);
        // DrawLensFlare is not handed the camera, so BeginFrame must run first to make this view
        // the current one. The identity matrices are loaded after it for the same reason as in
        // DrawScene.
        camera.BeginFrame();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        DisableLighting();
        arena.DrawLensFlare(0.016f, &net, ball, {});
        return BrightPixels();
    };
    const int clear = flare(nullptr);
    EXPECT_TRUE(window_->SaveScreenshot("lens_flare"));
    Vec3 ball;
    ball.MulAdd(eye, Vec3{-45, 45, -45}, 0.5f);  // exactly between the eye and the sun
    const int hidden = flare(&ball);
    EXPECT_GT(clear, 2000);
    // The ball has to cost the flare more than half of its bright area, but need not remove it.
    EXPECT_LT(hidden, clear / 2);
    // Looking away from the sun: no flare at all.
    camera.Set(eye, Vec3{45, 20, 145}, 50, 1, 5000);
    // The view direction (45, 0, 45) and the sun's (-45, 45, -45) have a dot product of -4050, so
    // the sun is behind the camera.
    EXPECT_EQ(flare(nullptr), 0);
}

TEST_F(VenueScene, VenueMissingACrowdFrameHasNoCrowd)
{
    TempDir dir;
    // From here on the relative paths lead into the scratch directory instead of the data set.
    dir.Enter();
    std::vector<ArenaMesh> meshes(1);
    ArenaMesh& crowd = meshes[0];
    crowd.vertices.resize(3);
    crowd.vertices[0].x = 140;
    crowd.vertices[1].x = 150;
    crowd.vertices[2].y = 10;
    crowd.indices = {0, 1, 2};
    crowd.vertexCount = 3;
    crowd.indexCount = 3;
    // Only this texture name marks the mesh as crowd; nothing else about it is set.
    snprintf(crowd.textureName, kArenaNameSize, "Pub2-00");
    ByteWriter writer;
    ASSERT_TRUE(PitchFile::Write(writer, meshes));
    MakeDirectories("Palazzetti/Test/Textures");
    ASSERT_TRUE(writer.Save("Palazzetti/Test/Pitch.qpt"));
    // One small picture serves for every file, since only the presence of the frames matters.
    TextureImage image;
    image.width = image.height = 8;
    image.channels = 4;
    image.pixels.assign(8 * 8 * 4, 200);
    ASSERT_TRUE(image.Write("Palazzetti/Test/Textures/Pub2-00.kqt", 1));
    for (const char* mood : {"calmi", "agitati", "esultanza"}) {
        MakeDirectories((std::string("Palazzetti/Test/textures/") + mood).c_str());
        for (int frame = 0; frame < 6; ++frame) {
            if (std::string(mood) == "esultanza" && frame == 4) continue;  // the missing one
            char path[96];
            snprintf(path, sizeof path, "Palazzetti/Test/textures/%s/Pub2-%02i.kqt", mood, frame);
            ASSERT_TRUE(image.Write(path, 1));
        }
    }
    Arena arena;
    ASSERT_TRUE(arena.LoadPitch("Test"));
    ASSERT_NE(arena.meshes[0].texture, nullptr);
    // Load fails because of the chair, so its result says nothing about the crowd. The checks that
    // follow look at the crowd directly.
    EXPECT_FALSE(arena.Load("Test"));  // no chair here either
    EXPECT_EQ(arena.crowdTexture, nullptr);
    // It is all or nothing: the 17 frames that do exist must not be kept either.
    for (auto& mood : arena.crowdFrames)
        for (Texture* frame : mood) EXPECT_EQ(frame, nullptr);
    // One second would bring five frame changes, so an unchanged id shows that the mesh keeps its
    // own texture.
    const GLuint own = arena.meshes[0].texture->glId;
    arena.Update(1.0f);
    EXPECT_EQ(arena.meshes[0].texture->glId, own);  // the crowd stands still
}

namespace {

constexpr int kRefereeIdleSlot = 124;

// The highest point of a model straight above (x, z), or -1e9 where nothing lies there.
float HighestAt(const Model& model, float x, float z)
{
    float highest = -1e9f;
    for (const ModelSubmesh& submesh : model.submeshes)
        for (size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
            const ModelVertex& a = submesh.vertices[submesh.indices[i]];
            const ModelVertex& b = submesh.vertices[submesh.indices[i + 1]];
            const ModelVertex& c = submesh.vertices[submesh.indices[i + 2]];
            // Twice the signed area of the triangle as seen from above, in x and z.
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            // An upright triangle is only a line from above. It covers no point, and its area near
            // 0 would spoil the divisions below.
            if (std::fabs(area) < 1e-6f) continue;
            // The weights of a, b and c at the point; dividing by the signed area makes the
            // winding irrelevant. With a (0,0), b (2,0), c (0,2) and the point (0.5,0.5) the area
            // is 4, u is 0.5, and v and w are 0.25.
            const float u = ((b.x - x) * (c.z - z) - (c.x - x) * (b.z - z)) / area;
            const float v = ((c.x - x) * (a.z - z) - (a.x - x) * (c.z - z)) / area;
            const float w = 1.0f - u - v;
            // A negative weight means the point is outside. The small margin keeps points on an
            // edge, so none is lost between two neighbouring triangles.
            if (u < -1e-5f || v < -1e-5f || w < -1e-5f) continue;
            highest = std::max(highest, u * a.y + v * b.y + w * c.y);
        }
    return highest;
}

}  // namespace

// The referee's idle clip stands his soles on the chair's platform at (0, -57): the
// skinned referee's lowest vertex against the platform's top, and a look at him there.
TEST_F(VenueScene, RefereeStandsOnHisChair)
{
    Arena data;  // the chair's vertices as read, before any upload
    ASSERT_TRUE(data.LoadCollision("Tropical island"));
    const float top = HighestAt(*data.refereeChair, 0.0f, -57.0f);
    EXPECT_NEAR(top, 17.3f, 1e-4f);
    Arena arena;
    ASSERT_TRUE(arena.LoadPitch("Tropical island"));
    ASSERT_TRUE(arena.Load("Tropical island"));

    AnimationBank bank;
    bank.Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    const AnimationClip* idle = bank.GetClip(kRefereeIdleSlot);
    ASSERT_NE(idle, nullptr);
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Models\\Referee\\textures\\");
    auto referee = std::make_unique<SkinnedModel>();
    FILE* file = OpenFile("Models\\Referee\\Body.qpl", "rb");
    ASSERT_NE(file, nullptr);
    // The result is kept until the file is closed, because a failing ASSERT leaves the function at
    // once.
    const bool read = referee->Read(file, 4, true);
    fclose(file);
    ASSERT_TRUE(read);
    Model skinned;
    // The skinned vertices are written into this separate model, which is then measured and drawn,
    // while the referee stays the source for each new pose.
    referee->MakeCpuTarget(skinned);
    std::array<Vec3, kBoneOffsetCount> offsets;
    std::copy(referee->boneOffsets, referee->boneOffsets + kBoneOffsetCount, offsets.begin());

    // Through the idle clip the soles stay on the platform (neither sunk in nor floating).
    Animator animator;
    // Poses the referee at a time of the clip. Only the height of the sampled root is used; x and
    // z are fixed to the chair. The position must be set before the world matrix is built, and the
    // pose before the skinning that reads it.
    const auto pose = [&](float time) {
        ClipPose rotations;
        Vec3 root;
        idle->Sample(time, root, rotations);
        animator.position.Set(0.0f, root.y, -57.0f);
        animator.BuildWorldMatrix();
        animator.BuildPose(rotations, offsets);
        referee->SkinForAnimator(skinned, animator);
    };
    // The start, the middle and the last frame at 30 frames a second. A clip of 61 frames gives 0,
    // about 1.02 and 2 seconds.
    for (float time : {0.0f, idle->frameCount / 60.0f, (idle->frameCount - 1) / 30.0f}) {
        pose(time);
        float lowest = 1e9f;
        for (const ModelSubmesh& submesh : skinned.submeshes)
            for (const ModelVertex& v : submesh.vertices) {
                Vec3 world;
                // Skinned vertices are still in the model's own space, so they need the world
                // matrix before they can be compared with the platform's height.
                animator.world.TransformPoint(world, Vec3{v.x, v.y, v.z});
                lowest = std::min(lowest, world.y);
            }
        EXPECT_NEAR(lowest, top, 0.35f) << "at " << time << " s";
    }

    // The referee's folder gives way to the venue's folders before the net is made.
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(0, "Palazzetti\\Tropical island\\Textures\\");
    g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
    Net net;
    net.Init();
    // The loop left the last frame in the skinned model, so one pose is set again for both
    // pictures.
    pose(0.5f);
    // Runs as the bodies step of DrawScene. The matrix is pushed and popped so that the passes
    // after it still have the camera's view.
    const auto drawReferee = [&] {
        glPushMatrix();
        glMultMatrixf(animator.world.m);
        // The current colour is GL state left by earlier drawing, and it could tint the referee,
        // so it is set to white.
        glColor3f(1, 1, 1);
        skinned.Draw();
        glPopMatrix();
    };
    Camera camera;
    camera.Set(Vec3{28, 30, -20}, Vec3{0, 20, -57}, 45, 1, 5000);
    DrawScene(arena, net, camera, drawReferee);
    EXPECT_TRUE(window_->SaveScreenshot("venue_referee_on_chair"));
    camera.Set(Vec3{40, 20, -57}, Vec3{0, 20, -57}, 45, 1, 5000);
    DrawScene(arena, net, camera, drawReferee);
    EXPECT_TRUE(window_->SaveScreenshot("venue_referee_on_chair_side"));
    net.Release();
}
