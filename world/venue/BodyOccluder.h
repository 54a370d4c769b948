// An athlete's or the referee's body as something that hides the sun: the play
// state hands the lens flare one of these per body in the scene.
#pragma once
#include "world/bodies/BodyModel.h"
#include "world/venue/SunOccluder.h"

class BodyOccluder : public SunOccluder {
public:
    explicit BodyOccluder(BodyModel* body) : body_(body) {}
    // The body's own segment test against its collision parts.
    bool SegmentHits(const Vec3& a, const Vec3& b) const override { return body_ && body_->SegmentHits(a, b); }

private:
    BodyModel* body_;
};
