#include <unistd.h>

#include "BallFixture.h"
#include "sim/athletes/Player.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "world/bodies/BodyLibrary.h"

namespace balltest {
namespace {

// A world with one real athlete on court, whose body the ball meets through the
// base world's body test.
class OneAthleteWorld : public FakeWorld {
public:
    Player* CourtAthlete(int order) const override { return order == 0 ? athlete : nullptr; }
    bool CollideAthleteBody(Player& p, const Vec3& centre, float radius, Vec3& point, Vec3& normal) override
    {
        return BallWorld::CollideAthleteBody(p, centre, radius, point, normal);
    }

    Player* athlete = nullptr;
};

class BallAgainstBody : public BallTest {
protected:
    void SetUp() override
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous = here;
        ASSERT_EQ(chdir(DNV_TEST_DATA), 0);  // the body meshes load as they are asked for
        library.Init(false, false, false);
        info.height = 190;
        info.build = info.breast1 = info.breast2 = 1;
        athlete = std::make_unique<Player>(0);
        athlete->Build(false, &info, &library, nullptr);
        // Without a clip the body stands on its pelvis: lift it onto the sand.
        athlete->animator.position = Vec3{30.0f, 9.8f, 0.0f};
        athlete->BodyModel::Update(kStep, Vec3{0.0f, 10.0f, 0.0f});
        bodyWorld.athlete = athlete.get();
        SetBallWorld(&bodyWorld);
    }
    void TearDown() override
    {
        SetBallWorld(nullptr);
        athlete.reset();
        library.Free(true);
        ASSERT_EQ(chdir(previous.c_str()), 0);
    }

    std::string previous;
    BodyLibrary library;
    PlayerInfo info;
    std::unique_ptr<Player> athlete;
    OneAthleteWorld bodyWorld;
};

TEST_F(BallAgainstBody, BallBouncesOffTheAthletesBodyWithItsRestitution)
{
    ASSERT_TRUE(athlete->box.IsValid()) << "the body has no collision parts";
    Place(Vec3{10.0f, 14.0f, 0.0f}, Vec3{60.0f, 4.0f, 0.0f});  // at chest height
    int seen = kContactNone;
    for (int i = 0; i < 300 && seen == kContactNone; ++i) {
        ball.contact.Reset();
        ball.Simulate(0.002f, obstacles);
        seen = ball.contact.kind;
    }
    ASSERT_EQ(seen, kContactBody);
    EXPECT_EQ(ball.contact.toucher, athlete.get());
    EXPECT_LT(ball.velocity.x, 0.0f);
    EXPECT_GT(ball.velocity.x, -0.3f * 60.0f);  // little comes back off a body
    EXPECT_LT(ball.position.x, athlete->animator.position.x);
}

}  // namespace
}  // namespace balltest
