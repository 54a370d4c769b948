/*
 * Checks how the ball's two touch slots are taken, tracked and freed, and how a pending hit packs
 * its values. Which athlete may be replaced, and what TrackSlot sets, depends on the athlete's
 * current clip, so the tests swap clips to steer both. Tracking also looks at the animation time
 * and at where the ball is.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

class TouchSlots : public BallTest {
protected:
    TouchSlots()
        : contactClip(MakeClip(2, kClipEventPoint, 10)),
          idleClip(MakeClip(6, kClipEventNone, 0)),
          trackClip(MakeClip(0, kClipEventTrack, 20))
    {
        // Everyone starts on a clip without a contact event, so no holder counts as busy until a
        // test changes the clip.
        for (FakeAthlete& a : world.athletes) a.animator.current.clip = &idleClip;
    }

    AnimationClip contactClip, idleClip, trackClip;
};

TEST_F(TouchSlots, TakingAgainResetsTheFlagsInsteadOfASecondSlot)
{
    ball.TakeTouchSlot(world.Key(0), false);
    ball.touchSlots[0].flags = SlotReached | SlotInReach;
    // Flags are overwritten, not merged: the two set by hand above vanish and only the one from
    // the true argument remains.
    ball.TakeTouchSlot(world.Key(0), true);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotContactGiven);
    EXPECT_TRUE(ball.touchSlots[1].IsFree());
    ball.TakeTouchSlot(world.Key(0), false);
    EXPECT_EQ(ball.touchSlots[0].flags, 0);
}

TEST_F(TouchSlots, ThirdAthleteReplacesTheFirstHolderThatIsNotBusy)
{
    ball.TakeTouchSlot(world.Key(0), false);
    ball.TakeTouchSlot(world.Key(1), false);
    world.athletes[0].animator.current.clip = &contactClip;  // busy
    // Slot 0 is passed over because its holder is in a contact clip, so the idle holder of slot 1
    // loses its place.
    ball.TakeTouchSlot(world.Key(2), true);
    EXPECT_EQ(ball.GetTouchSlotPlayer(0), world.Key(0));
    EXPECT_EQ(ball.GetTouchSlotPlayer(1), world.Key(2));
    EXPECT_EQ(ball.touchSlots[1].flags, SlotContactGiven);

    world.athletes[2].animator.current.clip = &contactClip;  // both busy now
    // With no replaceable holder the request is dropped, and the caller can find out only by
    // asking HoldsTouchSlot.
    ball.TakeTouchSlot(world.Key(3), false);
    EXPECT_FALSE(ball.HoldsTouchSlot(world.Key(3)));

    // A holder fading out of its contact clip into one without is not busy.
    world.athletes[0].animator.target.clip = &idleClip;
    ball.TakeTouchSlot(world.Key(3), false);
    EXPECT_EQ(ball.GetTouchSlotPlayer(0), world.Key(3));
}

TEST_F(TouchSlots, PlayedSlotLastsWhileTheBallStaysInReachAndFreesClean)
{
    FakeAthlete& a = world.athletes[0];
    a.animator.current.clip = &contactClip;
    a.animator.position = Vec3{-20.0f, 0.0f, 0.0f};
    ball.TakeTouchSlot(world.Key(0), false);
    // The heights 17 and 17.6 used in this test lie on either side of the reach limit above the
    // athlete: the first keeps a played slot, the second frees it.
    Place(Vec3{-20.0f, 17.0f, 0.0f}, Vec3{});
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotInReach);
    ball.touchSlots[0].flags = kSlotAfterStroke;
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_EQ(ball.GetTouchSlotPlayer(0), world.Key(0));
    Place(Vec3{-20.0f, 17.6f, 0.0f}, Vec3{});
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_TRUE(ball.touchSlots[0].IsFree());
    EXPECT_EQ(ball.touchSlots[0].flags, 0);
    ball.TakeTouchSlot(world.Key(1), false);  // the next holder does not inherit "played"
    EXPECT_EQ(ball.touchSlots[0].flags, 0);
}

TEST_F(TouchSlots, TrackingWaitsForAContactClipAndTakesTheContactFromATrack)
{
    FakeAthlete& a = world.athletes[0];
    ball.TakeTouchSlot(world.Key(0), false);
    // This same position gives SlotInReach at the end of the test, so the zero flags under the
    // idle clip are due to the clip and not to distance.
    Place(Vec3{0.0f, 5.0f, 0.0f}, Vec3{});
    ball.TrackSlot(ball.touchSlots[0]);  // an idle clip: the sphere is not looked at
    EXPECT_EQ(ball.touchSlots[0].flags, 0);

    a.animator.current.clip = &trackClip;
    a.animator.current.time = 0.2f;  // before the track's end
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotContactGiven);
    // A repeated call inside the track must change nothing, so the sphere is still not adding its
    // own flag.
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotContactGiven);

    // Taking the slot again clears SlotContactGiven, so the flag checked last can come only from
    // the sphere.
    ball.TakeTouchSlot(world.Key(0), false);
    a.animator.current.time = 1.0f;  // past the track's end: the sphere decides
    ball.TrackSlot(ball.touchSlots[0]);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotInReach);
}

TEST_F(TouchSlots, ReleasingAllOnAClientKeepsSlotsTheHostGave)
{
    // The true argument marks this slot as given. A client's release keeps it and frees the other,
    // while without a network role both go.
    ball.TakeTouchSlot(world.Key(0), true);
    ball.TakeTouchSlot(world.Key(1), false);
    g_NetRole = kNetRoleClient;
    ball.ReleaseTouchSlots();
    EXPECT_EQ(ball.GetTouchSlotPlayer(0), world.Key(0));
    EXPECT_TRUE(ball.touchSlots[1].IsFree());
    g_NetRole = kNetRoleNone;
    ball.ReleaseTouchSlots();
    EXPECT_TRUE(ball.touchSlots[0].IsFree());
    ball.ReleaseTouchSlot(world.Key(2));  // holds none: nothing happens
}

TEST_F(TouchSlots, PendingHitParametersByKind)
{
    const Vec3 target{30.0f, 0.0f, 10.0f};
    ball.SetPendingShot(target, kShotSet, -1.0f);
    EXPECT_EQ(ball.hitKind, static_cast<uint32_t>(HitShot));
    EXPECT_EQ(ball.hitParam1, static_cast<uint32_t>(kShotSet));
    float power;
    // The parameter holds the float's bit pattern, not a converted integer, so copying the bytes
    // returns exactly -1 and an exact compare is right.
    std::memcpy(&power, &ball.hitParam2, 4);
    EXPECT_EQ(power, -1.0f);
    const uint32_t before = ball.hitParam2;
    // The meaning of a parameter depends on the hit kind: hitParam1 held the shot kind before and
    // now holds the bits of the time.
    ball.SetPendingInTime(target, 1.25f);
    float time;
    std::memcpy(&time, &ball.hitParam1, 4);
    EXPECT_EQ(time, 1.25f);
    EXPECT_EQ(ball.hitParam2, before);  // one value only
    // Clearing the hit changes the kind but does not store the zero vector passed in, so the
    // target's x stays 30.
    ball.SetPendingHit(nullptr, Vec3{}, HitNone, nullptr);
    EXPECT_EQ(ball.hitKind, static_cast<uint32_t>(HitNone));
    EXPECT_FLOAT_EQ(ball.GetHitTarget().x, 30.0f);  // kept for the team's reading
}

}  // namespace
}  // namespace balltest
