// The referee on his stand beside the net, facing the court: the idle, the whistle
// and the arm signals. His left (clip +x) is the right team's side.
#include "tools/mkdata/clips/ClipTable.h"
#include "tools/mkdata/clips/Stances.h"

namespace {

// The stand lifts his soles so that the pelvis sits at 27, the torso within the
// ball's test box of the referee (25 to 35 high).
constexpr float kStandHeight = 17.3f;

Stance Calm()
{
    Stance s = Upright();
    s.leftArm = s.rightArm = Limb{10.0f, 10.0f, 0.0f, 30.0f};
    return s;
}

Stance Whistle(Stance s)
{
    s.rightArm = Limb{40.0f, 25.0f, 0.0f, 150.0f};
    s.rightHandTwist = 90.0f;
    s.headBend = 5.0f;
    return s;
}

// An arm stretched out to one side (0 left, 1 right) at a height (0 level, + up, - down).
Stance Point(Stance s, int side, float raise, float forward = 20.0f)
{
    Limb& arm = side == 0 ? s.leftArm : s.rightArm;
    arm = Limb{forward, 90.0f + raise, 0.0f, 5.0f};
    s.headTurn = side == 0 ? 35.0f : -35.0f;
    return s;
}

ClipMotion Sequence(std::vector<Key> keys)
{
    Keyframes frames(std::move(keys));
    frames.Raised(kStandHeight);
    return KeyedMotion(frames);
}

ClipMotion ShowSignal(const Stance& shown, bool whistle, float hold = 0.8f)
{
    const Stance calm = Calm();
    std::vector<Key> keys = {{0.0f, calm}};
    float t = 0.0f;
    if (whistle) {
        keys.push_back({0.25f, Whistle(calm)});
        keys.push_back({0.55f, Whistle(calm)});
        t = 0.55f;
    }
    keys.push_back({t + 0.35f, shown});
    keys.push_back({t + 0.35f + hold, shown});
    keys.push_back({t + 0.7f + hold, calm});
    return Sequence(keys);
}

// The arm waves the serving team's server on: out to its side (0 left, 1 right) and across.
ClipMotion WaveOn(int side)
{
    const Stance calm = Calm();
    Stance out = Point(Whistle(calm), side, 10.0f, 10.0f);
    Stance across = Point(Whistle(calm), side, 10.0f, 60.0f);
    return Sequence({{0.0f, calm},
                     {0.25f, Whistle(calm)},
                     {0.55f, Whistle(calm)},
                     {0.9f, out},
                     {1.2f, across},
                     {1.5f, out},
                     {2.0f, calm}});
}

}  // namespace

