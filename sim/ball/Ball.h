// The single ball of a match or drill: its flight in short sub-steps under gravity
// with the bounces off sand, posts, net, venue, chair and bodies; the two touch
// slots through which athletes claim it; the pending hit that a stroke executes;
// the launches that send it to a target; the landing prediction; and the contacts
// it reports to the referee. Time inside the ball is ball time: the play state
// passes the step divided by the ball scale. It is drawn by simdraw/BallDrawing.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/ball/BallContact.h"
#include "sim/ball/BallKinds.h"
#include "sim/ball/TouchSlot.h"

class ArenaCollision;
class BallObstacles;
class LevelConfig;
class Net;
class Player;
class Referee;

constexpr float kBallRadius = 1.0f;
constexpr float kGravity = 98.1f;
constexpr float kHalfGravity = 49.05f;
constexpr float kNetTapeHeight = 21.0f;  // the top of the net
constexpr float kMinBallScale = 0.2f;
constexpr float kMaxBallScale = 5.0f;

class Ball {
public:
    Ball();
    ~Ball();
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    // Set-up
    // Places the ball at its start point, frees the slots and clears the hit and the
    // contact. inMatch false for a drill (no referee, no bodies). The level tuning
    // gives the ball scale and the flight-time tables; null plays with defaults.
    // Nothing is drawn here: the play states draw the ball with a BallDrawing.
    void Init(bool inMatch, Referee* matchReferee, LevelConfig* levelConfig);

    // Per step. dt is ball time (the step divided by the ball scale).
    void Update(float dt, BallObstacles& obstacles);
    // The step against the match's net and venue (either may be null).
    void Update(float dt, Net* net, const ArenaCollision* venue);
    void Simulate(float dt, BallObstacles& obstacles);

    // Touch slots
    Player* GetTouchSlotPlayer(int slot) const;
    void TakeTouchSlot(Player* athlete, bool contactGiven);
    void ReleaseTouchSlot(const Player* athlete);
    void ReleaseTouchSlots();
    bool IsReachedBy(const Player* athlete) const;
    bool HoldsTouchSlot(const Player* athlete) const;
    // The per-step tracking of one occupied slot against the ball's position.
    void TrackSlot(TouchSlot& slot);

    // Pending hit. The parameters are one or two 32-bit values by kind (see
    // PendingHitKind), or null; kind 0 cancels the pending hit.
    void SetPendingHit(Player* athlete, const Vec3& target, uint32_t kind, const void* parameters);
    void SetPendingShot(const Vec3& target, int shot, float power);
    void SetPendingOverNet(const Vec3& target, float netHeight, float power);
    void SetPendingInTime(const Vec3& target, float time);
    void SetPendingVelocity(const Vec3& newVelocity);

    // Launches
    void LaunchToPoint(const Vec3& target, float time);  // time in real seconds
    void LaunchShot(const Vec3& target, int shot, float power);
    void LaunchThroughPoint(const Vec3& target, float netHeight, float power);
    void SetVelocity(const Vec3& newVelocity);
    // Flight time in ball-seconds of the parabola through via to target; apply
    // takes its velocity over.
    float ArcThroughPoint(const Vec3& target, const Vec3& via, bool apply);

    // Predictions
    void PredictLanding();
    // Mode 0 first and 1 second moment at height value, 2 at ball time value, 3 at
    // x = value, 4 at z = value. Time in real seconds, pitch below the horizontal.
    // False (zero point and time) for no point.
    bool Predict(int mode, float value, Vec3* point, float* time, float* pitch) const;

    // Ball scale of the level tuning
    float GetBallScale() const;
    void SetBallScale(float scale);  // kept finite and within 0.2..5
    void RestoreBallScale();
    void ReduceBallScale(float amount);
    float HitScaleVariation() const;
    float LobScaleVariation() const;
    float ActionTime(int shot, float distance) const;

    // Collisions
    bool CollideCylinder(const Vec3& base, const Vec3& axis, float length, float radius, Vec3& point,
                         Vec3& normal) const;
    bool CollideBox(const Vec3& boxMin, const Vec3& boxMax, Vec3& point, Vec3& normal) const;
    void Bounce(const Vec3& point, const Vec3& normal, float restitution, float h);
    void AddVelocity(const Vec3& change, float h);
    void SetSpinFromContact(const Vec3& normal);
    // A velocity that is not finite or has a component of 1000 or more becomes a
    // straight drop; a position that is not finite goes back to the last good one.
    void CheckRunaway();

    // Contacts
    void SetContact(int32_t kind, Player* toucher);
    void ProcessContact();
    void PlayContactSound();
    void PlayEffect(int slot);

    // Queries
    bool HasBounced() const { return hasBounced != 0; }
    bool InMatch() const { return inMatch; }
    const Vec3& GetLandingPoint() const { return landingPoint; }
    float GetLandingTime() const { return landingTime; }
    float GetFlightTime() const { return flightTime; }
    Vec3& GetHitTarget() { return hitTarget; }
    // The position from the translation of the drawing transform.
    Vec3 GetPosition();
    float ClockMs() const { return static_cast<float>(clockMs); }
    LevelConfig* Level() const { return level; }

    // State, in the record's order.
    Vec3 position;
    Matrix4 orientation;
    uint32_t hitKind = HitNone;
    Vec3 hitTarget;
    uint32_t hitParam1 = 0;
    uint32_t hitParam2 = 0;
    TouchSlot touchSlots[2];
    BallContact contact;
    uint8_t hasBounced = 0;
    Vec3 landingPoint;
    float landingTime = 0.0f;
    float flightTime = 0.0f;
    Referee* referee = nullptr;
    bool inMatch = false;
    Vec3 velocity;
    // The last hit and body collision received from the host (network client only).
    Vec3 netHitVelocity, netHitPosition, netHitTarget;
    float netHitBallScale = 1.0f;
    uint8_t netHitSlot = 2;  // 2: the hit carries its velocity
    Vec3 netCollVelocity, netCollPosition;
    uint8_t netHitStaged = 0;
    uint8_t netCollStaged = 0;
    uint8_t localCollMark = 0;
    float netHitWait = 0.0f;
    float netCollWait = 0.0f;
    Vec3 spin;               // axis times radians per ball-second
    float handOffset = 0.0f;
    float subStep = 0.0f;
    Player* lastToucher = nullptr;
    int32_t underNetSide = 0;  // 1 or 2: sent under the net from the +x or the -x half
    Matrix4 scriptFrame;       // kept by the cut-scene code; never read here
    uint8_t tapeContactBefore = 0;
    uint8_t tapeContactNow = 0;
    uint8_t attackerHold = 0;  // the first-touch flag: while set, the attacker does not plan her approach
    Vec3 strokePosition;
    double clockMs = 0.0;      // the match's simulated clock since Init
    float lastTouchTimeMs = -1.0f;  // the last step the last toucher touched the ball
    LevelConfig* level = nullptr;   // not owned

private:
    Player* LaunchingAthlete() const;
    bool RunPendingHit(TouchSlot& slot, float dt);
    void ApplyStroke(Player& athlete);
    void ApplyTouchRules(int32_t kind);
    void SubStep(float h, BallObstacles& obstacles);
    void CollideBodies(float h);
    Vec3 lastGoodPosition;
};

// The ball of the running play state; null otherwise.
extern Ball* g_Ball;
