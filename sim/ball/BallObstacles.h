// What the ball asks of the fixed world in each flight sub-step: the net (its
// collision, relaxation and mesh update), the venue's collision mesh and the box of
// the referee's chair. The base is an open beach with no net; the match installs
// the net and the venue, and tests their own obstacles.
#pragma once
#include "shell/maths/Maths.h"

class Ball;

class BallObstacles {
public:
    virtual ~BallObstacles() = default;

    // The net tests the ball itself and may change its velocity and contact.
    virtual void CollideNet(Ball& /*ball*/, float /*h*/) {}
    // The net's cloth still moves (the flight then keeps stepping it).
    virtual bool NetMoving() const { return false; }
    virtual void RelaxNet(float /*slice*/) {}
    virtual void UpdateNetMeshes() {}
    // The venue mesh against a sphere: the contact point and normal on a hit.
    virtual bool CollideVenue(const Vec3& /*centre*/, float /*radius*/, Vec3& /*point*/,
                              Vec3& /*normal*/)
    {
        return false;
    }
    // The referee chair's box; false when the venue has none.
    virtual bool ChairBox(Aabb& /*box*/) const { return false; }
};
