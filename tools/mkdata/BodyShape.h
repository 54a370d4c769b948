// The shape of the generated people, shared by their skinned meshes, collision parts and
// shadow parts: the trunk as rings up the body, the head as an egg, and for every limb
// bone a tube along its x axis. All in the bind pose of the athletes' skeleton.
#pragma once
#include <vector>

#include "shell/maths/Maths.h"

enum class BodyVariant { Athlete, Tavro, Voskara, Referee };

struct TrunkRing {
    float y;                     // height in the body frame
    float halfWidth, halfDepth;  // across and front to back
    float centreZ;
};

struct LimbShape {
    int bone;
    float start, end;                 // along the bone's x axis from its joint
    float radiusStart, radiusEnd;     // across (the bone's z axis)
    float depthStart, depthEnd;       // along the bone's y axis (forward for limbs, up for feet)
    float offsetStart = 0, offsetEnd = 0;  // centre shift along y (the feet rest on their soles)
    float bulge = 0;                  // added to both radii in the middle (calves, muscles)
};

// A cross-section of a limb's skin at t along its bone's x axis from its joint: half
// its width across (the bone's z axis), half its depth (the y axis: front to back for
// the limbs) and a shift of its centre along y (a calf sits behind the shin).
struct LimbSection {
    float t, across, depth, shift;
};

struct LimbProfile {
    int bone;
    std::vector<LimbSection> sections;  // by t
};

struct BodyShape {
    BodyVariant variant = BodyVariant::Athlete;
    std::vector<TrunkRing> trunk;  // bottom (crotch) to top (neck base)
    std::vector<LimbShape> limbs;  // neck, arms, hands, legs, feet: the parts and the referee
    std::vector<LimbProfile> profiles;  // the athletes' skin: thighs, lower legs, arms, forearms, hands
    Vec3 headCentre, headRadii;    // body frame
    bool breasts = true;
    Vec3 breastCentre, breastRadii;  // the left breast; the right one is its mirror in x

    const LimbShape* Limb(int bone) const;
    // The skin's section of a limb at t, eased between its sections and held beyond them.
    LimbSection SectionAt(int bone, float t) const;
    // Half width, half depth and centre of the trunk at a height (clamped to its ends).
    TrunkRing TrunkAt(float y) const;
    // Trunk texture coordinates of a body point: u round the body (0.5 the front centre,
    // 0.25 the right side), v up the trunk from 0 at the crotch to kTrunkTopV at the neck.
    void TrunkUv(const Vec3& p, float& u, float& v) const;
};

constexpr float kTrunkTopV = 0.75f;   // the trunk's share of the main texture
constexpr float kHeadStripV = 0.77f;  // above it: the face of the special athletes' heads

BodyShape MakeBodyShape(BodyVariant variant);
