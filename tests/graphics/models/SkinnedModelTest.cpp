/*
 * Draws skinned bodies in two ways and requires nearly the same picture from both. In one, a
 * vertex program blends the bone matrices; in the other, SkinOnCpu fills a plain Model that the
 * fixed-function pipeline lights. The fixture compiles the programs, loads a body, sets a common
 * camera and lights, and reads the frames back for Compare. The palette comes either from
 * hand-made rotations or from an Animator. Further tests cover a palette that is too short and a
 * program that does not compile. SetScene clears the frame and resets the matrices, so it has to
 * run before each comparison draw.
 */
#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "graphics/animation/AthleteSkeleton.h"
#include "shell/settings/GameOptions.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/models/SkinnedModel.h"
#include "tests/graphics/GlFixture.h"

#include <GL/glext.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

Quaternion AxisAngle(float x, float y, float z, float degrees)
{
    // A quaternion holds half the angle, hence 360 instead of 180: 60 degrees gives 0.5236
    // radians, a sine of 0.5 and a cosine of 0.866. The axis must have length 1. An angle of 0
    // gives the identity, which the tests use to fill the unposed bones.
    const float half = degrees * 3.14159265f / 360.0f;
    Quaternion q;
    q.x = x * std::sin(half);
    q.y = y * std::sin(half);
    q.z = z * std::sin(half);
    q.w = std::cos(half);
    return q;
}

// The 20-matrix palette of a pose given in the body frame: bone 0 turned by its rotation
// alone, every other bone its parent's matrix times its rotation moved to its offset, the
// breast bones a copy of the upper chest (as the body starts them each step).
std::vector<Matrix4> Palette(const SkinnedModel& model, const Quaternion (&rotations)[kMaxSkinBones])
{
    std::vector<Matrix4> palette(kMaxSkinBones);
    palette[0].FromQuaternion(BoneRotationFromBodyFrame(0, rotations[0]));
    // Going upwards works because a parent has a lower number than its child, so its matrix is
    // finished before it is used. The offset of a bone is stored one place below its number, as
    // bone 0 has none.
    for (int bone = 1; bone < kSkeletonBoneCount; ++bone) {
        Matrix4 local;
        local.FromQuaternion(BoneRotationFromBodyFrame(bone, rotations[bone]));
        local.SetTranslation(model.boneOffsets[bone - 1]);
        palette[bone].Multiply(palette[g_AthleteBoneParents[bone]], local);
    }
    // Copied after the loop, once bone 9 is final. The palette has 20 entries even for an 18-bone
    // model, which does not use the last two.
    palette[18] = palette[9];
    palette[19] = palette[9];
    return palette;
}

}  // namespace

class SkinnedModelTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before GL is used.
        if (HasFatalFailure()) return;
        CompileSkinPrograms();
        // Checked after compiling, since a program that fails to compile also switches this off. A
        // skip here keeps the test body from running, while TearDown still runs.
        if (!g_UseVertexPrograms) GTEST_SKIP() << "no vertex programs";
        // The body's textures, from the working folder.
        WriteTexture("main.kqt", 8, 8, 3, {230, 180, 150});
        WriteTexture("face.kqt", 8, 8, 3, {240, 200, 170});
        WriteTexture("body.kqt", 8, 8, 3, {225, 175, 145});
        g_TextureManager.SetFolder(0, "");
    }

    void TearDown() override
    {
        // The models and programs go before the base class is torn down, so what they hold in GL
        // is released while the fixture is still set up.
        body_.reset();
        target_.reset();
        DeleteSkinPrograms();
        GlFixture::TearDown();
    }

    void LoadBody(const char* path = "/Models/Woman/Body.qhr", bool fixedSkeleton = false)
    {
        FILE* file = OpenFile((std::string(DNV_TEST_DATA) + path).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        body_ = std::make_unique<SkinnedModel>();
        ASSERT_TRUE(body_->Read(file, 4, fixedSkeleton));
        fclose(file);
        target_ = std::make_unique<Model>();
        // The target is made once for a body; each processor draw poses it anew.
        body_->MakeCpuTarget(*target_);
    }

    // Camera, two directional lights and the fixed-function terms that match the
    // vertex program's lighting (ambient 0.35, half of light 1, highlight of light 0).
    void SetScene(const Vec3& lookAt = Vec3{0.0f, -0.5f, 0.0f})
    {
        glClearColor(0.1f, 0.1f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40.0, double(kWidth) / kHeight, 1.0, 200.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float light0[4] = {0.48f, 0.6f, 0.64f, 0.0f};
        const float light1[4] = {-0.6f, 0.0f, -0.8f, 0.0f};
        const float white[4] = {1, 1, 1, 1}, half[4] = {0.5f, 0.5f, 0.5f, 1}, none[4] = {0, 0, 0, 1};
        const float ambient[4] = {1.75f, 1.75f, 1.75f, 1};  // x material ambient 0.2 = 0.35
        // GL transforms a light position by the modelview matrix of the moment. It is still the
        // identity here, so the directions are fixed relative to the camera, and gluLookAt must
        // stay below these calls. A fourth component of 0 makes the light directional; both
        // directions have length 1.
        glLightfv(GL_LIGHT0, GL_POSITION, light0);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        glLightfv(GL_LIGHT1, GL_POSITION, light1);
        glLightfv(GL_LIGHT1, GL_DIFFUSE, half);
        glLightfv(GL_LIGHT1, GL_SPECULAR, none);
        glLightfv(GL_LIGHT1, GL_AMBIENT, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHT1);
        // GL then brings normals back to unit length before lighting. A weighted blend of normals
        // that point different ways comes out shorter than 1 and would darken the joints.
        glEnable(GL_NORMALIZE);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 96.0f);
        // The modelview matrix is left selected and holds the camera alone, so callers can
        // multiply a world matrix onto it.
        gluLookAt(lookAt.x + 10, lookAt.y + 1.5, lookAt.z + 26, lookAt.x, lookAt.y, lookAt.z, 0, 1, 0);
    }

    std::vector<uint8_t> Frame()
    {
        std::vector<uint8_t> pixels(kWidth * kHeight * 3);
        // Rows are packed without padding. With the default alignment of 4, a row of kWidth * 3
        // bytes that is not a multiple of 4 would be padded and the read would run past the
        // vector.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::vector<uint8_t> DrawWithProgram(const Matrix4& world, const std::vector<Matrix4>& palette)
    {
        SetScene();
        // The vertex program does its own lighting, so the fixed-function lighting is off for this
        // path.
        glDisable(GL_LIGHTING);
        EnableSkinProgramState();
        body_->Draw(&world, palette.data(), static_cast<int>(palette.size()));
        DisableSkinProgramState();
        return Frame();
    }

    std::vector<uint8_t> DrawOnProcessor(const Matrix4& world, const std::vector<Matrix4>& palette)
    {
        SetScene();
        glEnable(GL_LIGHTING);
        // Posing gives vertices in the body's own space. The world matrix is then multiplied onto
        // the camera, and the push and pop leave the camera as it was.
        body_->SkinOnCpu(*target_, palette.data(), static_cast<int>(palette.size()));
        glPushMatrix();
        glMultMatrixf(world.m);
        target_->Draw();
        glPopMatrix();
        glDisable(GL_LIGHTING);
        return Frame();
    }

    // Pixels the body covers, and how many of them differ by more than a rounding step.
    static void Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int& covered, int& differing)
    {
        covered = differing = 0;
        for (size_t i = 0; i < a.size(); i += 3) {
            // The clear colour (0.1, 0.1, 0.3) reads back as about 26, 26, 77, so blue above 70
            // with red below 30 means background. Only the first image is tested: a pixel drawn in
            // the second alone counts as differing but not as covered.
            const bool background = a[i + 2] > 70 && a[i] < 30;
            if (!background) ++covered;
            int difference = 0;
            // The largest difference of the three channels decides; up to 6 steps out of 255 pass
            // as rounding.
            for (int c = 0; c < 3; ++c) difference = std::max(difference, std::abs(a[i + c] - b[i + c]));
            if (difference > 6) ++differing;
        }
    }

    std::unique_ptr<SkinnedModel> body_;
    std::unique_ptr<Model> target_;
};

