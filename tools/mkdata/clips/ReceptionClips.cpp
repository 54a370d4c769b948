// Forearm receptions and passes, overhead sets, the dives of the emergency table and
// the bumps of the cut scenes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;
// Pass A (the overhead sets) is tried only by athletes whose defence beats this.
constexpr int16_t kOverheadSetRequirement = 50;

struct BumpShape {
    float contact = 0.36f;   // seconds
    float knee = 55.0f;      // knee bend at the contact
    float hip = 35.0f;       // thigh flex at the contact
    float pitch = 25.0f;     // forward lean
    float arm = 55.0f;       // platform angle: the arms' flex
    float yaw = 0.0f;        // platform turned toward the pass (positive to the left)
    float side = 0.0f;       // sideways lean of the shoulders (toward the right)
    float step = 0.0f;       // root travel forward to the contact
    float lateral = 0.0f;    // root travel to the left
    float follow = 15.0f;    // arms' rise after the contact
    float tail = 0.5f;       // seconds after the contact
    float split = 0.0f;      // a lunge: the right leg forward, the left back
};

Stance Platform(const BumpShape& b, float armFlex, float knee)
{
    Stance s = ReadyStance();
    s.pitch = b.pitch;
    s.yaw = b.yaw;
    s.chestSide = b.side;
    s.headBend = -10.0f;
    s.leftLeg = s.rightLeg = Limb{b.hip, 14.0f, 0.0f, knee};
    if (b.split > 0.0f) {
        s.rightLeg = Limb{b.hip + b.split, 10.0f, 0.0f, knee + 20.0f};
        s.leftLeg = Limb{b.hip - b.split, 12.0f, 0.0f, knee * 0.5f};
    }
    // Straight arms joined in front of the body, the thumbs down.
    s.leftArm = s.rightArm = Limb{armFlex, -16.0f, 0.0f, 4.0f};
    s.leftHandTwist = s.rightHandTwist = 40.0f;
    return s;
}

ClipMotion BumpFrom(const BumpShape& b)
{
    const float ct = b.contact;
    Stance ready = ReadyStance();
    Stance set = Platform(b, b.arm - 10.0f, b.knee + 8.0f);
    Stance hit = Platform(b, b.arm, b.knee);
    Stance follow = Platform(b, b.arm + b.follow, b.knee * 0.6f);
    follow.pitch = b.pitch * 0.6f;
    std::vector<Key> keys = {{0.0f, ready},
                             {ct * 0.55f, set, 0.0f, b.lateral * 0.6f, b.step * 0.6f},
                             {ct, hit, 0.0f, b.lateral, b.step},
                             {ct + 0.2f, follow, 0.0f, b.lateral, b.step},
                             {ct + b.tail, ready, 0.0f, b.lateral, b.step}};
    Keyframes frames(keys);
    // A step or a lunge into the ball stops on the front foot, which digs into the sand.
    if (b.step > 0.0f || b.split > 0.0f) frames.Press(1, ct * 0.4f, ct, ct + 0.3f, kFootPress);
    return KeyedMotion(frames, ContactAt(ct, BallSite::Platform));
}

struct SetShape {
    float contact = 0.4f;
    float yaw = 0.0f;      // the trunk turned toward the set (positive to the left)
    float side = 0.0f;     // the push sideways (positive to the right)
    float arch = 0.0f;     // back set: the trunk leans back
    float jump = 0.0f;
    bool oneHand = false;
};

Stance Overhead(const SetShape& s, float arm, float bend, float knee)
{
    Stance o = ReadyStance();
    o.pitch = 6.0f - s.arch * 0.3f;
    o.waistBend = -s.arch * 0.4f;
    o.chestBend = -s.arch * 0.6f;
    o.yaw = s.yaw;
    o.chestSide = s.side;
    o.headBend = -35.0f - s.arch * 0.5f;
    o.leftLeg = o.rightLeg = Limb{20.0f, 12.0f, 0.0f, knee};
    o.leftArm = o.rightArm = Limb{arm, 12.0f, 0.0f, bend};
    o.leftArm.twist = o.rightArm.twist = -25.0f;
    o.leftWrist = o.rightWrist = -45.0f;
    o.leftHandTwist = o.rightHandTwist = -20.0f;
    if (s.oneHand) o.leftArm = Limb{20.0f, 15.0f, 0.0f, 40.0f};
    return o;
}

