// Forearm receptions and passes, overhead sets, and the dives of the emergency table.
#include <cmath>

#include "tools/mkdata/clips/ClipLibrary.h"

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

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
    ClipEvent event;
    event.kind = kClipEventPoint;
    event.time = ct;
    event.site = BallSite::Platform;
    return KeyedMotion(Keyframes(keys), event);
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

}  // namespace

ClipMotion BumpMotion(Bump kind)
{
    BumpShape b;
    switch (kind) {
    case Bump::Standard: break;
    case Bump::Low: b.knee = 85.0f, b.hip = 55.0f, b.pitch = 30.0f, b.arm = 45.0f; break;
    case Bump::Chest: b.contact = 0.32f, b.knee = 30.0f, b.hip = 18.0f, b.pitch = 10.0f, b.arm = 80.0f; break;
    case Bump::Quick: b.contact = 0.24f, b.knee = 80.0f, b.hip = 50.0f, b.pitch = 35.0f, b.arm = 40.0f, b.follow = 5.0f; break;
    case Bump::Lunge: b.contact = 0.26f, b.knee = 60.0f, b.hip = 40.0f, b.pitch = 38.0f, b.arm = 42.0f, b.split = 35.0f, b.step = 3.0f; break;
    case Bump::Forward: b.contact = 0.3f, b.knee = 45.0f, b.hip = 30.0f, b.arm = 60.0f, b.step = 2.0f; break;
    case Bump::SideStep: b.lateral = -4.0f, b.side = 10.0f, b.yaw = 10.0f; break;
    case Bump::Reach: b.contact = 0.4f, b.knee = 50.0f, b.hip = 35.0f, b.pitch = 30.0f, b.arm = 50.0f, b.split = 30.0f, b.step = 4.5f; break;
    case Bump::CutScene: b.contact = 0.5f, b.knee = 30.0f, b.hip = 18.0f, b.pitch = 10.0f, b.arm = 75.0f; break;
    case Bump::CutSceneHigh: b.contact = 0.45f, b.knee = 20.0f, b.hip = 12.0f, b.pitch = 5.0f, b.arm = 84.0f; break;
    }
    return BumpFrom(b);
}

ClipMotion BumpPassMotion(int direction)
{
    BumpShape b;
    b.contact = 0.36f;
    switch (direction) {
    case 1: b.yaw = -30.0f, b.side = 12.0f; break;   // the platform turned to the right
    case 2: b.arm = 88.0f, b.follow = 50.0f, b.pitch = 5.0f, b.knee = 35.0f, b.hip = 20.0f; break;  // over the head
    case 3: b.yaw = 30.0f, b.side = -12.0f; break;
    default: break;
    }
    return BumpFrom(b);
}

ClipMotion SetMotion(int direction)
{
    SetShape s;
    switch (direction) {
    case 1: s.yaw = -20.0f, s.side = 14.0f; break;
    case 2: s.arch = 30.0f; break;
    case 3: s.yaw = 20.0f, s.side = -14.0f; break;
    case 4: s.contact = 0.45f, s.yaw = 12.0f; break;  // after a step to the left
    default: break;
    }
    const float ct = s.contact;
    Stance ready = ReadyStance();
    Stance up = Overhead(s, 118.0f, 85.0f, 45.0f);
    Stance hit = Overhead(s, 132.0f, 62.0f, 30.0f);
    Stance push = Overhead(s, 165.0f - s.arch * 0.3f, 15.0f, 8.0f);
    push.leftWrist = push.rightWrist = 10.0f;
    ClipEvent event;
    event.kind = kClipEventPoint;
    event.time = ct;
    event.site = BallSite::BothPalms;
    return KeyedMotion(Keyframes({{0.0f, ready}, {ct * 0.6f, up}, {ct, hit}, {ct + 0.18f, push}, {ct + 0.6f, ready}}),
                       event);
}