TEST_F(SkinnedModelTest, VertexProgramsAndProcessorSkinningDrawTheSamePixels)
{
    LoadBody();
    ASSERT_GE(body_->maxInfluences, 3);  // shoulders follow chest, neck and arm
    Quaternion rotations[kMaxSkinBones];
    // The bones not set below keep the identity, a turn of 0 degrees.
    for (Quaternion& q : rotations) q = AxisAngle(0, 1, 0, 0);
    // Matrix4::FromQuaternion turns the other way round the axis from the usual
    // right-hand rule, so these angles read as the inverse turns.
    rotations[0] = AxisAngle(0, 1, 0, -25);    // pelvis turned to the left
    rotations[9] = AxisAngle(1, 0, 0, -15);    // chest leaning forward
    rotations[12] = AxisAngle(0, 0, 1, -70);   // left arm raised sideways
    rotations[13] = AxisAngle(1, 0, 0, 60);    // and its elbow bent forward
    rotations[15] = AxisAngle(1, 0, 0, 45);    // right arm forward
    rotations[2] = AxisAngle(1, 0, 0, 30);     // left thigh forward
    rotations[3] = AxisAngle(1, 0, 0, -40);    // left knee bent
    const std::vector<Matrix4> palette = Palette(*body_, rotations);
    Matrix4 world;
    world.SetIdentity();
    world.SetTranslation(Vec3().Set(0, 0, 0));

    // Both paths draw under the same setting, once with the highlight and once matte, so a
    // mismatch in the highlight can be told from one in the rest of the lighting.
    for (bool specular : {true, false}) {
        g_GameOptions.specular = specular ? 1 : 0;
        const std::vector<uint8_t> program = DrawWithProgram(world, palette);
        window_->SaveScreenshot(specular ? "skinned_program" : "skinned_program_matte");
        const std::vector<uint8_t> processor = DrawOnProcessor(world, palette);
        window_->SaveScreenshot(specular ? "skinned_processor" : "skinned_processor_matte");

        int covered = 0, differing = 0, brightest = 0;
        Compare(program, processor, covered, differing);
        // The step of 3 looks at red alone. The brightest red handed to WriteTexture is 240, so a
        // matte frame should stay below 250.
        for (size_t i = 0; i < program.size(); i += 3) brightest = std::max<int>(brightest, program[i]);
        EXPECT_GT(covered, kWidth * kHeight / 20) << "the body should fill part of the frame";
        // Only pixels along the silhouette may round the other way.
        EXPECT_LT(differing, covered / 50) << "specular " << specular;
        if (!specular) {
            EXPECT_LT(brightest, 250);
        }
    }
    g_GameOptions.specular = 0;
}

TEST_F(SkinnedModelTest, APaletteTooShortForTheModelDrawsNothing)
{
    LoadBody();
    Quaternion rotations[kMaxSkinBones];
    for (Quaternion& q : rotations) q = AxisAngle(0, 1, 0, 0);
    const std::vector<Matrix4> palette = Palette(*body_, rotations);
    Matrix4 world;
    world.SetIdentity();
    SetScene();
    // The cleared scene is the baseline. The refused draw must leave it untouched, which is also
    // why the second draw needs no new clear.
    const std::vector<uint8_t> empty = Frame();
    EnableSkinProgramState();
    body_->Draw(&world, palette.data(), 18);  // the breast bones are missing
    DisableSkinProgramState();
    EXPECT_EQ(Frame(), empty);
    EnableSkinProgramState();
    body_->Draw(&world, palette.data(), 20);
    DisableSkinProgramState();
    EXPECT_NE(Frame(), empty);
}

TEST_F(SkinnedModelTest, AProgramThatFailsToCompileSwitchesProgramsOff)
{
    for (int influences = 1; influences <= 4; ++influences) EXPECT_NE(g_SkinPrograms[influences - 1], 0u);
    // The old programs go first, so a nonzero entry afterwards must come from the compile below.
    DeleteSkinPrograms();
    const char* const texts[4] = {SkinProgramText(1), SkinProgramText(2), "!!ARBvp1.0\nNOT A PROGRAM;\nEND\n",
                                  SkinProgramText(4)};
    CompileSkinProgramTexts(texts);
    EXPECT_FALSE(g_UseVertexPrograms);
    // Compiling goes in order and stops at the third, broken text: the first two programs remain,
    // and the valid fourth is not tried.
    EXPECT_NE(g_SkinPrograms[0], 0u);
    EXPECT_NE(g_SkinPrograms[1], 0u);
    EXPECT_EQ(g_SkinPrograms[3], 0u);
    DeleteSkinPrograms();
    CompileSkinPrograms();  // switched off: nothing is compiled
    for (GLuint program : g_SkinPrograms) EXPECT_EQ(program, 0u);
}

TEST_F(SkinnedModelTest, RefereeFollowsItsAnimatorBothWays)
{
    LoadBody("/Models/Referee/Body.qpl", true);
    ASSERT_EQ(body_->boneCount, 18);
    Quaternion rotations[kMaxSkinBones];
    for (Quaternion& q : rotations) q = AxisAngle(0, 1, 0, 0);
    rotations[15] = AxisAngle(0, 0, 1, 80);  // the right arm raised for a signal
    const std::vector<Matrix4> palette = Palette(*body_, rotations);
    Animator animator;
    animator.position.Set(2, 0, -3);
    animator.facing.Set(0.6f, 0.8f);
    // Position and facing have to be set before the world matrix is built from them. The facing
    // (0.6, 0.8) has length 1.
    animator.BuildWorldMatrix();
    // Only the 18 skeleton matrices are copied; the two spare ones at the end of the palette are
    // not needed for this body.
    std::copy(palette.begin(), palette.begin() + kSkeletonBoneCount, animator.boneMatrices.begin());

    SetScene();
    EnableSkinProgramState();
    body_->DrawForAnimator(animator);
    DisableSkinProgramState();
    const std::vector<uint8_t> program = Frame();
    window_->SaveScreenshot("referee_program");
    // Clears the first picture and puts the camera back before the second path draws; the
    // program's frame has already been read.
    SetScene();
    glEnable(GL_LIGHTING);
    body_->SkinForAnimator(*target_, animator);
    glPushMatrix();
    glMultMatrixf(animator.world.m);
    target_->Draw();
    glPopMatrix();
    glDisable(GL_LIGHTING);
    int covered = 0, differing = 0;
    Compare(program, Frame(), covered, differing);
    EXPECT_GT(covered, kWidth * kHeight / 20);
    EXPECT_LT(differing, covered / 50);
}

