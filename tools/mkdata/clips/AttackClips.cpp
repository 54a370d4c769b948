// Spikes (authored for the right hand) and blocks at the net.
#include <algorithm>
#include <cmath>

#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

struct SpikeShape {
    float takeOff, landing, height;  // the jump
    float travel;                    // root travel forward at the landing
    float drift = 0.0f;              // root travel to the left at the landing
    float approach = 0.0f;           // start of the last step before the take-off
    float swing = 162.0f;            // the hitting arm's flex at the contact
    float reachSide = 6.0f;          // the hitting arm's abduction at the contact
    float twist = 0.0f;              // trunk turned at the contact (positive to the left)
    float follow = 40.0f;            // the arm's flex after the hit
};

Stance Cocked()
{
    // In the air: the left arm points at the ball, the right is drawn back behind the head.
    Stance s = Upright();
    s.chestBend = -12.0f;
    s.chestTwist = 25.0f;
    s.headBend = -30.0f;
    s.leftArm = Limb{150.0f, 10.0f, 0.0f, 10.0f};
    s.rightArm = Limb{150.0f, 45.0f, 0.0f, 120.0f};
    s.leftLeg = Limb{20.0f, 8.0f, 0.0f, 50.0f};
    s.rightLeg = Limb{10.0f, 8.0f, 0.0f, 60.0f};
    return s;
}

Stance Strike(const SpikeShape& k)
{
    Stance s = Upright();
    s.chestBend = 8.0f;
    s.chestTwist = -15.0f + k.twist;
    s.headBend = -25.0f;
    s.leftArm = Limb{60.0f, 10.0f, 0.0f, 60.0f};
    s.rightArm = Limb{k.swing, k.reachSide, 0.0f, 8.0f};
    s.rightWrist = 10.0f;
    s.leftLeg = Limb{25.0f, 8.0f, 0.0f, 40.0f};
    s.rightLeg = Limb{15.0f, 8.0f, 0.0f, 45.0f};
    return s;
}

Stance Loaded()
{
    // The plant before the jump: deep knees, both arms swung back.
    Stance s = Upright();
    s.pitch = 35.0f;
    s.headBend = -35.0f;
    s.leftLeg = s.rightLeg = Limb{55.0f, 10.0f, 0.0f, 90.0f};
    s.leftArm = s.rightArm = Limb{-55.0f, 12.0f, 0.0f, 10.0f};
    return s;
}

Stance Stride(bool leftForward)
{
    Stance s = Upright();
    s.pitch = 18.0f;
    Limb front{35.0f, 6.0f, 0.0f, 30.0f}, back{-20.0f, 6.0f, 0.0f, 40.0f};
    s.leftLeg = leftForward ? front : back;
    s.rightLeg = leftForward ? back : front;
    s.leftArm = Limb{leftForward ? -20.0f : 30.0f, 10.0f, 0.0f, 30.0f};
    s.rightArm = Limb{leftForward ? 30.0f : -20.0f, 10.0f, 0.0f, 30.0f};
    return s;
}

ClipMotion Spike(const SpikeShape& k)
{
    const float apex = 0.5f * (k.takeOff + k.landing);
    const float ct = std::round(apex * 30.0f) / 30.0f;
    // The body flies on past the ball: the planners keep a stroke off the net by where
    // it lands, so the hand must not reach beyond the landing point.
    const float reach = BallAt(MakePose(Strike(k)), BallSite::RightPalm).z;
    const float hitZ = k.travel * 0.85f, hitX = k.drift * 0.85f;
    const float endZ = k.travel > 0.0f ? std::max(k.travel, hitZ + reach + 0.3f) : 0.0f;
    const float endX = k.drift;
    std::vector<Key> keys = {{0.0f, ReadyStance()}};
    if (k.approach > 0.25f) {
        keys.push_back({k.approach * 0.5f, Stride(true), 0.0f, hitX * 0.15f, hitZ * 0.25f});
        keys.push_back({k.approach, Stride(false), 0.0f, hitX * 0.4f, hitZ * 0.55f});
    } else if (k.approach > 0.0f) {
        keys.push_back({k.approach, Stride(false), 0.0f, hitX * 0.3f, hitZ * 0.4f});
    }
    keys.push_back({k.takeOff - 0.06f, Loaded(), 0.0f, hitX * 0.75f, hitZ * 0.75f});
    keys.push_back({k.takeOff + 0.08f, Cocked(), 0.0f, hitX * 0.85f, hitZ * 0.85f});
    keys.push_back({ct - 0.08f, Cocked(), 0.0f, hitX * 0.95f, hitZ * 0.95f});
    keys.push_back({ct, Strike(k), 0.0f, hitX, hitZ});
    Stance after = Strike(k);
    after.rightArm = Limb{k.follow, 10.0f, 0.0f, 20.0f};
    after.chestBend = 25.0f;
    keys.push_back({ct + 0.14f, after, 0.0f, 0.5f * (hitX + endX), 0.5f * (hitZ + endZ)});
    Stance land = Loaded();
    land.leftArm = land.rightArm = Limb{20.0f, 20.0f, 0.0f, 30.0f};
    keys.push_back({k.landing + 0.05f, land, 0.0f, endX, endZ});
    keys.push_back({k.landing + 0.45f, ReadyStance(), 0.0f, endX, endZ});
    Keyframes frames(keys);
    frames.Jump(k.takeOff, k.landing, k.height);
    const ClipEvent event = ContactAt(ct, BallSite::RightPalm);
    return KeyedMotion(frames, event);
}