ClipMotion Set(const SetShape& s)
{
    const float ct = s.contact;
    Stance ready = ReadyStance();
    Stance up = Overhead(s, 118.0f, 85.0f, 45.0f);
    Stance hit = Overhead(s, 132.0f, 62.0f, 30.0f);
    Stance push = Overhead(s, 165.0f - s.arch * 0.3f, 15.0f, 8.0f);
    push.leftWrist = push.rightWrist = 10.0f;
    const ClipEvent event = ContactAt(ct, BallSite::BothPalms);
    return KeyedMotion(Keyframes({{0.0f, ready}, {ct * 0.6f, up}, {ct, hit}, {ct + 0.18f, push}, {ct + 0.6f, ready}}),
                       event);
}

// A jump set with both hands, or with one.
ClipMotion JumpSet(bool oneHand)
{
    SetShape s;
    s.oneHand = oneHand;
    const float ct = 0.45f;
    Stance ready = ReadyStance();
    Stance load = Overhead(s, 118.0f, 85.0f, 60.0f);
    Stance hit = Overhead(s, 132.0f, 62.0f, 10.0f);
    Stance push = Overhead(s, 165.0f, 15.0f, 10.0f);
    Keyframes keys(
        {{0.0f, ready}, {0.2f, load}, {ct, hit}, {ct + 0.15f, push}, {ct + 0.35f, ready}, {ct + 0.7f, ready}});
    keys.Jump(0.25f, 0.72f, 2.5f);
    const ClipEvent event = ContactAt(ct, s.oneHand ? BallSite::RightPalm : BallSite::BothPalms);
    return KeyedMotion(keys, event);
}

// Where a dive meets the ball: this far out along its bearing from where it starts, this
// high over the sand, on the forearms of the arms stretched out in front; and where the
// body comes to rest on the sand, to get up there.
constexpr float kDiveReach = 16.74f, kDiveContactHeight = 3.02f, kDiveLanding = 11.5f;

ClipMotion Dive(float bearing, bool roll = false)
{
    // The body turns toward the ball, pushes off the front foot, lays out low over the
    // sand with both arms reaching for the ball, lands, slides with the feet dragging
    // through the sand and gets up where it landed.
    const float ct = 13.0f / 30.0f;  // on a frame of its own
    const float yaw = -bearing;
    const float dx = -std::sin(bearing * kRadians), dz = std::cos(bearing * kRadians);
    Stance ready = ReadyStance();
    Stance lunge = ReadyStance();
    lunge.yaw = yaw;
    lunge.pitch = 45.0f;
    lunge.headBend = -40.0f;
    lunge.rightLeg = Limb{60.0f, 10.0f, 0.0f, 80.0f};
    lunge.leftLeg = Limb{-10.0f, 10.0f, 0.0f, 30.0f};
    lunge.leftArm = lunge.rightArm = Limb{110.0f, -10.0f, 0.0f, 10.0f};
    if (bearing < 0.0f) std::swap(lunge.leftLeg, lunge.rightLeg);  // the dives to the left mirror those to the right
    // Laid out: the trunk level, the head up toward the ball, the arms straight out in
    // front and joined under it, the legs trailing and the back one lifted.
    Stance reach = lunge;
    reach.pitch = 82.0f;
    reach.waistBend = -6.0f;
    reach.chestBend = -6.0f;
    reach.headBend = -60.0f;
    reach.rightLeg = Limb{-4.0f, 8.0f, 0.0f, 12.0f};
    reach.leftLeg = Limb{-22.0f, 10.0f, 0.0f, 30.0f};
    reach.leftHandTwist = reach.rightHandTwist = 40.0f;
    reach.flatFeet = false;
    reach.leftAnkle = reach.rightAnkle = -40.0f;  // the toes pointed
    Stance lie = reach;
    lie.pitch = 88.0f;
    lie.headBend = -50.0f;
    lie.leftLeg = lie.rightLeg = Limb{0.0f, 8.0f, 0.0f, 30.0f};
    lie.leftArm = lie.rightArm = Limb{150.0f, 20.0f, 0.0f, 20.0f};
    if (roll) lie.roll = 60.0f;
    Stance push = lie;
    push.pitch = 50.0f, push.roll = 0.0f;
    push.flatFeet = true;
    push.leftAnkle = push.rightAnkle = 0.0f;
    push.leftArm = push.rightArm = Limb{80.0f, 15.0f, 0.0f, 40.0f};
    push.leftLeg = push.rightLeg = Limb{70.0f, 10.0f, 0.0f, 110.0f};
    Stance kneel = ReadyStance();
    kneel.yaw = yaw;
    kneel.pitch = 30.0f;
    kneel.leftLeg = kneel.rightLeg = Limb{80.0f, 15.0f, 0.0f, 110.0f};
    Stance stand = ReadyStance();
    stand.yaw = yaw;

    // The arms reach as far forward as the ball's height lets the body lie low over the
    // sand; the body's place and lift at the contact then put the ball at its mark.
    BodyPose laidOut;
    Vec3 ball;
    float lift = -1.0f;
    for (float flex = 175.0f; flex >= 110.0f && lift < 0.0f; flex -= 1.0f) {
        reach.leftArm = reach.rightArm = Limb{flex, -13.0f, 0.0f, 4.0f};
        laidOut = MakePose(reach);
        ball = BallAt(laidOut, BallSite::Platform);
        lift = kDiveContactHeight - ball.y - laidOut.root.y;
    }
    lift = std::max(lift, 0.0f);
    const float x = dx * kDiveReach - ball.x, z = dz * kDiveReach - ball.z;
    const float far = kDiveLanding;
    Keyframes keys({{0.0f, ready},
                    {0.18f, lunge, 0.0f, x * 0.3f, z * 0.3f},
                    {ct, reach, lift, x, z},
                    {0.7f, lie, 0.0f, dx * far, dz * far},
                    {1.05f, lie, 0.0f, dx * far, dz * far},
                    {1.4f, push, 0.0f, dx * far, dz * far},
                    {1.7f, kneel, 0.0f, dx * far, dz * far},
                    {2.0f, stand, 0.0f, dx * far, dz * far}});
    // The planted foot drives deep into the sand as it pushes off, and both feet drag
    // through it on the landing.
    keys.Press(2, 0.04f, 0.16f, 0.3f, 1.25f * kFootPress);
    keys.Press(2, 0.62f, 0.78f, 1.1f, 0.6f * kFootPress);
    return KeyedMotion(keys, ContactAt(ct, BallSite::Platform));
}

}  // namespace

