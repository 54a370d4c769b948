// Contact sheets of the generated clips for a person to look at: each row one clip,
// posed by the animator at moments across it (the contact moment framed), seen from
// the athlete's front left, left limbs blue, right limbs red, the ball yellow.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "tests/support/GlTestWindow.h"

namespace {

// DrawSheet's time spacing is written for seven columns: three before the event, the event itself
// in column 3, and three after it. Changing this number means changing those literal 3s as well.
constexpr int kColumns = 7;
constexpr int kCellWidth = 180, kCellHeight = 165;
constexpr float kPixelsPerUnit = 4.8f;
constexpr float kViewYaw = 0.95f;  // radians from the side view toward the front

// Window pixels with y upward, matching the glOrtho set in DrawSheet.
struct Screen {
    float x, y;
};

// A parallel projection: depth is dropped, so size doesn't change with distance. Forward z moves a
// point right and positive x moves it left; z = 10 gives about 10 * 0.81 * 4.8 = 39 pixels. Height
// 0 lands 8 pixels above the cell's bottom, where DrawPose draws the sand.
Screen Project(const Vec3& p, float cellX, float cellY)
{
    const float sx = p.z * std::sin(kViewYaw) - p.x * std::cos(kViewYaw);
    return {cellX + kCellWidth * 0.45f + sx * kPixelsPerUnit, cellY + 8.0f + p.y * kPixelsPerUnit};
}

void Circle(Screen c, float radius)
{
    glBegin(GL_LINE_LOOP);
    // Sixteen steps of 0.3927 radians make one full turn, and the line loop closes the last gap.
    for (int i = 0; i < 16; ++i) glVertex2f(c.x + radius * std::cos(i * 0.3927f), c.y + radius * std::sin(i * 0.3927f));
    glEnd();
}

// Draws one cell. Joints and ball are both kept relative to the root in x and z, so a clip that
// travels stays centred in its cell; only the root's height is added back. The lift is the ground
// height to subtract.
void DrawPose(const AnimationClip& clip, float time, float lift, float cellX, float cellY, bool contactFrame)
{
    ClipPose rotations;
    Vec3 root;
    clip.Sample(time, root, rotations);
    Animator animator;
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i)
        offsets[i] = Vec3{g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z};
    animator.BuildPose(rotations, offsets);
    std::array<Vec3, kSkeletonBoneCount> joints;
    for (int b = 0; b < kSkeletonBoneCount; ++b) {
        animator.boneMatrices[b].GetTranslation(joints[b]);
        // A root at 27.0 on a stand of 17.3 is drawn at 9.7, so the feet meet the sand line.
        joints[b].y += root.y - lift;
    }
    // The sand, then the bones from parent to child; hands and feet reach past their joint.
    glColor3f(0.55f, 0.45f, 0.3f);
    glBegin(GL_LINES);
    glVertex2f(cellX + 4, cellY + 8);
    glVertex2f(cellX + kCellWidth - 4, cellY + 8);
    glEnd();
    glLineWidth(3.0f);
    glBegin(GL_LINES);
    // Starts at 1 because bone 0 is the root and has no parent to draw a line from.
    for (int b = 1; b < kSkeletonBoneCount; ++b) {
        const bool left = (b >= 2 && b <= 4) || (b >= 12 && b <= 14);
        const bool right = (b >= 5 && b <= 7) || (b >= 15 && b <= 17);
        glColor3f(right ? 0.95f : left ? 0.3f : 0.9f, left || right ? 0.35f : 0.9f, left ? 1.0f : right ? 0.3f : 0.9f);
        const Screen a = Project(joints[g_AthleteBoneParents[b]], cellX, cellY);
        const Screen c = Project(joints[b], cellX, cellY);
        glVertex2f(a.x, a.y);
        glVertex2f(c.x, c.y);
    }
    glEnd();
    glColor3f(0.9f, 0.9f, 0.9f);
    Vec3 crown;
    // The head circle's centre lies 1.1 units beyond joint 11, continuing the line from joint 10,
    // so it tilts with the neck.
    crown.Sub(joints[11], joints[10]);
    crown.Normalize();
    Vec3 head;
    head.MulAdd(joints[11], crown, 1.1f);
    Circle(Project(head, cellX, cellY), 1.2f * kPixelsPerUnit);

