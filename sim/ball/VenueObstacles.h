// The match's obstacles for the ball: the venue's net and its collision set with the
// referee's chair. Either may be missing (a drill without a venue): it is then
// simply not there.
#pragma once
#include "sim/ball/BallObstacles.h"

class ArenaCollision;
class Net;

class VenueObstacles : public BallObstacles {
public:
    VenueObstacles(Net* matchNet, const ArenaCollision* venueCollision) : net(matchNet), venue(venueCollision) {}

    void CollideNet(Ball& ball, float h) override;
    bool NetMoving() const override;
    void RelaxNet(float slice) override;
    void UpdateNetMeshes() override;
    bool CollideVenue(const Vec3& centre, float radius, Vec3& point, Vec3& normal) override;
    bool ChairBox(Aabb& box) const override;

    // State
    Net* net;
    const ArenaCollision* venue;
};
