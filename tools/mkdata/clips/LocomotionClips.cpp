// Locomotion cycles. The athlete's own code moves the body at the gait speed, so the
// clips keep the root over the same spot and carry only the gait: each foot stays
// planted while it sweeps back under the body at that speed, then swings forward.
#include <cmath>

#include "graphics/animation/GaitSpeeds.h"
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kAnkleHeight = 0.7f;

struct GaitShape {
    float speed;        // units a second: the travel the planted foot matches
    float cycle;        // seconds for two steps
    float stance;       // share of the cycle a foot is planted
    float height;       // root height
    float bob;          // root rise at mid-flight
    float footLift;
    Vec3 travel;        // direction of travel in the body frame
    float lag = 0.5f;   // the right foot's phase after the left
    float width = 1.1f; // half the distance between the feet
    float armSwing = 20.0f, elbow = 20.0f;
    Stance upper;       // the trunk and arms the cycle starts from
    float press = 0.0f;  // how deep a planted foot digs into the sand at mid-stance
};

// Foot position along the travel at a phase: planted (sweeping back) then swinging.
// A planted foot sinks into the sand as it lands, stays in and comes out as it leaves
// (sink from 0 to 1 and back), so that each step throws sand once.
float Sweep(float phase, float stance, float& lift, float& sink)
{
    phase -= std::floor(phase);
    sink = 0.0f;
    if (phase < stance) {
        lift = 0.0f;
        sink = std::fmin(1.0f, 3.0f * std::sin(kPi * phase / stance));
        return 0.5f - phase / stance;  // +0.5 to -0.5 of the stride
    }
    const float u = (phase - stance) / (1.0f - stance);
    lift = std::sin(u * kPi);
    return -0.5f + (0.5f - 0.5f * std::cos(u * kPi));
}

ClipMotion Cycle(const GaitShape& g, BallSite hold, bool holdsBall)
{
    ClipMotion motion;
    motion.duration = g.cycle;
    motion.pose = [g](float t) {
        const float phase = t / g.cycle;
        Stance s = g.upper;
        const float swing = std::sin(2.0f * kPi * phase);
        if (g.armSwing > 0.0f) {
            s.leftArm.flex += g.armSwing * swing;
            s.rightArm.flex -= g.armSwing * swing;
        }
        s.leftArm.bend += g.elbow;
        s.rightArm.bend += g.elbow;
        BodyPose pose = MakePose(s);
        const float height = g.height + g.bob * std::fabs(std::sin(2.0f * kPi * phase));
        const float stride = g.speed * g.stance * g.cycle;
        for (int leg = 0; leg < 2; ++leg) {
            float lift, sink;
            const float along = Sweep(phase + (leg == 1 ? g.lag : 0.0f), g.stance, lift, sink) * stride;
            Vec3 ankle;
            const float side = leg == 0 ? g.width : -g.width;
            ankle.Set(side + g.travel.x * along, kAnkleHeight + g.footLift * lift - g.press * sink - height,
                      0.3f + g.travel.z * along);
            PlaceFoot(pose, leg, ankle);
            LevelFoot(pose, leg, 0.0f, lift > 0.0f ? 15.0f * lift : 0.0f);
        }
        pose.root.Set(0.0f, height, 0.0f);
        return pose;
    };
    if (holdsBall) {
        motion.event.kind = kClipEventTrack;
        motion.event.toClipEnd = true;
        motion.event.site = motion.event.holdSite = hold;
    }
    return motion;
}

Stance Trunk(float lean, float armFlex, float armBend)
{
    Stance s = Upright();
    s.pitch = lean;
    s.headBend = -lean;
    s.leftArm = s.rightArm = Limb{armFlex, 10.0f, 0.0f, armBend};
    return s;
}

// Directions of travel in the body frame.
constexpr Vec3 kForward{0.0f, 0.0f, 1.0f}, kBackward{0.0f, 0.0f, -1.0f}, kRight{-1.0f, 0.0f, 0.0f},
    kLeft{1.0f, 0.0f, 0.0f};

float WalkSpeed() { return g_GaitSpeeds[0]; }
float RunSpeed() { return g_GaitSpeeds[1]; }
float ShuffleSpeed() { return g_GaitSpeeds[3]; }

ClipMotion Run(float speed)
{
    return Cycle({speed, 0.66f, 0.28f, 8.0f, 0.4f, 2.5f, kForward, 0.5f, 0.9f, 40.0f, 70.0f, Trunk(14.0f, 0.0f, 20.0f),
                  kFootPress},
                 BallSite::RightPalm, false);
}

ClipMotion SideWalk(const Vec3& direction)
{
    return Cycle(
        {WalkSpeed(), 0.7f, 0.5f, 8.5f, 0.1f, 0.8f, direction, 0.12f, 1.6f, 0.0f, 20.0f, Trunk(4.0f, 10.0f, 10.0f)},
        BallSite::RightPalm, false);
}

