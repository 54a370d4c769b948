// Bodies built headless from the data set: looks, scales, head look, jiggle, parts,
// ball contact and the places the skeleton's constants land on the body.
#include <cmath>
#include <cstring>

#include "graphics/animation/AnimationClip.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "tests/world/bodies/BodyFixture.h"
#include "world/bodies/SkeletonPose.h"
#include "platform/FolderSearch.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "sim/teamfiles/TeamFile.h"
#include "world/sand/SandSpurts.h"

namespace {

constexpr int kIdleClip = 36;
constexpr int kRunClip = 56;
constexpr int kStrokeClip = 0;

float AxisLength(const Matrix4& m, int column) { return AxisOf(m, column).Length(); }

bool Inside(const Aabb& box, const Vec3& p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
           p.z <= box.max.z;
}

}  // namespace

class BodyModelTest : public BodyDataFixture {
protected:
    void SetUp() override
    {
        InitAxisVectors();
        EnterDataSet();
        LoadLibraries(false);
    }

    // A body playing a clip, stepped a while at 60 steps a second.
    BodyModel& Posed(const Looks& looks, int clip, int steps, Vec3 target = Vec3{0.0f, 20.0f, 60.0f})
    {
        records_.push_back(std::make_unique<PlayerInfo>(MakeRecord(looks)));
        BodyModel& body = Build(records_.back().get(), false);
        body.animator.StartClipByIndex(clip);
        for (int i = 0; i < steps; ++i) body.Update(1.0f / 60.0f, target);
        return body;
    }

    std::vector<std::unique_ptr<PlayerInfo>> records_;
};

TEST_F(BodyModelTest, LooksGiveScalesAndStayWithinTheLibrary)
{
    const struct {
        Looks looks;
        float breastScale;
        int jiggle, build;
        float size;
    } cases[] = {
        {{.height = 190, .build = 1, .breast1 = 1, .breast2 = 1}, 0.85f, 0, 0, 1.0f},
        {{.height = 171, .build = 2, .breast1 = 2, .breast2 = 3}, 1.0f, 5, 1, 0.9f},
        {{.height = 209, .build = 3, .breast1 = 3, .breast2 = 3}, 1.1f, 8, 2, 1.1f},
        // Out of range: clamped, and a height of 0 or 255 gives no absurd scale.
        {{.height = 0, .build = 0, .breast1 = 0, .breast2 = 9}, 0.85f, 2, 0, 140.0f / 190.0f},
        {{.height = 255, .build = 7, .breast1 = 200, .breast2 = 0}, 1.1f, 6, 2, 220.0f / 190.0f},
    };
    for (const auto& c : cases) {
        PlayerInfo record = MakeRecord(c.looks);
        BodyModel& body = Build(&record, false);
        EXPECT_FLOAT_EQ(body.breastScale, c.breastScale);
        EXPECT_EQ(body.jiggleIndex, c.jiggle);
        EXPECT_EQ(body.buildIndex, c.build);
        EXPECT_FLOAT_EQ(body.animator.scale, c.size);
        EXPECT_FLOAT_EQ(body.SizeFactor(), c.size);
        EXPECT_FLOAT_EQ(body.halfHeight, c.size * 9.5f);
    }
    PlayerInfo wild = MakeRecord({.hair1 = 200, .skin = 99, .suit = 0, .face = 50, .hair2 = 77});
    BodyModel& body = Build(&wild, false);
    EXPECT_EQ(body.looks.skin, athletes.skinCount);
    EXPECT_EQ(body.looks.face, athletes.FaceCount(athletes.skinCount));
    EXPECT_EQ(body.looks.suit, 1);
    EXPECT_EQ(body.looks.hair1, athletes.hairCount);
    EXPECT_EQ(body.looks.hair2, athletes.HairColourCount(athletes.hairCount));
    // Headless: nothing of the drawing state, and the record keeps its values.
    EXPECT_EQ(body.cpuTarget, nullptr);
    EXPECT_EQ(body.shadowCamera, nullptr);
    EXPECT_EQ(body.composedSkin, nullptr);
    EXPECT_EQ(wild.skin, 99);
    EXPECT_EQ(body.info, &wild);
}

