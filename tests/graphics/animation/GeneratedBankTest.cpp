// The generated animation banks against what the athletes' and the referee's code
// need of each slot: timing, flags, contact points at the posed hands, heights and
// reaches by role, locomotion that carries the gait and not the travel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/Animator.h"
#include "graphics/animation/GaitSpeeds.h"
#include "shell/GameNumbers.h"

namespace {

constexpr float kTape = 21.0f;
// The team AI jumps a blocker so that her body stands this far from the tape at the
// jump's top; the athletes' scales run from 0.895 (170) to 1.105 (210).
constexpr float kSmallest = 0.895f, kTallest = 1.105f;

std::array<Vec3, kBoneOffsetCount> Offsets()
{
    std::array<Vec3, kBoneOffsetCount> offsets;
    for (int i = 0; i < kBoneOffsetCount; ++i)
        offsets[i] = Vec3{g_AthleteBoneOffsets[i].x, g_AthleteBoneOffsets[i].y, g_AthleteBoneOffsets[i].z};
    return offsets;
}

// A clip posed at a time by the game's animator: joints relative to the root.
struct Posed {
    Posed(const AnimationClip& clip, float time)
    {
        ClipPose rotations;
        clip.Sample(time, root, rotations);
        Animator animator;
        const auto offsets = Offsets();
        animator.BuildPose(rotations, offsets);
        for (int b = 0; b < kSkeletonBoneCount; ++b) animator.boneMatrices[b].GetTranslation(joints[b]);
    }
    Vec3 root;
    std::array<Vec3, kSkeletonBoneCount> joints;
};

float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b)
{
    Vec3 ab, ap;
    ab.Sub(b, a);
    ap.Sub(p, a);
    const float t = std::clamp(ap.Dot(ab) / std::max(ab.LengthSquared(), 1e-6f), 0.0f, 1.0f);
    Vec3 closest;
    closest.MulAdd(a, ab, t);
    Vec3 d;
    d.Sub(p, closest);
    return d.Length();
}

// How far a ball centre (relative to the root) lies from the nearer forearm or hand.
float DistanceToHands(const Posed& posed, const Vec3& ball)
{
    float best = 1e9f;
    for (int elbow : {13, 16}) {
        const Vec3& e = posed.joints[elbow];
        const Vec3& w = posed.joints[elbow + 1];
        Vec3 along;
        along.Sub(w, e);
        along.Normalize();
        Vec3 tip;
        tip.MulAdd(w, along, 1.6f);
        best = std::min(best, DistanceToSegment(ball, e, tip));
    }
    return best;
}

class GeneratedBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bank = new AnimationBank;
        const std::string root = DNV_TEST_DATA;
        bank->Load((root + "/Models/Woman/Animation").c_str(), (root + "/Models/Referee/Animation").c_str());
    }
    static void TearDownTestSuite()
    {
        bank->Release();
        delete bank;
        bank = nullptr;
    }
    static const AnimationClip& Clip(int slot) { return *bank->GetClip(slot); }
    static Vec3 Contact(int slot) { return Clip(slot).ContactPoint(); }

    static AnimationBank* bank;
};

AnimationBank* GeneratedBankTest::bank = nullptr;

bool IsOneOf(int slot, std::initializer_list<int> slots)
{
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

TEST_F(GeneratedBankTest, EverySlotHoldsAClipWithAUniqueShortName)
{
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        ASSERT_NE(bank->GetClip(slot), nullptr) << slot;
        EXPECT_LE(std::strlen(Clip(slot).clipName), 5u + 6u) << slot;
        for (int other = 0; other < slot; ++other)
            if ((slot < kRefereeFirstSlot) == (other < kRefereeFirstSlot)) {
                EXPECT_STRCASENE(Clip(slot).clipName, Clip(other).clipName);
            }
    }
}

