/*
 * Puts the ball against the match's net and venue. For each net test the ball is wrapped in a
 * short-lived adapter, through which the net reads and changes the ball's motion and contacts as a
 * NetBall. Venue questions are passed on to the collision set. Both pointers are checked at each
 * call, so either can be null.
 */
#include "sim/ball/VenueObstacles.h"

#include "sim/ball/Ball.h"
#include "sim/hooks/MatchHooks.h"
#include "world/net/Net.h"
#include "world/net/NetBall.h"
#include "world/venue/ArenaCollision.h"

namespace {

// The ball as the net sees it.
class NetSideOfBall : public NetBall {
public:
    explicit NetSideOfBall(Ball& theBall) : ball(theBall) {}

    // Position, velocity and the two tape flags are handed out by reference, so what the net
    // writes lands in the ball at once.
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
    void SendBallStatus() override { GetMatchHooks().SendBallStatus(ball); }

private:
    Ball& ball;
};

}  // namespace

void VenueObstacles::CollideNet(Ball& ball, float h)
{
    if (!net) return;
    // The adapter lives on the stack and holds a reference to the ball, so it is valid only during
    // this call.
    NetSideOfBall side(ball);
    net->CollideBall(h, side);
}

bool VenueObstacles::NetMoving() const { return net && net->animating; }

void VenueObstacles::RelaxNet(float slice)
{
    if (net) net->Relax(slice);
}

void VenueObstacles::UpdateNetMeshes()
{
    if (net) net->UpdateMeshes();
}

bool VenueObstacles::CollideVenue(const Vec3& centre, float radius, Vec3& point, Vec3& normal)
{
    return venue && venue->CollideSphere(centre, radius, point, normal);
}

bool VenueObstacles::ChairBox(Aabb& box) const
{
    // The box is written only on success; on false it keeps what the caller had in it.
    if (!venue || !venue->chairBox.IsValid()) return false;
    box = venue->chairBox;
    return true;
}