struct BlockShape {
    float step = 0.0f;     // root travel to the left before the jump
    float press = 0.0f;    // hands pressed over the net (degrees more than the straight block)
    bool swing = false;    // arms swung from below
};

// The contact comes at the apex, 0.8 s after the start: the jump begins that long before
// the attack reaches the hands, so an attack from the back court can still be met and
// the jump has cross-faded in before the attack is struck. The jump rises as high as
// puts the ball at kBlockContactHeight: the smallest athlete still meets it over the tape
// by more than its radius.
constexpr float kBlockTakeOff = 0.5f, kBlockLanding = 1.1f, kBlockContactHeight = 27.5f;
constexpr float kBlockDrift = 1.0f;   // the jump carries the body this far toward the net
constexpr float kBlockPress = 18.0f;  // degrees the arms lean forward of the jump's reach up

// At the net, the hands high and pressed forward over the tape, the wrists bent over it.
// After a side step the body leans into the step (side +1 to the left, -1 to the right)
// and both hands reach toward it, the leading one wide, the trailing one across.
Stance BlockHands(float press, float knee, float side)
{
    Stance s = Upright();
    s.pitch = 6.0f;
    s.chestBend = 4.0f;
    s.headBend = -22.0f;
    s.leftArm = s.rightArm = Limb{150.0f - press, -7.0f, 0.0f, 8.0f};
    s.leftWrist = s.rightWrist = press > 0.0f ? 30.0f : 0.0f;
    s.leftLeg = s.rightLeg = Limb{10.0f, 8.0f, 0.0f, knee};
    s.roll = -5.0f * side;
    s.chestSide = -4.0f * side;
    s.headTurn = 14.0f * side;
    s.leftArm.abduct += 4.0f * side;
    s.rightArm.abduct -= 4.0f * side;
    s.leftLeg.abduct += 6.0f * side;
    s.rightLeg.abduct -= 6.0f * side;
    return s;
}

ClipMotion BlockFrom(const BlockShape& b)
{
    Stance wait = Upright();
    wait.leftLeg = wait.rightLeg = Limb{15.0f, 10.0f, 0.0f, 30.0f};
    wait.leftArm = wait.rightArm = Limb{95.0f, 25.0f, 0.0f, 100.0f};
    wait.leftHandTwist = wait.rightHandTwist = 180.0f;
    Stance crouch = wait;
    crouch.leftLeg = crouch.rightLeg = Limb{35.0f, 10.0f, 0.0f, 75.0f};
    crouch.pitch = 12.0f;
    if (b.swing) crouch.leftArm = crouch.rightArm = Limb{-30.0f, 15.0f, 0.0f, 20.0f};
    Stance step = wait;
    step.leftLeg = Limb{20.0f, 25.0f, 0.0f, 40.0f};
    step.rightLeg = Limb{15.0f, 5.0f, 0.0f, 35.0f};
    const float side = b.step > 0.0f ? 1.0f : b.step < 0.0f ? -1.0f : 0.0f;
    const float ct = 0.5f * (kBlockTakeOff + kBlockLanding);
    const Stance contact = BlockHands(kBlockPress + b.press, 15.0f, side);
    // The jump's height puts the ball at its mark at the apex, and a side step goes as
    // far as leaves the hands' reach to the step's length.
    const BodyPose atContact = MakePose(contact);
    const Vec3 ball = BallAt(atContact, BallSite::BothPalms);
    const float height = kBlockContactHeight - atContact.root.y - ball.y;
    const float across = b.step - (side != 0.0f ? ball.x : 0.0f);
    std::vector<Key> keys = {{0.0f, wait}};
    if (b.step != 0.0f) keys.push_back({kBlockTakeOff - 0.16f, step, 0.0f, across * 0.6f, 0.0f});
    keys.push_back({kBlockTakeOff - 0.04f, crouch, 0.0f, across * 0.9f, 0.0f});
    keys.push_back({kBlockTakeOff + 0.15f, BlockHands(0.0f, 25.0f, side), 0.0f, across, 0.5f * kBlockDrift});
    keys.push_back({ct, contact, 0.0f, across, kBlockDrift});
    keys.push_back({kBlockLanding - 0.05f, BlockHands(0.0f, 20.0f, 0.0f), 0.0f, across, kBlockDrift});
    keys.push_back({kBlockLanding + 0.1f, crouch, 0.0f, across, 0.8f * kBlockDrift});
    keys.push_back({kBlockLanding + 0.45f, wait, 0.0f, across, 0.5f * kBlockDrift});
    Keyframes frames(keys);
    frames.Jump(kBlockTakeOff, kBlockLanding, height);
    return KeyedMotion(frames, ContactAt(ct, BallSite::BothPalms));
}

}  // namespace

