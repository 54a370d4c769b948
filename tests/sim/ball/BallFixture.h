// A small match around the ball for its tests: four stand-in athletes with their
// animators, hands and team answers; a referee that records what it is told; sounds
// that are counted; and obstacles a test switches on one by one.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/Animator.h"
#include "platform/Random.h"
#include "shell/session/NetRole.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/ball/BallObstacles.h"
#include "sim/ball/BallWorld.h"
#include "sim/hooks/MatchHooks.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/tuning/LevelConfig.h"

namespace balltest {

// Length of a fixed step in real seconds. The ball is stepped in its own time, so callers divide
// this by GetBallScale() to get one real step.
constexpr float kStep = 0.0166f;

// A real athlete (built without a body) with the answers its team would give.
struct FakeAthlete {
    explicit FakeAthlete(int slot)
        : player(std::make_unique<Player>(static_cast<uint8_t>(slot / 2))), animator(player->animator)
    {
    }

    // Must stay declared before animator, whose reference is taken from it during construction.
    // The player lives on the heap, so that reference stays valid when the vector moves this
    // struct.
    std::unique_ptr<Player> player;
    Animator& animator;
    bool ballAtHand = false;
    Vec3 hand;
    int team = 0;
    int index = 0;
    int teamState = 0;
    uint32_t command = 0;
    bool hitter = false;
    bool body = false;  // collides as a sphere of radius 3 around its position + 10 up
    int shotsCounted = 0;
    bool antenna = false;
};

// One message to the referee. hasData tells a null pointer from a real payload, and the bytes are
// copied because the sender's buffer need not outlive the call.
struct Posted {
    int message;
    bool hasData;
    std::vector<uint8_t> data;
};

// Answers the ball's questions from plain fields that a test sets, and records what the ball tells
// it. Athletes are identified by the address of their Player.
class FakeWorld : public BallWorld {
public:
    FakeWorld()
    {
        athletes.reserve(4);
        // Slots 0 to 3 become teams 0, 1, 0, 1 with indexes 0, 0, 1, 1, so athletes 0 and 2 play
        // together.
        for (int i = 0; i < 4; ++i) {
            athletes.emplace_back(i);
            athletes[i].team = i % 2;
            athletes[i].index = i / 2;
        }
    }

    Player* Key(int i) { return athletes[i].player.get(); }
    // Finds the record by address. The const_cast lets the const overrides and the counting ones
    // share this lookup. An unknown athlete fails the test without stopping it, and athlete 0 is
    // returned so that the reference stays valid.
    FakeAthlete& Of(const Player& p) const
    {
        for (const FakeAthlete& a : athletes)
            if (a.player.get() == &p) return const_cast<FakeAthlete&>(a);
        ADD_FAILURE() << "unknown athlete";
        return const_cast<FakeAthlete&>(athletes[0]);
    }

    uint32_t CommandKind(const Player& p) const override { return Of(p).command; }
    bool BallAtHand(Player& p, float, Vec3& hand) override
    {
        // The hand is written even when the answer is false.
        hand = Of(p).hand;
        return Of(p).ballAtHand;
    }
    float SkillPower(Player&) override { return skillPower; }
    int TeamIndex(const Player& p) const override { return Of(p).team; }
    int IndexInTeam(const Player& p) const override { return Of(p).index; }
    int TeamStateId(const Player& p) const override { return Of(p).teamState; }
    bool IsTeamHitter(const Player& p) const override { return Of(p).hitter; }
    void CountTeamShot(Player& p, int) override { ++Of(p).shotsCounted; }
    void SetAntennaFlag(Player& p) override { Of(p).antenna = true; }
    Player* CourtAthlete(int order) const override
    {
        // Null from order 4 on tells the caller that there are no more athletes.
        return order < 4 ? const_cast<FakeWorld*>(this)->Key(order) : nullptr;
    }
    bool CollideAthleteBody(Player& p, const Vec3& centre, float radius, Vec3& point, Vec3& normal) override
    {
        FakeAthlete& a = Of(p);
        if (!a.body) return false;
        Vec3 middle = a.animator.position;
        middle.y += 10.0f;
        // The normal first holds the whole vector from the body to the ball, so its length must be
        // tested before it is normalised. With the body at x 30 and a ball of radius 1 at x 26,
        // both at height 10, the distance is 4: they touch at x 27 with the normal along -x.
        normal.Sub(centre, middle);
        if (normal.Length() > 3.0f + radius) return false;
        normal.Normalize();
        point.MulAdd(middle, normal, 3.0f);
        return true;
    }
    bool RefereeSettled() const override { return true; }
    int RefereeStateId() const override { return refereeState; }
    void PostToReferee(int message, const void* data, int length) override
    {
        Posted p{message, data != nullptr, {}};
        if (data) p.data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
        posts.push_back(p);
    }
    void PlayEffect(int slot) override { effects.push_back(slot); }
    // Packs both numbers into one int; a test gets them back with / 10 and % 10, which holds while
    // the column is below 10.
    void PlayVoice(int row, int column) override { voices.push_back(row * 10 + column); }
    void SpawnSandSpurt(float, float, float) override { ++spurts; }
    MatchStatistics* Statistics() override { return &statistics; }