TEST_F(GeneratedBankTest, TimingHoldsForEveryClip)
{
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Clips start at their own origin (the planners place them by their contact
        // offset alone); standing, in-place and referee clips never creep.
        EXPECT_EQ(clip.rootTrack[0].x, 0.0f);
        EXPECT_EQ(clip.rootTrack[0].z, 0.0f);
        const bool stays = clip.kind == kClipKindStanding || clip.kind == kClipKindInPlace || clip.kind == kClipKindReferee;
        for (const Vec3& root : clip.rootTrack) {
            EXPECT_LT(root.y, 40.0f);
            EXPECT_GT(root.y, 0.0f);
            if (stays) {
                EXPECT_EQ(root.x, 0.0f);
                EXPECT_EQ(root.z, 0.0f);
            }
        }
        if (!(clip.clipFlags & kClipFlagRandomStart)) {
            EXPECT_GE(clip.duration, 0.4f);
        }
        if (clip.eventKind == kClipEventPoint) {
            EXPECT_GT(clip.EventTime(), 0.16f);
            EXPECT_GE(clip.EventTime(), 0.2f);
            EXPECT_GE(clip.duration, clip.EventTime() + 0.35f - 1e-4f);
            EXPECT_EQ(clip.clipFlags, 0);
        }
        if (clip.eventKind == kClipEventTrack) {
            EXPECT_GE(clip.eventCount, 2);
            const bool holdsToTheEnd = IsOneOf(slot, {47, 48, 49, 56});
            if (holdsToTheEnd)
                EXPECT_EQ(clip.eventCount, clip.frameCount);
            else
                EXPECT_GE(clip.duration - clip.EventTime(), 0.35f - 1e-4f);
        }
    }
}

TEST_F(GeneratedBankTest, KindsFlagsAndEventsFitTheRoles)
{
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        SCOPED_TRACE("slot " + std::to_string(slot));
        const bool referee = slot >= kRefereeFirstSlot;
        EXPECT_EQ(clip.kind == kClipKindReferee, referee);
        if (clip.kind == kClipKindStanding || clip.kind == kClipKindInPlace || referee || slot == 30 || slot == 31) {
            EXPECT_TRUE(clip.clipFlags & kClipFlagQueueAtOnce);
        }
        if (clip.kind == kClipKindInPlace) {
            EXPECT_EQ(clip.clipFlags, kClipFlagRandomStart | kClipFlagQueueAtOnce);
        }
        const bool holdsBall = IsOneOf(slot, {26, 27, 28, 29, 47, 48, 49, 56, 113});
        EXPECT_EQ(clip.eventKind == kClipEventTrack, holdsBall);
        const bool strikes = slot <= 25 || (slot >= 66 && slot <= 99) || slot == 102 || slot == 103;
        EXPECT_EQ(clip.eventKind == kClipEventPoint, strikes);
        if (slot <= 16) {
            EXPECT_EQ(clip.kind, 1);
        }
        if (slot >= 26 && slot <= 29) {
            EXPECT_EQ(clip.kind, 0);
        }
        if (slot >= 66 && slot <= 70) {
            EXPECT_EQ(clip.kind, 3);
        }
        if (slot >= 85 && slot <= 99) {
            EXPECT_EQ(clip.kind, 5);
        }
        if (IsOneOf(slot, {17, 18, 19, 20, 21, 22, 24, 25, 75, 76, 77, 78})) {
            EXPECT_EQ(clip.kind, 2);
        }
        if (slot >= 71 && slot <= 74) {
            EXPECT_EQ(clip.kind, 4);
            EXPECT_GT(clip.requirement, 0);
            EXPECT_LT(clip.requirement, 100);
        } else {
            EXPECT_EQ(clip.requirement, 0);
        }
        if (IsOneOf(slot, {36, 38, 41, 44, 45, 47, 48, 49})) {
            EXPECT_EQ(clip.kind, kClipKindStanding);
        }
        if (slot >= 51 && slot <= 65) {
            EXPECT_EQ(clip.kind, kClipKindInPlace);
        }
    }
}

TEST_F(GeneratedBankTest, EveryStrokeMeetsTheBallAtAHand)
{
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        if (clip.eventKind == kClipEventNone) continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        if (clip.eventKind == kClipEventPoint) {
            const Posed posed(clip, clip.EventTime());
            Vec3 ball;
            ball.Sub(clip.ContactPoint(), clip.RootAtContact());
            EXPECT_LT(DistanceToHands(posed, ball), 1.7f);
            EXPECT_GT(DistanceToHands(posed, ball), 0.2f);  // at the surface, not inside the hand
        } else {
            // A track never takes the ball into the sand.
            for (int f = 0; f < clip.eventCount; ++f) {
                EXPECT_GE(clip.eventPoints[f].y + clip.rootTrack[f].y, 1.0f) << "point " << f;
            }
            // The first point and the strike or release lie at a hand.
            for (int index : {0, int(clip.eventCount) - 1}) {
                const Posed posed(clip, float(index) / 30.0f);
                EXPECT_LT(DistanceToHands(posed, clip.eventPoints[index]), 1.7f) << "point " << index;
            }
        }
    }
}