std::vector<ClipEntry> AttackClips()
{
    return {
        // Spikes: the approach, the jump and the strike at its top; the left-handed clip
        // of a pair mirrors the right-handed one.
        {kSlotSpikeLeft, "spk000", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotSpikeRight)},
        {kSlotSpikeRight, "spk001", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // the full approach
             return Spike({.takeOff = 0.67f, .landing = 1.33f, .height = 6.2f, .travel = 20.0f, .approach = 0.5f});
         }},
        {kSlotQuickSpikeLeft, "spk002", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotQuickSpikeRight)},
        {kSlotQuickSpikeRight, "spk003", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // a quick attack
             return Spike({.takeOff = 0.56f, .landing = 1.18f, .height = 5.6f, .travel = 6.0f, .approach = 0.3f});
         }},
        {kSlotSlideSpikeLeft, "spk004", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotSlideSpikeRight)},
        {kSlotSlideSpikeRight, "spk005", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // a slide to the right along the net
             return Spike({.takeOff = 0.56f,
                           .landing = 1.16f,
                           .height = 5.4f,
                           .travel = 5.0f,
                           .drift = -7.0f,
                           .approach = 0.3f,
                           .twist = 10.0f});
         }},
        {kSlotDriftSpikeLeft, "spk006", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotDriftSpikeRight)},
        {kSlotDriftSpikeRight, "spk007", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // drifting to the left
             return Spike({.takeOff = 0.67f,
                           .landing = 1.33f,
                           .height = 6.0f,
                           .travel = 16.0f,
                           .drift = 7.0f,
                           .approach = 0.5f});
         }},
        {kSlotStandingSpikeLeft, "spk008", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         MirrorOf(kSlotStandingSpikeRight)},
        {kSlotStandingSpikeRight, "spk009", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // a standing jump with a little travel
             return Spike({.takeOff = 0.22f, .landing = 0.82f, .height = 5.4f, .travel = 2.0f});
         }},
        {kSlotStillSpikeLeft, "spk010", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotStillSpikeRight)},
        {kSlotShoulderShot, "spk011", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // over the shoulder, the trunk turned
             return Spike({.takeOff = 0.22f,
                           .landing = 0.82f,
                           .height = 5.2f,
                           .travel = 0.0f,
                           .swing = 185.0f,
                           .twist = 30.0f,
                           .follow = 150.0f});
         }},
        {kSlotStillSpikeRight, "spk012", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // a standing jump on the spot
             return Spike({.takeOff = 0.22f, .landing = 0.82f, .height = 5.4f, .travel = 0.0f, .follow = 70.0f});
         }},
        {kSlotRollShotLeft, "spk013", kClipKindAttack, kFlagsStroke, 0, kEventPoint, MirrorOf(kSlotRollShotRight)},
        {kSlotRollShotRight, "spk014", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // a roll shot: a slower swing
             return Spike({.takeOff = 0.3f,
                           .landing = 0.9f,
                           .height = 6.4f,
                           .travel = 4.0f,
                           .approach = 0.15f,
                           .swing = 150.0f,
                           .follow = 110.0f});
         }},
        {kSlotDirectedRight, "spk015", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // played to the right
             return Spike({.takeOff = 0.22f,
                           .landing = 0.82f,
                           .height = 6.0f,
                           .travel = 1.0f,
                           .reachSide = 30.0f,
                           .twist = -30.0f});
         }},
        {kSlotDirectedLeft, "spk016", kClipKindAttack, kFlagsStroke, 0, kEventPoint,
         [] {  // played to the left
             return Spike({.takeOff = 0.22f,
                           .landing = 0.82f,
                           .height = 5.4f,
                           .travel = 1.0f,
                           .reachSide = 8.0f,
                           .twist = 30.0f});
         }},

        // Blocks: straight up, after a step to the right or the left, the hands pressed
        // over the net, the arms swung from below.
        {kSlotBlock, "blk066", kClipKindBlock, kFlagsStroke, 0, kEventPoint, [] { return BlockFrom({}); }},
        {kSlotBlockStepRight, "blk067", kClipKindBlock, kFlagsStroke, 0, kEventPoint,
         [] { return BlockFrom({.step = -10.0f}); }},
        {kSlotBlockStepLeft, "blk068", kClipKindBlock, kFlagsStroke, 0, kEventPoint,
         [] { return BlockFrom({.step = 10.0f}); }},
        {kSlotSoftBlock, "blk069", kClipKindBlock, kFlagsStroke, 0, kEventPoint,
         [] { return BlockFrom({.press = -15.0f}); }},
        {kSlotSwingBlock, "blk070", kClipKindBlock, kFlagsStroke, 0, kEventPoint,
         [] { return BlockFrom({.press = 10.0f, .swing = true}); }},
    };
}
