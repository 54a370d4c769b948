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

constexpr int kColumns = 6, kRows = 4, kCell = 200;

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

TEST(ClipBodySheet, KeyMomentsOnTheSkinnedBody)
{
    GlTestWindow window(kColumns * kCell, kRows * kCell);
    ASSERT_TRUE(window.Ok());
    InitGLExtensions();
    TempDir folder;
    folder.Enter();
    // Emptied after the models below have released their textures.
    struct TextureCacheCleaner {
        ~TextureCacheCleaner() { g_TextureManager.Clear(); }
    } cleaner;
    WriteFlatTexture("main.kqt", 225, 175, 140);
    WriteFlatTexture("face.kqt", 235, 195, 165);
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");

    const std::string data = DNV_TEST_DATA;
    FILE* file = OpenFile((data + "/Models/Woman/Body.qhr").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    SkinnedModel body;
    ASSERT_TRUE(body.Read(file, 4, false));
    fclose(file);
    Model target;
    body.MakeCpuTarget(target);
    AnimationBank bank;
    bank.Load((data + "/Models/Woman/Animation").c_str(), (data + "/Models/Referee/Animation").c_str());
    std::array<Vec3, kBoneOffsetCount> offsets;
    std::copy(body.boneOffsets, body.boneOffsets + kBoneOffsetCount, offsets.begin());

    // Spike approach, load, contact; block; set; back set; bump; dig; dive; serve toss
    // and strike; walk, run, shuffle; idle, tired, cheer, dejected, give up; toss, serve
    // wait, fist pump, jump for joy, handshake, let the ball go.
    const Shot shots[kColumns * kRows] = {
        {1, 0.4f},  {1, 0.6f},  {1, -1.0f}, {66, -1.0f}, {67, -1.0f}, {71, -1.0f},
        {73, -1.0f}, {21, -1.0f}, {18, -1.0f}, {87, -1.0f}, {94, -1.0f}, {26, 1.2f},
        {26, -1.0f}, {27, -1.0f}, {58, 0.2f},  {62, 0.2f},  {57, 0.1f},  {64, 0.15f},
        {36, 1.0f}, {44, 1.0f}, {109, 0.7f}, {116, 1.3f}, {119, 0.6f}, {113, -1.0f},
    };
    glClearColor(0.45f, 0.6f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const AnimationClip* clip = bank.GetClip(shots[i].slot);
        ASSERT_NE(clip, nullptr);
        const float time = shots[i].at < 0.0f ? clip->EventTime() : shots[i].at;
        const int x = (i % kColumns) * kCell, y = (kRows - 1 - i / kColumns) * kCell;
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
        animator.BuildPose(rotations, offsets);
        const std::array<Matrix4, 2> breasts = {animator.boneMatrices[9], animator.boneMatrices[9]};

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40.0, 1.0, 1.0, 300.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(38.0, 16.0, 30.0, 0.0, 11.0, 0.0, 0, 1, 0);  // from the front left
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glColor3f(0.85f, 0.78f, 0.6f);
        glBegin(GL_QUADS);  // the sand
        glVertex3f(-200, 0, -200), glVertex3f(-200, 0, 200), glVertex3f(200, 0, 200), glVertex3f(200, 0, -200);
        glEnd();
        glEnable(GL_LIGHTING);
        Lights();
        glColor3f(1, 1, 1);
        body.SkinForAnimator(target, animator, breasts);
        glPushMatrix();
        glMultMatrixf(animator.world.m);
        target.Draw();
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
    EXPECT_TRUE(window.SaveScreenshot("clips_bodies"));
    bank.Release();
}

}  // namespace