TEST_F(GeneratedBankTest, TheServeWaitBouncesTheBallOffTheSand)
{
    const AnimationClip& wait = Clip(47);
    float lowest = 1e9f;
    for (int f = 0; f < wait.eventCount; ++f) lowest = std::min(lowest, wait.eventPoints[f].y + wait.rootTrack[f].y);
    EXPECT_NEAR(lowest, 1.05f, 0.3f);
}

TEST_F(GeneratedBankTest, ContactsFitTheirRoles)
{
    for (int slot = 0; slot < kAthleteSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        if (clip.eventKind != kClipEventPoint) continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        const Vec3 c = clip.ContactPoint();
        switch (clip.kind) {
        case 1:
        case 3:  // attacks and blocks meet the ball above the tape
            EXPECT_GE(c.y, kTape + 3.0f);
            EXPECT_LE(c.y, kTape + 8.0f);
            break;
        case 2:  // receptions in front at a playable height
        case 8:
            EXPECT_GE(c.y, 5.0f);
            EXPECT_LE(c.y, 15.0f);
            EXPECT_GT(c.z, 1.5f);
            break;
        case 4:  // sets above the head
            EXPECT_GE(c.y, 17.0f);
            EXPECT_LE(c.y, 24.0f);
            break;
        case 5: {  // dives low and away
            EXPECT_LE(c.y, 6.0f);
            EXPECT_GE(c.y, 1.5f);
            EXPECT_GE(std::hypot(c.x, c.z), 8.0f);
            break;
        }
        default: ADD_FAILURE() << "kind " << int(clip.kind);
        }
    }
    // Blocks: the straight block goes straight up, the side steps 10 each way.
    EXPECT_NEAR(Contact(66).x, 0.0f, 1.5f);
    EXPECT_NEAR(Contact(67).x, -10.0f, 2.0f);
    EXPECT_NEAR(Contact(68).x, 10.0f, 2.0f);
    for (int slot : {67, 68, 69, 70}) EXPECT_NEAR(Clip(slot).EventTime(), Clip(66).EventTime(), 1e-4f);
    // A blocker stands where her farthest-reaching jump meets the ball kBlockBallGap from
    // the net, so the hands come over the tape at every height: the straight block and
    // the side steps reach alike (each ball within half a unit of that for the tallest),
    // the hands press well forward of the body rather than straight up, and the body
    // stays clear of the net even for the smallest.
    float reach = 0.0f;
    for (int slot : {kSlotBlock, kSlotBlockStepRight, kSlotBlockStepLeft}) reach = std::max(reach, Contact(slot).z);
    for (int slot : {kSlotBlock, kSlotBlockStepRight, kSlotBlockStepLeft}) {
        SCOPED_TRACE(slot);
        const float root = Clip(slot).RootAtContact().z;
        EXPECT_LT((reach - Contact(slot).z) * kTallest, 0.5f);
        EXPECT_GE(Contact(slot).z - root, 5.0f);
        EXPECT_GE(kBlockBallGap + kSmallest * (reach - root), 6.0f);
    }
    // After a side step the body leans into it and the hands reach on toward the step.
    EXPECT_NEAR(Contact(66).x - Clip(66).RootAtContact().x, 0.0f, 0.1f);
    EXPECT_LT(Contact(67).x - Clip(67).RootAtContact().x, -1.0f);
    EXPECT_GT(Contact(68).x - Clip(68).RootAtContact().x, 1.0f);
}