    // The ball at the contact, or where a track holds it.
    Vec3 ball;
    bool showBall = false;
    if (clip.eventKind == kClipEventPoint && contactFrame) {
        // Subtracting the root and then restoring its height cancels only the sideways and forward
        // travel. A contact at (1, 2, 3) with the root at (0, 9.7, 6) gives (1, 2, -3) when lift
        // is 0.
        ball.Sub(clip.ContactPoint(), clip.RootAtContact());
        ball.y += clip.RootAtContact().y - lift;
        showBall = true;
    } else if (clip.eventKind == kClipEventTrack) {
        // Track points are stored one per frame at 30 a second, relative to the root. Time 0.1
        // rounds to index 3, and the clamp stops later times from reading past the last point.
        const int f = std::min(int(time * 30.0f + 0.5f), int(clip.eventCount) - 1);
        if (time <= clip.EventTime() + 1e-4f) {
            ball = clip.eventPoints[f];
            ball.y += root.y - lift;
            showBall = true;
        }
    }
    if (showBall) {
        glLineWidth(2.0f);
        glColor3f(1.0f, 0.85f, 0.1f);
        Circle(Project(ball, cellX, cellY), 1.05f * kPixelsPerUnit);
    }
    if (contactFrame) {
        glLineWidth(1.0f);
        glColor3f(0.4f, 0.8f, 0.4f);
        glBegin(GL_LINE_LOOP);
        glVertex2f(cellX + 1, cellY + 1);
        glVertex2f(cellX + kCellWidth - 1, cellY + 1);
        glVertex2f(cellX + kCellWidth - 1, cellY + kCellHeight - 1);
        glVertex2f(cellX + 1, cellY + kCellHeight - 1);
        glEnd();
    }
}

// Every slot must hold a clip, since the pointer is dereferenced unchecked; the test asserts this
// before calling.
void DrawSheet(const AnimationBank& bank, const std::vector<int>& slots, int height)
{
    glClearColor(0.1f, 0.12f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kColumns * kCellWidth, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (size_t row = 0; row < slots.size(); ++row) {
        const AnimationClip& clip = *bank.GetClip(slots[row]);
        const float lift = slots[row] >= kRefereeFirstSlot ? 17.3f : 0.0f;  // the referee's stand
        // Rows run downward while y runs up: with six rows the height is 990, so row 0 starts at
        // 825 and row 5 at 0.
        const float cellY = float(height) - float(row + 1) * kCellHeight;
        // The event frame takes the middle column; the others spread across the clip.
        const float event = clip.eventKind != kClipEventNone ? clip.EventTime() : clip.duration * 0.5f;
        // With the event at 0.9 s in a 1.5 s clip the columns show 0, 0.3, 0.6, 0.9, 1.1, 1.3 and
        // 1.5 s.
        for (int column = 0; column < kColumns; ++column) {
            float t;
            if (column < 3)
                t = event * float(column) / 3.0f;
            else if (column == 3)
                t = event;
            else
                t = event + (clip.duration - event) * float(column - 3) / 3.0f;
            DrawPose(clip, t, lift, float(column * kCellWidth), cellY, column == 3 && clip.eventKind != kClipEventNone);
        }
    }
}

// Checks only that the clips exist and the screenshots save; the poses themselves are left to the
// viewer.
TEST(ClipContactSheet, KeyClipsPoseAsTheirStrokes)
{
    AnimationBank bank;
    const std::string root = DNV_TEST_DATA;
    bank.Load((root + "/Models/Woman/Animation").c_str(), (root + "/Models/Referee/Animation").c_str());
    const std::vector<std::pair<const char*, std::vector<int>>> sheets = {
        {"clips_attacks", {1, 3, 7, 9, 66, 67}},
        {"clips_serves", {68, 26, 27, 28, 29, 113}},
        {"clips_receptions", {21, 18, 20, 24, 77, 25}},
        {"clips_sets_dives", {71, 73, 87, 94, 97, 85}},
        {"clips_moves", {58, 62, 57, 63, 64, 56}},
        {"clips_stances", {36, 44, 31, 30, 47, 119}},
        {"clips_reactions", {104, 109, 116, 108, 115, 120}},
        {"clips_referee", {124, 125, 127, 136, 138, 140}},
    };
    for (const auto& [name, slots] : sheets) {
        const int height = int(slots.size()) * kCellHeight;
        GlTestWindow window(kColumns * kCellWidth, height);
        ASSERT_TRUE(window.Ok());
        for (int slot : slots) ASSERT_NE(bank.GetClip(slot), nullptr) << slot;
        DrawSheet(bank, slots, height);
        EXPECT_TRUE(window.SaveScreenshot(name));
    }
    bank.Release();
}

}  // namespace
