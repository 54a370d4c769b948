// The hair chain: fixed steps, jumps and degenerate chains, and settling under gravity
// clear of the head, the chest block and the neck.
#include <cmath>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "tests/world/bodies/BodyFixture.h"
#include "world/bodies/SkeletonPose.h"

class BodyHairTest : public BodyDataFixture {
protected:
    void SetUp() override
    {
        InitAxisVectors();
        EnterDataSet();
        LoadLibraries(false);
    }

    BodyModel& WithHair(uint8_t style, PlayerInfo& record)
    {
        record = MakeRecord({.hair1 = style});
        BodyModel& body = Build(&record, false);
        body.animator.StartClipByIndex(36);
        body.Update(0.0f, target_);
        return body;
    }

    const Vec3 target_{0.0f, 20.0f, 60.0f};
};

TEST_F(BodyHairTest, TheChainStepsAtThirtyHertzAndCarriesTheRest)
{
    PlayerInfo record;
    BodyModel& body = WithHair(4, record);
    ASSERT_TRUE(body.HasHairChain());
    const struct {
        float dt, left;
    } steps[] = {{0.02f, 0.02f}, {0.02f, 0.04f - kHairStep}, {0.05f, 0.04f - kHairStep + 0.05f - kHairStep}};
    body.hairTime = 0.0f;
    for (const auto& s : steps) {
        body.SimulateHair(s.dt);
        EXPECT_NEAR(body.hairTime, s.left, 1e-5f) << s.dt;
    }
    body.hairTime = 0.0f;
    body.SimulateHair(0.05f);
    EXPECT_NEAR(body.hairTime, 0.05f - kHairStep, 1e-5f);
}

TEST_F(BodyHairTest, AJumpOrADegenerateChainHangsItStraightDown)
{
    PlayerInfo record;
    BodyModel& body = WithHair(5, record);
    ASSERT_TRUE(body.HasHairChain());
    body.animator.position.x += 20.0f;
    body.animator.BuildWorldMatrix();
    body.UpdatePartBoxes();
    body.SimulateHair(kHairStep * 0.5f);  // only poses: the nodes stay behind
    body.SimulateHair(kHairStep);         // a step: the root is far away, so the chain starts again
    const std::vector<Vec3>& nodes = body.hairNodes;
    for (size_t i = 1; i < nodes.size(); ++i) {
        EXPECT_LT(nodes[i].y, nodes[i - 1].y);
        EXPECT_NEAR(nodes[i].x, nodes[0].x, 2.5f);  // hanging, not left behind
    }
    // Every node at one place: the next posing starts the chain again.
    for (Vec3& node : body.hairNodes) node = body.hairNodes[0];
    body.PoseHair(true);
    EXPECT_GT(body.hairNodes[0].y - body.hairNodes.back().y, 1.0f);
    // A body without a record sizes its chain by 1.
    BodyModel& plain = Build(static_cast<PlayerInfo*>(nullptr), false);
    EXPECT_FALSE(plain.HasHairChain());
    EXPECT_FLOAT_EQ(plain.SizeFactor(), 1.0f);
}

