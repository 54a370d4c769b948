/*
 * Measures how often a planned stroke really brings the hand to the ball, by launching balls on
 * exact arcs and stepping the court until the ball is met or comes down. Each test sweeps hands
 * and positions and clears commands and touch slots between tries. It then issues a command and
 * works from the plan that the command leaves in the athlete. A ball counts as met when BallAtHand
 * answers with a point within 3 of it. The results are printed, and a test fails when fewer than
 * nine in ten are met.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "graphics/animation/AnimationClip.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "tests/sim/athletes/AthleteCourt.h"

namespace {

using Reach = AthleteCourt;

// Five heights by five distances by two hands make the 50 balls that the reception test expects as
// its total.
constexpr float kHeights[] = {5.0f, 8.0f, 11.0f, 14.0f, 17.0f};
constexpr float kDistances[] = {0.0f, 5.0f, 10.0f, 15.0f, 20.0f};
constexpr float kFlightTime = 1.4f;
constexpr float kHandReach = 3.0f;  // ball centre to the hand point when it is played

struct Outcome {
    bool planned = false;  // a clip was chosen
    bool atHand = false;   // the hand met the ball
    float miss = 1e9f;     // closest hand-to-ball distance while the hand answered
};

}  // namespace

// Balls served from the far court come down beside a receiver at five heights and five
// distances, to her left and her right (with the matching hand); she plans a reception
// and plays it. The table counts the balls her hand meets.
TEST_F(Reach, IncomingBallsAreMetAtTheHand)
{
    Player& a = Athlete(0, 0);
    // The mate stands at z 35, clear of the balls, which come down about 20 to the side at most.
    PlaceAt(Athlete(0, 1), -45.0f, 35.0f);
    world.teamState[0] = 4;
    world.receiver[0] = &a;
    int met = 0, planned = 0, total = 0;
    std::string table = "hand height:";
    for (float d : kDistances) table += " d" + std::to_string(int(d));
    table += "\n";
    for (int hand = 0; hand < 2; ++hand) {
        for (float h : kHeights) {
            char row[64];
            std::snprintf(row, sizeof row, "%4d %6.0f:", hand, h);
            table += row;
            for (float d : kDistances) {
                PlaceAt(a, -45.0f, 0.0f);
                // A command or touch slot left over from the last ball would change the next plan,
                // so each try starts without them.
                a.current.Reset(CmdNone);
                a.pending.Reset(CmdNone);
                world.ReleaseTouchSlot(a);
                infos[0].hand = static_cast<uint8_t>(hand);
                // The drop point below is measured from where she stands after these steps, not
                // from where she was placed.
                for (int settle = 0; settle < 10; ++settle) a.Update(kStep);
                // Hand 1 gets its balls toward +z and hand 0 toward -z, so d 10 lands at z +10 or
                // -10 from her.
                const float side = hand ? 1.0f : -1.0f;
                Vec3 q{a.Position().x + 3.0f, h, a.Position().z + side * d};
                Vec3 from{40.0f, 25.0f, 0.0f};
                // Solves q = from + v * t - 98.1 * t * t / 2 for v, so the ball passes q after
                // exactly kFlightTime. For h 11 the upward speed is (11 - 25 + 96.138) / 1.4,
                // about 58.7.
                world.Launch(from, Vec3{(q.x - from.x) / kFlightTime,
                                        (q.y - from.y + 0.5f * 98.1f * kFlightTime * kFlightTime) / kFlightTime,
                                        (q.z - from.z) / kFlightTime});
                for (int s = 0; s < 6; ++s) Step();  // the ball is on its way when she reads it
                Vec3 aim{-15.0f, 0.0f, 0.0f};
                CommandRequest request;
                request.point = &aim;
                a.IssueCommand(CmdReceive, request);
                Outcome outcome;
                // IssueCommand plans at once, and the plan stays in pending only until the next
                // Update takes it up, so it is read here before the loop steps. A command that is
                // pending without canReach doesn't count as planned.
                outcome.planned = a.pending.kind != CmdNone && a.pending.canReach;
                // A try normally ends when the ball reaches the ground; 240 steps is the upper
                // bound.
                for (int s = 0; s < 240 && world.ballPosition.y > 0.0f; ++s) {
                    Step();
                    Vec3 handPoint;
                    if (a.BallAtHand(kStep, handPoint)) {
                        float miss = Distance3(handPoint, world.ballPosition);
                        outcome.miss = std::min(outcome.miss, miss);
                        // An answer from farther away than kHandReach doesn't end the try, since a
                        // later step may bring hand and ball closer.
                        if (miss <= kHandReach) {
                            outcome.atHand = true;
                            break;
                        }
                    }
                }
                ++total;
                planned += outcome.planned;
                met += outcome.atHand;
                table += outcome.atHand ? "   Y" : outcome.planned ? "   p" : "   -";
            }
            table += "\n";
        }
    }
    // Without the cast this would be an integer division and give 0 for anything short of a full
    // score.
    const float fraction = float(met) / total;
    std::printf("Reception reach (Y met at the hand, p planned but missed, - no plan):\n%s"
                "met %d of %d (%.0f %%), planned %d\n",
                table.c_str(), met, total, fraction * 100.0f, planned);
    RecordProperty("reach_fraction", std::to_string(fraction));
    EXPECT_EQ(total, 50);
    // 45 of the 50 balls just pass, as 45 / 50 = 0.9.
    EXPECT_GE(fraction, 0.9f);
}

// Sets come down at the contact point an attacker's planned spike names: five flight
// times (so five arcs), five distances from the net, each hand with its own clips.
TEST_F(Reach, SetBallsAreMetAtTheAttackersHand)
{
    Player& a = Athlete(0, 0);
    PlaceAt(Athlete(0, 1), -70.0f, 35.0f);
    world.teamState[0] = 6;
    world.attacker[0] = &a;
    int met = 0, total = 0;
    std::string table = "hand flight, standing at -x:";
    // The heading shows where she stands, d + 20, to match PlaceAt below: d 15 is x -35 and d 55
    // is x -75.
    for (float d : {15, 25, 35, 45, 55}) table += " " + std::to_string(int(d + 20.0f));
    table += "\n";
    for (int hand = 0; hand < 2; ++hand) {
        infos[0].hand = static_cast<uint8_t>(hand);
        for (float flight : {1.0f, 1.2f, 1.4f, 1.6f, 1.8f}) {
            char row[64];
            std::snprintf(row, sizeof row, "%4d %6.1f%20s", hand, flight, ":");
            table += row;
            for (float d : {15.0f, 25.0f, 35.0f, 45.0f, 55.0f}) {
                PlaceAt(a, -d - 20.0f, -5.0f);
                a.current.Reset(CmdNone);
                a.pending.Reset(CmdNone);
                world.ReleaseTouchSlot(a);
                for (int settle = 0; settle < 10; ++settle) a.Update(kStep);
                CommandRequest request;
                request.argument = 0;
                a.IssueCommand(CmdStroke, request);
                ASSERT_EQ(a.pending.kind, CmdStroke);
                // Here the ball is aimed at the plan, not the plan at the ball. The point is
                // copied now because the first Step takes the order out of pending.
                const Vec3 c = a.pending.contactPoint;
                Vec3 from{-10.0f, 20.0f, 15.0f};
                // A longer flight means a higher arc. With a contact height of 25, for example,
                // the upward speed is (5 + 49.05) / 1 = 54.05 for flight 1.0 and (5 + 158.92) /
                // 1.8, about 91, for flight 1.8.
                world.Launch(from, Vec3{(c.x - from.x) / flight,
                                        (c.y - from.y + 0.5f * 98.1f * flight * flight) / flight,
                                        (c.z - from.z) / flight});
                bool atHand = false;
                for (int s = 0; s < 240 && world.ballPosition.y > 0.0f && !atHand; ++s) {
                    Step();
                    Vec3 handPoint;
                    if (a.BallAtHand(kStep, handPoint)) atHand = Distance3(handPoint, world.ballPosition) <= kHandReach;
                }
                ++total;
                met += atHand;
                table += atHand ? "   Y" : "   -";
            }
            table += "\n";
        }
    }
    const float fraction = float(met) / total;
    std::printf("Attack reach (Y met at the hand):\n%smet %d of %d (%.0f %%)\n", table.c_str(), met, total,
                fraction * 100.0f);
    RecordProperty("attack_reach_fraction", std::to_string(fraction));
    // Two hands, five flight times and five distances make 50 sets, so at most five may be missed.
    EXPECT_GE(fraction, 0.9f);
}

// An attacker spikes a set at a blocker who timed her jump against it; the spike
// flies to the block's contact point in the block's flight time.
TEST_F(Reach, BlockersMeetSpikesAtTheHand)
{
    Player& attacker = Athlete(0, 0);
    Player& blocker = Athlete(1, 0);
    PlaceAt(Athlete(0, 1), -70.0f, 35.0f);
    PlaceAt(Athlete(1, 1), 60.0f, 35.0f);
    world.teamState[0] = 6;
    world.attacker[0] = &attacker;
    int met = 0, total = 0;
    std::string misses;
    for (int hand = 0; hand < 2; ++hand) {
        infos[0].hand = static_cast<uint8_t>(hand);
        for (float z : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
            PlaceAt(attacker, -35.0f, z);
            PlaceAt(blocker, 8.0f, z);
            // Both athletes carry state over from the last spike, so both are cleared before the
            // next one.
            for (Player* p : {&attacker, &blocker}) {
                p->current.Reset(CmdNone);
                p->pending.Reset(CmdNone);
                world.ReleaseTouchSlot(*p);
            }
            // The whole court is stepped, not one athlete, so that attacker and blocker settle
            // together.
            for (int settle = 0; settle < 10; ++settle) Step();
            CommandRequest stroke;
            stroke.argument = 0;
            attacker.IssueCommand(CmdStroke, stroke);
            ASSERT_EQ(attacker.pending.kind, CmdStroke);
            const Vec3 c = attacker.pending.contactPoint;
            const float set = 1.3f;
            Vec3 from{-10.0f, 20.0f, z + 10.0f};
            world.Launch(from, Vec3{(c.x - from.x) / set, (c.y - from.y + 0.5f * 98.1f * set * set) / set,
                                    (c.z - from.z) / set});
            Step();  // the attacker takes her order
            // The block is planned against the attacker, so it is ordered only once her own stroke
            // has been taken up and the set is in the air.
            CommandRequest block;
            block.other = &attacker;
            blocker.IssueCommand(CmdBlock, block);
            ASSERT_EQ(blocker.pending.kind, CmdBlock);
            bool spiked = false, blocked = false;
            Vec3 b;
            for (int s = 0; s < 300 && world.ballPosition.y > 0.0f && !blocked; ++s) {
                Step();
                Vec3 handPoint;
                // The spiked flag allows one launch only; her hand may go on answering in later
                // steps, and a second launch would restart the flight.
                if (!spiked && attacker.BallAtHand(kStep, handPoint) && Distance3(handPoint, world.ballPosition) <= 3.0f) {
                    spiked = true;
                    // Point and flight time come from the same running plan. A ball sent from p to
                    // b in exactly t arrives when the blocker expects it; t is a divisor, so the
                    // plan must hold a time above zero.
                    b = blocker.current.contactPoint;
                    const float t = blocker.current.flightTime;
                    const Vec3 p = world.ballPosition;
                    world.Launch(p, Vec3{(b.x - p.x) / t, (b.y - p.y + 0.5f * 98.1f * t * t) / t, (b.z - p.z) / t});
                }
                // Before the spike the ball in the air is still the set, so meeting it wouldn't be
                // a block.
                if (spiked && blocker.BallAtHand(kStep, handPoint))
                    blocked = Distance3(handPoint, world.ballPosition) <= kHandReach;
            }
            ++total;
            met += blocked;
            // The text keeps the two failures apart: without a spike the blocker never got a ball
            // to meet.
            if (!blocked) misses += " (hand " + std::to_string(hand) + " z " + std::to_string(int(z)) + (spiked ? " spiked)" : " not spiked)");
        }
    }
    std::printf("Blocks met at the hand: %d of %d;%s\n", met, total, misses.empty() ? " no misses" : misses.c_str());
    // This is integer arithmetic: with ten spikes, 10 * 9 / 10 = 9, so one miss is allowed.
    EXPECT_GE(met, total * 9 / 10) << misses;
}