ClipMotion SetVariantMotion(SetStyle style)
{
    switch (style) {
    case SetStyle::Jump:
    case SetStyle::OneHand: {
        SetShape s;
        s.oneHand = style == SetStyle::OneHand;
        const float ct = 0.45f;
        Stance ready = ReadyStance();
        Stance load = Overhead(s, 118.0f, 85.0f, 60.0f);
        Stance hit = Overhead(s, 132.0f, 62.0f, 10.0f);
        Stance push = Overhead(s, 165.0f, 15.0f, 10.0f);
        Keyframes keys({{0.0f, ready}, {0.2f, load}, {ct, hit}, {ct + 0.15f, push}, {ct + 0.35f, ready}, {ct + 0.7f, ready}});
        keys.Jump(0.25f, 0.72f, 2.5f);
        ClipEvent event;
        event.kind = kClipEventPoint;
        event.time = ct;
        event.site = s.oneHand ? BallSite::RightPalm : BallSite::BothPalms;
        return KeyedMotion(keys, event);
    }
    case SetStyle::LowBump: return BumpMotion(Bump::Low);
    case SetStyle::SideBump: return BumpMotion(Bump::SideStep);
    case SetStyle::StepSet: return SetMotion(4);
    case SetStyle::BumpVariant: return BumpMotion(Bump::Forward);
    }
    return SetMotion(0);
}

ClipMotion DiveMotion(float bearing, bool roll)
{
    // The body turns toward the ball, lunges, lays out low with both arms reaching,
    // lands on the sand and gets up where it landed.
    const float ct = 0.42f;
    const float yaw = -bearing;
    const float along = 9.0f;
    const float dx = -std::sin(bearing * kRadians), dz = std::cos(bearing * kRadians);
    Stance ready = ReadyStance();
    Stance lunge = ReadyStance();
    lunge.yaw = yaw;
    lunge.pitch = 45.0f;
    lunge.rightLeg = Limb{60.0f, 10.0f, 0.0f, 80.0f};
    lunge.leftLeg = Limb{-10.0f, 10.0f, 0.0f, 30.0f};
    lunge.leftArm = lunge.rightArm = Limb{90.0f, -10.0f, 0.0f, 10.0f};
    Stance reach = lunge;
    reach.pitch = 75.0f;
    reach.headBend = -60.0f;
    reach.rightLeg = Limb{10.0f, 10.0f, 0.0f, 20.0f};
    reach.leftLeg = Limb{-15.0f, 10.0f, 0.0f, 10.0f};
    reach.leftArm = reach.rightArm = Limb{100.0f, -14.0f, 0.0f, 4.0f};
    reach.leftHandTwist = reach.rightHandTwist = 40.0f;
    Stance lie = reach;
    lie.pitch = 88.0f;
    lie.leftArm = lie.rightArm = Limb{150.0f, 20.0f, 0.0f, 20.0f};
    if (roll) lie.roll = 60.0f;
    Stance push = lie;
    push.pitch = 50.0f, push.roll = 0.0f;
    push.leftArm = push.rightArm = Limb{80.0f, 15.0f, 0.0f, 40.0f};
    push.leftLeg = push.rightLeg = Limb{70.0f, 10.0f, 0.0f, 110.0f};
    Stance kneel = ReadyStance();
    kneel.yaw = yaw;
    kneel.pitch = 30.0f;
    kneel.leftLeg = kneel.rightLeg = Limb{80.0f, 15.0f, 0.0f, 110.0f};
    Stance stand = ReadyStance();
    stand.yaw = yaw;
    const float x = dx * along, z = dz * along;
    const float far = along + 2.5f;
    ClipEvent event;
    event.kind = kClipEventPoint;
    event.time = ct;
    event.site = BallSite::Platform;
    return KeyedMotion(Keyframes({{0.0f, ready},
                                  {0.18f, lunge, 0.0f, x * 0.3f, z * 0.3f},
                                  {ct, reach, 0.6f, x, z},
                                  {0.7f, lie, 0.0f, dx * far, dz * far},
                                  {1.05f, lie, 0.0f, dx * far, dz * far},
                                  {1.4f, push, 0.0f, dx * far, dz * far},
                                  {1.7f, kneel, 0.0f, dx * far, dz * far},
                                  {2.0f, stand, 0.0f, dx * far, dz * far}}),
                       event);
}