TEST_F(BodyModelTest, SpecialNamesChooseTheirBodiesEvenUnterminated)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {{"TAVRO", 1}, {"VOSKARA", 2}, {"Tavro", 0}, {"TAVROS", 0}, {"Arden", 0}};
    for (const auto& c : cases) {
        PlayerInfo record = MakeRecord({.secondName = c.name});
        BodyModel& body = Build(&record, false);
        EXPECT_EQ(body.body, athletes.GetBody(static_cast<uint8_t>(c.index))) << c.name;
    }
    PlayerInfo full = MakeRecord({});
    memset(full.secondName, 'A', sizeof full.secondName);  // no terminator in the record
    BodyModel& body = Build(&full, false);
    EXPECT_EQ(body.body, athletes.GetBody(0));
    EXPECT_EQ(strlen(body.looks.secondName), 19u);
    // A body without a record is sized 1 and built of the bind pose.
    BodyModel& plain = Build(static_cast<PlayerInfo*>(nullptr), false);
    EXPECT_FLOAT_EQ(plain.SizeFactor(), 1.0f);
    EXPECT_TRUE(plain.box.IsValid());
}

TEST_F(BodyModelTest, BuildScalesTheSkeletonOnceAfterEachStep)
{
    const struct {
        uint8_t build;
        float pelvis, thigh, spine, hand;  // entries t0, t1, t4, t8
    } rows[] = {{1, 1.0f, 0.9f, 0.8f, 0.95f}, {2, 1.0f, 1.0f, 1.0f, 1.0f}, {3, 1.1f, 1.05f, 1.1f, 1.02f}};
    for (const auto& row : rows) {
        BodyModel& body = Posed({.build = row.build, .breast1 = 1}, kIdleClip, 3);
        const auto before = body.animator.boneMatrices;
        const Matrix4 breast = body.breastBones[0];
        body.UpdateSkeleton();
        const float expected[4][2] = {{0, row.pelvis}, {2, row.thigh}, {8, row.spine}, {17, row.hand}};
        for (const auto& e : expected) {
            const int bone = static_cast<int>(e[0]);
            EXPECT_NEAR(AxisLength(body.animator.boneMatrices[bone], 0) / AxisLength(before[bone], 0), e[1], 1e-4f)
                << int(row.build) << " bone " << bone;
        }
        for (int never : {9, 11})
            EXPECT_NEAR(AxisLength(body.animator.boneMatrices[never], 1), AxisLength(before[never], 1), 1e-5f);
        EXPECT_NEAR(AxisLength(body.breastBones[0], 2) / AxisLength(breast, 2), 0.85f, 1e-4f);
        // A second call without a step scales nothing more.
        const auto once = body.animator.boneMatrices;
        body.UpdateSkeleton();
        EXPECT_EQ(memcmp(once.data(), body.animator.boneMatrices.data(), sizeof once), 0);
    }
}

TEST_F(BodyModelTest, TheHeadTurnsToATargetInFrontAndBlendsBack)
{
    BodyModel& body = Posed({}, kIdleClip, 2);
    AnimationClip* clip = body.animator.current.clip;
    ASSERT_NE(clip, nullptr);
    Vec3 head, forward = AxisOf(body.animator.world, 2);
    body.HeadMatrix().GetTranslation(head);
    Vec3 front, behind;
    front.MulAdd(head, forward, 30.0f);
    front.x += 8.0f;  // a little to one side
    behind.MulAdd(head, forward, -30.0f);
    clip->clipFlags |= kClipFlagHeadLook;
    const struct {
        const Vec3* target;
        float dt, blend;
    } steps[] = {{&behind, 0.1f, -1.0f}, {&front, 0.1f, 0.3f}, {&front, 0.1f, 0.6f}, {&behind, 0.1f, -0.3f},
                 {&behind, 0.5f, -1.0f}, {&front, 1.0f, 1.0f}};
    for (const auto& s : steps) {
        body.Pose(*s.target, s.dt);
        EXPECT_NEAR(body.lookBlend, s.blend, 1e-5f);
    }
    // At a full look the face (-y of the head) points at the target.
    Vec3 face = AxisOf(body.HeadMatrix(), 1), toTarget;
    face.Scale(-1.0f);
    face.Normalize();
    toTarget.Sub(front, head);
    toTarget.Normalize();
    EXPECT_GT(face.Dot(toTarget), 0.99f);
    clip->clipFlags &= static_cast<uint8_t>(~kClipFlagHeadLook);
}