// The block shuffle along the net: low, hands up in front of the shoulders.
ClipMotion BlockShuffle(const Vec3& direction)
{
    Stance s = Trunk(6.0f, 95.0f, 100.0f);
    s.leftArm.abduct = s.rightArm.abduct = 25.0f;
    s.leftHandTwist = s.rightHandTwist = 180.0f;
    return Cycle({ShuffleSpeed(), 0.36f, 0.5f, 8.2f, 0.3f, 1.2f, direction, 0.12f, 1.8f, 0.0f, 0.0f, s},
                 BallSite::RightPalm, false);
}

ClipMotion RunShuffle(const Vec3& direction)
{
    Stance s = Trunk(16.0f, 35.0f, 50.0f);
    return Cycle({RunSpeed(), 0.34f, 0.5f, 7.8f, 0.3f, 1.4f, direction, 0.12f, 1.9f, 0.0f, 0.0f, s, kFootPress},
                 BallSite::RightPalm, false);
}

}  // namespace

std::vector<ClipEntry> LocomotionClips()
{
    return {
        {kSlotJog, "mov051", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] { return Run(RunSpeed() * 0.6f); }},  // a jog
        {kSlotBackWalk, "mov052", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] {  // walking backwards
             return Cycle({WalkSpeed(), 0.9f, 0.55f, 8.4f, 0.1f, 0.8f, kBackward, 0.5f, 1.0f, 10.0f, 15.0f,
                           Trunk(-2.0f, 0.0f, 10.0f)},
                          BallSite::RightPalm, false);
         }},
        {kSlotTurn, "mov053", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] {  // turning on the spot
             GaitShape g{WalkSpeed() * 0.5f,      0.9f, 0.55f, 8.6f, 0.1f, 0.8f, kRight, 0.5f, 1.2f, 0.0f, 15.0f,
                         Trunk(2.0f, 5.0f, 10.0f)};
             g.upper.headTurn = -20.0f;
             g.upper.chestTwist = -10.0f;
             return Cycle(g, BallSite::RightPalm, false);
         }},
        {kSlotSideWalk, "mov054", kClipKindInPlace, kFlagsCycle, 0, kEventNone, [] { return SideWalk(kLeft); }},
        {kSlotJogVariant, "mov055", kClipKindInPlace, kFlagsCycle, 0, kEventNone, SameAs(kSlotJog)},
        {kSlotServeWalk, "mov056", kClipKindInPlace, kFlagsCycle, 0, kEventTrack,
         [] {  // walking with the ball on the right palm
             Stance s = Trunk(3.0f, 0.0f, 10.0f);
             s.rightArm = Limb{25.0f, 10.0f, 0.0f, 75.0f};
             s.rightHandTwist = 180.0f;
             s.rightWrist = -10.0f;
             GaitShape g{WalkSpeed(), 0.9f, 0.55f, 8.4f, 0.15f, 1.0f, kForward, 0.5f, 1.0f, 0.0f, 0.0f, s};
             return Cycle(g, BallSite::RightPalm, true);
         }},
        {kSlotShuffleRight, "mov057", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] { return BlockShuffle(kRight); }},
        {kSlotWalk, "mov058", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] {  // a walk
             return Cycle({WalkSpeed(), 0.9f, 0.55f, 8.4f, 0.15f, 1.0f, kForward, 0.5f, 1.0f, 18.0f, 15.0f,
                           Trunk(3.0f, 0.0f, 10.0f)},
                          BallSite::RightPalm, false);
         }},
        {kSlotSideStepRight, "mov059", kClipKindInPlace, kFlagsCycle, 0, kEventNone, [] { return SideWalk(kRight); }},
        {kSlotSideStepLeft, "mov060", kClipKindInPlace, kFlagsCycle, 0, kEventNone, SameAs(kSlotSideWalk)},
        {kSlotShuffleLeft, "mov061", kClipKindInPlace, kFlagsCycle, 0, kEventNone, [] { return BlockShuffle(kLeft); }},
        {kSlotRun, "mov062", kClipKindInPlace, kFlagsCycle, 0, kEventNone, [] { return Run(RunSpeed()); }},
        {kSlotRunShuffleRight, "mov063", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] { return RunShuffle(kRight); }},
        {kSlotBackpedal, "mov064", kClipKindInPlace, kFlagsCycle, 0, kEventNone,
         [] {  // backpedalling at a run
             return Cycle({RunSpeed(), 0.6f, 0.3f, 8.0f, 0.3f, 1.8f, kBackward, 0.5f, 1.1f, 25.0f, 60.0f,
                           Trunk(6.0f, 10.0f, 20.0f), kFootPress},
                          BallSite::RightPalm, false);
         }},
        {kSlotRunShuffleLeft, "mov065", kClipKindInPlace, kFlagsCycle, 0, kEventNone, [] { return RunShuffle(kLeft); }},
    };
}
