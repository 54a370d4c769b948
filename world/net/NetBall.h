// What the net asks of the ball it collides with: the ball's centre and velocity, its
// tape-contact bytes, its last contact, and the ball's own collision and response
// steps. The ball adapts itself to this; tests use a plain stand-in.
#pragma once
#include "shell/maths/Maths.h"

#include <cstdint>

// The contacts the net reports, with the ball's contact-kind values.
enum NetContactKind : int8_t {
    kNetContactAntenna = 4,
    kNetContactMesh = 5,
    kNetContactTape = 6,
};

class NetBall {
public:
    virtual ~NetBall() = default;

    // State the net reads and writes in place (the ball's radius is 1 unit).
    virtual Vec3& Position() = 0;
    virtual Vec3& Velocity() = 0;
    // The ball touched the tape in the previous / the current sub-step.
    virtual uint8_t& TapeContactBefore() = 0;
    virtual uint8_t& TapeContactNow() = 0;
    // The kind of what the ball touched last (-1 none).
    virtual int8_t LastContactKind() const = 0;

    // Collision and response, as the ball's flight defines them.
    // The ball (radius 1) against a cylinder from base along the unit axis; on a hit
    // the contact point and the normal toward the ball.
    virtual bool CollideCylinder(const Vec3& base, const Vec3& axis, float length, float radius, Vec3& point,
                                 Vec3& normal) = 0;
    virtual void Bounce(const Vec3& point, const Vec3& normal, float restitution, float h) = 0;
    // velocity += vector x h; cancels a pending hit.
    virtual void AddVelocity(const Vec3& vector, float h) = 0;
    virtual void SetSpinFromContact(const Vec3& normal) = 0;
    // Records a contact of the net with no athlete.
    virtual void SetContact(NetContactKind kind) = 0;
    virtual void RestoreBallScale() = 0;
    // The ball's new state goes to every client (does nothing unless this is the host).
    virtual void SendBallStatus() = 0;
};