// The balls played near the sand meet the athletes where they did before the feet dug
// into the sand and the dives were laid out: the digs low in front, the dives far out.
TEST_F(GeneratedBankTest, ContactsNearTheSandKeepTheirPlaces)
{
    const struct {
        int slot;
        Vec3 point;
    } kContacts[] = {
        {18, {0.00f, 6.31f, 4.34f}},     {20, {0.00f, 6.83f, 7.48f}},    {22, {0.00f, 6.94f, 4.78f}},
        {81, {0.00f, 6.94f, 4.78f}},     {85, {-7.86f, 3.02f, 14.78f}},  {86, {7.86f, 3.02f, 14.78f}},
        {87, {0.00f, 3.02f, 16.74f}},    {88, {-5.77f, 3.03f, 15.71f}},  {89, {5.68f, 3.03f, 15.75f}},
        {90, {-14.50f, 3.02f, 8.37f}},   {91, {14.50f, 3.02f, 8.37f}},   {92, {-16.49f, 3.03f, 2.86f}},
        {93, {16.48f, 3.03f, 2.96f}},    {94, {-16.68f, 3.02f, -1.46f}}, {95, {16.68f, 3.02f, -1.46f}},
        {96, {-11.20f, 3.02f, -12.44f}}, {97, {-2.91f, 3.02f, -16.48f}}, {98, {2.91f, 3.02f, -16.48f}},
        {99, {11.20f, 3.02f, -12.44f}},
    };
    for (const auto& expected : kContacts) {
        const Vec3 c = Contact(expected.slot);
        SCOPED_TRACE("slot " + std::to_string(expected.slot));
        EXPECT_NEAR(c.x, expected.point.x, 0.1f);
        EXPECT_NEAR(c.y, expected.point.y, 0.05f);
        EXPECT_NEAR(c.z, expected.point.z, 0.1f);
    }
    // And no other stroke meets the ball as low.
    for (int slot = 0; slot < kAthleteSlotCount; ++slot)
        if (Clip(slot).eventKind == kClipEventPoint && Contact(slot).y < 8.0f) {
            EXPECT_TRUE(std::any_of(std::begin(kContacts), std::end(kContacts), [slot](const auto& e) {
                return e.slot == slot;
            })) << slot;
        }
}

TEST_F(GeneratedBankTest, HandedPairsAreMirrorImages)
{
    for (auto [left, right] : {std::pair{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 12}, {13, 14}, {85, 86}, {90, 91},
                               {94, 95}, {97, 98}, {96, 99}}) {
        SCOPED_TRACE(std::to_string(left) + " and " + std::to_string(right));
        EXPECT_NEAR(Contact(left).x, -Contact(right).x, 0.05f);
        EXPECT_NEAR(Contact(left).y, Contact(right).y, 0.05f);
        EXPECT_NEAR(Contact(left).z, Contact(right).z, 0.05f);
        EXPECT_NEAR(Clip(left).EventTime(), Clip(right).EventTime(), 1e-4f);
    }
}

TEST_F(GeneratedBankTest, AttacksTravelAsTheirPlannersExpect)
{
    // The full approach runs forward, the quick and fallback attacks barely, the drift
    // spikes end 6-8 to the side. A chained quick attack starts while the ball still
    // flies to the setter: its contact comes later than a short quick set's flight.
    EXPECT_GE(Clip(1).RootAtEnd().z, 15.0f);
    EXPECT_LE(Clip(3).RootAtEnd().z, 10.0f);
    EXPECT_LE(Clip(9).RootAtEnd().z, 5.0f);
    // The planners keep an attack off the net by its landing point: the hand never
    // reaches past it.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16}) {
        EXPECT_LE(Contact(slot).z, Clip(slot).RootAtEnd().z) << slot;
    }
    EXPECT_GE(Clip(1).EventTime(), 0.9f);
    EXPECT_GE(Clip(3).EventTime(), 0.8f);
    EXPECT_NEAR(std::fabs(Clip(6).RootAtEnd().x), 7.0f, 1.0f);
    EXPECT_LT(Clip(6).RootAtEnd().x * Clip(7).RootAtEnd().x, 0.0f);
    // Serves keep the server behind the line: the jump serve of the tallest athlete
    // (scale 1.105) travels at most 9.5 to the strike and 10 in all, the standing serves
    // at most 1.
    const AnimationClip& jump = Clip(26);
    EXPECT_LE(jump.rootTrack[jump.eventCount - 1].z * 1.105f, 9.5f);
    EXPECT_LE(jump.RootAtEnd().z * 1.105f, 10.0f);
    for (int slot : {27, 28, 29}) EXPECT_LE(Clip(slot).rootTrack[Clip(slot).eventCount - 1].z, 1.0f) << slot;
    // A serve strikes the ball above the head, the underhand one at the waist.
    for (int slot : {26, 27, 28}) {
        const AnimationClip& serve = Clip(slot);
        const float strike = serve.eventPoints.back().y + serve.rootTrack[serve.eventCount - 1].y;
        EXPECT_GE(strike, 20.0f) << slot;
    }
}

