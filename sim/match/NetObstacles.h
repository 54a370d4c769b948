// The ball's fixed world of a headless match: the net's cloth (no venue mesh, no
// chair), with the ball adapted to what the net asks of it.
#pragma once
#include "sim/ball/BallObstacles.h"
#include "world/net/Net.h"

class NetObstacles : public BallObstacles {
public:
    NetObstacles();

    void CollideNet(Ball& ball, float h) override;
    bool NetMoving() const override { return net.animating != 0; }
    void RelaxNet(float slice) override { net.Relax(slice); }

    Net net;
};
