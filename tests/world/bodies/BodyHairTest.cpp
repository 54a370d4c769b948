// The hair chain: fixed steps, settling under gravity clear of head, chest and neck.
#include <cmath>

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
};

TEST_F(BodyHairTest, DebugChain)
{
    PlayerInfo record = MakeRecord({.hair1 = 4});
    BodyModel& body = Build(&record, false);
    ASSERT_TRUE(body.HasHairChain());
    body.animator.StartClipByIndex(36);
    for (int step = 0; step < 120; ++step) body.Update(1.0f / 60.0f, Vec3{0, 20, 40});
    Vec3 centre, root;
    body.HeadMatrix().TransformPoint(centre, Vec3{1.05f, -0.44f, 0.0f});
    body.HeadMatrix().TransformPoint(root, body.hairRootOffset);
    printf("head centre %f %f %f root %f %f %f scale %f\n", centre.x, centre.y, centre.z, root.x, root.y, root.z,
           body.animator.scale);
    for (const Vec3& n : body.hairNodes) printf("node %f %f %f\n", n.x, n.y, n.z);
    for (int i = 0; i < body.hairRig->boneCount; ++i) {
        Vec3 t;
        body.hairRig->bones[i].GetTranslation(t);
        printf("bone %d at %f %f %f\n", i, t.x, t.y, t.z);
    }
}
