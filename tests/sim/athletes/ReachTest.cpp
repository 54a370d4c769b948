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
                a.current.Reset(CmdNone);
                a.pending.Reset(CmdNone);
                world.ReleaseTouchSlot(a);
                infos[0].hand = static_cast<uint8_t>(hand);
                for (int settle = 0; settle < 10; ++settle) a.Update(kStep);
                const float side = hand ? 1.0f : -1.0f;
                Vec3 q{a.Position().x + 3.0f, h, a.Position().z + side * d};
                Vec3 from{40.0f, 25.0f, 0.0f};
                world.Launch(from, Vec3{(q.x - from.x) / kFlightTime,
                                        (q.y - from.y + 0.5f * 98.1f * kFlightTime * kFlightTime) / kFlightTime,
                                        (q.z - from.z) / kFlightTime});
                for (int s = 0; s < 6; ++s) Step();  // the ball is on its way when she reads it
                Vec3 aim{-15.0f, 0.0f, 0.0f};
                CommandRequest request;
                request.point = &aim;
                a.IssueCommand(CmdReceive, request);
                Outcome outcome;
                outcome.planned = a.pending.kind != CmdNone && a.pending.canReach;
                for (int s = 0; s < 240 && world.ballPosition.y > 0.0f; ++s) {
                    Step();
                    Vec3 handPoint;
                    if (a.BallAtHand(kStep, handPoint)) {
                        float miss = Distance3(handPoint, world.ballPosition);
                        outcome.miss = std::min(outcome.miss, miss);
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
    const float fraction = float(met) / total;
    std::printf("Reception reach (Y met at the hand, p planned but missed, - no plan):\n%s"
                "met %d of %d (%.0f %%), planned %d\n",
                table.c_str(), met, total, fraction * 100.0f, planned);
    RecordProperty("reach_fraction", std::to_string(fraction));
    EXPECT_EQ(total, 50);
    EXPECT_GE(fraction, 0.9f);
}