TEST_F(BodyModelTest, TheSkeletonsConstantsLandOnTheBody)
{
    BodyModel& body = Posed({}, kIdleClip, 1);
    // The hair's head centre lies inside the head part.
    Vec3 centre;
    body.HeadMatrix().TransformPoint(centre, Vec3{1.05f, -0.44f, 0.0f});
    EXPECT_TRUE(Inside(body.parts[kPartHead].box, centre));
    // The breast anchors sit in front of the chest, at the bust, left and right.
    const Matrix4& chest = body.ChestMatrix();
    Vec3 chestAt;
    chest.GetTranslation(chestAt);
    for (float side : {-0.8f, 0.8f}) {
        Vec3 anchor, local;
        chest.TransformPoint(anchor, Vec3{1.12f, 0.96f, side});
        body.animator.world.InvertAffine(body.neckInverse);  // reuse a matrix: body-frame point
        body.neckInverse.TransformPoint(local, anchor);
        EXPECT_GT(local.z, 0.7f) << side;                   // in front of the chest's middle
        EXPECT_NEAR(local.x, side > 0 ? 0.8f : -0.8f, 0.2f);  // +z of the chest is the left
        EXPECT_NEAR(local.y, 4.0f, 0.5f);                   // at the bust
    }
    // The neck's cylinder holds the neck: its skin lies within the ellipse.
    SkinnedModel* mesh = athletes.GetBody(0);
    int neckVertices = 0;
    for (const SkinnedSubmesh& submesh : mesh->submeshes)
        for (size_t v = 0; v < submesh.vertices.size(); ++v) {
            const SkinInfluence& first = submesh.vertices[v].influences[0];
            if (submesh.influenceData[v * 5] != 10 || first.weight < 0.99f) continue;
            ++neckVertices;
            const float y = 0.5f * (first.y - 0.8f);
            EXPECT_LT(y * y + first.z * first.z, 0.64f);
            EXPECT_GT(first.x, -1.0f);
            EXPECT_LT(first.x, 2.0f);
        }
    EXPECT_GT(neckVertices, 0);
}

TEST_F(BodyModelTest, BreastMassesFollowTheChestAndSnapBackAfterAJump)
{
    BodyModel& body = Posed({.breast1 = 3, .breast2 = 3}, kRunClip, 30);
    for (int side = 0; side < 2; ++side) {
        Vec3 d;
        d.Sub(body.jiggleMasses[side], body.jiggleAnchors[side]);
        EXPECT_LE(std::fabs(d.x), 0.01f * 14 + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 0.02f * 14 + 1e-4f);
    }
    body.animator.position.x += 50.0f;  // a teleport
    body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
    for (int side = 0; side < 2; ++side) {
        Vec3 d;
        d.Sub(body.jiggleMasses[side], body.jiggleAnchors[side]);
        EXPECT_LT(d.Length(), 0.5f);
    }
    // The breast bones are the chest's matrix moved by the jiggle.
    EXPECT_FLOAT_EQ(body.breastBones[0].m[0], body.animator.boneMatrices[9].m[0]);
}

