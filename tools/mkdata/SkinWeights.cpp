/*
 * Works out which bones move a point of the skin and by how much. TrunkWeights shares the point
 * among the spine bones by height, hands parts of it to the neck, head, arm and thigh, and passes
 * the list through BlendWeights to be trimmed and normalised.
 */
#include "tools/mkdata/SkinWeights.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "graphics/animation/AthleteSkeleton.h"

float Smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is zero at both ends, so neighbouring zones join without a crease; Smooth(0.25) is
    // about 0.156.
    return t * t * (3.0f - 2.0f * t);
}

std::vector<GeoWeight> BlendWeights(const std::vector<GeoWeight>& a, const std::vector<GeoWeight>& b, float k)
{
    // Keyed by bone, so a bone found in both lists gets one summed entry.
    std::map<int, float> sum;
    for (const GeoWeight& w : a) sum[w.bone] += (1.0f - k) * w.weight;
    for (const GeoWeight& w : b) sum[w.bone] += k * w.weight;
    std::vector<GeoWeight> out;
    for (auto [bone, weight] : sum)
        if (weight > 0.004f) out.push_back({bone, weight});
    std::sort(out.begin(), out.end(), [](const GeoWeight& x, const GeoWeight& y) {
        // Equal weights are ordered by bone, which makes the cut to four reproducible.
        return x.weight != y.weight ? x.weight > y.weight : x.bone < y.bone;
    });
    if (out.size() > 4) out.resize(4);
    // What was dropped is shared out again: 0.5, 0.2, 0.15 and 0.1 sum to 0.95, so the first
    // becomes 0.526. An empty list stays empty.
    float total = 0.0f;
    for (const GeoWeight& w : out) total += w.weight;
    for (GeoWeight& w : out) w.weight /= total;
    return out;
}

std::vector<GeoWeight> TrunkWeights(const BodyShape& shape, const Vec3& p)
{
    struct Span {
        int bone;
        float from, to;  // blends in from the previous bone between these heights
    };
    // The spans must rise and not overlap, since each step overwrites the previous bone's weight.
    // At height 1.9 bone 1 has fully taken over from 0, then shares 0.5 each with bone 8.
    const Span spans[] = {{1, 0.4f, 1.2f}, {8, 1.5f, 2.3f}, {9, 2.5f, 3.3f}};
    std::map<int, float> w;
    float current = 1.0f;
    int bone = 0;
    w[0] = 1.0f;
    for (const Span& span : spans) {
        const float k = Smooth((p.y - span.from) / (span.to - span.from));
        if (k <= 0.0f) break;
        w[bone] = current * (1.0f - k);
        w[span.bone] = current * k;
        bone = span.bone;
    }
    const TrunkRing ring = shape.TrunkAt(p.y);
    const float side = std::clamp(std::fabs(p.x) / ring.halfWidth, 0.0f, 1.0f);
    // Above the shoulders the neck takes over, half way at its joint, and the head above
    // its own; the shoulders follow their arms, most at the top of the armhole; the hips
    // and buttocks their thighs.
    const float neckJoint = AthleteBindPosition(10).y, headJoint = AthleteBindPosition(11).y;
    // The 0.35 shift centres the 0.7 band on the joint, where the result is 0.5.
    const float upper = Smooth((p.y - neckJoint + 0.35f) / 0.7f);
    const float head = Smooth((p.y - headJoint + 0.35f) / 0.7f);
    // The arm needs a height above 3.5 and the thigh one below 0.2, so they never draw on the same
    // point.
    const float arm = 0.5f * Smooth((p.y - 3.5f) / 1.7f) * Smooth((side - 0.45f) / 0.4f) * (1.0f - upper);
    const float thigh = 0.45f * Smooth((0.2f - p.y) / 1.1f) * Smooth((side - 0.15f) / 0.6f);
    const float rest = 1.0f - upper - arm - thigh;
    std::vector<GeoWeight> out;
    for (auto [b, weight] : w)
        if (weight * rest > 0.01f) out.push_back({b, weight * rest});
    if (upper * (1.0f - head) > 0.01f) out.push_back({10, upper * (1.0f - head)});
    if (upper * head > 0.01f) out.push_back({11, upper * head});
    if (arm > 0.01f) out.push_back({p.x > 0 ? 12 : 15, arm});
    if (thigh > 0.01f) out.push_back({p.x > 0 ? 2 : 5, thigh});
    // Blending with nothing at k = 0 leaves the proportions alone and only sorts, trims and
    // normalises.
    return BlendWeights(out, {}, 0.0f);
}
