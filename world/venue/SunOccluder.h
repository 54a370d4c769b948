// Something in the scene that can hide the sun from the eye (an athlete's or the
// referee's body): it answers whether a segment crosses it. The play state adapts
// its bodies to this for the lens flare.
#pragma once
#include "shell/maths/Maths.h"

class SunOccluder {
public:
    virtual ~SunOccluder() = default;
    // True when the segment a-b crosses the occluder.
    virtual bool SegmentHits(const Vec3& a, const Vec3& b) const = 0;
};

// An occluder made of boxes (a stand-in for bodies, and for tests).
class BoxOccluder : public SunOccluder {
public:
    explicit BoxOccluder(const Aabb& box) : box_(box) {}
    bool SegmentHits(const Vec3& a, const Vec3& b) const override;

private:
    Aabb box_;
};
