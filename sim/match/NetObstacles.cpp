/*
 * Lets the net's cloth collide with a ball through an adapter that lives for one CollideNet call
 * and hands out references to the ball's own position, velocity and tape flags, so nothing has to
 * be copied back afterwards.
 */
#include "sim/match/NetObstacles.h"

#include "sim/ball/Ball.h"
#include "world/net/NetBall.h"

namespace {

class BallOnNet : public NetBall {
public:
    explicit BallOnNet(Ball& b) : ball(b) {}

    Vec3& Position() override { return ball.position; }
    Vec3& Velocity() override { return ball.velocity; }
    uint8_t& TapeContactBefore() override { return ball.tapeContactBefore; }
    uint8_t& TapeContactNow() override { return ball.tapeContactNow; }
    int8_t LastContactKind() const override { return static_cast<int8_t>(ball.contact.kind); }
    bool CollideCylinder(const Vec3& base, const Vec3& axis, float length, float radius, Vec3& point,
                         Vec3& normal) override
    {
        return ball.CollideCylinder(base, axis, length, radius, point, normal);
    }
    void Bounce(const Vec3& point, const Vec3& normal, float restitution, float h) override
    {
        ball.Bounce(point, normal, restitution, h);
    }
    void AddVelocity(const Vec3& vector, float h) override { ball.AddVelocity(vector, h); }
    void SetSpinFromContact(const Vec3& normal) override { ball.SetSpinFromContact(normal); }
    void SetContact(NetContactKind kind) override { ball.SetContact(kind, nullptr); }
    void RestoreBallScale() override { ball.RestoreBallScale(); }
    // Does nothing here, so a collision that asks for the ball's status to go out sends none
    // through this adapter.
    void SendBallStatus() override {}

private:
    Ball& ball;
};

}  // namespace

// The cloth is set up once here, before CollideNet or RelaxNet can reach it.
NetObstacles::NetObstacles() { net.InitSimulation(); }

void NetObstacles::CollideNet(Ball& ball, float h)
{
    BallOnNet adapter(ball);
    net.CollideBall(h, adapter);
}
