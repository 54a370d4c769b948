// A clip as the builder describes it: a pose for every moment, the frames it lasts
// and where the ball sits at its event, turned into an AnimationClip whose contact
// points and tracks come from the posed skeleton at their frames.
#pragma once
#include <functional>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "tools/mkdata/clips/BodyPose.h"

// Where the ball's centre sits against the body.
enum class BallSite {
    RightPalm,  // in front of the right palm (a one-hand strike, the ball held in one hand)
    LeftPalm,
    BothPalms,  // between and in front of both palms (a set, a block, a two-hand hold)
    Platform,   // on both forearms above the wrists (a bump)
};

BallSite MirrorSite(BallSite site);
// The ball's centre relative to the root of a pose, in the body frame.
Vec3 BallAt(const BodyPose& pose, BallSite site);

struct ClipEvent {
    uint32_t kind = kClipEventNone;
    float time = 0.0f;  // the contact, or the track's last point (the strike or the release)
    BallSite site = BallSite::RightPalm;
    // Track clips: the ball is held at holdSite until release, then flies under gravity
    // to the site at time; release < 0 keeps it at the hand throughout.
    BallSite holdSite = BallSite::RightPalm;
    float release = -1.0f;
    bool toClipEnd = false;  // a holding track that lasts the whole clip
    // Bounces on the sand while the hand holds it: the ball leaves the hold site at the
    // first time, meets the sand in front halfway and is caught again at the second.
    std::vector<std::pair<float, float>> bounces;
};

// A contact event: the ball meets the site at that time.
ClipEvent ContactAt(float time, BallSite site);

struct ClipMotion {
    float duration = 1.0f;
    std::function<BodyPose(float time)> pose;
    ClipEvent event;
};

// One key of a keyframed motion: a pose (grounded by itself), a lift of the lowest
// point above the sand, and the root's travel in the ground plane.
struct Key {
    float time;
    Stance stance;
    float lift = 0.0f;
    float x = 0.0f, z = 0.0f;
};

// Poses between keys blended with eased slerps; every frame is grounded again so that
// the body stands on the sand at the blended lift. A jump adds a ballistic arc.
class Keyframes {
public:
    explicit Keyframes(std::vector<Key> keys);
    // A ballistic arc from take-off to landing; both feet dig into the sand at either end.
    Keyframes& Jump(float takeOff, float landing, float height);
    Keyframes& Raised(float base);  // a body standing on something (the referee's stand)
    // A foot (0 left, 1 right, 2 both) pressed into the sand from start, deepest at peak
    // and out again at end; the rest of the body keeps its pose.
    Keyframes& Press(int legs, float start, float peak, float end, float depth);
    BodyPose At(float time) const;
    float Length() const { return keys.back().time; }

private:
    std::vector<Key> keys;
    std::vector<BodyPose> poses;
    struct FootPress {
        int legs;
        float start, peak, end, depth;
    };
    std::vector<FootPress> presses;
    float takeOff = 0.0f, landing = 0.0f, jumpHeight = 0.0f, base = 0.0f;
};

ClipMotion KeyedMotion(const Keyframes& keys, ClipEvent event = {});

AnimationClip BuildClip(const ClipMotion& motion, bool mirrored);
