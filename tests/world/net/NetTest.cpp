#include "world/net/Net.h"
#include "world/net/NetCells.h"

#include "tests/world/net/NetBallStub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>

namespace {

constexpr float kStep = 0.003f;

// Steps a ball through the net: flight, collision, and the net relaxed every 0.009 s.
struct NetRun {
    explicit NetRun(Net& n) : net(n) {}

    void Flight(NetBallStub& ball, float seconds)
    {
        for (float t = 0; t < seconds; t += kStep) {
            ball.position.AddScaled(ball.velocity, kStep);
            touched = net.CollideBall(kStep, ball) || touched;
            relax -= kStep;
            if (relax < 0.00001f) {
                net.Relax(kNetRelaxStep);
                relax += kNetRelaxStep;
            }
        }
    }
    void Settle(float seconds)
    {
        for (float t = 0; t < seconds && net.animating; t += kNetRelaxStep) net.Relax(kNetRelaxStep);
    }

    Net& net;
    float relax = 0;
    bool touched = false;
};

bool AtRest(const Net& net)
{
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            const Vec3 rest = NetRestPoint(r, c, kNetDrop);
            if (net.grid[r][c].x != rest.x || net.grid[r][c].y != rest.y || net.grid[r][c].z != rest.z) return false;
        }
    return true;
}

float MaxDisplacementX(const Net& net)
{
    float most = 0;
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) most = std::fmax(most, std::fabs(net.grid[r][c].x));
    return most;
}

}  // namespace

TEST(Net, RestShapeAndBox)
{
    Net net;
    net.InitSimulation();
    EXPECT_TRUE(AtRest(net));
    EXPECT_FLOAT_EQ(net.grid[0][0].y, 21.0f);
    EXPECT_FLOAT_EQ(net.grid[5][42].y, 11.0f);
    EXPECT_FLOAT_EQ(net.grid[5][42].z, 42.0f);
    EXPECT_FLOAT_EQ(net.antennas[0][9].y, 29.0f);
    EXPECT_FLOAT_EQ(net.antennas[1][0].x, 0.3f);
    EXPECT_FLOAT_EQ(net.box.min.z, -42.0f);
    EXPECT_FLOAT_EQ(net.box.max.y, 29.0f);
    EXPECT_NEAR(net.sagProfile[21], 1.0f, 1e-6f);
    EXPECT_EQ(net.animating, 0);
}

TEST(Net, BallsOutsideTheZoneAreNotTested)
{
    Net net;
    net.InitSimulation();
    struct Case {
        Vec3 position;
        bool animating;
        bool tested;
    } cases[] = {
        {{1.5f, 20, 0}, false, false},  // beside the resting net
        {{1.5f, 20, 0}, true, true},    // beside a moving net
        {{0, 10.9f, 0}, true, false},
        {{0, 37.1f, 0}, true, false},
        {{0, 20, 43.5f}, true, false},
    };
    for (const Case& c : cases) {
        NetBallStub ball;
        ball.position = c.position;
        ball.tapeNow = 1;  // a tested ball moves this into tapeBefore
        net.animating = c.animating;
        net.CollideBall(kStep, ball);
        EXPECT_EQ(ball.tapeBefore == 1, c.tested) << c.position.x << " " << c.position.y << " " << c.position.z;
    }
}

TEST(Net, BallPushedIntoTheMeshMovesItAndComesBackOut)
{
    Net net;
    net.InitSimulation();
    NetRun run(net);
    NetBallStub ball;
    ball.position.Set(-3, 16, 5);
    ball.velocity.Set(30, 0, 0);
    run.Flight(ball, 0.4f);
    EXPECT_TRUE(run.touched);
    EXPECT_EQ(ball.lastKind, kNetContactMesh);
    EXPECT_NE(net.animating, 0);
    EXPECT_EQ(net.pushSide, 1.0f);
    // The cloth gave way, held the ball back and threw it out again.
    EXPECT_GT(MaxDisplacementX(net), 0.5f);
    EXPECT_LE(ball.velocity.x, 15.0f);
    EXPECT_LT(ball.position.x, 4.0f);
    EXPECT_FLOAT_EQ(ball.velocity.z, 0.0f);
    // Alone, the net relaxes back to the exact rest grid and shows its static model.
    run.Settle(60.0f);
    EXPECT_EQ(net.animating, 0);
    EXPECT_TRUE(AtRest(net));
}

