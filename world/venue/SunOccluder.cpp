/*
 * Answers the segment query for a single box through the SegmentHitsBox helper.
 */
#include "world/venue/SunOccluder.h"

#include "graphics/render/RenderHelpers.h"

bool BoxOccluder::SegmentHits(const Vec3& a, const Vec3& b) const { return SegmentHitsBox(a, b, box_); }
