// A ball for the net's tests: the flight's own collision and response rules on a
// plain record, with the contacts it was given.
#pragma once
#include "world/net/NetBall.h"

#include <cmath>
#include <vector>

// The ball is a sphere of radius 1 whose position, velocity and tape marks the net reaches by
// reference, so its writes show at once in the public fields. CollideCylinder finds a contact
// point and normal in the form Bounce takes. Bounce changes position, velocity and spin, while
// contacts, scale restores and status sends are only recorded for a test to inspect.
class NetBallStub : public NetBall {
public:
    Vec3& Position() override { return position; }
    Vec3& Velocity() override { return velocity; }
    uint8_t& TapeContactBefore() override { return tapeBefore; }
    uint8_t& TapeContactNow() override { return tapeNow; }
    int8_t LastContactKind() const override { return lastKind; }

    bool CollideCylinder(const Vec3& base, const Vec3& axis, float length, float radius, Vec3& point,
                         Vec3& normal) override
    {
        Vec3 d, across;
        d.Sub(position, base);
        across.Cross(d, axis);
        if (across.LengthSquared() > (radius + 1) * (radius + 1)) return false;
        // The axis must have unit length for s to be a distance from base. A centre up to 1 beyond
        // either end still touches, with a normal along the axis.
        const float s = axis.Dot(d);
        if (s > length + 1 || s < -1) return false;
        if (s > length || s < 0) {
            normal.SetScaled(axis, s < 0 ? -1.0f : 1.0f);
            point.Sub(position, normal);
            return true;
        }
        Vec3 c;
        c.MulAdd(base, axis, s);
        normal.Sub(position, c);
        normal.Normalize();
        point.MulAdd(c, normal, radius);
        return true;
    }
    void Bounce(const Vec3& point, const Vec3& n, float e, float h) override
    {
        ++bounces;
        const float vn = velocity.Dot(n);
        if (vn > 0) return;
        position.Add(point, n);
        // Without this a zero step would divide by zero below; the ball is still moved out.
        if (h < 0.00001f) return;
        Vec3 t, change;
        t.MulAdd(velocity, n, -vn);
        // AddVelocity multiplies by h, so the step cancels out: with e 0.5, a vn of -20 gains 30
        // and becomes 10, and the sliding speed loses 1%.
        change.WeightedSum(t, -0.01f / h, n, vn * -(1 + e) / h);
        AddVelocity(change, h);
        SetSpinFromContact(n);
    }
    void AddVelocity(const Vec3& v, float h) override { velocity.AddScaled(v, h); }
    void SetSpinFromContact(const Vec3& n) override { spin.Cross(n, velocity); }
    void SetContact(NetContactKind kind) override
    {
        lastKind = kind;
        contacts.push_back(kind);
    }
    void RestoreBallScale() override { ++scaleRestores; }
    void SendBallStatus() override { ++statusSends; }

    Vec3 position, velocity, spin;
    uint8_t tapeBefore = 0, tapeNow = 0;
    int8_t lastKind = -1;
    std::vector<int> contacts;
    int bounces = 0, scaleRestores = 0, statusSends = 0;
};
