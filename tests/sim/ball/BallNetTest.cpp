/*
 * Throws the ball at a simulated net and checks which contact kinds come back. Each test places
 * the ball, lets Fly step it against the venue, and searches the collected kinds for mesh, tape or
 * antenna. The net belongs to the fixture, so a second flight in one test calls InitSimulation
 * again first.
 */
#include "BallFixture.h"
#include "sim/ball/VenueObstacles.h"
#include "world/net/Net.h"

namespace balltest {
namespace {

class BallAgainstNet : public BallTest {
protected:
    BallAgainstNet() : venue(&net, nullptr) { net.InitSimulation(); }

    // Flies for up to the ball time and collects the contact kinds seen.
    std::vector<int> Fly(float limit)
    {
        std::vector<int> kinds;
        for (float t = 0.0f; t < limit; t += 0.002f) {
            // Cleared before each step, so a contact read after Simulate cannot be left over from
            // an earlier one.
            ball.contact.Reset();
            ball.Simulate(0.002f, venue);
            // Repeats in a row are stored once: mesh, mesh, tape, mesh gives three entries.
            if (ball.contact.kind != kContactNone &&
                (kinds.empty() || kinds.back() != ball.contact.kind))
                kinds.push_back(ball.contact.kind);
            maxX = std::max(maxX, ball.position.x);
        }
        return kinds;
    }
    static bool Has(const std::vector<int>& kinds, int kind)
    {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }

    Net net;
    VenueObstacles venue;
    float maxX = -1000.0f;
};

TEST_F(BallAgainstNet, MeshCatchesTheBallAndSettlesAgain)
{
    Place(Vec3{-8.0f, 16.0f, 0.0f}, Vec3{40.0f, 5.0f, 0.0f});
    const std::vector<int> kinds = Fly(0.6f);
    EXPECT_TRUE(Has(kinds, kContactNetMesh));
    EXPECT_LT(maxX, 8.0f);  // the cloth gives a little but the ball stays on its side
    for (int i = 0; i < 600; ++i) ball.Simulate(kStep, venue);
    EXPECT_FALSE(venue.NetMoving());
    EXPECT_TRUE(std::isfinite(ball.position.x));
}

TEST_F(BallAgainstNet, TapeAndAntennaAreContactsOfTheirOwn)
{
    Place(Vec3{-8.0f, 21.5f, 10.0f}, Vec3{40.0f, 5.0f, 0.0f});
    std::vector<int> kinds = Fly(0.5f);
    EXPECT_TRUE(Has(kinds, kContactTape));

    net.InitSimulation();
    Place(Vec3{-8.0f, 26.0f, 40.0f}, Vec3{40.0f, 5.0f, 0.0f});
    kinds = Fly(0.5f);
    EXPECT_TRUE(Has(kinds, kContactAntenna));
}

TEST_F(BallAgainstNet, HighBallsPassWithoutTouchingIt)
{
    // At 40 along x, 0.6 s carries the ball about 24 units, from -15 to 9, so ending beyond 5
    // shows it crossed.
    Place(Vec3{-15.0f, 30.0f, 0.0f}, Vec3{40.0f, 10.0f, 0.0f});
    const std::vector<int> kinds = Fly(0.6f);
    EXPECT_FALSE(Has(kinds, kContactNetMesh) || Has(kinds, kContactTape) || Has(kinds, kContactAntenna));
    EXPECT_GT(ball.position.x, 5.0f);
}

}  // namespace
}  // namespace balltest
