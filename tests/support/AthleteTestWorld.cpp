/*
 * Answers the athletes' questions about teams and ball from plain fields that a test fills
 * directly or through Add, Launch and StepBall. The ball queries first look for realBall and
 * otherwise work from ballPosition and ballVelocity by formula, so a prediction leaves the ball
 * where it is. Launch and StepBall move the plain ball alone, even while realBall is set.
 */
#include "tests/support/AthleteTestWorld.h"

#include <cmath>

#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"

AthleteTestWorld::AthleteTestWorld() { SetAthleteWorld(this); }
AthleteTestWorld::~AthleteTestWorld() { SetAthleteWorld(nullptr); }

void AthleteTestWorld::Add(Player& athlete, int team, int slot) { players[team][slot] = &athlete; }

void AthleteTestWorld::Launch(const Vec3& from, const Vec3& velocity)
{
    ballPosition = from;
    ballVelocity = velocity;
}

// The height uses the velocity from before this step plus the gravity term, so the ball stays on
// the parabola that LandingPoint and Predict solve, whatever dt is. A fall may end below 0; the
// next call then lifts the ball to 0 and stops it.
void AthleteTestWorld::StepBall(float dt)
{
    if (ballPosition.y <= 0.0f && ballVelocity.y <= 0.0f) {
        ballVelocity.Clear();
        ballPosition.y = 0.0f;
        return;
    }
    ballPosition.x += ballVelocity.x * dt;
    ballPosition.z += ballVelocity.z * dt;
    ballPosition.y += ballVelocity.y * dt - 0.5f * kGravity * dt * dt;
    ballVelocity.y -= kGravity * dt;
}

// An athlete that was never added counts as team 0.
int AthleteTestWorld::TeamIndex(const Player& p) const
{
    for (int team = 0; team < 2; ++team)
        for (Player* q : players[team])
            if (q == &p) return team;
    return 0;
}

Player* AthleteTestWorld::PlayerByIndex(int team, int index) const
{
    if (team < 0 || team > 1 || index < 0 || index > 1) return nullptr;
    return players[team][index];
}

Vec3 AthleteTestWorld::BallPosition() const { return realBall ? realBall->position : ballPosition; }
Vec3 AthleteTestWorld::BallVelocity() const { return realBall ? realBall->velocity : ballVelocity; }

Vec3 AthleteTestWorld::PredictLanding()
{
    if (!realBall) return LandingPoint();
    realBall->PredictLanding();
    return realBall->GetLandingPoint();
}

Vec3 AthleteTestWorld::LandingPoint() const
{
    if (realBall) return realBall->GetLandingPoint();
    float vy = ballVelocity.y, y = ballPosition.y;
    // The later root of y + vy * t - kGravity * t * t / 2 = 0; the max keeps the square root real
    // for a ball below the sand.
    float t = (vy + std::sqrt(std::max(0.0f, vy * vy + 2.0f * kGravity * y))) / kGravity;
    return Vec3{ballPosition.x + ballVelocity.x * t, 0.0f, ballPosition.z + ballVelocity.z * t};
}

bool AthleteTestWorld::Predict(int mode, float value, Vec3* point, float* time) const
{
    if (realBall) return realBall->Predict(mode, value, point, time, nullptr);
    const Vec3& b = ballPosition;
    const Vec3& v = ballVelocity;
    float t = 0.0f;
    // Mode 0 takes the earlier crossing of height value, mode 1 the later one. A height above the
    // arc leaves t at 0, and so does a crossing already past: at rest at height 2 with value 1,
    // mode 0 finds -sqrt(2 / kGravity), which is raised to 0.
    if (mode == 0 || mode == 1) {
        float r2 = v.y * v.y + 2.0f * kGravity * (b.y - value);
        if (r2 > 0.0f) t = (v.y + (mode == 0 ? -1.0f : 1.0f) * std::sqrt(r2)) / kGravity;
    } else if (mode == 2) {
        t = value;
    }
    if (t < 0.0f) t = 0.0f;
    Vec3 q;
    // At t = 0 the point stays a default Vec3, not the ball's position.
    if (t != 0.0f) q.Set(b.x + v.x * t, b.y + v.y * t - 0.5f * kGravity * t * t, b.z + v.z * t);
    if (point) *point = q;
    if (time) *time = t;
    return q.y > 1.0f;
}

void AthleteTestWorld::TakeTouchSlot(Player& p, bool contactGiven)
{
    if (realBall) return realBall->TakeTouchSlot(&p, contactGiven);
    // A second take keeps the slot and its reached flag. With both slots held by others the call
    // changes nothing.
    for (int i = 0; i < 2; ++i)
        if (touchSlots[i] == &p) return;
    for (int i = 0; i < 2; ++i)
        if (!touchSlots[i]) {
            touchSlots[i] = &p;
            reached[i] = false;
            return;
        }
}

void AthleteTestWorld::ReleaseTouchSlot(Player& p)
{
    if (realBall) return realBall->ReleaseTouchSlot(&p);
    for (int i = 0; i < 2; ++i)
        if (touchSlots[i] == &p) {
            touchSlots[i] = nullptr;
            reached[i] = false;
        }
}

bool AthleteTestWorld::IsReachedBy(const Player& p) const
{
    if (realBall) return realBall->IsReachedBy(&p);
    for (int i = 0; i < 2; ++i)
        if (touchSlots[i] == &p && reached[i]) return true;
    return false;
}

bool AthleteTestWorld::HoldsTouchSlot(const Player& p) const
{
    if (realBall) return realBall->HoldsTouchSlot(&p);
    return touchSlots[0] == &p || touchSlots[1] == &p;
}