TEST(Net, TopTapeDeflectsAndCountsWhenTheBallLeaves)
{
    Net net;
    net.InitSimulation();
    NetBallStub ball;
    ball.position.Set(-0.9f, 21.5f, 0);
    ball.velocity.Set(20, -2, 0);
    EXPECT_TRUE(net.CollideBall(kStep, ball));
    EXPECT_EQ(ball.tapeNow, 1);
    EXPECT_LT(ball.velocity.x, 20.0f);  // the bounce took the speed into the tape
    EXPECT_TRUE(ball.contacts.empty());   // the tape counts only once the ball leaves it
    EXPECT_NE(net.grid[0][21].x, 0.0f);   // the tape gave way
    ball.position.Set(-3, 25, 0);
    net.CollideBall(kStep, ball);
    ASSERT_EQ(ball.contacts.size(), 1u);
    EXPECT_EQ(ball.contacts[0], kNetContactTape);
    EXPECT_EQ(ball.scaleRestores, 1);
    EXPECT_EQ(ball.statusSends, 1);
}

// A ball that rolls off the tape's end out of the net's reach has left the tape there,
// once: the mark must not stand until a later stroke, which it would turn into a tape touch.
TEST(Net, LeavingTheTapeOutOfReachCountsOnceThere)
{
    Net net;
    net.InitSimulation();
    NetBallStub ball;
    ball.position.Set(-0.2f, 21.9f, 36.0f);
    ball.velocity.Set(0, -1, 10);
    EXPECT_TRUE(net.CollideBall(kStep, ball));
    ASSERT_EQ(ball.tapeNow, 1);
    ball.position.Set(-0.2f, 21.9f, 44.0f);  // past the reach in z
    EXPECT_FALSE(net.CollideBall(kStep, ball));
    EXPECT_EQ(ball.contacts, std::vector<int>{kNetContactTape});
    EXPECT_EQ(ball.tapeNow, 0);
    // Served later from the far end while the net still moves: no tape touch.
    ball.position.Set(-110.0f, 30.0f, 0.0f);
    ball.velocity.Set(120, 10, 0);
    net.animating = 1;
    net.CollideBall(kStep, ball);
    EXPECT_EQ(ball.contacts, std::vector<int>{kNetContactTape});
}

TEST(Net, AntennaDeflectsTheBallAndReturnsAtOnce)
{
    Net net;
    net.InitSimulation();
    NetBallStub ball;
    ball.position.Set(-0.8f, 27, -40);
    ball.velocity.Set(20, 0, 0);
    ball.tapeNow = 1;  // a tape contact from the previous sub-step stands
    EXPECT_TRUE(net.CollideBall(0.01f, ball));
    EXPECT_EQ(ball.lastKind, kNetContactAntenna);
    // The tape contact of this sub-step (the ball has left the tape) stands.
    EXPECT_EQ(ball.contacts, (std::vector<int>{kNetContactTape, kNetContactAntenna}));
    EXPECT_EQ(net.antennaHit, 1);
    EXPECT_LT(ball.velocity.x, 20.0f);
    EXPECT_NE(net.antennas[0][7].x, -0.3f);  // the struck point was pushed
    EXPECT_EQ(net.pushSide, 0.0f);           // the mesh was not tested
    // The edge columns follow the antenna until the reset.
    net.Relax(kNetRelaxStep);
    EXPECT_LT(net.grid[4][1].x, -0.1f);
    EXPECT_EQ(net.grid[4][21].x, 0.0f);
    NetRun(net).Settle(120.0f);
    EXPECT_EQ(net.animating, 0);
    EXPECT_EQ(net.antennaHit, 0);
    EXPECT_TRUE(AtRest(net));
}

TEST(Net, MeshPushGuardsAZeroStep)
{
    Net net;
    net.InitSimulation();
    NetBallStub ball;
    ball.position.Set(0.2f, 16, 5);
    ball.velocity.Set(10, 0, 0);
    EXPECT_TRUE(net.CollideBall(0.0f, ball));
    EXPECT_TRUE(std::isfinite(ball.velocity.x));
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) ASSERT_TRUE(std::isfinite(net.grid[r][c].x));
}

