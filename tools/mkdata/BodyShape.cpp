#include "tools/mkdata/BodyShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

const LimbShape* BodyShape::Limb(int bone) const
{
    for (const LimbShape& limb : limbs)
        if (limb.bone == bone) return &limb;
    return nullptr;
}

LimbSection BodyShape::SectionAt(int bone, float t) const
{
    for (const LimbProfile& profile : profiles) {
        if (profile.bone != bone) continue;
        const std::vector<LimbSection>& s = profile.sections;
        if (t <= s.front().t) return {t, s.front().across, s.front().depth, s.front().shift};
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            if (t > s[i + 1].t) continue;
            float k = (t - s[i].t) / (s[i + 1].t - s[i].t);
            k = k * k * (3.0f - 2.0f * k);  // muscles swell and narrow smoothly
            return {t, s[i].across + k * (s[i + 1].across - s[i].across),
                    s[i].depth + k * (s[i + 1].depth - s[i].depth), s[i].shift + k * (s[i + 1].shift - s[i].shift)};
        }
        return {t, s.back().across, s.back().depth, s.back().shift};
    }
    return {t, 0.3f, 0.3f, 0.0f};
}

TrunkRing BodyShape::TrunkAt(float y) const
{
    if (y <= trunk.front().y) return trunk.front();
    for (size_t i = 0; i + 1 < trunk.size(); ++i) {
        const TrunkRing& a = trunk[i];
        const TrunkRing& b = trunk[i + 1];
        if (y <= b.y) {
            const float t = (y - a.y) / (b.y - a.y);
            return {y, a.halfWidth + t * (b.halfWidth - a.halfWidth), a.halfDepth + t * (b.halfDepth - a.halfDepth),
                    a.centreZ + t * (b.centreZ - a.centreZ)};
        }
    }
    return trunk.back();
}

void BodyShape::TrunkUv(const Vec3& p, float& u, float& v) const
{
    const TrunkRing ring = TrunkAt(p.y);
    const float angle = std::atan2(p.x / ring.halfWidth, (p.z - ring.centreZ) / ring.halfDepth);
    u = 0.5f + angle / (2.0f * kPi);
    const float bottom = trunk.front().y, top = trunk.back().y;
    v = kTrunkTopV * std::clamp((p.y - bottom) / (top - bottom), 0.0f, 1.0f);
}

