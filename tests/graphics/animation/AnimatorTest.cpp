/*
 * Drives an Animator through fixed time steps and checks which clips it plays, how it fades
 * between them and where body and bones end up. StartClip fills current when nothing plays and
 * queued otherwise; a queued clip moves to target when a fade begins, and target becomes current
 * when the fade ends. Several tests set target and the fade fields themselves to begin in the
 * middle of that path. When a clip nears its end with nothing queued, a follow-up comes from the
 * bank, which the animator has only after FillBank.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "platform/Random.h"
#include "tests/graphics/animation/ClipFixture.h"

namespace {

constexpr float kPi = 3.14159265f;

std::array<Vec3, kBoneOffsetCount> BoneOffsets()
{
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i)
        offsets[i] = Vec3{g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z};
    return offsets;
}

// The arguments are the sine and cosine of the yaw, stored as x and z: (0, 1) looks along +z and
// (1, 0) along +x.
Facing MakeFacing(float s, float c)
{
    Facing f;
    f.Set(s, c);
    return f;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Every step passes the same bone offsets, so differences between steps come from the clips
    // and the animator's state.
    void Step(float dt) { animator.Update(dt, offsets); }

    // A bank whose idle slots, slot 49 and slot 124 hold clips of their own.
    void FillBank()
    {
        // The first five are the idle slots that IsIdle looks for, so the two lists must stay the
        // same. Speed 0 keeps a follow-up clip from moving the body.
        for (int slot : {36, 38, 41, 44, 45, 49, 124}) {
            ClipSpec recipe = MovingSpec(31, 0.0f);
            recipe.kind = slot == 124 ? kClipKindReferee : kClipKindStanding;
            bank.slots[slot] = MakeClip(recipe);
        }
        animator.bank = &bank;
    }

    // Compares pointers, not contents, because the idle clips are built alike. Tests accept any of
    // the five instead of relying on which one gets picked.
    bool IsIdle(const AnimationClip* clip) const
    {
        for (int slot : {36, 38, 41, 44, 45})
            if (clip == bank.GetClip(slot)) return true;
        return false;
    }

    std::array<Vec3, kBoneOffsetCount> offsets = BoneOffsets();
    // Declared before the animator, so it is destroyed after it and the pointer set in FillBank
    // stays valid for the animator's whole life.
    AnimationBank bank;
    Animator animator;
};

TEST_F(AnimatorTest, QueuedClipWithFlagBitOneCrossFadesAtOnce)
{
    ClipSpec recipe = MovingSpec(31, 30.0f);
    // The flag sits on the playing clip, not on the one being queued: it lets the next clip in
    // without waiting for the end.
    recipe.flags = kClipFlagQueueAtOnce;
    auto a = MakeClip(recipe);
    auto b = MakeClip(MovingSpec(31, 10.0f));

    animator.StartClip(a.get(), Facing{});
    EXPECT_EQ(animator.current.clip, a.get());
    // -1 means that no fade is running, which differs from 0, a fade that has run down but not yet
    // been finished.
    EXPECT_FLOAT_EQ(animator.crossFadeLeft, -1.0f);
    animator.StartClip(b.get(), Facing{});
    EXPECT_EQ(animator.queued.clip, b.get());

    // dt = 1/16 s: the fade of 0.2 s takes four steps, the fifth makes b current.
    const struct {
        float left;
        const AnimationClip* current;
        const AnimationClip* target;
        const AnimationClip* queued;
    } steps[] = {
        {0.2f, a.get(), b.get(), nullptr},    // promoted at the end of this step
        {0.1375f, a.get(), b.get(), nullptr},
        {0.075f, a.get(), b.get(), nullptr},
        {0.0125f, a.get(), b.get(), nullptr},
        {0.0f, a.get(), b.get(), nullptr},
        {-1.0f, b.get(), nullptr, nullptr},   // the fade ran out: b takes over
        {-1.0f, b.get(), nullptr, nullptr},
    };
    int i = 0;
    for (const auto& s : steps) {
        Step(0.0625f);
        EXPECT_NEAR(animator.crossFadeLeft, s.left, 1e-6f) << i;
        EXPECT_EQ(animator.current.clip, s.current) << i;
        EXPECT_EQ(animator.target.clip, s.target) << i;
        EXPECT_EQ(animator.queued.clip, s.queued) << i;
        ++i;
    }
    // Seven steps ran, but b was only promoted at the end of the first, so it advanced six times:
    // 6 * 0.0625 = 0.375.
    EXPECT_NEAR(animator.current.time, 0.375f, 1e-6f);  // b played on from the first fade step
    EXPECT_EQ(animator.clipEnding, 0);
}

TEST_F(AnimatorTest, QueuedClipWaitsForTheLastPartOfTheCurrentClip)
{
    auto a = MakeClip(MovingSpec(31, 30.0f));  // 1 s
    auto b = MakeClip(MovingSpec(31, 10.0f));
    animator.StartClip(a.get(), Facing{});
    animator.StartClip(b.get(), Facing{});
    // The window opens at 1 - 0.2 = 0.8 s. Six steps reach only 0.75 s, so b has to stay queued.
    for (int i = 1; i <= 6; ++i) {
        Step(0.125f);
        EXPECT_EQ(animator.queued.clip, b.get()) << i;
        EXPECT_FLOAT_EQ(animator.crossFadeLeft, -1.0f) << i;
    }
    Step(0.125f);  // 0.875 s: inside the last 0.2 s
    EXPECT_EQ(animator.queued.clip, nullptr);
    EXPECT_EQ(animator.target.clip, b.get());
    EXPECT_FLOAT_EQ(animator.crossFadeLeft, 0.2f);
    EXPECT_EQ(animator.clipEnding, 1);  // set even without a bank
}

TEST_F(AnimatorTest, FollowUpClipsWhenAClipEnds)
{
    FillBank();
    // The choice depends on the event kind, on whether the event time reaches the clip's end, and
    // on the clip's kind. With four frames a track count of 4 ends exactly at the duration and
    // leads to slot 49, while 2 ends at 1/30 s and leads to an idle clip. Only the contact rows
    // turn the body, toward x = 0, with x = 0 itself turning to +x.
    const struct {
        const char* what;
        uint8_t kind;
        uint32_t eventKind;
        uint16_t eventCount;
        float x;
        int slot;  // -1: an idle clip
        Facing facing;
    } cases[] = {
        {"event at x 0 turns to +x", 0, kClipEventPoint, 2, 0.0f, -1, MakeFacing(1, 0)},
        {"event at x 5 turns to -x", 0, kClipEventPoint, 2, 5.0f, -1, MakeFacing(-1, 0)},
        {"kind 8 keeps its facing", kClipKindKeepFacing, kClipEventPoint, 2, 5.0f, -1, MakeFacing(0, -1)},
        {"track to the end", 0, kClipEventTrack, 4, 5.0f, 49, MakeFacing(0, -1)},
        {"track ending early", 0, kClipEventTrack, 2, 5.0f, -1, MakeFacing(0, -1)},
        {"referee clip", kClipKindReferee, kClipEventNone, 0, 5.0f, 124, MakeFacing(0, -1)},
        {"no events", 0, kClipEventNone, 0, 5.0f, -1, MakeFacing(0, -1)},
    };
    for (const auto& c : cases) {
        ClipSpec recipe = MovingSpec(4, 0.0f);
        recipe.kind = c.kind;
        recipe.eventKind = c.eventKind;
        recipe.eventCount = c.eventCount;
        auto clip = MakeClip(recipe);
        // Must come first: with a clip still current, StartClip would queue the new one instead of
        // playing it. It leaves the bank in place, since later cases still find their follow-ups
        // there.
        animator.Reset(1.0f);
        animator.position.x = c.x;
        animator.StartClip(clip.get(), MakeFacing(0, -1));
        animator.facing = MakeFacing(0, -1);
        Step(0.05f);  // 0.05 of 0.1 s: in the last 0.2 s at once
        EXPECT_EQ(animator.clipEnding, 1) << c.what;
        ASSERT_NE(animator.target.clip, nullptr) << c.what;
        if (c.slot < 0)
            EXPECT_TRUE(IsIdle(animator.target.clip)) << c.what;
        else
            EXPECT_EQ(animator.target.clip, bank.GetClip(c.slot)) << c.what;
        EXPECT_FLOAT_EQ(animator.target.facing.x, c.facing.x) << c.what;
        EXPECT_FLOAT_EQ(animator.target.facing.z, c.facing.z) << c.what;
    }
}

TEST_F(AnimatorTest, FollowUpFromAnEmptySlotIsSkipped)
{
    FillBank();
    // The clip's track runs to its last frame, so this is the slot the follow-up would come from.
    bank.slots[49].reset();
    ClipSpec recipe = MovingSpec(4, 30.0f);
    recipe.eventKind = kClipEventTrack;
    recipe.eventCount = 4;
    auto clip = MakeClip(recipe);
    animator.StartClip(clip.get(), Facing{});
    // Five steps make 0.25 s, two and a half rounds of the 0.1 s clip, which leaves 0.05 s on the
    // clock.
    for (int i = 0; i < 5; ++i) Step(0.05f);
    EXPECT_EQ(animator.current.clip, clip.get());
    EXPECT_EQ(animator.queued.clip, nullptr);
    EXPECT_EQ(animator.target.clip, nullptr);
    EXPECT_EQ(animator.clipEnding, 1);
    EXPECT_NEAR(animator.current.time, 0.05f, 1e-5f);  // it loops on
}

TEST_F(AnimatorTest, RandomStartClipLoopsWithoutEnding)
{
    FillBank();
    // Without the flag this clip would be followed by an idle one, as the row without events
    // shows. The bank is filled so that such a follow-up could happen.
    ClipSpec recipe = MovingSpec(4, 30.0f);
    recipe.flags = kClipFlagRandomStart;
    auto clip = MakeClip(recipe);
    SeedRandom(3);
    animator.StartClip(clip.get(), Facing{});
    float previousZ = 0.0f;
    // 40 steps of 0.03 s cover 1.2 s, about twelve rounds. A root step measured across the wrap
    // from the old position would go backwards and fail the check.
    for (int i = 0; i < 40; ++i) {
        Step(0.03f);
        EXPECT_GT(animator.position.z, previousZ) << i;  // wrapping keeps moving forward
        previousZ = animator.position.z;
    }
    EXPECT_EQ(animator.clipEnding, 0);
    EXPECT_EQ(animator.current.clip, clip.get());
    EXPECT_EQ(animator.queued.clip, nullptr);
}

TEST_F(AnimatorTest, CrossFadeOfAClipIntoItselfDoesNotPop)
{
    // Bone 0 turns from 0 to 90 degrees over the clip.
    ClipSpec recipe = MovingSpec(31, 0.0f);
    recipe.rotation = [](int bone, int frame) {
        return bone == 0 ? YawQuaternion(kPi / 2.0f * float(frame) / 30.0f) : IdentityQuaternion();
    };
    auto clip = MakeClip(recipe);
    animator.current.Start(clip.get(), 0.5f, Facing{});
    animator.target.Start(clip.get(), 0.0f, Facing{});
    // Equal values mean that the fade has only just begun.
    animator.crossFadeLeft = animator.crossFadeLength = 0.2f;
    Step(0.01f);  // w = 0: the pose is the current clip's alone
    Matrix4 expected;
    // The current clip goes from 0.5 to 0.51 s, so the bone stands at 0.51 * 90 = 45.9 degrees.
    // The target uses the same clip at its own time of 0.01 s; mixing up the two states would pull
    // the bone toward 0.9 degrees.
    expected.FromQuaternion(YawQuaternion(kPi / 2.0f * 0.51f));
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(animator.boneMatrices[0].m[k], expected.m[k], 1e-4f) << k;
}

TEST_F(AnimatorTest, CrossFadeMovesByTheTargetAndBlendsTheHeight)
{
    ClipSpec fast = MovingSpec(31, 60.0f);
    fast.root = [](int f) { return Vec3{0.0f, 9.0f, 2.0f * f}; };
    ClipSpec slow = MovingSpec(31, 30.0f);
    slow.root = [](int f) { return Vec3{0.0f, 12.0f, 1.0f * f}; };
    auto a = MakeClip(fast);
    auto b = MakeClip(slow);
    animator.current.Start(a.get(), 0.2f, Facing{});
    animator.target.Start(b.get(), 0.2f, MakeFacing(1, 0));
    animator.crossFadeLength = 0.2f;
    animator.crossFadeLeft = 0.1f;  // half way: w = 0.5
    Step(0.01f);
    // The target covers 30 * 0.01 = 0.3, while the current clip would give 0.6. The step goes
    // along the facing held before this update, so x stays 0 although the body turns toward +x in
    // the same step.
    EXPECT_NEAR(animator.position.z, 0.3f, 1e-4f);
    EXPECT_NEAR(animator.position.x, 0.0f, 1e-5f);
    // The weight is 1 - 0.1 / 0.2 = 0.5, taken before the fade is shortened: 0.5 * 9 + 0.5 * 12 =
    // 10.5. Shortening first would give a weight of 0.55 and a height of 10.65.
    EXPECT_NEAR(animator.position.y, 10.5f, 1e-4f);
    // The facing turned half of the way toward the target's.
    EXPECT_NEAR(animator.facing.x, std::sin(kPi / 4.0f), 1e-5f);
    EXPECT_NEAR(animator.facing.z, std::cos(kPi / 4.0f), 1e-5f);
    EXPECT_NEAR(animator.crossFadeLeft, 0.09f, 1e-6f);
}

TEST_F(AnimatorTest, FacingTurnsOverTheCrossFadeAndEndsAtTheTargets)
{
    auto a = MakeClip(MovingSpec(31, 0.0f));
    auto b = MakeClip(MovingSpec(31, 0.0f));
    animator.StartClip(a.get(), Facing{});
    animator.target.Start(b.get(), 0.0f, MakeFacing(-1, 0));
    animator.crossFadeLeft = animator.crossFadeLength = 0.2f;
    float previousYaw = 0.0f;
    // Four steps use up the 0.2 s, and the one after the loop completes the change. The check
    // permits an unchanged yaw because the first step still has weight 0.
    for (int i = 0; i < 4; ++i) {
        Step(0.0625f);
        const float yaw = std::atan2(animator.facing.x, animator.facing.z);
        EXPECT_LE(yaw, previousYaw + 1e-6f) << i;  // turning toward -x
        previousYaw = yaw;
    }
    Step(0.0625f);  // finishes the fade
    EXPECT_EQ(animator.current.clip, b.get());
    EXPECT_FLOAT_EQ(animator.facing.x, -1.0f);
    EXPECT_FLOAT_EQ(animator.facing.z, 0.0f);
}

TEST_F(AnimatorTest, CrossFadeIsCutShortForInPlaceAndStandingTargets)
{
    // An in-place target ends the fade whatever is queued behind it. A standing target does so
    // only if the queued clip is not standing too, and other targets let the fade run on.
    const struct {
        uint8_t targetKind, queuedKind;
        bool cut;
    } cases[] = {
        {kClipKindInPlace, 0, true},
        {kClipKindInPlace, kClipKindInPlace, true},
        {kClipKindStanding, 0, true},
        {kClipKindStanding, kClipKindStanding, false},
        {0, 0, false},
    };
    for (const auto& c : cases) {
        auto a = MakeClip(MovingSpec(31, 0.0f));
        ClipSpec targetSpec = MovingSpec(31, 0.0f);
        targetSpec.kind = c.targetKind;
        auto b = MakeClip(targetSpec);
        ClipSpec queuedSpec = MovingSpec(31, 0.0f);
        queuedSpec.kind = c.queuedKind;
        auto q = MakeClip(queuedSpec);
        animator.Reset(1.0f);
        animator.StartClip(a.get(), Facing{});
        animator.target.Start(b.get(), 0.0f, Facing{});
        animator.crossFadeLeft = animator.crossFadeLength = 0.2f;
        // A clip is already playing, so this one goes to queued, which the rule under test needs.
        animator.StartClip(q.get(), Facing{});
        Step(0.02f);
        if (c.cut) {
            EXPECT_EQ(animator.current.clip, b.get());
            // One update does both moves: b takes over as current and q becomes the target of a
            // new fade of full length.
            EXPECT_EQ(animator.target.clip, q.get());
            EXPECT_EQ(animator.queued.clip, nullptr);
            EXPECT_FLOAT_EQ(animator.crossFadeLeft, 0.2f);
        } else {
            EXPECT_EQ(animator.current.clip, a.get());
            EXPECT_EQ(animator.target.clip, b.get());
            EXPECT_EQ(animator.queued.clip, q.get());
            EXPECT_NEAR(animator.crossFadeLeft, 0.18f, 1e-6f);
        }
    }
}

TEST_F(AnimatorTest, DriftStopsAtTheContactEvent)
{
    ClipSpec recipe = MovingSpec(31, 0.0f);
    recipe.eventKind = kClipEventPoint;
    recipe.eventCount = 5;  // contact at 0.133 s
    auto clip = MakeClip(recipe);
    animator.StartClip(clip.get(), Facing{});
    // The clip itself stands still, so the drift alone moves the body, by 10 * 0.05 = 0.5 a step.
    animator.current.drift.Set(10.0f, 0.0f, 0.0f);
    // The third step ends at 0.15 s, past the contact, and adds nothing at all. The part of it
    // before 0.133 s is not credited, so x stays at 1 instead of reaching 1.33.
    const float expectedX[] = {0.5f, 1.0f, 1.0f, 1.0f};
    for (float x : expectedX) {
        Step(0.05f);
        EXPECT_NEAR(animator.position.x, x, 1e-5f);
    }
}

TEST_F(AnimatorTest, RootMotionTurnsAndScales)
{
    animator.scale = 1.1f;
    animator.facing.Set(1.0f, 0.0f);
    // The step is given in the clip's own frame, where +z is forward. Facing +x, one unit forward
    // becomes 1.1 along x, and the height is scaled as well.
    animator.ApplyRootMotion(Vec3{0.0f, 9.0f, 1.0f});
    EXPECT_FLOAT_EQ(animator.position.x, 1.1f);
    EXPECT_FLOAT_EQ(animator.position.z, 0.0f);
    EXPECT_FLOAT_EQ(animator.position.y, 9.9f);

    animator.position.Set(3.0f, 4.0f, 5.0f);
    animator.scale = 2.0f;
    animator.facing.Set(0.6f, 0.8f);
    animator.BuildWorldMatrix();
    // With sine 0.6, cosine 0.8 and scale 2 the first row is (1.6, 0, -1.2) and the third (1.2, 0,
    // 1.6). The position sits in elements 12 to 14 and is not scaled.
    const float expected[16] = {1.6f, 0, -1.2f, 0, 0, 2.0f, 0, 0, 1.2f, 0, 1.6f, 0, 3.0f, 4.0f, 5.0f, 1.0f};
    for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(animator.world.m[k], expected[k]) << k;
    // The world matrix turns the clip's forward (+z) along the facing.
    Vec3 forward;
    animator.world.TransformPoint(forward, Vec3{0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(forward.x, 3.0f + 1.2f);
    EXPECT_FLOAT_EQ(forward.z, 5.0f + 1.6f);
}

TEST_F(AnimatorTest, BoneMatricesFollowTheSkeleton)
{
    ClipSpec recipe = MovingSpec(31, 0.0f);
    // The left thigh (bone 2) turns 90 degrees about y; everything else holds the bind pose.
    recipe.rotation = [](int bone, int) {
        return BoneRotationFromBodyFrame(bone, bone == 2 ? YawQuaternion(kPi / 2.0f) : IdentityQuaternion());
    };
    auto clip = MakeClip(recipe);
    animator.StartClip(clip.get(), Facing{});
    Step(0.01f);
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        Vec3 origin;
        animator.boneMatrices[bone].GetTranslation(origin);
        // The thigh turns about its own origin, so bone 2 stays at its bind position while the
        // bones hanging from it move.
        if (bone == 3 || bone == 4) continue;  // below the turned thigh
        const BoneOffset bind = AthleteBindPosition(bone);
        EXPECT_NEAR(origin.x, bind.x, 1e-5f) << bone;
        EXPECT_NEAR(origin.y, bind.y, 1e-5f) << bone;
        EXPECT_NEAR(origin.z, bind.z, 1e-5f) << bone;
    }
    // The knee's offset (0, -4.5, 0.1) turned by the thigh's matrix.
    Matrix4 thigh;
    thigh.FromQuaternion(YawQuaternion(kPi / 2.0f));
    // A turn about y leaves the -4.5 alone. The small 0.1 is what reveals it, as a quarter turn
    // moves that part from z to x.
    Vec3 knee, offset{0.0f, -4.5f, 0.1f}, expected;
    thigh.TransformPoint(expected, offset);
    animator.boneMatrices[3].GetTranslation(knee);
    const BoneOffset hip = AthleteBindPosition(2);
    EXPECT_NEAR(knee.x, hip.x + expected.x, 1e-5f);
    EXPECT_NEAR(knee.z, hip.z + expected.z, 1e-5f);
}

TEST_F(AnimatorTest, StartClipByIndexFacesTheNetUnlessRefereeClip)
{
    FillBank();
    // The net is at x = 0, so from here facing it means looking along -x.
    animator.position.x = 20.0f;
    animator.StartClipByIndex(36);
    EXPECT_EQ(animator.current.clip, bank.GetClip(36));
    EXPECT_FLOAT_EQ(animator.current.facing.x, -1.0f);
    animator.StartClipByIndex(124);
    EXPECT_EQ(animator.queued.clip, bank.GetClip(124));
    // The referee clip gets the default facing, +z, despite the position at x = 20.
    EXPECT_FLOAT_EQ(animator.queued.facing.z, 1.0f);
    animator.StartClipByIndex(50);  // empty: nothing changes
    // An index without a clip must leave the request already queued untouched, which the next
    // check confirms.
    animator.StartClipByIndex(500);
    EXPECT_EQ(animator.queued.clip, bank.GetClip(124));
}

TEST(AnimatorFacing, BlendFacingTakesTheYawBetween)
{
    Animator animator;
    // t = 0 gives a and t = 1 gives b. For opposite facings the yaw runs from 90 to -90 degrees
    // and passes 0, which is +z; averaging the components would give a vector of length zero
    // there.
    const struct {
        Facing a, b;
        float t, x, z;
    } cases[] = {
        {MakeFacing(0, 1), MakeFacing(1, 0), 0.5f, std::sin(kPi / 4), std::cos(kPi / 4)},
        {MakeFacing(0, 1), MakeFacing(1, 0), 1.0f, 1.0f, 0.0f},
        {MakeFacing(0, 1), MakeFacing(-1, 0), 0.0f, 0.0f, 1.0f},
        {MakeFacing(1, 0), MakeFacing(-1, 0), 0.5f, 0.0f, 1.0f},  // through +z, 180 degrees apart
    };
    for (const auto& c : cases) {
        animator.BlendFacing(c.a, c.b, c.t);
        EXPECT_NEAR(animator.facing.x, c.x, 1e-5f);
        EXPECT_NEAR(animator.facing.y, 0.0f, 1e-6f);
        EXPECT_NEAR(animator.facing.z, c.z, 1e-5f);
    }
}

}  // namespace