TEST_F(SkinnedModelTest, AthleteBodyWalksThroughItsAnimatorBothWays)
{
    constexpr int kWalkSlot = 58;
    LoadBody();
    ASSERT_EQ(body_->boneCount, kMaxSkinBones);
    const std::string data = DNV_TEST_DATA;
    // Declared before the animator, which keeps a pointer to it, so the bank is destroyed after
    // the animator.
    AnimationBank bank;
    bank.Load((data + "/Models/Woman/Animation").c_str(), (data + "/Models/Referee/Animation").c_str());
    ASSERT_NE(bank.GetClip(kWalkSlot), nullptr);
    std::array<Vec3, kBoneOffsetCount> offsets;
    std::copy(body_->boneOffsets, body_->boneOffsets + kBoneOffsetCount, offsets.begin());
    Animator animator;
    animator.bank = &bank;
    animator.position.Set(-20, 0, 0);
    animator.StartClipByIndex(kWalkSlot);

    auto drawWithProgram = [&](std::span<const Matrix4, 2> breasts) {
        // The camera aims half a unit below the animator's position wherever it walks, so the body
        // stays in view and a change between frames comes from the pose.
        SetScene(Vec3{animator.position.x, animator.position.y - 0.5f, animator.position.z});
        EnableSkinProgramState();
        body_->DrawForAnimator(animator, breasts);
        DisableSkinProgramState();
        return Frame();
    };
    std::vector<uint8_t> first, program;
    std::array<Matrix4, 2> breasts;
    for (int step = 0; step < 4; ++step) {
        // Five ticks of 1/60 second per step, so the four steps cover a third of a second of the
        // walk.
        for (int tick = 0; tick < 5; ++tick) animator.Update(1.0f / 60.0f, offsets);
        // The breast bones start from the upper chest, here pushed forward and apart.
        for (int side = 0; side < 2; ++side) {
            // Starts from the matrix of bone 9 and moves just its translation: side 0 goes 0.4
            // towards +x and side 1 the same towards -x. The shift makes the two matrices differ
            // from the chest, which the last check relies on.
            breasts[side] = animator.boneMatrices[9];
            Vec3 at;
            breasts[side].GetTranslation(at);
            breasts[side].SetTranslation(Vec3{at.x + (side ? -0.4f : 0.4f), at.y - 0.3f, at.z + 0.8f});
        }
        program = drawWithProgram(breasts);
        if (step == 3) window_->SaveScreenshot("athlete_walk_program");
        // The scene is set with the same camera as in the lambda; otherwise the two pictures could
        // not be compared pixel by pixel.
        SetScene(Vec3{animator.position.x, animator.position.y - 0.5f, animator.position.z});
        glEnable(GL_LIGHTING);
        body_->SkinForAnimator(*target_, animator, breasts);
        glPushMatrix();
        glMultMatrixf(animator.world.m);
        target_->Draw();
        glPopMatrix();
        glDisable(GL_LIGHTING);
        const std::vector<uint8_t> processor = Frame();
        if (step == 3) window_->SaveScreenshot("athlete_walk_processor");
        int covered = 0, differing = 0;
        Compare(program, processor, covered, differing);
        EXPECT_GT(covered, kWidth * kHeight / 20) << step;
        EXPECT_LT(differing, covered / 50) << step;
        // Kept for the check after the loop, when program holds the frame of the last step.
        if (step == 0) first = program;
    }
    // The camera follows the body, so what changes is the pose.
    int covered = 0, moved = 0;
    Compare(first, program, covered, moved);
    EXPECT_GT(moved, covered / 20) << "the walk should move the limbs";
    // The two extra matrices reach the palette: the chest's own copies draw otherwise.
    const std::array<Matrix4, 2> chest = {animator.boneMatrices[9], animator.boneMatrices[9]};
    int breastPixels = 0;
    Compare(program, drawWithProgram(chest), covered, breastPixels);
    EXPECT_GT(breastPixels, 0);
}
