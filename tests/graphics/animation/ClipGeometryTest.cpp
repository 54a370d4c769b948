#include <gtest/gtest.h>

#include <cmath>

#include "graphics/animation/Animator.h"
#include "tests/graphics/animation/ClipFixture.h"

namespace {

// A clip whose root walks 1 unit forward a frame, with a contact at (1, 2, 3) on frame 6.
std::unique_ptr<AnimationClip> WalkingStroke()
{
    ClipSpec recipe = MovingSpec(10, 30.0f);
    recipe.eventKind = kClipEventPoint;
    recipe.eventCount = 7;
    return MakeClip(recipe);
}

Facing Turned(float s, float c)
{
    Facing f;
    f.Set(s, c);
    return f;
}

void ExpectNear(const Vec3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

TEST(ClipGeometry, RootsAndOffsetsOfAStrokeFollowItsTracks)
{
    auto clip = WalkingStroke();
    ExpectNear(clip->ContactPoint(), 1.0f, 2.0f, 3.0f);
    ExpectNear(clip->RootAtContact(), 0.0f, 9.7f, 6.0f);
    ExpectNear(clip->RootAtEnd(), 0.0f, 9.7f, 9.0f);

    // Facing +x turns clip +z to world +x and clip +x to world -z.
    const Facing east = Turned(1.0f, 0.0f);
    ExpectNear(clip->ContactOffset(2.0f, east), 6.0f, 4.0f, -2.0f);
    // At 0.1 s (frame 3) the root is 3 forward: 0 left of the point's 3.
    ExpectNear(clip->ContactOffsetAt(1.0f, Turned(0.0f, 1.0f), 0.1f), 1.0f, -7.7f, 0.0f);
    // Times outside the clip (and NaN) take its first or last frame.
    ExpectNear(clip->ContactOffsetAt(1.0f, Turned(0.0f, 1.0f), 5.0f), 1.0f, -7.7f, -6.0f);
    ExpectNear(clip->ContactOffsetAt(1.0f, Turned(0.0f, 1.0f), std::nanf("")), 1.0f, -7.7f, 3.0f);
}

TEST(ClipGeometry, ClipsWithoutEventsGiveTheOrigin)
{
    AnimationClip empty;
    ExpectNear(empty.ContactPoint(), 0.0f, 0.0f, 0.0f);
    ExpectNear(empty.RootAtContact(), 0.0f, 0.0f, 0.0f);
    ExpectNear(empty.RootAtEnd(), 0.0f, 0.0f, 0.0f);
    ClipState state;
    EXPECT_LT(state.TimeToEvent(), -100.0f);
}

TEST(ClipGeometry, AnimatorTurnsScalesAndPlacesAndTurnsBack)
{
    Animator animator;
    animator.scale = 1.1f;
    animator.facing.Set(1.0f, 0.0f);
    animator.position.Set(5.0f, 9.0f, -2.0f);
    ExpectNear(animator.ToWorld(Vec3{0.0f, 10.0f, 1.0f}, false), 1.1f, 11.0f, 0.0f);
    ExpectNear(animator.ToWorld(Vec3{1.0f, 0.0f, 0.0f}, true), 5.0f, 9.0f, -3.1f);
    const Vec3 back = animator.ToLocalDirection(Vec3{1.0f, 0.0f, 0.0f});
    ExpectNear(back, 0.0f, 0.0f, 1.0f);
}

TEST(ClipGeometry, TimeToEventCountsDownToTheContact)
{
    auto clip = WalkingStroke();
    ClipState state;
    state.Start(clip.get(), 0.0f, Facing{});
    EXPECT_NEAR(state.TimeToEvent(), 0.2f, 1e-5f);
    state.Advance(0.25f, false);
    EXPECT_NEAR(state.TimeToEvent(), -0.05f, 1e-5f);
}

}  // namespace
