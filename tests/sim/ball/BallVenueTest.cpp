#include <unistd.h>

#include "BallFixture.h"
#include "graphics/models/Model.h"
#include "sim/ball/VenueObstacles.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"

namespace balltest {
namespace {

// The ball in a generated venue: its collision set, the chair and the net.
class BallInVenue : public BallTest {
protected:
    void SetUp() override
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous = here;
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
        ASSERT_TRUE(arena.LoadCollision("Camping"));
        net.InitSimulation();
    }
    void TearDown() override
    {
        arena.Release();
        ASSERT_EQ(chdir(previous.c_str()), 0);
    }
    std::vector<int> Drop(const Vec3& from, float seconds)
    {
        Place(from, Vec3{});
        std::vector<int> kinds;
        for (float t = 0.0f; t < seconds; t += kStep) {
            ball.Update(kStep, &net, &arena.collision);
            if (ball.contact.kind != kContactNone) kinds.push_back(ball.contact.kind);
        }
        return kinds;
    }

    std::string previous;
    Arena arena;
    Net net;
};

TEST_F(BallInVenue, DropOnTheChairBouncesOffItAndOpenSandOnlyTouchesSand)
{
    ASSERT_NE(arena.refereeChair, nullptr);
    const Aabb box = arena.refereeChair->box;
    ASSERT_TRUE(box.IsValid());
    // The ball meets the chair through the collision data, which holds its box.
    const Aabb& held = arena.collision.chairBox;
    EXPECT_TRUE(held.min.x == box.min.x && held.min.y == box.min.y && held.min.z == box.min.z &&
                held.max.x == box.max.x && held.max.y == box.max.y && held.max.z == box.max.z);
    const Vec3 top{(box.min.x + box.max.x) * 0.5f, box.max.y + 6.0f, (box.min.z + box.max.z) * 0.5f};
    ball.Init(false, nullptr, &level);  // a drill: no referee's body in the way
    std::vector<int> kinds = Drop(top, 0.6f);
    ASSERT_FALSE(kinds.empty());
    EXPECT_TRUE(kinds[0] == kContactChair || kinds[0] == kContactVenue) << kinds[0];
    EXPECT_GT(ball.position.y, box.max.y * 0.5f);  // it did not fall through

    kinds = Drop(Vec3{40.0f, 15.0f, 20.0f}, 1.5f);
    ASSERT_FALSE(kinds.empty());
    for (int kind : kinds) EXPECT_EQ(kind, kContactSand);
}

}  // namespace
}  // namespace balltest
