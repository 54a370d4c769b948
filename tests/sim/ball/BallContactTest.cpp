/*
 * Feeds contacts to a ball by hand and checks what its contact handling reports. A test places the
 * ball, sets the clock and a contact, then calls ProcessContact or PlayContactSound and reads the
 * posts, flags and sounds the fake world recorded. The ball remembers earlier touches between
 * calls, so the order and clock times inside one test matter. GoogleTest builds a new fixture for
 * each test, so nothing carries over from one test to the next.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

class BallContacts : public BallTest {
protected:
    BallContacts() : strokeClip(MakeClip(2, kClipEventPoint, 10)) {}

    // A touch by athlete i at the clock time, the ball at `at` flying with velocity v.
    void Touch(int i, int kind, float timeMs, const Vec3& at, const Vec3& v, const Vec3& aim)
    {
        world.athletes[i].animator.current.clip = &strokeClip;
        Place(at, v);
        // No hand reaches the ball here, so the stroke position and the target are written
        // directly.
        ball.strokePosition = at;
        ball.hitTarget = aim;
        ball.clockMs = timeMs;
        // Clears what an earlier touch left, so that the contact processed below is the one set
        // here.
        ball.contact.Reset();
        ball.SetContact(kind, world.Key(i));
        // The landing is predicted from the velocity just placed, so that ProcessContact does not
        // judge the touch by the prediction of an earlier flight.
        ball.PredictLanding();
        ball.ProcessContact();
    }
    int Faults(uint8_t reason) const
    {
        // Referee message 8 is also posted without data, as for posts and antennas. The hasData
        // test leaves those out and keeps data[0] from being read on them.
        int count = 0;
        for (const Posted& p : world.posts)
            if (p.message == 8 && p.hasData && p.data[0] == reason) ++count;
        return count;
    }

    // The animators hold a bare pointer to this clip, so it must outlive the call to Touch. A
    // later change of its kind is seen by each athlete that was given it.
    AnimationClip strokeClip;
};

TEST_F(BallContacts, SameAthleteTwiceWithin500MsIsOneTouchAndLaterADoubleTouch)
{
    const Vec3 at{-20.0f, 10.0f, 0.0f}, v{30.0f, 30.0f, 0.0f}, aim{40.0f, 0.0f, 0.0f};
    Touch(0, kContactStroke, 1000.0f, at, v, aim);
    ASSERT_EQ(world.posts.size(), 1u);
    // 1400 is 400 ms after the stroke and adds no post. 2000 is 1000 ms after the stroke and 600
    // ms after this touch, so it lies outside the window whichever of the two is the start.
    Touch(0, kContactBody, 1400.0f, at, v, aim);
    EXPECT_EQ(world.posts.size(), 1u);
    Touch(0, kContactBody, 2000.0f, at, v, aim);
    EXPECT_EQ(Faults(9), 1);
}

TEST_F(BallContacts, NetContactInBetweenDoesNotHideADoubleTouch)
{
    const Vec3 at{-20.0f, 10.0f, 0.0f}, v{30.0f, 30.0f, 0.0f}, aim{40.0f, 0.0f, 0.0f};
    Touch(0, kContactStroke, 1000.0f, at, v, aim);
    // The net contact has no toucher. If it replaced the remembered athlete, the touch at 1700
    // would look like a first one; if it restarted the window, that touch would be only 200 ms old
    // and be ignored.
    ball.clockMs = 1500.0;
    ball.contact.Reset();
    ball.SetContact(kContactNetMesh, nullptr);
    ball.ProcessContact();
    Touch(0, kContactBody, 1700.0f, at, v, aim);
    EXPECT_EQ(Faults(9), 1);
}

TEST_F(BallContacts, LowCrossingStaysAndArmsTheUnderNetWatch)
{
    // Aimed across but flying into the net low: reported as staying on this side.
    Touch(0, kContactStroke, 0.0f, Vec3{-20.0f, 5.0f, 0.0f}, Vec3{60.0f, 5.0f, 0.0f}, Vec3{40.0f, 0.0f, 0.0f});
    // At 60 per second the ball needs 0.33 s to the net and has dropped to about 1.2 by then, so
    // it cannot cross although its target is at x 40.
    ASSERT_EQ(world.posts.size(), 1u);
    EXPECT_EQ(world.posts[0].message, 5);
    ASSERT_EQ(world.posts[0].data.size(), 1u);
    EXPECT_EQ(world.posts[0].data[0], 1);
    EXPECT_EQ(ball.underNetSide, 2);
    // Athlete 1 belongs to team 1 and touches the ball at x 15, past the net, which turns the
    // armed watch into a fault with reason 10.
    Touch(1, kContactBody, 300.0f, Vec3{15.0f, 5.0f, 0.0f}, Vec3{10.0f, 0.0f, 0.0f}, Vec3{});
    EXPECT_EQ(Faults(10), 1);
}

TEST_F(BallContacts, HighCrossingOutsideTheAntennaMarksTheSendingTeam)
{
    // The net plane is reached after 0.67 s, at height 31.5 and z 46.7. That is over the net but
    // outside the antenna, which the table of obstacle contacts below puts at z 41.
    Touch(0, kContactStroke, 0.0f, Vec3{-20.0f, 20.0f, 0.0f}, Vec3{30.0f, 50.0f, 70.0f}, Vec3{40.0f, 0.0f, 60.0f});
    EXPECT_TRUE(world.athletes[0].antenna);
    ASSERT_EQ(world.posts.size(), 1u);
    EXPECT_EQ(world.posts[0].message, 6);  // the ball goes to the +x half
    EXPECT_EQ(world.posts[0].data[0], 0);
    // Athlete 2 is in team 0 like athlete 0. Its flag is cleared first, so a set flag afterwards
    // could come only from its own crossing at z 0.
    world.athletes[2].antenna = false;
    Touch(2, kContactStroke, 900.0f, Vec3{-20.0f, 20.0f, 0.0f}, Vec3{30.0f, 50.0f, 0.0f}, Vec3{40.0f, 0.0f, 0.0f});
    EXPECT_FALSE(world.athletes[2].antenna);
}

TEST_F(BallContacts, ObstacleContactsReportToTheReferee)
{
    struct Case {
        int kind;
        Vec3 at, velocity;
        int message;  // -1 nothing
        size_t dataBytes;
    };
    // The place or the direction decides for two kinds: the mesh is reported at z 45 but not at z
    // 30, and the tape gives 11 or 10 by the sign of the x velocity.
    const Case cases[] = {
        {kContactSand, Vec3{30.0f, 1.0f, 5.0f}, Vec3{}, 7, 12},
        {kContactPost, Vec3{0.0f, 10.0f, 50.0f}, Vec3{}, 8, 0},
        {kContactAntenna, Vec3{0.0f, 30.0f, 41.0f}, Vec3{}, 8, 0},
        {kContactNetMesh, Vec3{0.0f, 10.0f, 30.0f}, Vec3{}, -1, 0},
        {kContactNetMesh, Vec3{0.0f, 10.0f, 45.0f}, Vec3{}, 8, 0},
        {kContactTape, Vec3{0.0f, 22.0f, 0.0f}, Vec3{5.0f, 0.0f, 0.0f}, 11, 0},
        {kContactTape, Vec3{0.0f, 22.0f, 0.0f}, Vec3{-5.0f, 0.0f, 0.0f}, 10, 0},
        {kContactVenue, Vec3{150.0f, 10.0f, 0.0f}, Vec3{}, 8, 0},
        {kContactChair, Vec3{0.0f, 26.0f, -60.0f}, Vec3{}, 8, 0},
    };
    for (const Case& c : cases) {
        world.posts.clear();
        Place(c.at, c.velocity);
        ball.contact.Reset();
        ball.SetContact(c.kind, nullptr);
        ball.ProcessContact();
        if (c.message < 0) {
            EXPECT_TRUE(world.posts.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(world.posts.size(), 1u) << c.kind;
        EXPECT_EQ(world.posts[0].message, c.message) << c.kind;
        EXPECT_EQ(world.posts[0].data.size(), c.dataBytes) << c.kind;
    }
}

TEST_F(BallContacts, TapeFreesTheSlotsOfReceivingAndStrikingAthletes)
{
    // The command kind decides who loses the slot at a tape contact: 7 gives it up, 2 keeps it.
    world.athletes[0].command = 7;  // receiving
    world.athletes[1].command = 2;  // moving
    ball.TakeTouchSlot(world.Key(0), false);
    ball.TakeTouchSlot(world.Key(1), false);
    ball.SetContact(kContactTape, nullptr);
    ball.ProcessContact();
    EXPECT_FALSE(ball.HoldsTouchSlot(world.Key(0)));
    EXPECT_TRUE(ball.HoldsTouchSlot(world.Key(1)));
}

TEST_F(BallContacts, DrillContactsNeverReachAReferee)
{
    // Init with false replaces the match set up by the fixture. The bounce checked at the end
    // proves that a contact did happen, so the empty list of posts means something.
    ball.Init(false, nullptr, &level);
    Place(Vec3{30.0f, 1.5f, 0.0f}, Vec3{0.0f, -30.0f, 0.0f});
    for (int i = 0; i < 30; ++i) ball.Update(kStep / ball.GetBallScale(), obstacles);
    EXPECT_TRUE(world.posts.empty());
    EXPECT_TRUE(ball.HasBounced());
}

TEST_F(BallContacts, ContactSoundsAreChosenByKindAndNotRepeated)
{
    Place(Vec3{30.0f, 1.0f, 0.0f}, Vec3{0.0f, 40.0f, 0.0f});
    ball.clockMs = 1000.0;
    ball.SetContact(kContactSand, nullptr);
    ball.PlayContactSound();
    ASSERT_EQ(world.effects, std::vector<int>{24});
    ball.contact.Reset();
    ball.clockMs = 1080.0;  // the same kind within 100 ms
    ball.SetContact(kContactSand, nullptr);
    ball.PlayContactSound();
    EXPECT_EQ(world.effects.size(), 1u);
    ball.contact.Reset();
    ball.clockMs = 1300.0;
    // 1300 is well past the 100 ms window, so only the low speed can explain the silence.
    ball.velocity.Set(0.0f, 9.0f, 0.0f);  // too slow to be heard
    ball.SetContact(kContactSand, nullptr);
    ball.PlayContactSound();
    EXPECT_EQ(world.effects.size(), 1u);

    struct Case { uint8_t clipKind; int effectLow, effectHigh, voiceLow, voiceHigh; };
    // Each row holds the clip kind, the range of effect slots and the range of voice rows; -1
    // means that no voice is played. Ranges are checked because any slot inside them is a right
    // answer.
    const Case strokes[] = {{0, 23, 23, 6, 8}, {1, 18, 21, 9, 11}, {2, 4, 7, 12, 14},
                            {3, 6, 7, -1, -1}, {4, 8, 13, 3, 5}, {5, 14, 17, 0, 2}};
    world.athletes[3].team = 1;
    world.athletes[3].index = 1;
    for (const Case& c : strokes) {
        world.effects.clear();
        world.voices.clear();
        strokeClip.kind = c.clipKind;
        world.athletes[3].animator.current.clip = &strokeClip;
        ball.velocity.Set(80.0f, 0.0f, 0.0f);
        ball.contact.Reset();
        // The strokes share one contact kind, so the clock must leave the 100 ms repeat window
        // between them.
        ball.clockMs += 1000.0;
        ball.SetContact(kContactStroke, world.Key(3));
        ball.PlayContactSound();
        ASSERT_EQ(world.effects.size(), 1u);
        EXPECT_GE(world.effects[0], c.effectLow);
        EXPECT_LE(world.effects[0], c.effectHigh);
        if (c.voiceLow < 0) {
            EXPECT_TRUE(world.voices.empty());
            continue;
        }
        ASSERT_EQ(world.voices.size(), 1u);
        // FakeWorld packs a voice as row * 10 + column: row 14 in column 1 is stored as 141, which
        // splits back into 14 and 1.
        EXPECT_GE(world.voices[0] / 10, c.voiceLow);
        EXPECT_LE(world.voices[0] / 10, c.voiceHigh);
        EXPECT_EQ(world.voices[0] % 10, 1);  // the athlete's voice column
    }
}

TEST_F(BallContacts, DoubleTouchAndSoundsRunOnTheSimulatedClock)
{
    // One fixed step of real time adds one step to the clock whatever the ball scale.
    Place(Vec3{30.0f, 40.0f, 0.0f}, Vec3{});
    const float before = ball.ClockMs();
    // At scale 2 the update gets 0.0083 ball seconds, yet the clock must advance 16.6 ms. A clock
    // that counted ball time would show 8.3.
    level.ballScale = 2.0f;
    ball.Update(kStep / ball.GetBallScale(), obstacles);
    EXPECT_NEAR(ball.ClockMs() - before, kStep * 1000.0f, 0.01f);
}

}  // namespace
}  // namespace balltest
