// The referee on his stand beside the net, facing the court: the idle, the whistle
// and the arm signals. His left (clip +x) is the right team's side.
#include "tools/mkdata/clips/ClipLibrary.h"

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

}  // namespace

ClipMotion RefereeMotion(Signal kind)
{
    const Stance calm = Calm();
    switch (kind) {
    case Signal::Idle: {
        Stance a = calm, b = calm;
        a.headTurn = 25.0f;
        b.headTurn = -25.0f;
        return Sequence({{0.0f, calm}, {1.0f, a}, {2.0f, calm}, {3.0f, b}, {4.0f, calm}});
    }
    case Signal::LookAround: {
        Stance a = calm, b = calm;
        a.headTurn = 50.0f, a.chestTwist = 15.0f;
        b.headTurn = -50.0f, b.chestTwist = -15.0f;
        return Sequence({{0.0f, calm}, {1.2f, a}, {2.4f, b}, {3.6f, calm}});
    }
    case Signal::ServeRight:
    case Signal::ServeLeft: {
        // The arm waves the serving team's server on: out to its side and across.
        const int side = kind == Signal::ServeRight ? 0 : 1;
        Stance out = Point(Whistle(calm), side, 10.0f, 10.0f);
        Stance across = Point(Whistle(calm), side, 10.0f, 60.0f);
        return Sequence({{0.0f, calm}, {0.25f, Whistle(calm)}, {0.55f, Whistle(calm)}, {0.9f, out}, {1.2f, across},
                         {1.5f, out}, {2.0f, calm}});
    }
    case Signal::PointRight: return ShowSignal(Point(calm, 0, 15.0f), true, 0.5f);
    case Signal::PointLeft: return ShowSignal(Point(calm, 1, 15.0f), true, 0.5f);
    case Signal::TimeOut: {
        Stance t = calm;
        t.leftArm = Limb{150.0f, 0.0f, 0.0f, 10.0f};
        t.rightArm = Limb{90.0f, -10.0f, 0.0f, 90.0f};
        return ShowSignal(t, true);
    }
    case Signal::ChangeCourts: {
        Stance a = calm, b = calm;
        a.leftArm = Limb{90.0f, -20.0f, 0.0f, 90.0f}, a.rightArm = Limb{70.0f, -20.0f, 0.0f, 90.0f};
        b.leftArm = Limb{70.0f, -20.0f, 0.0f, 90.0f}, b.rightArm = Limb{90.0f, -20.0f, 0.0f, 90.0f};
        return Sequence({{0.0f, calm}, {0.4f, a}, {0.7f, b}, {1.0f, a}, {1.3f, b}, {1.8f, calm}});
    }
    case Signal::EndSet: {
        Stance crossed = calm;
        crossed.leftArm = crossed.rightArm = Limb{60.0f, -25.0f, 0.0f, 110.0f};
        return ShowSignal(crossed, true);
    }
    case Signal::Beckon: {
        Stance a = Point(calm, 1, 0.0f, 40.0f), b = a;
        b.rightArm.bend = 80.0f;
        return Sequence({{0.0f, calm}, {0.4f, a}, {0.7f, b}, {1.0f, a}, {1.3f, b}, {1.8f, calm}});
    }
    case Signal::Delay: {
        Stance up = calm;
        up.rightArm = Limb{150.0f, 20.0f, 0.0f, 40.0f};
        return ShowSignal(up, true);
    }
    case Signal::FourHits: {
        Stance up = calm;
        up.rightArm = Limb{170.0f, 10.0f, 0.0f, 5.0f};
        up.rightHandTwist = 180.0f;
        return ShowSignal(up, true);
    }
    case Signal::BallInRight: return ShowSignal(Point(calm, 0, -45.0f), false);
    case Signal::BallInLeft: return ShowSignal(Point(calm, 1, -45.0f), false);
    case Signal::BallOut: {
        Stance out = calm;
        out.leftArm = out.rightArm = Limb{90.0f, 10.0f, 0.0f, 95.0f};
        out.leftHandTwist = out.rightHandTwist = 90.0f;
        return ShowSignal(out, false);
    }
    case Signal::NetFault: {
        Stance net = calm;
        net.rightArm = Limb{70.0f, 30.0f, 0.0f, 70.0f};
        net.rightHandTwist = 90.0f;
        return ShowSignal(net, false);
    }
    case Signal::DoubleTouch: {
        Stance two = calm;
        two.rightArm = Limb{165.0f, 15.0f, 0.0f, 10.0f};
        two.leftArm = Limb{40.0f, 10.0f, 0.0f, 60.0f};
        return ShowSignal(two, false);
    }
    }
    return Sequence({{0.0f, calm}, {2.0f, calm}});
}