TEST_F(GeneratedBankTest, BodiesStayOnTheSandNeverInIt)
{
    for (int slot = 0; slot < kBankSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        SCOPED_TRACE("slot " + std::to_string(slot));
        const float ground = slot >= kRefereeFirstSlot ? 17.3f : 0.0f;  // the referee's stand
        float lowest = 1e9f;
        for (int f = 0; f < clip.frameCount; f += 2) {
            const Posed posed(clip, float(f) / 30.0f);
            for (int b = 0; b < kSkeletonBoneCount; ++b) {
                const float y = posed.root.y + posed.joints[b].y - ground;
                // A foot that lands or pushes off digs into the sand, its ankle at most
                // 1.7 below its standing height (0.7); the rest of the body stays on it.
                EXPECT_GE(y, b == 4 || b == 7 ? -1.0f : 0.3f) << "bone " << b << " frame " << f;
                lowest = std::min(lowest, y);
            }
        }
        EXPECT_LT(lowest, 1.3f);  // and a foot (on its toes at most) touches it: no clip floats
    }
}

TEST_F(GeneratedBankTest, LocomotionCarriesTheGaitNotTheTravel)
{
    struct Cycle {
        int slot;
        int gait;
        Vec3 travel;  // body frame
    };
    const Cycle cycles[] = {{56, 4, {0, 0, 1}},  {57, 3, {-1, 0, 0}}, {58, 0, {0, 0, 1}}, {59, 0, {-1, 0, 0}},
                            {60, 0, {1, 0, 0}},  {61, 3, {1, 0, 0}},  {62, 1, {0, 0, 1}}, {63, 1, {-1, 0, 0}},
                            {64, 1, {0, 0, -1}}, {65, 1, {1, 0, 0}}};
    const auto offsets = Offsets();
    for (const Cycle& cycle : cycles) {
        const AnimationClip& clip = Clip(cycle.slot);
        SCOPED_TRACE("slot " + std::to_string(cycle.slot));
        // Played by the animator, the clip leaves the body where it stands.
        Animator animator;
        animator.StartClip(const_cast<AnimationClip*>(&clip), Facing{});
        for (int step = 0; step < 120; ++step) animator.Update(1.0f / 60.0f, offsets);
        EXPECT_NEAR(animator.position.x, 0.0f, 1e-3f);
        EXPECT_NEAR(animator.position.z, 0.0f, 1e-3f);

        // A planted foot sweeps back under the body at the gait speed.
        const float speed = g_GaitSpeeds[cycle.gait] / bank->GaitFactor();  // the bank scales them
        for (int ankle : {4, 7}) {
            float planted = 0.0f, weight = 0.0f;
            const float dt = 1.0f / 120.0f;
            for (float t = 0.0f; t + dt <= clip.duration; t += dt) {
                const Posed a(clip, t), b(clip, t + dt);
                const float heightA = a.root.y + a.joints[ankle].y, heightB = b.root.y + b.joints[ankle].y;
                if (heightA > 0.75f || heightB > 0.75f) continue;  // the foot is in the air
                Vec3 v;
                v.Sub(b.joints[ankle], a.joints[ankle]);
                planted += -v.Dot(cycle.travel) / dt;
                weight += 1.0f;
            }
            ASSERT_GT(weight, 0.0f) << "ankle " << ankle << " never planted";
            EXPECT_NEAR(planted / weight, speed, 0.15f * speed) << "ankle " << ankle;
        }
    }
}

TEST_F(GeneratedBankTest, RefereeStandsOnHisStandFacingTheCourt)
{
    for (int slot = kRefereeFirstSlot; slot < kBankSlotCount; ++slot) {
        const AnimationClip& clip = Clip(slot);
        SCOPED_TRACE("slot " + std::to_string(slot));
        for (int f = 0; f < clip.frameCount; f += 3) {
            const Posed posed(clip, float(f) / 30.0f);
            EXPECT_EQ(posed.root.x, 0.0f);
            EXPECT_EQ(posed.root.z, 0.0f);
            const float chest = posed.root.y + posed.joints[9].y;
            EXPECT_GT(posed.root.y, 25.0f);
            EXPECT_LT(chest, 35.0f);
        }
    }
}

}  // namespace
