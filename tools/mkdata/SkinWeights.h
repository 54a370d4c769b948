// The bone weights of the generated people's skin: easing, blending two sets of weights,
// and the trunk's weights by where a point sits on it (spine by height, the neck and
// head above the shoulders, the arms round the armholes, the thighs at the hips).
#pragma once
#include <vector>

#include "tools/mkdata/BodyGeometry.h"
#include "tools/mkdata/BodyShape.h"

// 0 below 0, 1 above 1, eased in between.
float Smooth(float t);
// (1 - k) a + k b, at most the four heaviest, summing to 1.
std::vector<GeoWeight> BlendWeights(const std::vector<GeoWeight>& a, const std::vector<GeoWeight>& b, float k);
std::vector<GeoWeight> TrunkWeights(const BodyShape& shape, const Vec3& bodyPoint);
