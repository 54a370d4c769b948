/*
 * Puts athletes, ball and animator into a chosen state and checks what Update makes of it after
 * one or a few steps of kStep. The tests run on the AthleteCourt fixture, whose world holds the
 * team roles, team states and ball that Update has to obey. A command goes in through
 * IssueCommand, waits in pending and is taken up by the next Update, so a test steps before it
 * looks at current. The globals g_NetRole and g_GaitSpeeds outlive a test, so the tests that
 * change them also put them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/GaitSpeeds.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/BlockSpot.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "tests/sim/athletes/AthleteCourt.h"

namespace {

using PlayerUpdate = AthleteCourt;

}  // namespace

TEST_F(PlayerUpdate, PartnersArePushedApartByHalfTheOverlapEach)
{
    Player& a = Athlete(0, 0);
    Player& b = Athlete(0, 1);
    PlaceAt(a, -40.0f, 0.0f);
    PlaceAt(b, -40.0f, 4.0f);
    // The two stand 4 apart and must be 10 apart, an overlap of 6. A single Update of one of them
    // moves both by 3: z goes from 0 to -3 and from 4 to 7.
    a.Update(kStep);
    EXPECT_NEAR(GroundDistance(a.Position(), b.Position()), 10.0f, 1e-3f);
    EXPECT_NEAR(a.Position().z, -3.0f, 1e-3f);
    EXPECT_NEAR(b.Position().z, 7.0f, 1e-3f);

    // Only one moves when the other is its team's active player.
    a.Position().Set(-40.0f, a.Position().y, 0.0f);
    b.Position().Set(-40.0f, b.Position().y, 4.0f);
    // As the active player b holds its ground, and a still gives way only by its own half of the
    // overlap, so one step leaves them 4 + 3 = 7 apart and not 10.
    world.active[0] = &b;
    a.Update(kStep);
    EXPECT_NEAR(GroundDistance(a.Position(), b.Position()), 7.0f, 1e-3f);
    EXPECT_NEAR(b.Position().z, 4.0f, 1e-3f);
}

TEST_F(PlayerUpdate, PartnersOnOnePointArePartedWithoutNotANumber)
{
    Player& a = Athlete(0, 0);
    Player& b = Athlete(0, 1);
    PlaceAt(a, -40.0f, 0.0f);
    PlaceAt(b, -40.0f, 0.0f);
    // With both on one point there is no direction to push along, and dividing by their distance
    // of zero would give NaN. Update still has to pick a direction and reach the full spacing.
    a.Update(kStep);
    ASSERT_TRUE(Finite(a.Position()) && Finite(b.Position()));
    EXPECT_NEAR(GroundDistance(a.Position(), b.Position()), 10.0f, 1e-3f);
}

TEST_F(PlayerUpdate, AthletesKeepTheirDistanceFromTheNet)
{
    Player& a = Athlete(0, 0);
    PlaceAt(a, -3.0f, -20.0f);
    // The limit already holds when PlaceAt returns, without an Update in the test itself. Before
    // she is given a role, -3 is moved out to -10.
    EXPECT_FLOAT_EQ(a.Position().x, -10.0f);
    world.setter[0] = &a;
    PlaceAt(a, -3.0f, -20.0f);
    EXPECT_FLOAT_EQ(a.Position().x, -6.5f);
    world.active[0] = &a;  // the blocker: at her block spot, which her reach sets
    PlaceAt(a, -3.0f, -20.0f);
    EXPECT_FLOAT_EQ(a.Position().x, -BlockNetDistance(a.GetScale()));
    // She is still the setter here, so a block distance above 6.5 shows that the active player's
    // limit wins over the setter's.
    EXPECT_GT(BlockNetDistance(a.GetScale()), 6.5f);
}

TEST_F(PlayerUpdate, HumanTeamsStayOnTheSandAndComputerTeamsAreNotHeld)
{
    Player& a = Athlete(0, 0);
    struct Case {
        bool allCpu;
        float x, expected;
    };
    // -185 is pulled in to -182 but -190 is left alone: the hold acts on an athlete just past the
    // limit, not on one already farther out. With allCpu set, even -185 stays.
    for (Case c : {Case{false, -185.0f, -182.0f}, Case{false, -190.0f, -190.0f}, Case{true, -185.0f, -185.0f}}) {
        world.allCpu[0] = c.allCpu;
        PlaceAt(a, c.x, -20.0f);
        EXPECT_FLOAT_EQ(a.Position().x, c.expected) << c.allCpu << " " << c.x;
    }
}

TEST_F(PlayerUpdate, ARunawayOrNotANumberGoesBackToTheLastPosition)
{
    Player& a = Athlete(0, 0);
    PlaceAt(a, -40.0f, -20.0f);
    // A step that would throw her far off: back where the step began, the ball let go.
    Vec3 far{-900.0f, 0.0f, -20.0f};
    CommandRequest move;
    move.argument = 1;
    move.point = &far;
    // Argument 1 picks the gait whose speed is raised below. The target is so far off that the
    // move is still running after the first Update.
    a.IssueCommand(CmdMove, move);
    a.Update(kStep);
    ASSERT_EQ(a.current.kind, CmdMove);
    const Vec3 before = a.Position();
    // She must hold a touch slot before the bad step, or finding it released afterwards would
    // prove nothing.
    world.TakeTouchSlot(a, false);
    const float speed = g_GaitSpeeds[1];
    // Raised for a single step only, and put back before the checks, so that a failed expectation
    // can't leave the global changed.
    g_GaitSpeeds[1] = 1e6f;
    a.Update(kStep);
    g_GaitSpeeds[1] = speed;
    EXPECT_FLOAT_EQ(a.Position().x, before.x);
    EXPECT_FALSE(world.HoldsTouchSlot(a));
    // A position that is not a number is caught too and put back on her side.
    a.Position().x = std::nanf("");
    // Comparisons with NaN are false, so a plain distance limit would let this position through.
    // Only a finite x on her own side is asked for, not an exact place.
    a.Update(kStep);
    EXPECT_TRUE(Finite(a.Position()));
    EXPECT_LT(a.Position().x, 0.0f);
}

TEST_F(PlayerUpdate, ServeWaitKeepsAthletesNearTheCourt)
{
    Player& a = Athlete(0, 0);
    // In team state 3 both axes are limited in the same placement: x from -150 to -130 and z from
    // -120 to -100.
    world.teamState[0] = 3;
    PlaceAt(a, -150.0f, -120.0f);
    EXPECT_FLOAT_EQ(a.Position().x, -130.0f);
    EXPECT_FLOAT_EQ(a.Position().z, -100.0f);
}

TEST_F(PlayerUpdate, PendingPlaceReplacesARunningMoveInTheSameStep)
{
    Player& a = Athlete(0, 0);
    Vec3 far{-120.0f, 0.0f, -20.0f};
    CommandRequest move;
    move.argument = 1;
    move.point = &far;
    a.IssueCommand(CmdMove, move);
    // The move has to be current, not just pending, for the next command to replace a running one.
    for (int i = 0; i < 5; ++i) a.Update(kStep);
    ASSERT_EQ(a.current.kind, CmdMove);
    Vec3 spot{-60.0f, 0.0f, 20.0f};
    CommandRequest place;
    place.point = &spot;
    a.IssueCommand(CmdPlace, place);
    // This one Update drops the move, takes up the place command, puts her on the spot and
    // finishes, so current is already CmdNone when it returns.
    a.Update(kStep);
    EXPECT_EQ(a.current.kind, CmdNone);
    EXPECT_FLOAT_EQ(a.Position().x, -60.0f);
    EXPECT_FLOAT_EQ(a.Position().z, 20.0f);
}

TEST_F(PlayerUpdate, ArrivingBesideTheLandingPointStaysPutOnlineAsOffline)
{
    // In the first-touch state an athlete within 15 of the landing point, with its
    // target there too, has arrived: it stays where it is in every mode of play.
    Player& a = Athlete(0, 0);
    world.teamState[0] = 4;
    world.ballPosition = {-60.0f, 0.0f, 10.0f};
    // Lying still on the ground, the ball has its landing point at z 10. The start at z 0 and the
    // target at z 20 are each 10 away from it, inside the limit of 15.
    world.ballVelocity = {};
    float offlineZ = 0.0f;
    // The offline role must come first, because its end position is what the host and client
    // rounds are compared with.
    for (const int role : {kNetRoleNone, kNetRoleHost, kNetRoleClient}) {
        SCOPED_TRACE(role);
        g_NetRole = static_cast<uint8_t>(role);
        PlaceAt(a, -60.0f, 0.0f);
        Vec3 target{-60.0f, 0.0f, 20.0f};
        CommandRequest move;
        move.argument = 1;
        move.point = &target;
        a.IssueCommand(CmdMove, move);
        // The move is still pending at i == 0, so the first Update runs whatever current holds.
        // Later ones run only while the move lasts.
        for (int i = 0; i < 5 && (i == 0 || a.current.kind == CmdMove); ++i) a.Update(kStep);
        EXPECT_EQ(a.current.kind, CmdNone);
        EXPECT_LT(a.Position().z, 5.0f);
        if (role == kNetRoleNone) offlineZ = a.Position().z;
        EXPECT_FLOAT_EQ(a.Position().z, offlineZ);
    }
    g_NetRole = kNetRoleNone;
}

TEST_F(PlayerUpdate, AStrokeEndsOnlyWithItsOwnClipAndIsQueuedAgainWhenDisplaced)
{
    Player& a = Athlete(0, 0);
    AnimationClip* stroke = bank->GetClip(17);
    AnimationClip* followUp = bank->GetClip(49);
    ASSERT_TRUE(stroke && followUp);
    const Facing facing = a.animator.facing;
    // Sets the animator by hand: one clip playing from time 0, no cross-fade, at most one clip
    // queued and the ending flag as asked, then runs one Update. Each call begins with a fresh
    // CmdStriking for clip 17, so the three cases don't lean on one another.
    auto strike = [&](AnimationClip* playing, AnimationClip* queued, bool ending) {
        a.current.Reset(CmdStriking);
        a.current.animation = 17;
        a.animator.current.Start(playing, 0.0f, facing);
        a.animator.target.Reset();
        a.animator.crossFadeLeft = -1.0f;
        a.animator.queued.Reset();
        if (queued) a.animator.queued.Start(queued, 0.0f, facing);
        a.animator.clipEnding = ending ? 1 : 0;
        a.Update(kStep);
    };
    // A follow-up that ends while the stroke waits in the queue does not end the stroke.
    strike(followUp, stroke, true);
    EXPECT_EQ(a.current.kind, CmdStriking);
    // A follow-up that took the stroke's place in the queue has the stroke queued again.
    strike(followUp, nullptr, false);
    EXPECT_EQ(a.current.kind, CmdStriking);
    // Update may move a queued clip on to target or current within the same step, so finding the
    // stroke in one of the three places is enough.
    EXPECT_TRUE(a.animator.queued.clip == stroke || a.animator.target.clip == stroke ||
                a.animator.current.clip == stroke);
    // The stroke's own clip ending ends it.
    strike(stroke, nullptr, true);
    EXPECT_EQ(a.current.kind, CmdNone);
    // The flag is used up together with the stroke; left at 1 it could end the next stroke at
    // once.
    EXPECT_EQ(a.animator.clipEnding, 0);
}

TEST_F(PlayerUpdate, SwitchingAStrokeMakesTheNewClipTheStrokes)
{
    Player& a = Athlete(0, 0);
    PlaceAt(a, -5.0f, 0.0f);
    AnimationClip* straight = bank->GetClip(66);
    AnimationClip* step = bank->GetClip(67);
    ASSERT_TRUE(straight && step);
    a.current.Reset(CmdStriking);
    a.current.animation = 66;
    a.animator.current.Start(straight, 0.0f, a.animator.facing);
    a.animator.target.Reset();
    a.animator.crossFadeLeft = -1.0f;
    // The clip number and the cross-fade target have to change together. If current.animation
    // stayed 66, clip 67 would look like a displacing clip and Update would queue 66 again, as in
    // the test above.
    a.SwitchStroke(67);
    EXPECT_EQ(a.current.animation, 67);
    EXPECT_EQ(a.animator.target.clip, step);
    // The stroke now ends with the step clip, never queueing the straight block again.
    for (int i = 0; i < 600 && a.current.kind == CmdStriking; ++i) {
        a.Update(kStep);
        EXPECT_NE(a.animator.queued.clip, straight);
    }
    EXPECT_EQ(a.current.kind, CmdNone);
}

TEST_F(PlayerUpdate, AnAttackerWaitsForASetGivenButNotYetPlayed)
{
    // The ball still flies to the setter, far from the attacker's hand: with the set
    // given the attacker keeps its stroke, without it the attacker gives the stroke up.
    Player& attacker = Athlete(0, 0);
    Player& setter = Athlete(0, 1);
    world.attacker[0] = &attacker;
    world.setter[0] = &setter;
    world.teamState[0] = 5;
    for (const bool setGiven : {true, false}) {
        SCOPED_TRACE(setGiven);
        world.teammateHitPending = setGiven;
        world.ballPosition = {-40.0f, 20.0f, 15.0f};
        // The velocity has no sideways part, so over the ground the ball stays about 42 from the
        // contact point, 30 in x and 30 in z.
        world.ballVelocity = {0.0f, 40.0f, 0.0f};
        // The round without a set drops the stroke, so it is built afresh each time and the flag
        // is the only difference between the rounds.
        attacker.current.Reset(CmdStroke);
        attacker.current.animation = 1;
        attacker.current.SetTargetPlayer(&setter);
        attacker.current.contactPoint = {-10.0f, 25.0f, -15.0f};
        attacker.Update(kStep);
        EXPECT_EQ(attacker.current.kind == CmdStroke, setGiven);
    }
}

TEST_F(PlayerUpdate, OneContactStrokesAnswerAtTheHandOnlyInTheirWindow)
{
    Player& a = Athlete(0, 0);
    AnimationClip* clip = bank->GetClip(21);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->eventKind, kClipEventPoint);
    Facing toNet;
    toNet.Set(1.0f, 0.0f);
    a.animator.current.Start(clip, 0.0f, toNet);
    a.animator.facing = toNet;
    a.current.kind = CmdStriking;
    a.current.animation = 21;
    const Vec3 offset = clip->ContactOffset(a.GetScale(), toNet);
    // The offset's y is used as a height by itself, while x and z are added to her position.
    const Vec3 hand{a.Position().x + offset.x, offset.y, a.Position().z + offset.z};
    a.current.contactPoint = hand;
    world.ballPosition = hand;
    EXPECT_FALSE(a.CanAct());
    const float contact = clip->EventTime();
    struct Case {
        float time;
        bool atHand;
    };
    // Ball and contact point stay together and only the clip time changes. The hand answers from
    // contact at the latest, not yet 0.05 before it, and stops between 0.14 and 0.16 after it.
    for (Case c : {Case{contact - 0.05f, false}, Case{contact, true}, Case{contact + 0.14f, true},
                   Case{contact + 0.16f, false}}) {
        a.animator.current.time = c.time;
        Vec3 out;
        EXPECT_EQ(a.BallAtHand(kStep, out), c.atHand) << c.time - contact;
        if (c.atHand) {
            EXPECT_LT(Distance3(out, hand), 3.0f);
        }
    }
    a.animator.current.time = contact + 0.05f;
    EXPECT_TRUE(a.CanAct());
    world.ballPosition.x += 4.0f;  // the ball is not at the contact point
    Vec3 out;
    // The time is still inside the window, so it is the ball's place alone, 4 off in x, that makes
    // the hand refuse.
    EXPECT_FALSE(a.BallAtHand(kStep, out));
}
