// The segment-against-box test of the hit tests (sun flare, net, body parts).
#pragma once
#include "shell/maths/Maths.h"

// True when the segment a-b crosses a face of the box; a segment wholly inside
// crosses none.
bool SegmentHitsBox(const Vec3& a, const Vec3& b, const Aabb& box);
