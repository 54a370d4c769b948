/*
 * Blends timed key stances into a motion that can be sampled by time, and samples motions into
 * clips with root, bone and ball event data. Keyframes::At blends two keys, sets the height and
 * then presses the feet; KeyedMotion wraps that as a function, which BuildClip calls once a frame.
 * BuildClip mirrors the poses if asked and finds the ball from the same poses. BallAt answers
 * relative to the root, so flights are worked out with the root added.
 */
#include "tools/mkdata/clips/ClipMotion.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr float kBallRadius = 1.05f;
constexpr float kGravity = 98.0f;  // units a second squared

Vec3 PalmCentre(const PosedSkeleton& body, int side)
{
    return body.Point(HandBone(side), Vec3{0.0f, -0.8f, 0.0f});
}

// The palm faces the back in the bind pose (arms hanging).
Vec3 PalmNormal(const PosedSkeleton& body, int side)
{
    Vec3 n = body.Direction(HandBone(side), Vec3{0.0f, 0.0f, -1.0f});
    n.Normalize();
    return n;
}

// The slope is zero at 0 and 1, so a blend starts and ends gently at its keys; 0.25 gives about
// 0.16 and 0.5 gives 0.5.
float Ease(float u)
{
    return u * u * (3.0f - 2.0f * u);
}

int FrameOf(float time)
{
    return int(std::lround(time * kClipFrameRate));
}

// Where a ball thrown from a point reaches another after span seconds under gravity, at
// t seconds into the flight.
Vec3 Flight(const Vec3& from, const Vec3& to, float span, float t)
{
    Vec3 launch;
    launch.Sub(to, from);
    launch.Scale(1.0f / span);
    // The extra upward speed makes up for the fall over the span, which must not be zero. Between
    // equal heights with a span of 1, launch.y is 49 and the ball is 12.25 up at halfway.
    launch.y += 0.5f * kGravity * span;
    Vec3 at;
    at.MulAdd(from, launch, t);
    at.y -= 0.5f * kGravity * t * t;
    return at;
}

}  // namespace

BallSite MirrorSite(BallSite site)
{
    if (site == BallSite::RightPalm) return BallSite::LeftPalm;
    if (site == BallSite::LeftPalm) return BallSite::RightPalm;
    return site;
}

ClipEvent ContactAt(float time, BallSite site)
{
    ClipEvent event;
    event.kind = kClipEventPoint;
    event.time = time;
    event.site = site;
    return event;
}

Vec3 BallAt(const BodyPose& pose, BallSite site)
{
    const PosedSkeleton body(pose);
    Vec3 out;
    switch (site) {
    case BallSite::RightPalm:
    case BallSite::LeftPalm: {
        const int side = site == BallSite::LeftPalm ? 0 : 1;
        out.MulAdd(PalmCentre(body, side), PalmNormal(body, side), kBallRadius);
        break;
    }
    case BallSite::BothPalms: {
        // Between the palms, pushed out along them as far as the ball still touches both.
        Vec3 normal;
        normal.Add(PalmNormal(body, 0), PalmNormal(body, 1));
        normal.Normalize();
        Vec3 gap;
        gap.Sub(PalmCentre(body, 0), PalmCentre(body, 1));
        const float half = 0.5f * gap.Length();
        out.Add(PalmCentre(body, 0), PalmCentre(body, 1));
        out.Scale(0.5f);
        // Half the gap and the push are the short sides of a right triangle with the ball's radius
        // as the long one: palms 1.6 apart give about 0.68. Palms too far apart still get a push
        // of 0.3.
        out.AddScaled(normal, std::sqrt(std::max(0.09f, kBallRadius * kBallRadius - half * half)));
        break;
    }
    case BallSite::Platform: {
        // The inside of the forearms faces forward in the bind pose.
        Vec3 normal;
        normal.Add(body.Direction(ForearmBone(0), Vec3{0.0f, 0.0f, 1.0f}),
                   body.Direction(ForearmBone(1), Vec3{0.0f, 0.0f, 1.0f}));
        normal.Normalize();
        out.Add(body.Point(ForearmBone(0), Vec3{0.0f, -1.9f, 0.0f}), body.Point(ForearmBone(1), Vec3{0.0f, -1.9f, 0.0f}));
        out.Scale(0.5f);
        out.AddScaled(normal, kBallRadius);
        break;
    }
    }
    return out;
}