BodyShape MakeBodyShape(BodyVariant variant)
{
    BodyShape shape;
    shape.variant = variant;
    // Rings from the crotch to the neck base: hips, waist, ribs, bust, shoulders.
    shape.trunk = {
        {-1.0f, 1.86f, 0.98f, -0.08f}, {-0.5f, 1.9f, 1.06f, -0.14f}, {0.0f, 1.84f, 1.06f, -0.14f},
        {0.8f, 1.6f, 0.96f, -0.06f},   {1.6f, 1.3f, 0.82f, 0.0f},    {2.4f, 1.32f, 0.84f, 0.0f},
        {3.2f, 1.4f, 0.92f, 0.0f},     {4.0f, 1.5f, 0.95f, 0.0f},    {4.8f, 1.6f, 0.92f, -0.05f},
        {5.35f, 1.78f, 0.8f, -0.1f},   {5.75f, 1.3f, 0.62f, -0.1f},  {6.05f, 0.78f, 0.55f, -0.05f},
        {6.2f, 0.6f, 0.52f, -0.02f},
    };
    float widen = 1.0f;
    if (variant == BodyVariant::Tavro) widen = 1.08f;    // broader, stronger
    if (variant == BodyVariant::Voskara) widen = 0.93f;  // slighter
    if (variant == BodyVariant::Referee) {
        // A man's trunk: narrower hips, broader chest and shoulders, a shirt's looseness.
        shape.trunk = {
            {-1.0f, 1.1f, 0.8f, -0.05f},  {-0.5f, 1.45f, 0.95f, -0.05f}, {0.0f, 1.5f, 1.0f, -0.05f},
            {0.8f, 1.45f, 1.0f, 0.0f},    {1.6f, 1.45f, 1.0f, 0.05f},    {2.4f, 1.5f, 1.02f, 0.05f},
            {3.2f, 1.6f, 1.05f, 0.0f},    {4.0f, 1.7f, 1.05f, 0.0f},     {4.8f, 1.8f, 1.0f, -0.05f},
            {5.35f, 1.9f, 0.85f, -0.1f},  {5.75f, 1.35f, 0.64f, -0.1f},  {6.05f, 0.64f, 0.5f, -0.05f},
            {6.2f, 0.48f, 0.46f, -0.02f},
        };
    }
    for (TrunkRing& ring : shape.trunk) ring.halfWidth *= widen;
    const float limb = variant == BodyVariant::Referee ? 1.08f : widen;

    shape.headCentre.Set(0.0f, 7.95f, 0.45f);
    shape.headRadii.Set(0.8f, 1.15f, 0.95f);
    shape.breasts = variant != BodyVariant::Referee;
    // On the front of the chest, where the jiggle's anchors sit.
    shape.breastCentre.Set(0.78f, 4.0f, 0.55f);
    shape.breastRadii.Set(0.6f, 0.58f, 0.62f);
    if (variant == BodyVariant::Voskara) shape.breastRadii.Scale(0.92f);

    auto add = [&](LimbShape s) {
        s.radiusStart *= limb;
        s.radiusEnd *= limb;
        s.depthStart *= limb;
        s.depthEnd *= limb;
        shape.limbs.push_back(s);
    };
    add({10, -0.55f, 1.35f, 0.44f, 0.42f, 0.44f, 0.42f});  // neck, from inside the trunk into the head
    for (int side : {12, 15}) {
        add({side, -0.3f, 3.05f, 0.44f, 0.37f, 0.46f, 0.38f, 0, 0, 0.07f});      // upper arm
        add({side + 1, -0.2f, 2.72f, 0.37f, 0.26f, 0.38f, 0.27f, 0, 0, 0.03f});  // forearm
        add({side + 2, -0.1f, 1.7f, 0.15f, 0.12f, 0.34f, 0.22f, 0, 0, 0.02f});   // hand, flat
    }
    for (int side : {2, 5}) {
        add({side, -0.7f, 4.7f, 1.0f, 0.57f, 1.0f, 0.6f, 0, 0, 0.05f});           // thigh
        add({side + 1, -0.3f, 4.5f, 0.56f, 0.33f, 0.6f, 0.36f, 0, 0, 0.09f});     // lower leg, with a calf
        add({side + 2, -0.55f, 1.98f, 0.4f, 0.3f, 0.4f, 0.15f, -0.3f, -0.12f});   // foot, resting on its sole
    }
    // The athletes' skin: the legs from the crotch (where they leave the trunk), the
    // arms from the shoulders, the hands flat with the palms toward the thighs.
    auto profile = [&](int bone, std::vector<LimbSection> sections) {
        for (LimbSection& section : sections) section.across *= limb, section.depth *= limb;
        shape.profiles.push_back({bone, std::move(sections)});
    };
    for (int side : {2, 5}) {
        profile(side, {{0.9f, 0.93f, 0.98f, 0.0f},   // top of the thigh, at the crotch
                       {1.8f, 0.86f, 0.92f, 0.06f},  // the front muscles fullest
                       {3.0f, 0.72f, 0.8f, 0.06f},
                       {4.0f, 0.57f, 0.62f, 0.03f},   // above the knee
                       {4.5f, 0.5f, 0.56f, 0.02f}});  // the knee
        profile(side + 1, {{0.0f, 0.5f, 0.56f, 0.0f},
                           {0.5f, 0.47f, 0.52f, -0.02f},
                           {1.4f, 0.54f, 0.62f, -0.13f},  // the calf, fuller behind the shin
                           {2.6f, 0.42f, 0.46f, -0.06f},
                           {3.7f, 0.29f, 0.33f, 0.0f},    // above the ankle
                           {4.4f, 0.31f, 0.36f, 0.0f}});  // the ankle bones
    }
    for (int side : {12, 15}) {
        profile(side, {{-0.4f, 0.45f, 0.5f, 0.0f},
                       {0.1f, 0.52f, 0.56f, 0.0f},  // the deltoid over the shoulder joint
                       {0.9f, 0.46f, 0.5f, 0.0f},
                       {1.8f, 0.39f, 0.42f, 0.0f},
                       {2.9f, 0.31f, 0.33f, 0.0f}});  // the elbow
        profile(side + 1, {{0.0f, 0.31f, 0.33f, 0.0f},
                           {0.7f, 0.34f, 0.37f, 0.0f},  // forearm muscles below the elbow
                           {1.8f, 0.26f, 0.3f, 0.0f},
                           {2.6f, 0.18f, 0.28f, 0.0f}});  // the wrist, wider front to back
        profile(side + 2, {{0.0f, 0.18f, 0.28f, 0.0f},
                           {0.35f, 0.16f, 0.38f, -0.03f},  // the palm
                           {0.85f, 0.15f, 0.41f, -0.05f},  // the knuckles
                           {1.05f, 0.12f, 0.39f, -0.05f},  // the fingers
                           {1.55f, 0.1f, 0.31f, -0.05f},
                           {1.75f, 0.08f, 0.25f, -0.05f}});
    }
    return shape;
}