TEST(Net, PushCapWorksForBothSides)
{
    // A fast ball into a net already carried far the other way gets a push of more
    // than 100 from the cloth: capped on either side alike.
    for (float side : {1.0f, -1.0f}) {
        Net net;
        net.InitSimulation();
        NetBallStub ball;
        ball.position.Set(0, 16, 5);
        ball.velocity.Set(side * 10, 0, 0);
        for (int r = 1; r <= 4; ++r)
            for (int c = 0; c < kNetColumns; ++c) net.gridPrevious[r][c].x = -side * 2.0f;
        net.CollideBall(0.001f, ball);
        EXPECT_FLOAT_EQ(ball.velocity.x, side * 10) << side;
    }
}

TEST(Net, ResetRequestIsCarriedOutByTheGameThread)
{
    Net net;
    net.InitSimulation();
    net.grid[2][10].x = 1.5f;
    net.animating = 1;
    std::thread asker([&net] { net.RequestReset(); });
    asker.join();
    EXPECT_EQ(net.animating, 1);  // nothing changes on the asking thread
    net.ApplyRequestedReset();
    EXPECT_EQ(net.animating, 0);
    EXPECT_TRUE(AtRest(net));
    // The request is carried out once: a net set moving again stays moving.
    net.grid[2][10].x = 1.5f;
    net.animating = 1;
    net.ApplyRequestedReset();
    EXPECT_EQ(net.animating, 1);
    EXPECT_FLOAT_EQ(net.grid[2][10].x, 1.5f);
}

TEST(Net, VertexBindingBandsAndOpenEdges)
{
    Net net;
    net.InitSimulation();
    net.Reset(false);  // model height
    struct Case {
        Vec3 vertex;
        int row, column;
    } cases[] = {
        {{0.5f, 24, -42}, 0, 0},
        {{0, 30, 0}, 0, 21},     // above the top tape: row 0 is open upward
        {{0, 23, 0}, 0, 21},     // on the bound between rows 0 and 1: the earlier row
        {{0, 0.5f, 10}, 5, 26},  // row 5 reaches down to the sand
        {{0, -0.5f, 10}, 6, 43}, // below the sand: unbound
        {{0, 20, -60}, 2, 0},    // column 0 is open toward -z
        {{0, 20, 60}, 2, 42},
        {{3, 20, 1}, 2, 21},     // any x
    };
    for (const Case& c : cases) {
        const NetVertexBinding b = net.BindGridVertex(c.vertex);
        EXPECT_EQ(b.row, c.row) << c.vertex.y << " " << c.vertex.z;
        EXPECT_EQ(b.column, c.column) << c.vertex.y << " " << c.vertex.z;
    }
    const NetVertexBinding on = net.BindGridVertex(Vec3{0.5f, 24, -42});
    EXPECT_FLOAT_EQ(on.offset.x, 0.5f);
    const NetVertexBinding feeler = net.BindAntennaVertex(Vec3{0.2f, 18.5f, 40});
    EXPECT_EQ(feeler.row, 1);
    EXPECT_EQ(feeler.column, 2);
    EXPECT_EQ(net.BindAntennaVertex(Vec3{0, 18, 0}).row, 2);
}

TEST(Net, SegmentHitsQuadWithinItsWidth)
{
    const Vec3 p{0, 10, 0}, q{0, 12, 0};
    // At right angles to p-q along the diagonal of x and z, passing at a distance
    // across both; the boxes of the two segments overlap.
    const auto across = [&](float distance, float y, Vec3& a, Vec3& b) {
        const float k = distance / std::sqrt(2.0f);
        a.Set(k - 5, y, -k - 5);
        b.Set(k + 5, y, -k + 5);
    };
    Vec3 a, b;
    across(0.05f, 11, a, b);
    EXPECT_TRUE(SegmentHitsQuad(p, q, a, b, 0.1f));
    across(0.15f, 11, a, b);
    EXPECT_FALSE(SegmentHitsQuad(p, q, a, b, 0.1f));
    // Crossing the line of p-q beyond q, and before p.
    EXPECT_FALSE(SegmentHitsQuad(p, q, Vec3{-5, 10.5f, -5}, Vec3{5, 14.5f, 5}, 0.1f));
    EXPECT_FALSE(SegmentHitsQuad(p, q, Vec3{-5, 7.5f, -5}, Vec3{5, 11.5f, 5}, 0.1f));
    EXPECT_TRUE(SegmentHitsQuad(p, q, Vec3{-5, 9, -5}, Vec3{5, 13, 5}, 0.1f));
    // In the plane x = 0 with the vertical segment: solved with (y, z).
    EXPECT_TRUE(SegmentHitsQuad(p, q, Vec3{0, 11, -5}, Vec3{0, 11, 5}, 0.1f));
    EXPECT_FALSE(SegmentHitsQuad(p, q, Vec3{0, 13, -5}, Vec3{0, 13.5f, 5}, 0.1f));
}

