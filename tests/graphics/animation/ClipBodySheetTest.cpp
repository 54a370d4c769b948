// The generated athlete body posed by key clips at their contact (or key) moments,
// skinned and lit, for a person to judge whether each motion reads as its stroke.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/textures/TextureImage.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/display/GlExtensions.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kColumns = 6, kCell = 200;

struct Shot {
    int slot;
    float at;  // seconds; below 0: the clip's event moment
};

void WriteFlatTexture(const char* name, uint8_t r, uint8_t g, uint8_t b)
{
    TextureImage image;
    image.width = image.height = 8;
    image.channels = 3;
    for (int i = 0; i < 64; ++i) image.pixels.insert(image.pixels.end(), {r, g, b});
    ASSERT_TRUE(image.Write(name, 0));
}

void Lights()
{
    const float light0[4] = {0.48f, 0.6f, 0.64f, 0.0f}, light1[4] = {-0.6f, 0.2f, -0.8f, 0.0f};
    const float white[4] = {1, 1, 1, 1}, half[4] = {0.5f, 0.5f, 0.5f, 1}, ambient[4] = {0.4f, 0.4f, 0.4f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light0);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_POSITION, light1);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, half);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
}

// A body, its processor-skinned copy and the bank it plays.
struct Sheet {
    SkinnedModel body;
    Model target;
    bool twentyBones = true;
    std::array<Vec3, kBoneOffsetCount> offsets;
};

bool LoadBody(Sheet& sheet, const std::string& path, bool fixedSkeleton)
{
    FILE* file = OpenFile(path.c_str(), "rb");
    if (!file) return false;
    const bool read = sheet.body.Read(file, 4, fixedSkeleton);
    fclose(file);
    if (!read) return false;
    sheet.twentyBones = !fixedSkeleton;
    sheet.body.MakeCpuTarget(sheet.target);
    std::copy(sheet.body.boneOffsets, sheet.body.boneOffsets + kBoneOffsetCount, sheet.offsets.begin());
    return true;
}

// Where the sheet's camera stands, relative to the body's place on the ground.
struct SheetView {
    int columns = kColumns, cell = kCell;
    float eyeX = 38.0f, eyeY = 16.0f, eyeZ = 30.0f, lookY = 11.0f;
};

// Draws the shots in a grid of view.columns, the sand (or the referee's stand) at ground.
void DrawShots(Sheet& sheet, const AnimationBank& bank, const std::vector<Shot>& shots, int rows, float ground,
               const SheetView& view = {}, int firstCell = 0)
{
    const int kColumns = view.columns, kCell = view.cell;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < shots.size(); ++i) {
        const AnimationClip* clip = bank.GetClip(shots[i].slot);
        ASSERT_NE(clip, nullptr);
        const float time = shots[i].at < 0.0f ? clip->EventTime() : shots[i].at;
        const int cell = firstCell + int(i);
        const int x = (cell % kColumns) * kCell, y = (rows - 1 - cell / kColumns) * kCell;
        glViewport(x, y, kCell, kCell);
        glScissor(x + 1, y + 1, kCell - 2, kCell - 2);
        glClearColor(0.45f, 0.6f, 0.8f, 1);  // the sky
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        Animator animator;
        ClipPose rotations;
        Vec3 root;
        clip->Sample(time, root, rotations);
        animator.position.Set(0.0f, root.y, 0.0f);
        animator.BuildWorldMatrix();
        animator.BuildPose(rotations, sheet.offsets);
        const std::array<Matrix4, 2> breasts = {animator.boneMatrices[9], animator.boneMatrices[9]};

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40.0, 1.0, 1.0, 300.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(view.eyeX, ground + view.eyeY, view.eyeZ, 0.0, ground + view.lookY, 0.0, 0, 1, 0);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glColor3f(0.85f, 0.78f, 0.6f);
        glBegin(GL_QUADS);  // the sand or the stand
        glVertex3f(-200, ground, -200), glVertex3f(-200, ground, 200), glVertex3f(200, ground, 200);
        glVertex3f(200, ground, -200);
        glEnd();
        glEnable(GL_LIGHTING);
        Lights();
        glColor3f(1, 1, 1);
        if (sheet.twentyBones)
            sheet.body.SkinForAnimator(sheet.target, animator, breasts);
        else
            sheet.body.SkinForAnimator(sheet.target, animator);
        glPushMatrix();
        glMultMatrixf(animator.world.m);
        sheet.target.Draw();
        glPopMatrix();
        // The ball at the contact or in the hand, a small yellow marker.
        Vec3 ball;
        bool show = false;
        if (clip->eventKind == kClipEventPoint && shots[i].at < 0.0f) {
            ball.Sub(clip->ContactPoint(), clip->RootAtContact());
            show = true;
        } else if (clip->eventKind == kClipEventTrack && time <= clip->EventTime()) {
            ball = clip->eventPoints[std::min(int(time * 30.0f + 0.5f), int(clip->eventCount) - 1)];
            show = true;
        }
        if (show) {
            glDisable(GL_LIGHTING);
            glColor3f(1.0f, 0.9f, 0.1f);
            GLUquadric* sphere = gluNewQuadric();
            glPushMatrix();
            glTranslatef(ball.x, ball.y + root.y, ball.z);
            gluSphere(sphere, 1.05, 12, 8);
            glPopMatrix();
            gluDeleteQuadric(sphere);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_LIGHTING);
}

class ClipBodySheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Enter();
        WriteFlatTexture("main.kqt", 225, 175, 140);
        WriteFlatTexture("face.kqt", 235, 195, 165);
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "");
        bank.Load((data + "/Models/Woman/Animation").c_str(), (data + "/Models/Referee/Animation").c_str());
    }
    void TearDown() override
    {
        bank.Release();
        sheet.reset();  // the models release their textures before the cache empties
        g_TextureManager.Clear();
    }

    const std::string data = DNV_TEST_DATA;
    TempDir folder;
    AnimationBank bank;
    std::unique_ptr<Sheet> sheet = std::make_unique<Sheet>();
};

TEST_F(ClipBodySheet, KeyMomentsOnTheSkinnedBody)
{
    constexpr int kRows = 4;
    GlTestWindow window(kColumns * kCell, kRows * kCell);
    ASSERT_TRUE(window.Ok());
    InitGLExtensions();
    ASSERT_TRUE(LoadBody(*sheet, data + "/Models/Woman/Body.qhr", false));
    // Spike approach, load, contact; blocks; sets; bump; dig; dives; the jump serve's
    // toss and strike; the standing serve; walk, run, shuffle, backpedal; ready, tired,
    // cheer, hands on the head; the serve wait bouncing the ball off the sand.
    const std::vector<Shot> shots = {
        {1, 0.4f},  {1, 0.6f},  {1, -1.0f}, {66, -1.0f}, {67, -1.0f}, {71, -1.0f},
        {73, -1.0f}, {21, -1.0f}, {18, -1.0f}, {87, -1.0f}, {94, -1.0f}, {26, 1.2f},
        {26, -1.0f}, {27, -1.0f}, {58, 0.2f},  {62, 0.2f},  {57, 0.1f},  {64, 0.15f},
        {36, 1.0f}, {44, 1.0f}, {109, 0.7f}, {116, 1.3f}, {47, 0.4f}, {47, 0.533f},
    };
    DrawShots(*sheet, bank, shots, kRows, 0.0f);
    EXPECT_TRUE(window.SaveScreenshot("clips_bodies"));
}

TEST_F(ClipBodySheet, BlocksDivesAndRestsLarge)
{
    // The blocks at their contact seen from the side and from the front left, the dives
    // at theirs, the tired and the hands-on-head rests.
    GlTestWindow window(4 * 300, 3 * 300);
    ASSERT_TRUE(window.Ok());
    InitGLExtensions();
    ASSERT_TRUE(LoadBody(*sheet, data + "/Models/Woman/Body.qhr", false));
    SheetView side{.columns = 4, .cell = 300, .eyeX = 45.0f, .eyeY = 14.0f, .eyeZ = 2.0f, .lookY = 14.0f};
    SheetView front{.columns = 4, .cell = 300, .eyeX = 30.0f, .eyeY = 16.0f, .eyeZ = 38.0f, .lookY = 14.0f};
    DrawShots(*sheet, bank, {{66, -1.0f}, {67, -1.0f}, {68, -1.0f}, {70, -1.0f}}, 3, 0.0f, side);
    DrawShots(*sheet, bank, {{66, -1.0f}, {67, -1.0f}, {68, -1.0f}, {69, -1.0f}}, 3, 0.0f, front, 4);
    DrawShots(*sheet, bank, {{87, -1.0f}, {94, -1.0f}, {44, 1.0f}, {116, 1.3f}}, 3, 0.0f, front, 8);
    EXPECT_TRUE(window.SaveScreenshot("clips_strokes_large"));
}

TEST_F(ClipBodySheet, RefereeSignalsOnHisStand)
{
    constexpr int kRows = 2;
    GlTestWindow window(kColumns * kCell, kRows * kCell);
    ASSERT_TRUE(window.Ok());
    InitGLExtensions();
    ASSERT_TRUE(LoadBody(*sheet, data + "/Models/Referee/Body.qpl", true));
    // Idle, whistle, serve signals, point signals, ball in right and left, out, four
    // hits, double touch, time-out and the delay sign.
    const std::vector<Shot> shots = {
        {124, 1.0f}, {125, 0.4f}, {125, 1.1f}, {126, 1.1f}, {127, 1.2f}, {128, 1.2f},
        {136, 0.8f}, {137, 0.8f}, {138, 0.8f}, {135, 1.2f}, {140, 0.8f}, {129, 1.2f},
    };
    DrawShots(*sheet, bank, shots, kRows, 17.3f);
    EXPECT_TRUE(window.SaveScreenshot("clips_referee_bodies"));
}

}  // namespace
