// The athletes' world of a match or drill: answers from the two teams and the ball of
// the running play state, and from the network hooks. With no team or ball it answers
// as the empty court does.
#pragma once
#include "sim/athletes/AthleteWorld.h"

class Team;

class MatchAthleteWorld : public AthleteWorld {
public:
    int TeamIndex(const Player& p) const override;
    float SideSign(const Player& p) const override;
    int TeamStateId(const Player& p) const override;
    bool TeamSettled(const Player& p) const override;
    Player* PlayerByIndex(int team, int index) const override;
    Player* PlayerByOrder(const Player& p, int order) const override;
    Player* ActivePlayer(const Player& p) const override;
    Player* Receiver(const Player& p) const override;
    Player* Setter(const Player& p) const override;
    Player* Attacker(const Player& p) const override;
    bool AllCpu(const Player& p) const override;
    Player* SlotPlayer(const Player& p, int slot) const override;
    bool InterceptFlag(const Player& p) const override;
    void HumanReplan(Player& p, const Vec3& landing) override;
    void ClearStrokeLatch(Player& p) override;
    void PlayChaseShout(Player& p, int which) override;
    bool TrainingDrill() const override;

    Vec3 BallPosition() const override;
    Vec3 BallVelocity() const override;
    bool AttackerHold() const override;
    bool TeammateHitPending(const Player& athlete) const override;
    Vec3 LandingPoint() const override;
    Vec3 PredictLanding() override;
    bool Predict(int mode, float value, Vec3* point, float* time) const override;
    void TakeTouchSlot(Player& p, bool contactGiven) override;
    void ReleaseTouchSlot(Player& p) override;
    bool IsReachedBy(const Player& p) const override;
    bool HoldsTouchSlot(const Player& p) const override;

    void SetNetServePhase() override;
    void SendSetAction(Player& athlete) override;
    void SendUpdateWaitAnim(Player& athlete) override;

private:
    static Team* TeamOf(const Player& p);
};