TEST(Net, SegmentThroughTheNetHitsItAndOneOverItDoesNot)
{
    Net net;
    net.InitSimulation();
    // Through a knot of the mesh (row 3 at y 15, column 23 at z 4) and through a hole.
    EXPECT_TRUE(net.HitBySegment(Vec3{-20, 13, 4.2f}, Vec3{20, 17, 3.8f}));
    EXPECT_FALSE(net.HitBySegment(Vec3{-20, 14, 3.3f}, Vec3{20, 18, 3.1f}));
    EXPECT_FALSE(net.HitBySegment(Vec3{-20, 40, 3}, Vec3{20, 45, 3}));
    EXPECT_FALSE(net.HitBySegment(Vec3{-20, 15, 60}, Vec3{20, 15, 60}));
}

TEST(Net, NetAtRestStaysExactlyAtRest)
{
    Net net;
    net.InitSimulation();
    const Aabb box = net.box;
    NetRun run(net);
    NetBallStub ball;  // a ball flying past beside the net does not wake it
    ball.position.Set(-20, 16, 5);
    ball.velocity.Set(0, 0, 10);
    run.Flight(ball, 3.0f);
    EXPECT_FALSE(run.touched);
    EXPECT_EQ(net.animating, 0);
    EXPECT_TRUE(AtRest(net));
    for (int r = 0; r < kNetRows; ++r)
        for (int c = 0; c < kNetColumns; ++c) {
            const Vec3 rest = NetRestPoint(r, c, kNetDrop);
            EXPECT_TRUE(net.gridPrevious[r][c].x == rest.x && net.gridPrevious[r][c].y == rest.y &&
                        net.gridPrevious[r][c].z == rest.z);
        }
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < kAntennaPoints; ++k) {
            const Vec3 rest = AntennaRestPoint(a, k, kNetDrop);
            EXPECT_TRUE(net.antennas[a][k].x == rest.x && net.antennas[a][k].y == rest.y &&
                        net.antennas[a][k].z == rest.z);
        }
    EXPECT_TRUE(net.box.min.x == box.min.x && net.box.max.y == box.max.y && net.box.min.z == box.min.z);
    // The net raised to model height stays there too: resting relaxes leave it alone.
    net.Reset(false);
    for (int i = 0; i < 1000; ++i) net.Relax(kNetRelaxStep);
    EXPECT_EQ(net.grid[2][7].y, NetRestPoint(2, 7, 0).y);
    EXPECT_EQ(net.animating, 0);
}


TEST(Net, CellPassesMatchTheRowByRowOrderToTheBit)
{
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;  // -0.5 to 0.5
    };
    // A resting net, one pushed in places (with signed zeros left in), and one thrown about.
    for (float spread : {0.0f, 0.8f, 6.0f}) {
        Vec3 fast[kNetRows][kNetColumns], sse[kNetRows][kNetColumns], plain[kNetRows][kNetColumns];
        for (int r = 0; r < kNetRows; ++r)
            for (int c = 0; c < kNetColumns; ++c) {
                Vec3 p = NetRestPoint(r, c, kNetDrop);
                if (spread > 0.0f && (r + c) % 3 != 0) {
                    p.x = spread * next();
                    p.y += spread * next();
                    p.z += spread * next();
                } else if (spread > 0.0f && c % 2 == 0) {
                    p.x = -0.0f;
                }
                fast[r][c] = sse[r][c] = plain[r][c] = p;
            }
        for (int round = 0; round < 25; ++round) {
            RelaxNetCells(fast);
            RelaxNetCells(sse, false);
            RelaxNetCellsInOrder(plain);
            ASSERT_EQ(std::memcmp(fast, plain, sizeof fast), 0) << "spread " << spread << " round " << round;
            ASSERT_EQ(std::memcmp(sse, plain, sizeof sse), 0) << "spread " << spread << " round " << round;
        }
    }
}