std::vector<ClipEntry> ReceptionClips()
{
    return {
        // Forearm receptions of a serve or an attack.
        {kSlotReceiveCpu, "rcv017", kClipKindBump, kFlagsStroke, 0, kEventPoint, [] { return BumpFrom({}); }},
        {kSlotQuickDig, "dig018", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] {  // a quick dig
             return BumpFrom(
                 {.contact = 0.24f, .knee = 80.0f, .hip = 50.0f, .pitch = 35.0f, .arm = 40.0f, .follow = 5.0f});
         }},
        {kSlotForwardBump, "rcv019", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] {  // a step forward into it
             return BumpFrom({.contact = 0.3f, .knee = 45.0f, .hip = 30.0f, .arm = 60.0f, .step = 2.0f});
         }},
        {kSlotLungeDig, "dig020", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] {  // a lunge
             return BumpFrom({.contact = 0.26f,
                              .knee = 60.0f,
                              .hip = 40.0f,
                              .pitch = 38.0f,
                              .arm = 42.0f,
                              .step = 3.0f,
                              .split = 35.0f});
         }},
        {kSlotReceive, "rcv021", kClipKindBump, kFlagsStroke, 0, kEventPoint, SameAs(kSlotReceiveCpu)},
        {kSlotReceiveLow, "rcv022", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.knee = 85.0f, .hip = 55.0f, .pitch = 30.0f, .arm = 45.0f}); }},  // low
        {kSlotReceiveSideStep, "rcv023", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.yaw = 10.0f, .side = 10.0f, .lateral = -4.0f}); }},  // a side step
        {kSlotReceiveChest, "rcv024", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.contact = 0.32f, .knee = 30.0f, .hip = 18.0f, .pitch = 10.0f, .arm = 80.0f}); }},
        {kSlotReceiveHigh, "rcv025", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] {  // reaching forward
             return BumpFrom({.contact = 0.4f,
                              .knee = 50.0f,
                              .hip = 35.0f,
                              .pitch = 30.0f,
                              .arm = 50.0f,
                              .step = 4.5f,
                              .split = 30.0f});
         }},

        // Overhead sets ahead, to the right, behind and to the left.
        {kSlotSetAhead, "set071", kClipKindSet, kFlagsStroke, kOverheadSetRequirement, kEventPoint,
         [] { return Set({}); }},
        {kSlotSetRight, "set072", kClipKindSet, kFlagsStroke, kOverheadSetRequirement, kEventPoint,
         [] { return Set({.yaw = -20.0f, .side = 14.0f}); }},
        {kSlotSetBehind, "set073", kClipKindSet, kFlagsStroke, kOverheadSetRequirement, kEventPoint,
         [] { return Set({.arch = 30.0f}); }},
        {kSlotSetLeft, "set074", kClipKindSet, kFlagsStroke, kOverheadSetRequirement, kEventPoint,
         [] { return Set({.yaw = 20.0f, .side = -14.0f}); }},
        // Forearm passes the same ways: the platform turned, or over the head.
        {kSlotPassAhead, "pas075", kClipKindBump, kFlagsStroke, 0, kEventPoint, [] { return BumpFrom({}); }},
        {kSlotPassRight, "pas076", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.yaw = -30.0f, .side = 12.0f}); }},
        {kSlotPassBehind, "pas077", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.knee = 35.0f, .hip = 20.0f, .pitch = 5.0f, .arm = 88.0f, .follow = 50.0f}); }},
        {kSlotPassLeft, "pas078", kClipKindBump, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.yaw = 30.0f, .side = -12.0f}); }},
        {kSlotJumpSet, "set079", kClipKindSet, kFlagsStroke, 0, kEventPoint, [] { return JumpSet(false); }},
        {kSlotOneHandSet, "set080", kClipKindSet, kFlagsStroke, 0, kEventPoint, [] { return JumpSet(true); }},
        {kSlotLowBumpSet, "pas081", kClipKindBump, kFlagsStroke, 0, kEventPoint, SameAs(kSlotReceiveLow)},
        {kSlotSideBumpSet, "pas082", kClipKindBump, kFlagsStroke, 0, kEventPoint, SameAs(kSlotReceiveSideStep)},
        {kSlotStepSet, "set083", kClipKindSet, kFlagsStroke, 0, kEventPoint,
         [] { return Set({.contact = 0.45f, .yaw = 12.0f}); }},  // after a step to the left
        {kSlotBumpSetVariant, "pas084", kClipKindBump, kFlagsStroke, 0, kEventPoint, SameAs(kSlotForwardBump)},

        // Dives toward a bearing in degrees (0 ahead, positive to the right), some rolled.
        {kSlotDiveFrontRight, "div085", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(28.0f); }},
        {kSlotDiveFrontLeft, "div086", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-28.0f); }},
        {kSlotDiveAhead, "div087", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(0.0f); }},
        {kSlotRollFrontRight, "div088", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(20.0f, true); }},
        {kSlotRollFrontLeft, "div089", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-20.0f, true); }},
        {kSlotDiveRight, "div090", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(60.0f); }},
        {kSlotDiveLeft, "div091", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-60.0f); }},
        {kSlotSprawlRight, "div092", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(80.0f, true); }},
        {kSlotSprawlLeft, "div093", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-80.0f, true); }},
        {kSlotDiveSideRight, "div094", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(95.0f); }},
        {kSlotDiveSideLeft, "div095", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-95.0f); }},
        {kSlotDiveBackRight, "div096", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(138.0f); }},
        {kSlotDiveBehindRight, "div097", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(170.0f); }},
        {kSlotDiveBehindLeft, "div098", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-170.0f); }},
        {kSlotDiveBackLeft, "div099", kClipKindDive, kFlagsStroke, 0, kEventPoint, [] { return Dive(-138.0f); }},

        // The cut scenes' bumps, which keep their facing after the contact.
        {kSlotCutSceneReceive, "cut102", kClipKindKeepFacing, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.contact = 0.5f, .knee = 30.0f, .hip = 18.0f, .pitch = 10.0f, .arm = 75.0f}); }},
        {kSlotCutSceneReceiveHigh, "cut103", kClipKindKeepFacing, kFlagsStroke, 0, kEventPoint,
         [] { return BumpFrom({.contact = 0.45f, .knee = 20.0f, .hip = 12.0f, .pitch = 5.0f, .arm = 84.0f}); }},
    };
}
