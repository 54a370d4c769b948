// A court for athlete tests: two teams of up to two athletes, team 0 at the x < 0
// end, a ball that flies a plain parabola under the game's gravity, two touch slots
// and settable team state. Installed as the athletes' world while it lives. With a
// real ball set (realBall) the ball questions go to that ball instead.
#pragma once
#include <array>

#include "sim/athletes/AthleteWorld.h"

class Ball;

class AthleteTestWorld : public AthleteWorld {
public:
    AthleteTestWorld();
    ~AthleteTestWorld() override;

    void Add(Player& athlete, int team, int slot);
    // Launches the ball from a point with a velocity, as a stroke would.
    void Launch(const Vec3& from, const Vec3& velocity);
    // Advances the ball by dt under gravity (no bounce below the sand: it rests).
    void StepBall(float dt);

    int TeamIndex(const Player& p) const override;
    float SideSign(const Player& p) const override { return TeamIndex(p) == 0 ? -1.0f : 1.0f; }
    int TeamStateId(const Player& p) const override { return teamState[TeamIndex(p)]; }
    Player* PlayerByIndex(int team, int index) const override;
    Player* PlayerByOrder(const Player& p, int order) const override { return PlayerByIndex(TeamIndex(p), order); }
    Player* ActivePlayer(const Player& p) const override { return active[TeamIndex(p)]; }
    Player* Receiver(const Player& p) const override { return receiver[TeamIndex(p)]; }
    Player* Setter(const Player& p) const override { return setter[TeamIndex(p)]; }
    Player* Attacker(const Player& p) const override { return attacker[TeamIndex(p)]; }
    bool AllCpu(const Player& p) const override { return allCpu[TeamIndex(p)]; }
    bool TrainingDrill() const override { return training; }
    bool TeammateHitPending(const Player&) const override { return teammateHitPending; }

    Vec3 BallPosition() const override;
    Vec3 BallVelocity() const override;
    Vec3 LandingPoint() const override;
    Vec3 PredictLanding() override;
    bool Predict(int mode, float value, Vec3* point, float* time) const override;
    void TakeTouchSlot(Player& p, bool contactGiven) override;
    void ReleaseTouchSlot(Player& p) override;
    bool IsReachedBy(const Player& p) const override;
    bool HoldsTouchSlot(const Player& p) const override;

    // State
    std::array<std::array<Player*, 2>, 2> players{};
    std::array<int, 2> teamState{0, 0};
    std::array<bool, 2> allCpu{true, true};
    std::array<Player*, 2> active{}, receiver{}, setter{}, attacker{};
    bool training = false;
    bool teammateHitPending = false;
    Ball* realBall = nullptr;  // not owned
    Vec3 ballPosition;
    Vec3 ballVelocity;
    std::array<Player*, 2> touchSlots{};
    std::array<bool, 2> reached{};
};