std::vector<ClipEntry> RefereeClips()
{
    return {
        {kSlotRefereeIdle, "ref124", kClipKindReferee, kFlagsStanding, 0, kEventNone,
         [] {  // the idle, looking from one team to the other
             const Stance calm = Calm();
             Stance a = calm, b = calm;
             a.headTurn = 25.0f;
             b.headTurn = -25.0f;
             return Sequence({{0.0f, calm}, {1.0f, a}, {2.0f, calm}, {3.0f, b}, {4.0f, calm}});
         }},
        {kSlotRefereeServeRight, "ref125", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] { return WaveOn(0); }},  // the right team serves
        {kSlotRefereeServeLeft, "ref126", kClipKindReferee, kFlagsReaction, 0, kEventNone, [] { return WaveOn(1); }},
        // The point to the right team, to the left team.
        {kSlotRefereePointLeftLost, "ref127", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] { return ShowSignal(Point(Calm(), 0, 15.0f), true, 0.5f); }},
        {kSlotRefereePoint, "ref128", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] { return ShowSignal(Point(Calm(), 1, 15.0f), true, 0.5f); }},
        {kSlotRefereeTimeOut, "ref129", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // a time-out: the hands in a T
             Stance t = Calm();
             t.leftArm = Limb{150.0f, 0.0f, 0.0f, 10.0f};
             t.rightArm = Limb{90.0f, -10.0f, 0.0f, 90.0f};
             return ShowSignal(t, true);
         }},
        {kSlotRefereeChangeCourts, "ref130", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // change courts: the forearms turning round each other
             const Stance calm = Calm();
             Stance a = calm, b = calm;
             a.leftArm = Limb{90.0f, -20.0f, 0.0f, 90.0f}, a.rightArm = Limb{70.0f, -20.0f, 0.0f, 90.0f};
             b.leftArm = Limb{70.0f, -20.0f, 0.0f, 90.0f}, b.rightArm = Limb{90.0f, -20.0f, 0.0f, 90.0f};
             return Sequence({{0.0f, calm}, {0.4f, a}, {0.7f, b}, {1.0f, a}, {1.3f, b}, {1.8f, calm}});
         }},
        {kSlotRefereeEndSet, "ref131", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // the end of a set: the forearms crossed
             Stance crossed = Calm();
             crossed.leftArm = crossed.rightArm = Limb{60.0f, -25.0f, 0.0f, 110.0f};
             return ShowSignal(crossed, true);
         }},
        {kSlotRefereeBeckon, "ref132", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // beckoning
             const Stance calm = Calm();
             Stance a = Point(calm, 1, 0.0f, 40.0f), b = a;
             b.rightArm.bend = 80.0f;
             return Sequence({{0.0f, calm}, {0.4f, a}, {0.7f, b}, {1.0f, a}, {1.3f, b}, {1.8f, calm}});
         }},
        {kSlotRefereeLookAround, "ref133", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // looking round
             const Stance calm = Calm();
             Stance a = calm, b = calm;
             a.headTurn = 50.0f, a.chestTwist = 15.0f;
             b.headTurn = -50.0f, b.chestTwist = -15.0f;
             return Sequence({{0.0f, calm}, {1.2f, a}, {2.4f, b}, {3.6f, calm}});
         }},
        {kSlotRefereeServeDelay, "ref134", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // a delay: the hand raised
             Stance up = Calm();
             up.rightArm = Limb{150.0f, 20.0f, 0.0f, 40.0f};
             return ShowSignal(up, true);
         }},
        {kSlotRefereeFourHits, "ref135", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // four hits: the arm straight up, the palm forward
             Stance up = Calm();
             up.rightArm = Limb{170.0f, 10.0f, 0.0f, 5.0f};
             up.rightHandTwist = 180.0f;
             return ShowSignal(up, true);
         }},
        // The ball in, on the right team's side, on the left team's.
        {kSlotRefereeBallInRight, "ref136", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] { return ShowSignal(Point(Calm(), 0, -45.0f), false); }},
        {kSlotRefereeBallInLeft, "ref137", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] { return ShowSignal(Point(Calm(), 1, -45.0f), false); }},
        {kSlotRefereeBallOut, "ref138", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // the ball out: the forearms raised, the palms in
             Stance out = Calm();
             out.leftArm = out.rightArm = Limb{90.0f, 10.0f, 0.0f, 95.0f};
             out.leftHandTwist = out.rightHandTwist = 90.0f;
             return ShowSignal(out, false);
         }},
        {kSlotRefereeNetFault, "ref139", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // a net fault: the hand at the net's side
             Stance net = Calm();
             net.rightArm = Limb{70.0f, 30.0f, 0.0f, 70.0f};
             net.rightHandTwist = 90.0f;
             return ShowSignal(net, false);
         }},
        {kSlotRefereeDoubleTouch, "ref140", kClipKindReferee, kFlagsReaction, 0, kEventNone,
         [] {  // a double touch: two fingers up
             Stance two = Calm();
             two.rightArm = Limb{165.0f, 15.0f, 0.0f, 10.0f};
             two.leftArm = Limb{40.0f, 10.0f, 0.0f, 60.0f};
             return ShowSignal(two, false);
         }},
    };
}
