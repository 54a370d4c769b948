/*
 * Checks how athletes plan orders and carry them out, from placing and moving to receiving,
 * blocking and passing. IssueCommand writes its plan to `pending`, and later updates take it into
 * `current` and act on it. Tests of planning therefore look at `pending` straight after the order,
 * while tests of the outcome run updates first. Balls launched in the test world give the planner
 * a flight to work with. Where a result depends on a clip or on the tuning, the expected value is
 * computed from the same data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/GaitSpeeds.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "tests/sim/athletes/AthleteCourt.h"

namespace {

using PlayerOrders = AthleteCourt;

// A ball from the far court that comes down through height h at point q after t s.
void LaunchThrough(AthleteTestWorld& world, const Vec3& from, const Vec3& q, float t)
{
    // Constant speed along x and z, and a vertical speed that makes up for gravity. From height 25
    // to 0 in 1.2 s that is (0 - 25 + 70.6) / 1.2, about 38 upward. The time t must not be zero.
    Vec3 v{(q.x - from.x) / t, (q.y - from.y + 0.5f * 98.1f * t * t) / t, (q.z - from.z) / t};
    world.Launch(from, v);
}

}  // namespace

TEST_F(PlayerOrders, PlaceStandsAtOnceAndEnds)
{
    Player& a = Athlete(0, 0);
    Vec3 point{-55.0f, 0.0f, 7.0f};
    CommandRequest request;
    request.point = &point;
    request.clip = 44;
    a.IssueCommand(CmdPlace, request);
    EXPECT_EQ(a.pending.kind, CmdPlace);
    EXPECT_FLOAT_EQ(a.pending.facing.x, 1.0f);  // toward the net from x < 0
    // A place needs no travel, so this single update both applies the order and finishes it.
    a.Update(kStep);
    EXPECT_FLOAT_EQ(a.Position().x, -55.0f);
    EXPECT_FLOAT_EQ(a.Position().z, 7.0f);
    EXPECT_EQ(a.animator.current.clip->slot, 44);
    EXPECT_EQ(a.current.kind, CmdNone);
    EXPECT_FALSE(a.HasCommand());
}

TEST_F(PlayerOrders, MoveArrivesAtItsPointAtTheGaitSpeed)
{
    Player& a = Athlete(0, 0);
    const Vec3 start = a.Position();
    Vec3 point{-100.0f, 0.0f, -40.0f};
    CommandRequest request;
    request.argument = 1;
    request.point = &point;
    request.clip = 36;
    a.IssueCommand(CmdMove, request);
    ASSERT_EQ(a.pending.kind, CmdMove);
    EXPECT_FLOAT_EQ(a.pending.target.y, 0.0f);
    float travelled = 0.0f, movingTime = 0.0f;
    int steps = 0;
    Vec3 last = a.Position();
    // The limit of 600 steps, about 10 seconds, turns an athlete who never arrives into a failure
    // instead of a hang.
    while (a.HasCommand() && steps < 600) {
        Step();
        ++steps;
        // Steps before the move is taken up are left out, as standing time would pull the average
        // speed down.
        if (a.current.kind == CmdMove) {
            travelled += GroundDistance(a.Position(), last);
            movingTime += kStep;
        }
        last = a.Position();
    }
    EXPECT_FALSE(a.HasCommand()) << "still moving after " << steps << " steps";
    // She may come to rest short of the point or past it by what her stopping slide covers, so the
    // tolerance is taken from the slide itself.
    EXPECT_LT(GroundDistance(a.Position(), point), a.MaxSlide() + 1.0f);
    // The way is about 65 units, (60, 25) from her start, so this shows that she really travelled.
    EXPECT_GT(GroundDistance(a.Position(), start), 50.0f);
    ASSERT_GT(movingTime, 0.5f);
    float speed = travelled / movingTime;
    RecordProperty("ground_speed", std::to_string(speed));
    RecordProperty("gait_speed", std::to_string(g_GaitSpeeds[1]));
    EXPECT_NEAR(speed, g_GaitSpeeds[1], 0.15f * g_GaitSpeeds[1]) << "ground speed against the gait speed";
}

TEST_F(PlayerOrders, MoveWithoutAClipTakesTheServeWalkOrAnIdle)
{
    Player& a = Athlete(0, 0);
    Vec3 point{-70.0f, 3.0f, 0.0f};
    CommandRequest request;
    request.argument = 4;
    request.point = &point;
    a.IssueCommand(CmdMove, request);
    // Two clips serve for this walk, and the test accepts either.
    EXPECT_TRUE(a.pending.animation == 47 || a.pending.animation == 48);
    request.argument = 1;
    a.IssueCommand(CmdMove, request);
    AnimationClip* clip = a.pending.GetAnimation();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->kind, kClipKindStanding);
}

TEST_F(PlayerOrders, AnimateStrikesAtOnceHoldingTheBall)
{
    Player& a = Athlete(0, 0);
    int16_t toss = 27;
    CommandRequest request;
    request.clip = toss;
    a.IssueCommand(CmdAnimate, request);
    EXPECT_EQ(a.pending.animation, 27);
    a.Update(kStep);  // the idle handler takes it
    a.Update(kStep);  // the animate handler starts it
    EXPECT_EQ(a.current.kind, CmdStriking);
    EXPECT_TRUE(world.HoldsTouchSlot(a));
    // The stroke handler ends it when its clip ends.
    for (int i = 0; i < 400 && a.current.kind == CmdStriking; ++i) a.Update(kStep);
    EXPECT_EQ(a.current.kind, CmdNone);
    EXPECT_FALSE(world.HoldsTouchSlot(a));
}

TEST_F(PlayerOrders, KindsWithoutAnOrderIssueNothingAndAFailedPlanKeepsThePending)
{
    Player& a = Athlete(0, 0);
    Vec3 point{-60.0f, 0.0f, 0.0f};
    CommandRequest move;
    move.argument = 1;
    move.point = &point;
    a.IssueCommand(CmdMove, move);
    ASSERT_EQ(a.pending.kind, CmdMove);
    // Neither kind can be ordered: striking is a state the athlete enters by herself, and 42 is
    // not a command kind. Both must leave the pending move alone.
    a.IssueCommand(CmdStriking, CommandRequest{});
    a.IssueCommand(42, CommandRequest{});
    // No ball in flight: a reception finds no clip that fits and the emergency clip is
    // too far for an all-computer team.
    world.ballPosition.Set(60.0f, 0.0f, 0.0f);
    a.IssueCommand(CmdChase, CommandRequest{});
    EXPECT_EQ(a.pending.kind, CmdMove);
    // The kind alone would not prove it, since another move could have replaced this one; the
    // target shows that it is still the first order.
    EXPECT_FLOAT_EQ(a.pending.target.x, -60.0f);
}

TEST_F(PlayerOrders, ChaseLetsABallLandingOutGoDuringTheOwnFirstTouch)
{
    Player& a = Athlete(0, 0);
    world.teamState[0] = 4;
    world.receiver[0] = &a;
    // The ball passes x -82 at height 0.5 while falling, right along her own z. She is in line
    // with it, so it is the landing point that makes her let it go, and a clip is queued instead
    // of an order.
    LaunchThrough(world, Vec3{40.0f, 25.0f, 0.0f}, Vec3{-82.0f, 0.5f, -15.0f}, 1.4f);
    a.IssueCommand(CmdChase, CommandRequest{});
    EXPECT_EQ(a.pending.kind, CmdNone);
    ASSERT_NE(a.animator.queued.clip, nullptr);
    EXPECT_EQ(a.animator.queued.clip->slot, 114);
}

TEST_F(PlayerOrders, ReceiveWithAClipStandsWhereTheBallComesDown)
{
    Player& a = Athlete(0, 0);
    AnimationClip* clip = a.pending.GetAnimation();
    (void)clip;
    const int slot = 21;
    AnimationClip* reception = bank->GetClip(slot);
    ASSERT_NE(reception, nullptr);
    Facing toNet;
    toNet.Set(1.0f, 0.0f);
    // The offset leads from her standing point to where this clip meets the ball, for her scale
    // and facing.
    Vec3 offset = reception->ContactOffset(a.GetScale(), toNet);
    // Comes down 4 units beside her, within reach.
    Vec3 q{a.Position().x + offset.x, offset.y, a.Position().z + offset.z + 4.0f};
    LaunchThrough(world, Vec3{40.0f, 25.0f, 0.0f}, q, 1.3f);
    CommandRequest request;
    request.clip = slot;
    request.facing = &toNet;
    a.IssueCommand(CmdReceive, request);
    ASSERT_EQ(a.pending.kind, CmdReceive);
    EXPECT_EQ(a.pending.canReach, 1);
    EXPECT_NEAR(a.pending.contactPoint.z, q.z, 0.05f);
    // The contact offset cancels out: the ball comes 4 units to the side of the clip's contact
    // point, so she has to stand 4 units to the side too.
    EXPECT_NEAR(a.pending.target.z, a.Position().z + 4.0f, 0.05f);
    // Far beyond the slide: she stays and cannot reach it.
    Vec3 far{q.x - 30.0f, q.y, q.z + 30.0f};
    LaunchThrough(world, Vec3{40.0f, 25.0f, 0.0f}, far, 1.3f);
    // The order is still issued when the ball is out of reach, but it is marked as such and its
    // target stays where she is.
    a.IssueCommand(CmdReceive, request);
    EXPECT_EQ(a.pending.canReach, 0);
    EXPECT_FLOAT_EQ(a.pending.target.x, a.Position().x);
}

TEST_F(PlayerOrders, BlockPicksItsJumpByTheAttackersSide)
{
    Player& blocker = Athlete(1, 0);  // x > 0 end, side sign +1: s = -1
    Player& attacker = Athlete(0, 0);
    PlaceAt(blocker, 8.0f, 0.0f);
    struct Case {
        // Here dz is the attacker's z less the blocker's. For 0 and -15 it is -15, times s = -1
        // gives 15, hence 67. For 30 and 50 it gives -20, hence 68. For 34 and 10 it gives 24, but
        // 34 is not below 32.5, so the block is straight.
        float blockerZ, attackerZ;
        int expected;
    };
    // dz x s > 10 gives 67 (z < 32.5 needed), dz x s < -10 gives 68 (z > -32.5 needed),
    // and a step whose contact point would pass |z| 40 is the straight block 66.
    const Case cases[] = {
        {0, -15, 67},   {0, 15, 68},    {0, 5, 66},   {35, 15, 66},  // 67's side, but z is not below 32.5
        {-35, -15, 66},                                              // 68's side, but z is not above -32.5
        {30, 5, 67},    {-30, -5, 68},  {30, 50, 68},                // a step toward the side line that stays inside
        {34, 50, 66},  // the same step from 34 would meet the ball past z 40
        {34, 10, 66},   {-34, -10, 66},
    };
    for (const Case& c : cases) {
        // Placing her again replaces the block left pending by the previous case, so an old plan
        // cannot satisfy the checks below.
        PlaceAt(blocker, 8.0f, c.blockerZ);
        PlaceAt(attacker, -12.0f, c.attackerZ);
        // The attacker is not striking in this test, so the point where she would meet the ball is
        // set by hand.
        attacker.current.contactPoint.Set(-12.0f, 28.0f, c.attackerZ);
        CommandRequest request;
        request.other = &attacker;
        blocker.IssueCommand(CmdBlock, request);
        ASSERT_EQ(blocker.pending.kind, CmdBlock);
        EXPECT_EQ(blocker.pending.animation, c.expected) << c.blockerZ << " " << c.attackerZ;
        // The block must meet the ball on the blocker's own side of the net, which is at x 0.
        EXPECT_GT(blocker.pending.contactPoint.x, 0.0f);
        EXPECT_LE(std::fabs(blocker.pending.contactPoint.z), 40.0f + 1e-3f);
        EXPECT_GT(blocker.pending.flightTime, 0.0f);
        EXPECT_EQ(blocker.pending.GetTargetPlayer(), &attacker);
    }
}

TEST_F(PlayerOrders, StickMovesSteerAtTheLandingPointAndStopWhenReleased)
{
    Player& a = Athlete(0, 0);
    a.IssueStickMove(-1, 1, -1, nullptr);  // released while standing: nothing
    EXPECT_EQ(a.pending.kind, CmdNone);
    // Ball landing 30 ahead and a little to the side: a stick straight ahead snaps to it.
    LaunchThrough(world, Vec3{40.0f, 25.0f, 0.0f}, Vec3{-10.0f, 0.0f, -15.0f + 8.0f}, 1.2f);
    a.IssueStickMove(1, 1, -1, nullptr);
    ASSERT_EQ(a.pending.kind, CmdMove);
    Vec3 landing = world.LandingPoint();
    Vec3 toLanding{landing.x - a.Position().x, 0.0f, landing.z - a.Position().z};
    toLanding.NormalizeXZ();
    // The landing point is (30, 8) away, about 31 units. Scaled to 90 units that is roughly (87,
    // 23) from where she stands, not the (90, 0) of a plain stick straight ahead.
    EXPECT_NEAR(a.pending.target.x, a.Position().x + 90.0f * toLanding.x, 1e-3f);
    EXPECT_NEAR(a.pending.target.z, a.Position().z + 90.0f * toLanding.z, 1e-3f);
    // A diagonal away from it keeps its length.
    a.IssueStickMove(16 | 4, 1, -1, nullptr);
    // Both axes get the full 90, so a diagonal reaches further than a straight move.
    EXPECT_NEAR(a.pending.target.x, a.Position().x - 90.0f, 1e-3f);
    EXPECT_NEAR(a.pending.target.z, a.Position().z + 90.0f, 1e-3f);
    // The first update takes the order up and the second runs it; letting go of the stick has an
    // effect only once she is moving.
    a.Update(kStep);
    a.Update(kStep);
    ASSERT_EQ(a.current.kind, CmdMove);
    a.IssueStickMove(-1, 1, -1, nullptr);
    EXPECT_EQ(a.pending.kind, CmdMove);
    // Stopping is itself a move, whose target is her present position.
    EXPECT_FLOAT_EQ(a.pending.target.x, a.Position().x);
}

TEST_F(PlayerOrders, StrokeCancelsAReceptionAndAimsFromTheNet)
{
    Player& a = Athlete(0, 0);
    PlaceAt(a, -45.0f, 0.0f);
    // Set directly, without a clip or a ball, because only the cancelling of a reception matters
    // here.
    a.current.kind = CmdReceive;
    CommandRequest request;
    request.argument = 0;
    a.IssueCommand(CmdStroke, request);
    ASSERT_EQ(a.pending.kind, CmdStroke);
    EXPECT_EQ(a.current.kind, CmdNone);
    EXPECT_TRUE(a.pending.animation >= 0 && a.pending.animation <= 9) << a.pending.animation;
    // However close the ball or the attack is, the contact is planned at least 10 units from the
    // net on her side.
    EXPECT_LE(a.pending.contactPoint.x, -10.0f + 1e-3f);
    EXPECT_EQ(a.pending.targetPlayer, kNoTargetPlayer);
}

TEST_F(PlayerOrders, EmptyBankSlotsDropTheOrdersThatNeedThem)
{
    Player& blocker = Athlete(1, 0);
    Player& attacker = Athlete(0, 0);
    PlaceAt(blocker, 8.0f, 0.0f);
    // Done after the placing above, which needs clip 36. SetUp loads a new bank for the next test,
    // so the gaps do not spread.
    for (int slot : {66, 67, 68, 21, 0, 1, 6, 7, 8, 9}) bank->slots[slot].reset();
    CommandRequest block;
    block.other = &attacker;
    blocker.IssueCommand(CmdBlock, block);
    EXPECT_EQ(blocker.pending.kind, CmdNone);

    Facing toNet;
    toNet.Set(1.0f, 0.0f);
    CommandRequest receive;
    receive.clip = 21;
    receive.facing = &toNet;
    attacker.IssueCommand(CmdReceive, receive);
    EXPECT_EQ(attacker.pending.kind, CmdNone);
    CommandRequest stroke;
    stroke.argument = 0;
    attacker.IssueCommand(CmdStroke, stroke);
    EXPECT_EQ(attacker.pending.kind, CmdNone);

    // A stroke whose clip went missing ends instead of waiting for ever.
    attacker.current.Reset(CmdStriking);
    // Slot 21 was emptied above, so the stroke has no clip whose end it could wait for.
    attacker.current.animation = 21;
    attacker.Update(kStep);
    EXPECT_EQ(attacker.current.kind, CmdNone);
}

TEST_F(PlayerOrders, PassToATeammateChainsItsFlightTime)
{
    Player& setter = Athlete(0, 0);
    Player& attacker = Athlete(0, 1);
    PlaceAt(setter, -30.0f, -10.0f);
    PlaceAt(attacker, -40.0f, 20.0f);
    world.teamState[0] = 5;
    world.setter[0] = &setter;
    world.attacker[0] = &attacker;
    // A reception comes down near the setter.
    LaunchThrough(world, Vec3{-45.0f, 10.0f, 10.0f}, Vec3{-28.0f, 20.0f, -9.0f}, 1.2f);
    // The request takes this flag by pointer, so it has to outlive the IssueCommand call.
    uint8_t chained = 1;
    CommandRequest request;
    request.other = &attacker;
    request.chained = &chained;
    setter.IssueCommand(CmdPassTo, request);
    ASSERT_NE(setter.pending.kind, CmdNone);
    EXPECT_EQ(setter.pending.GetTargetPlayer(), &attacker);
    EXPECT_EQ(setter.pending.gait, 1);
    // The planner may decline to chain; the checks above hold either way, and the time is compared
    // only when it did chain.
    if (setter.pending.chained) {
        // Measured from where the setter will stand, not from where she is now, to where the
        // attacker means to meet the ball.
        const float d = GroundDistance(attacker.pending.contactPoint, setter.pending.target);
        EXPECT_NEAR(setter.pending.flightTime, tuning.ActionTime(kActionFastSet, d) * tuning.GetBallScale(), 1e-4f);
    }
}

// A chained reception with a given clip times the quick set from where it will stand.
TEST_F(PlayerOrders, AChainedReceiveWithAClipTimesTheSetFromItsStandingPoint)
{
    Player& setter = Athlete(0, 0);
    Player& attacker = Athlete(0, 1);
    PlaceAt(setter, -30.0f, -10.0f);
    PlaceAt(attacker, -40.0f, 20.0f);
    // The attacker's stroke is written in by hand, so the far end of the set is known and does not
    // hang on another plan.
    attacker.pending.Reset(CmdStroke);
    attacker.pending.contactPoint.Set(-12.0f, 28.0f, 15.0f);
    AnimationClip* set = bank->GetClip(kSlotSetAhead);
    ASSERT_NE(set, nullptr);
    Facing toNet;
    toNet.Set(1.0f, 0.0f);
    const Vec3 offset = set->ContactOffset(setter.GetScale(), toNet);
    // The 3 units to the side make her future standing point differ from her present one, so
    // timing the set from the wrong place gives another distance.
    const Vec3 q{setter.Position().x + offset.x, offset.y, setter.Position().z + offset.z + 3.0f};
    LaunchThrough(world, Vec3{-45.0f, 10.0f, 10.0f}, q, 1.2f);
    uint8_t chained = 1;
    CommandRequest request;
    request.clip = kSlotSetAhead;
    request.facing = &toNet;
    request.other = &attacker;
    request.chained = &chained;
    setter.IssueCommand(CmdReceive, request);
    ASSERT_EQ(setter.pending.kind, CmdReceive);
    ASSERT_EQ(setter.pending.chained, 1);
    // A target left at the origin would enter both sides of the comparison below and could pass
    // unnoticed; this rules it out.
    ASSERT_GT(GroundDistance(setter.pending.target, Vec3{}), 10.0f);
    const float d = GroundDistance(attacker.pending.contactPoint, setter.pending.target);
    EXPECT_NEAR(setter.pending.flightTime, tuning.ActionTime(kActionFastSet, d) * tuning.GetBallScale(), 1e-4f);
}

TEST_F(PlayerOrders, NoPlannedClipTakesABallArrivingTooSoon)
{
    Player& a = Athlete(0, 0);
    Facing toNet;
    toNet.Set(1.0f, 0.0f);
    // A ball driven down in front of her passes every reception height within 0.1 s.
    world.Launch(Vec3{a.Position().x + 5.0f, 30.0f, a.Position().z}, Vec3{-10.0f, -400.0f, 0.0f});
    for (int slot : {17, 18, 19, 20, 21, 22, 24, 25, 71, 75})
        EXPECT_EQ(a.TryStrokeAnimation(slot, toNet, nullptr, false), 0.0f) << slot;
}

TEST_F(PlayerOrders, AnIdlePartnerStepsOutOfTheTouchPlayersWay)
{
    Player& t = Athlete(0, 0);
    Player& mate = Athlete(0, 1);
    PlaceAt(t, -40.0f, 0.0f);
    PlaceAt(mate, -25.0f, 12.0f);  // in front of the receiver, who faces the net
    world.teamState[0] = 4;
    world.receiver[0] = &t;
    t.current.Reset(CmdNone);
    mate.current.Reset(CmdNone);
    // The receiver is busy (not standing in an idle): the partner makes room.
    t.PlayAnimation(21, t.GetFacing());
    // The partner is not updated meanwhile, so she still stands at her placed spot when her turn
    // comes.
    for (int i = 0; i < 15; ++i) t.Update(kStep);
    ASSERT_EQ(t.animator.current.clip->slot, 21);
    mate.Update(kStep);
    ASSERT_EQ(mate.pending.kind == CmdMove || mate.current.kind == CmdMove, true);
    // The move may be waiting or already taken up after one update, so the goal is read from
    // whichever holds it.
    const Vec3& goal = mate.pending.kind == CmdMove ? mate.pending.target : mate.current.target;
    // She must give way toward the side line, beyond the 12 units she stands at, and stay at least
    // 10 units from the net.
    EXPECT_GT(std::fabs(goal.z), std::fabs(mate.Position().z));
    EXPECT_LE(goal.x, -10.0f);
}