    std::vector<FakeAthlete> athletes;
    int refereeState = 4;
    float skillPower = 0.5f;
    std::vector<Posted> posts;
    std::vector<int> effects;
    std::vector<int> voices;
    int spurts = 0;
    MatchStatistics statistics;
};

// Obstacles a test turns on: a wall in the net plane below a height, a venue floor
// plane at a height, a chair box.
class FakeObstacles : public BallObstacles {
public:
    void CollideNet(Ball& ball, float h) override
    {
        // Counted before the wall is looked at, so a test can count the sub-steps of a flight with
        // no net in the way.
        ++netCalls;
        if (!wall) return;
        const Vec3& p = ball.position;
        if (std::fabs(p.x) < 1.0f && p.y < wallTop && std::fabs(p.z) < 40.0f) {
            // The normal points against the flight, so the ball is sent back to the side it came
            // from.
            Vec3 normal{ball.velocity.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
            ball.SetContact(kContactNetMesh, nullptr);
            ball.Bounce(Vec3{0.0f, p.y, p.z}, normal, 0.1f, h);
        }
    }
    void RelaxNet(float) override { ++relaxCalls; }
    void UpdateNetMeshes() override { ++meshUpdates; }
    bool CollideVenue(const Vec3& centre, float radius, Vec3& point, Vec3& normal) override
    {
        // The plane stands upright at z = -venueWallZ and faces +z. With the default 150, a ball
        // of radius 1 touches it from z -149 on.
        if (!venueWall || centre.z - radius > -venueWallZ) return false;
        point.Set(centre.x, centre.y, -venueWallZ);
        normal.Set(0.0f, 0.0f, 1.0f);
        return true;
    }
    bool ChairBox(Aabb& box) const override
    {
        // The caller's box is left as it was when there is no chair.
        if (!chair) return false;
        box = chairBox;
        return true;
    }

    bool wall = false;
    float wallTop = 21.0f;
    bool venueWall = false;
    float venueWallZ = 150.0f;
    bool chair = false;
    Aabb chairBox;
    int netCalls = 0, relaxCalls = 0, meshUpdates = 0;
};

class BallTest : public ::testing::Test {
protected:
    BallTest()
    {
        // World, net role and random seed are global, so they are set before the ball starts and
        // do not depend on which test ran before.
        SetBallWorld(&world);
        g_NetRole = kNetRoleNone;
        SeedRandom(7);
        ball.Init(true, nullptr, &level);
    }
    ~BallTest() override
    {
        // Runs while the members still exist, so the global pointer is cleared before the world it
        // points to is destroyed.
        SetBallWorld(nullptr);
        SetMatchHooks(nullptr);
        g_NetRole = kNetRoleNone;
    }

    // Places the ball at rest-free flight.
    void Place(const Vec3& p, const Vec3& v)
    {
        ball.position = p;
        // The ball's place is held twice, in position and in the orientation's translation, and
        // both must agree. Contact, clock and touch slots are left alone.
        ball.orientation.SetTranslation(p);
        ball.velocity = v;
        ball.spin.Clear();
    }
    // Ball-time steps of one real fixed step each.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) ball.Update(kStep / ball.GetBallScale(), obstacles);
    }
    // Flies (without touches) until the first sand contact or the time limit, in
    // ball seconds; returns the ball time flown, the position at the contact in out.
    float FlyToSand(Vec3& out, float limit = 10.0f)
    {
        float flown = 0.0f;
        const float dt = 0.002f;
        while (flown < limit) {
            // Cleared before each step, so the kind read after it belongs to that step. If no sand
            // is met, the loop ends at the limit and out is simply where the ball is then.
            ball.contact.Reset();
            ball.Simulate(dt, obstacles);
            flown += dt;
            if (ball.contact.kind == kContactSand) break;
        }
        out = ball.position;
        return flown;
    }

    static AnimationClip MakeClip(uint8_t kind, uint32_t eventKind, uint16_t eventCount, int16_t slot = 0)
    {
        AnimationClip clip;
        clip.kind = kind;
        clip.eventKind = eventKind;
        clip.eventCount = eventCount;
        clip.duration = 2.0f;
        clip.slot = slot;
        return clip;
    }

    FakeWorld world;
    FakeObstacles obstacles;
    LevelConfig level;
    // Declared last and so destroyed first, while the world and the level it was given still
    // exist.
    Ball ball;
};

}  // namespace balltest
