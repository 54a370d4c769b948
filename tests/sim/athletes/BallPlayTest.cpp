/*
 * Flies a real ball at one receiver over a grid of heights and sideways distances and counts how
 * many she plays. The fixture adds the ball to the athlete court, and a small adapter answers the
 * ball's questions from the athletes and the test world. Athletes and ball are stepped in turn,
 * and a play is recognised by the ball turning round.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sim/athletes/Player.h"
#include "sim/athletes/PlayerGeometry.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallObstacles.h"
#include "sim/ball/BallWorld.h"
#include "tests/sim/athletes/AthleteCourt.h"

namespace {

// The ball asks the athletes themselves whether it is at the hand.
class AthletesForTheBall : public BallWorld {
public:
    // Installs itself globally and removes itself when destroyed. As a local of the test body it
    // goes before TearDown releases the athletes.
    explicit AthletesForTheBall(AthleteTestWorld& court) : court(court) { SetBallWorld(this); }
    ~AthletesForTheBall() override { SetBallWorld(nullptr); }
    bool BallAtHand(Player& athlete, float dt, Vec3& hand) override { return athlete.BallAtHand(dt, hand); }
    int TeamIndex(const Player& athlete) const override { return court.TeamIndex(athlete); }
    int TeamStateId(const Player& athlete) const override { return court.TeamStateId(athlete); }
    AthleteTestWorld& court;
};

class BallPlay : public AthleteCourt {
protected:
    void SetUp() override
    {
        // The base must run first, since it loads the tuning that the ball is given.
        AthleteCourt::SetUp();
        ball.Init(false, nullptr, &tuning);
        world.realBall = &ball;
    }
    Ball ball;
    BallObstacles open;  // no net, venue or chair
};

}  // namespace

// Serves come down beside a receiver; the real ball flies in ball time and is played
// when the athlete's hand meets it, toward her setter's spot.
TEST_F(BallPlay, ReceiversPlayTheRealBallAtTheHand)
{
    AthletesForTheBall ballWorld(world);
    Player& a = Athlete(0, 0);
    PlaceAt(Athlete(0, 1), -45.0f, 35.0f);
    world.teamState[0] = 4;
    world.receiver[0] = &a;
    const float flight = 1.0f;  // ball seconds
    int played = 0, total = 0;
    std::string misses;
    for (int side : {-1, 1}) {
        for (float h : {6.0f, 11.0f, 16.0f}) {
            for (float d : {0.0f, 8.0f, 16.0f}) {
                PlaceAt(a, -45.0f, 0.0f);
                // Drops whatever the previous serve left her doing, so that it cannot carry over
                // into this one.
                a.current.Reset(CmdNone);
                ball.Init(false, nullptr, &tuning);
                for (int settle = 0; settle < 10; ++settle) a.Update(kStep);
                Vec3 q{a.Position().x + 3.0f, h, a.Position().z + side * d};
                Vec3 from{40.0f, 25.0f, 0.0f};
                ball.position = from;
                ball.orientation.SetTranslation(from);
                // Solves the flight for its start speed: the vertical part adds back the half g t
                // squared that gravity takes away, so the ball is at q after `flight` seconds.
                ball.velocity.Set((q.x - from.x) / flight, (q.y - from.y + 0.5f * kGravity * flight * flight) / flight,
                                  (q.z - from.z) / flight);
                ball.PredictLanding();
                ball.SetPendingInTime(Vec3{-12.0f, 20.0f, 0.0f}, 1.2f);
                Vec3 aim{-12.0f, 0.0f, 0.0f};
                CommandRequest request;
                request.point = &aim;
                a.IssueCommand(CmdReceive, request);
                bool hit = false;
                // Ends at a play, a bounce or 300 steps, about 5 seconds; the last two count as a
                // miss.
                for (int s = 0; s < 300 && !hit && !ball.HasBounced(); ++s) {
                    for (auto& athlete : athletes) athlete->Update(kStep);
                    // The ball runs on its own clock, so the step is divided by its scale. It
                    // moves after the athletes and so meets their hands in this step's pose.
                    ball.Update(kStep / ball.GetBallScale(), open);
                    // The serve travels toward negative x and the play goes from about -42 to -12,
                    // so a positive x speed means she has hit it.
                    hit = ball.velocity.x > 0.0f;
                }
                ++total;
                played += hit;
                if (!hit) {
                    char line[64];
                    std::snprintf(line, sizeof line, " (side %d h %.0f d %.0f)", side, h, d);
                    misses += line;
                }
            }
        }
    }
    std::printf("played %d of %d at the hand;%s\n", played, total, misses.empty() ? " no misses" : misses.c_str());
    RecordProperty("played", played);
    // There are 2 x 3 x 3 = 18 serves, and integer division makes the limit 16.
    EXPECT_GE(played, total * 9 / 10) << misses;
}
