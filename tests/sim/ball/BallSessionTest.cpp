/*
 * Runs one prepared stroke under the host and client roles, with fake hooks recording what the
 * ball reports. The fixture puts the ball on an athlete's hand with a slot taken and a set
 * pending, so a test only picks the role and steps. A host plays the stroke itself and sends it,
 * while a client holds it back until ApplyBallHit returns true.
 */
#include "BallFixture.h"

namespace balltest {
namespace {

// A session that counts what the ball tells it and stages what the host would send.
class FakeSession : public MatchHooks {
public:
    void SendBallHit(const Ball&, const Player&) override { ++hitsSent; }
    void SendBallBodyCollision(const Ball&) override { ++collisionsSent; }
    void UpdateConfirmTimers(float) override { ++timerUpdates; }
    void LockGame() override { ++locks; }
    void UnlockGame() override { --locks; }
    // Consumes the staged flag, so one staged hit is applied once and later calls return false
    // until a test stages another.
    bool ApplyBallHit(Ball& ball, Player&) override
    {
        if (!hitStaged) return false;
        ball.velocity = Vec3{30.0f, 20.0f, 0.0f};
        hitStaged = false;
        return true;
    }
    void SetNetPointEnded(bool ended) override { pointEnded = ended; }

    // The lock count goes up and down, so zero after a step means every lock was matched by an
    // unlock. The other counters only grow.
    int hitsSent = 0, collisionsSent = 0, timerUpdates = 0, locks = 0;
    bool hitStaged = false;
    // Starts true so that the client test can see the ball set it to false.
    bool pointEnded = true;
};

class BallSession : public BallTest {
protected:
    BallSession()
        : stroke(MakeClip(4, kClipEventPoint, 10))
    {
        SetMatchHooks(&session);
        FakeAthlete& a = world.athletes[0];
        a.animator.current.clip = &stroke;
        a.animator.position = Vec3{-20.0f, 0.0f, 0.0f};
        a.hand = Vec3{-20.0f, 12.0f, 0.0f};
        a.ballAtHand = true;
        Place(Vec3{-20.0f, 12.0f, 0.0f}, Vec3{});
        ball.TakeTouchSlot(world.Key(0), false);
        ball.SetPendingShot(Vec3{40.0f, 0.0f, 0.0f}, kShotSet, 0.5f);
    }

    FakeSession session;
    AnimationClip stroke;
};

TEST_F(BallSession, HostSendsEveryHitAndAgesItsConfirmations)
{
    g_NetRole = kNetRoleHost;
    Steps(2);  // the ball reaches the hand, then the set runs
    EXPECT_EQ(session.hitsSent, 1);
    EXPECT_EQ(session.timerUpdates, 1);  // not in the step that ends at the hand
    EXPECT_EQ(ball.touchSlots[0].flags, kSlotAfterStroke);
}

TEST_F(BallSession, ClientPlaysOnlyTheHostsHitAndLocksAroundTheFlight)
{
    g_NetRole = kNetRoleClient;
    Steps(2);
    EXPECT_EQ(ball.touchSlots[0].flags, SlotReached | SlotInReach);  // waits for the host
    EXPECT_FLOAT_EQ(ball.velocity.x, 0.0f);
    EXPECT_EQ(session.locks, 0);  // every lock was given back
    // Staged only after two steps of waiting, so the positive x velocity below can be put down to
    // the fake hit's 30.
    session.hitStaged = true;
    Steps(1);
    EXPECT_EQ(ball.touchSlots[0].flags, kSlotAfterStroke);
    EXPECT_GT(ball.velocity.x, 0.0f);
    EXPECT_EQ(ball.contact.kind, kContactStroke);
    EXPECT_FALSE(session.pointEnded);
    EXPECT_EQ(world.statistics.GetPlayerTotal(0, 0, kCountAttack, kCountAttempts), 0);  // a set counts nothing
    EXPECT_EQ(session.hitsSent, 0);
}

TEST_F(BallSession, ClientMarksALocalBodyContactThatAgesOut)
{
    g_NetRole = kNetRoleClient;
    ball.ReleaseTouchSlots();
    Place(Vec3{-20.0f, 10.0f, 0.0f}, Vec3{5.0f, 0.0f, 0.0f});
    ball.contact.Reset();
    ball.SetContact(kContactBody, world.Key(1));
    ball.PredictLanding();
    ball.ProcessContact();
    EXPECT_EQ(ball.localCollMark, 1);
    EXPECT_FLOAT_EQ(ball.netCollWait, 0.4f);
    // High up and at rest, the ball is kept away from new contacts while time passes: 20 updates
    // of 0.025 s make 0.5 s, longer than the 0.4 s wait.
    Place(Vec3{-20.0f, 60.0f, 0.0f}, Vec3{});
    for (int i = 0; i < 20; ++i) ball.Update(0.025f, obstacles);
    EXPECT_EQ(ball.localCollMark, 0);
}

}  // namespace
}  // namespace balltest