TEST_F(BodyHairTest, StaticHairHasNoChainAndBadChainsNone)
{
    PlayerInfo record;
    BodyModel& body = WithHair(1, record);
    EXPECT_FALSE(body.HasHairChain());
    EXPECT_NE(body.hairModel, nullptr);
    const std::vector<Vec3> before = body.hairNodes;
    body.SimulateHair(0.1f);
    body.PoseHair(true);
    EXPECT_EQ(body.hairRig, nullptr);
    // A skinned hair of 2 or 21 bones (or none) gets no chain, and so no hair at all.
    SkinnedModel badHair;
    for (int bones : {kMinHairBones - 1, kMaxSkinBones + 1, 0}) {
        badHair.boneCount = static_cast<uint8_t>(bones);
        body.hairSkinnedModel = &badHair;
        body.InitHair();
        EXPECT_FALSE(body.HasHairChain()) << bones;
        EXPECT_EQ(body.hairSkinnedModel, nullptr) << bones;
        EXPECT_EQ(body.hairRig, nullptr) << bones;
    }
    // Style 0 is no hair; a style number past the library's wears the last style.
    PlayerInfo none = MakeRecord({.hair1 = 0});
    BodyModel& bald = Build(&none, false);
    EXPECT_EQ(bald.hairModel, nullptr);
    EXPECT_EQ(bald.hairSkinnedModel, nullptr);
    EXPECT_FALSE(bald.HasHairChain());
    ASSERT_GT(athletes.hairCount, 0);
    PlayerInfo beyond = MakeRecord({.hair1 = static_cast<uint8_t>(athletes.hairCount + 1)});
    PlayerInfo last = MakeRecord({.hair1 = athletes.hairCount});
    BodyModel& past = Build(&beyond, false);
    BodyModel& lastStyle = Build(&last, false);
    EXPECT_EQ(past.looks.hair1, athletes.hairCount);
    EXPECT_EQ(past.hairModel, lastStyle.hairModel);
    EXPECT_EQ(past.hairSkinnedModel, lastStyle.hairSkinnedModel);
    EXPECT_TRUE(past.hairModel || past.hairSkinnedModel);
}

TEST_F(BodyHairTest, EveryChainSettlesClearOfHeadChestAndNeck)
{
    for (uint8_t style = 1; style <= athletes.hairCount; ++style) {
        // Standing still (no clip: the built pose) the chain comes to rest; running, it
        // swings but stays out of the body's shapes.
        for (int clip : {-1, 56}) {
            PlayerInfo record = MakeRecord({.hair1 = style});
            BodyModel& body = Build(&record, false);
            if (!body.HasHairChain()) continue;
            if (clip >= 0) body.animator.StartClipByIndex(clip);
            for (int step = 0; step < 300; ++step) {
                body.Update(1.0f / 60.0f, target_);
                if (clip >= 0) body.animator.position.Set(0.0f, body.animator.position.y, 0.0f);
            }
            Vec3 centre;
            body.HeadMatrix().TransformPoint(centre, Vec3{1.05f, -0.44f, 0.0f});
            const float* C = body.chestShape;
            for (size_t i = 1; i < body.hairNodes.size(); ++i) {
                const Vec3& p = body.hairNodes[i];
                Vec3 d;
                d.Sub(p, centre);
                EXPECT_GE(d.Length(), body.SizeFactor() - 0.05f) << int(style) << " node " << i;
                Vec3 l;
                body.chestInverse.TransformPoint(l, p);
                const bool inBlock = C[0] + 0.05f < l.x && l.x < C[3] - 0.05f && C[1] + 0.05f < l.y &&
                                     l.y < C[4] - 0.05f && C[2] + 0.05f < l.z && l.z < C[5] - 0.05f;
                EXPECT_FALSE(inBlock) << int(style) << " node " << i;
                Vec3 n;
                body.neckInverse.TransformPoint(n, p);
                const float y = 0.5f * (n.y - 0.8f);
                if (n.x > -0.95f && n.x < 1.95f) {
                    EXPECT_GE(y * y + n.z * n.z, 0.6f) << int(style) << " node " << i;
                }
                EXPECT_LT(p.y, body.hairNodes[0].y) << int(style);  // it hangs
                if (clip < 0) {
                    Vec3 moved;
                    moved.Sub(p, body.hairPrevNodes[i]);
                    EXPECT_LT(moved.Length(), 0.02f) << int(style) << " node " << i;
                }
            }
            // The bones follow the nodes, scaled with the body.
            Vec3 first, lagged;
            body.hairRig->bones[1].GetTranslation(first);
            lagged.Add(body.hairNodes[0], body.hairLag);
            EXPECT_NEAR(first.y, lagged.y, 1e-4f);
            EXPECT_NEAR(AxisOf(body.hairRig->bones[2], 0).Length(), body.SizeFactor(), 1e-4f);
        }
    }
}