TEST_F(BodyModelTest, ABallAtTheRightHandTouchesItAndAboveTheHeadNothing)
{
    BodyModel& body = Posed({}, kStrokeClip, 8);
    const BodyPart& hand = body.parts[kPartRightHand];
    Vec3 handCentre;
    handCentre.Add(hand.box.min, hand.box.max);
    handCentre.Scale(0.5f);
    // Come at the hand from outside along the part's forward axis.
    Vec3 out = AxisOf(hand.matrix, 1);
    out.Normalize();
    Vec3 ball, along = AxisOf(hand.matrix, 0);
    along.Normalize();
    ball.MulAdd(handCentre, out, 1.1f);
    ball.AddScaled(along, 0.3f);  // off the diagonal that splits the face in two
    ASSERT_TRUE(body.CollideSphere(ball, 1.0f));
    Vec3 toContact;
    toContact.Sub(body.contactPoint, ball);
    EXPECT_LT(toContact.Length(), 1.0f);
    EXPECT_GT(body.contactNormal.Dot(out), 0.5f);  // the face looks toward the ball
    EXPECT_TRUE(body.parts[kPartRightHand].trianglesCurrent);
    EXPECT_FALSE(body.parts[kPartLeftThigh].trianglesCurrent);  // far parts stay untouched
    Vec3 above{body.box.min.x, body.box.max.y + 3.0f, body.box.min.z};
    EXPECT_FALSE(body.CollideSphere(above, 1.0f));
    // Segments: through the chest, and one wholly above the body.
    Vec3 chest;
    body.ChestMatrix().TransformPoint(chest, Vec3{1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(body.SegmentHits(Vec3{chest.x - 30, chest.y, chest.z}, Vec3{chest.x + 30, chest.y, chest.z}));
    const float top = body.box.max.y + 1.0f;
    EXPECT_FALSE(body.SegmentHits(Vec3{-100, top, 0}, Vec3{100, top, 5}));
}

TEST_F(BodyModelTest, FeetThrowSandOnlyWhenTheyComeDown)
{
    SandSpurts spurts;
    BodyModel& body = Posed({}, kIdleClip, 0);
    EXPECT_EQ(body.sandSpurts, &spurts);
    // Built standing: the legs' previous bottoms are the built pose's, so the first
    // step throws nothing.
    body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
    for (const SpurtSlot& slot : spurts.slots) EXPECT_FALSE(slot.active);
    // The same clip sunk three units: both feet go into the sand at once, but only the
    // leg whose box was above -1 the step before throws sand.
    AnimationClip sunk = *body.animator.current.clip;
    for (Vec3& root : sunk.rootTrack) root.y -= 3.0f;
    sunk.BuildSlerpTables();
    body.parts[kPartLeftLowerLeg].previousBottom = -5.0f;
    body.animator.current.Start(&sunk, 0.0f, body.animator.facing);
    int before = 0;
    for (const SpurtSlot& slot : spurts.slots) before += slot.active;
    body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
    ASSERT_LE(body.parts[kPartRightLowerLeg].box.min.y, -1.0f);
    int after = 0;
    for (const SpurtSlot& slot : spurts.slots) after += slot.active;
    EXPECT_EQ(after, before + 1);
}

TEST_F(BodyModelTest, EveryGeneratedAthleteBuildsPlaysAndCollides)
{
    int athletesBuilt = 0;
    for (const FolderEntry& entry : FindFolderEntries("Team\\Woman\\*.")) {
        if (entry.name == "." || entry.name == "..") continue;
        FILE* file = OpenFile(("Team\\Woman\\" + entry.name + "\\TeamInfo.qwl").c_str(), "rb");
        ASSERT_NE(file, nullptr) << entry.name;
        uint8_t bytes[kTeamFileSize + 1];
        const size_t size = fread(bytes, 1, sizeof bytes, file);
        fclose(file);
        TeamInfo team;
        ASSERT_TRUE(DecodeTeamFile(bytes, size, team)) << entry.name;
        for (PlayerInfo& athlete : team.players) {
            BodyModel& body = Build(&athlete, false);
            ASSERT_NE(body.body, nullptr) << athlete.secondName;
            body.animator.StartClipByIndex(athletesBuilt % 2 ? kRunClip : kIdleClip);
            for (int step = 0; step < 30; ++step) body.Update(1.0f / 60.0f, Vec3{0, 20, 60});
            for (const Matrix4& bone : body.animator.boneMatrices)
                for (float value : bone.m) ASSERT_TRUE(std::isfinite(value)) << athlete.secondName;
            EXPECT_TRUE(body.box.IsValid());
            EXPECT_GT(body.box.max.y - body.box.min.y, 12.0f) << athlete.secondName;  // a standing person
            ++athletesBuilt;
        }
    }
    EXPECT_EQ(athletesBuilt, 24);
    // And the referee.
    PlayerInfo judge = MakeRecord({.hair1 = 0});
    BodyModel& official = Build(&judge, false, &referee);
    official.animator.StartClipByIndex(124);
    for (int step = 0; step < 30; ++step) official.Update(1.0f / 60.0f, Vec3{0, 20, 60});
    EXPECT_EQ(official.body->boneCount, 18);
    EXPECT_GT(official.box.max.y - official.box.min.y, 12.0f);
}

// The raw bytes of a record, kept to compare two runs bit for bit.
static void AppendBytes(std::vector<uint8_t>& bytes, const void* p, size_t n)
{
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
}

TEST_F(BodyModelTest, WithoutItsLooksAnimatedABodyPosesAndCollidesTheSame)
{
    BodyModel& moving = Posed({.breast1 = 3, .breast2 = 2, .hair1 = 4}, kIdleClip, 0);
    BodyModel& still = Posed({.breast1 = 3, .breast2 = 2, .hair1 = 4}, kIdleClip, 0);
    ASSERT_TRUE(still.HasHairChain());
    still.looksAnimated = false;
    const std::vector<Vec3> hair = still.hairNodes;
    const Vec3 masses[2] = {still.jiggleMasses[0], still.jiggleMasses[1]};
    // Each body plays the same clips from the same seed (follow-up idles draw from the
    // shared generator); every step's bones, head turn and parts are kept as bytes.
    const auto play = [](BodyModel& body) {
        SeedRandom(77);
        std::vector<uint8_t> bytes;
        const auto keep = [&bytes](const void* p, size_t n) { AppendBytes(bytes, p, n); };
        const int clips[] = {kRunClip, kStrokeClip, kIdleClip};
        for (int step = 0; step < 150; ++step) {
            if (step % 50 == 0) body.animator.StartClipByIndex(clips[step / 50]);
            body.Update(1.0f / 60.0f, Vec3{10.0f * std::sin(0.1f * step), 20.0f, 60.0f});
            keep(body.animator.boneMatrices.data(), sizeof body.animator.boneMatrices);
            keep(&body.headLook, sizeof body.headLook);
            for (const BodyPart& part : body.parts) {
                keep(&part.box, sizeof part.box);
                keep(part.matrix.m, sizeof part.matrix.m);
            }
            keep(&body.box, sizeof body.box);
        }
        return bytes;
    };
    EXPECT_TRUE(play(moving) == play(still));
    // The hair and the breasts stayed where they were; the other body's moved.
    for (size_t i = 0; i < hair.size(); ++i) {
        EXPECT_EQ(std::memcmp(&still.hairNodes[i], &hair[i], sizeof(Vec3)), 0);
        EXPECT_NE(std::memcmp(&moving.hairNodes[i], &hair[i], sizeof(Vec3)), 0);
    }
    EXPECT_EQ(std::memcmp(still.jiggleMasses, masses, sizeof masses), 0);
    EXPECT_NE(std::memcmp(moving.jiggleMasses, masses, sizeof masses), 0);
}

TEST_F(BodyModelTest, PartsOnDemandCollideAsPartsAndBonesMovedEveryStep)
{
    BodyModel& every = Posed({.hair1 = 4}, kIdleClip, 0);
    BodyModel& asked = Posed({.hair1 = 4}, kIdleClip, 0);
    for (BodyModel* body : {&every, &asked}) body->looksAnimated = false;
    asked.partsOnDemand = true;
    // Same clips from the same seed; after each step the world matrix is rebuilt turned
    // (as an owner may do after the update) before the ball is tested against the body.
    int hits = 0;
    const auto play = [&hits](BodyModel& body) {
        SeedRandom(91);
        std::vector<uint8_t> bytes;
        const auto keep = [&bytes](const void* p, size_t n) { AppendBytes(bytes, p, n); };
        const int clips[] = {kStrokeClip, kRunClip, kIdleClip};
        for (int step = 0; step < 150; ++step) {
            if (step % 50 == 0) body.animator.StartClipByIndex(clips[step / 50]);
            body.Update(1.0f / 60.0f, Vec3{10.0f * std::sin(0.1f * step), 20.0f, 60.0f});
            keep(&body.headLook, sizeof body.headLook);
            keep(body.HeadMatrix().m, sizeof body.HeadMatrix().m);
            body.animator.facing.Set(std::sin(0.05f * step), std::cos(0.05f * step));
            body.animator.BuildWorldMatrix();
            if (step % 3 == 2) continue;  // steps without a query
            // A ball swept along the right hand's part and one far away.
            Vec3 hand, at = body.animator.position;
            body.animator.world.TransformPoint(hand, Vec3{0.0f, 9.0f, 0.0f});
            for (int k = -4; k <= 4; ++k) {
                const Vec3 ball{hand.x + 1.5f * k, hand.y + 0.5f * k, hand.z + 0.7f * k};
                const bool hit = body.CollideSphere(ball, 1.0f);
                hits += hit;
                keep(&hit, sizeof hit);
                if (hit) {
                    keep(&body.contactPoint, sizeof body.contactPoint);
                    keep(&body.contactNormal, sizeof body.contactNormal);
                }
            }
            const bool far = body.CollideSphere(Vec3{at.x + 80.0f, 5.0f, at.z}, 1.0f);
            keep(&far, sizeof far);
            for (const BodyPart& part : body.parts) {
                keep(&part.box, sizeof part.box);
                keep(part.matrix.m, sizeof part.matrix.m);
            }
            keep(&body.box, sizeof body.box);
            keep(body.animator.boneMatrices.data(), sizeof body.animator.boneMatrices);
        }
        return bytes;
    };
    EXPECT_TRUE(play(every) == play(asked));
    EXPECT_GT(hits, 20);  // the sweeps met the body
    // Between queries the parts but the head stand where the last query left them.
    asked.animator.StartClipByIndex(kRunClip);
    const Aabb before = asked.parts[kPartRightHand].box;
    for (int step = 0; step < 10; ++step) asked.Update(1.0f / 60.0f, Vec3{0, 20, 60});
    EXPECT_EQ(std::memcmp(&asked.parts[kPartRightHand].box, &before, sizeof before), 0);
    EXPECT_TRUE(asked.animator.limbsStale);
    asked.EnsurePartBoxes();
    EXPECT_FALSE(asked.animator.limbsStale);
    EXPECT_NE(std::memcmp(&asked.parts[kPartRightHand].box, &before, sizeof before), 0);
}