// Keys must be in rising time and not empty, since At searches forward and falls back on the last
// one. Poses are made once and share the keys' indices.
Keyframes::Keyframes(std::vector<Key> newKeys) : keys(std::move(newKeys))
{
    for (const Key& key : keys) poses.push_back(MakePose(key.stance));
}

Keyframes& Keyframes::Jump(float from, float to, float height)
{
    takeOff = from;
    landing = to;
    jumpHeight = height;
    // Both feet push off into the sand and land in it.
    Press(2, from - 0.15f, from - 0.02f, from + 0.05f, kFootPress);
    return Press(2, to - 0.03f, to + 0.07f, to + 0.3f, kFootPress);
}

Keyframes& Keyframes::Raised(float height)
{
    base = height;
    return *this;
}

// legs is 0 for left, 1 for right and 2 for both; the depth grows until peak and is gone by end.
Keyframes& Keyframes::Press(int legs, float start, float peak, float end, float depth)
{
    presses.push_back({legs, start, peak, end, depth});
    return *this;
}

BodyPose Keyframes::At(float time) const
{
    // Stops at the last key not later than time. Of two keys at the same time the later one wins,
    // which makes a cut.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    BodyPose pose;
    float lift, x, z;
    if (i + 1 >= keys.size()) {
        pose = poses.back();
        lift = keys.back().lift;
        x = keys.back().x;
        z = keys.back().z;
    } else {
        const float span = keys[i + 1].time - keys[i].time;
        const float u = Ease(span > 0.0f ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f);
        pose = Blend(poses[i], poses[i + 1], u);
        lift = keys[i].lift + (keys[i + 1].lift - keys[i].lift) * u;
        x = keys[i].x + (keys[i + 1].x - keys[i].x) * u;
        z = keys[i].z + (keys[i + 1].z - keys[i].z) * u;
    }
    if (jumpHeight > 0.0f && time > takeOff && time < landing) {
        const float u = (time - takeOff) / (landing - takeOff);
        // A parabola that reaches jumpHeight halfway; u of 0.25 gives three quarters of it.
        lift += 4.0f * jumpHeight * u * (1.0f - u);
    }
    // Must come before the presses: it sets the height from the lowest point, so afterwards it
    // would lift a dug-in foot back out of the sand.
    Ground(pose, base + lift);
    for (const FootPress& press : presses) {
        if (time <= press.start || time >= press.end) continue;
        // The 1e-3 keeps a ramp of no length from dividing by zero. Halfway to the peak a depth of
        // 1.3 presses 0.65. Overlapping presses add up, as each starts from the current ankle.
        const float u = time < press.peak ? (time - press.start) / std::max(press.peak - press.start, 1e-3f)
                                          : (press.end - time) / std::max(press.end - press.peak, 1e-3f);
        for (int leg = 0; leg < 2; ++leg)
            if (press.legs == leg || press.legs == 2) PressFoot(pose, leg, press.depth * Ease(u));
    }
    pose.root.x = x;
    pose.root.z = z;
    return pose;
}

ClipMotion KeyedMotion(const Keyframes& keys, ClipEvent event)
{
    ClipMotion motion;
    motion.duration = keys.Length();
    // The function holds its own copy of the keys, so the caller's may go out of scope; copies of
    // the motion share it.
    auto shared = std::make_shared<Keyframes>(keys);
    motion.pose = [shared](float t) { return shared->At(t); };
    motion.event = event;
    return motion;
}

AnimationClip BuildClip(const ClipMotion& motion, bool mirrored)
{
    AnimationClip clip;
    // Both ends get a frame, hence the + 1. At least two frames also keep the clamp from 1 to
    // frames - 1 below valid.
    const int frames = std::max(2, FrameOf(motion.duration) + 1);
    std::vector<BodyPose> poses;
    for (int f = 0; f < frames; ++f) {
        BodyPose pose = motion.pose(float(f) / kClipFrameRate);
        poses.push_back(mirrored ? Mirror(pose) : pose);
    }
    clip.frameCount = uint16_t(frames);
    for (auto& track : clip.boneTracks) track.resize(frames);
    for (int f = 0; f < frames; ++f) {
        clip.rootTrack.push_back(poses[f].root);
        const ClipPose rotations = ToBoneFrames(poses[f].rotations);
        for (int bone = 0; bone < kSkeletonBoneCount; ++bone) clip.boneTracks[bone][f] = rotations[bone];
    }

    const ClipEvent& event = motion.event;
    // The poses are already mirrored, so the ball has to change hands with them.
    const BallSite site = mirrored ? MirrorSite(event.site) : event.site;
    const BallSite hold = mirrored ? MirrorSite(event.holdSite) : event.holdSite;
    clip.eventKind = event.kind;
    if (event.kind == kClipEventPoint) {
        const int contact = std::clamp(FrameOf(event.time), 0, frames - 1);
        Vec3 point;
        point.Add(poses[contact].root, BallAt(poses[contact], site));
        // Only one point is stored, with the root added; the count carries the contact frame as
        // contact + 1.
        clip.eventCount = uint16_t(contact + 1);
        clip.eventPoints.push_back(point);
    } else if (event.kind == kClipEventTrack) {
        const int last = event.toClipEnd ? frames - 1 : std::clamp(FrameOf(event.time), 1, frames - 1);
        // A negative release means the ball is not let go: last + 1 keeps the frames outside a
        // bounce in the hold branch.
        const int release = event.release < 0.0f ? last + 1 : FrameOf(event.release);
        // The flight from the hand at the release to the site at the last point.
        Vec3 from, to, launch;
        if (release <= last) {
            from.Add(poses[release].root, BallAt(poses[release], hold));
            to.Add(poses[last].root, BallAt(poses[last], site));
            const float span = float(last - release) / kClipFrameRate;
            launch.Sub(to, from);
            launch.Scale(1.0f / span);
            launch.y += 0.5f * kGravity * span;
        }
        for (int f = 0; f <= last; ++f) {
            Vec3 point;
            const std::pair<float, float>* bounce = nullptr;
            // Strictly between the two frames, so the ball is in the hand on both. A match
            // therefore means they are at least two frames apart, and neither half of the bounce
            // has a zero span.
            for (const auto& b : event.bounces)
                if (f > FrameOf(b.first) && f < FrameOf(b.second)) bounce = &b;
            if (bounce) {
                // Down from the hand to the sand in front, and back up into the hand.
                const int leave = FrameOf(bounce->first), back = FrameOf(bounce->second);
                Vec3 a, b, ground;
                a.Add(poses[leave].root, BallAt(poses[leave], hold));
                b.Add(poses[back].root, BallAt(poses[back], hold));
                ground.Add(a, b);
                ground.Scale(0.5f);
                ground.y = kBallRadius;
                // The ball meets the sand on a frame of its own, so the track shows the bounce.
                const int mid = (leave + back) / 2;
                const float down = float(mid - leave) / kClipFrameRate, up = float(back - mid) / kClipFrameRate;
                const float t = float(f - leave) / kClipFrameRate;
                const Vec3 absolute = f <= mid ? Flight(a, ground, down, t) : Flight(ground, b, up, t - down);
                point.Sub(absolute, poses[f].root);
            } else if (f < release) {
                point = BallAt(poses[f], hold);
            } else if (f == last) {
                point = BallAt(poses[f], site);
            } else {
                const float t = float(f - release) / kClipFrameRate;
                Vec3 absolute;
                absolute.MulAdd(from, launch, t);
                absolute.y -= 0.5f * kGravity * t * t;
                // The root may move during the flight, so the path is followed in clip space and
                // then made relative to this frame's root.
                point.Sub(absolute, poses[f].root);
            }
            clip.eventPoints.push_back(point);
        }
        clip.eventCount = uint16_t(last + 1);
    }
    clip.BuildSlerpTables();
    return clip;
}
