// Two computer teams (or one with a pad) on a scripted ball, with the rally hooks
// recorded: the team and referee states are driven message by message or step by
// step, with no data set and no window.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "graphics/animation/AnimationBank.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/teams/RallyBall.h"

class Player;
class Referee;
class Team;
class TeamRallyState;

// A ball that is wherever the test puts it and records the hits it is given.
class ScriptedBall : public RallyBall {
public:
    struct Hit {
        Player* athlete;
        Vec3 target;
        int kind;
        float param1, param2;
    };

    Player* LastToucher() const override { return lastToucher; }
    void ForgetLastToucher() override { lastToucher = nullptr; }
    int UnderNetSide() const override { return underNet; }
    void SetUnderNetSide(int side) override { underNet = side; }
    bool HasBounced() const override { return bounced; }
    void ReleaseTouchSlots() override {}
    void ReleaseTouchSlot(Player&) override {}
    void TakeTouchSlot(Player&, bool) override {}
    bool IsReachedBy(const Player& a) const override { return reachedBy == &a; }
    void SetAttackerHold(bool on) override { attackerHold = on; }
    Vec3 Position() const override { return position; }
    Vec3 Velocity() const override { return velocity; }
    Vec3 LandingPoint() override { return landing; }
    float LandingTime() override { return 1.0f; }
    bool Predict(int, float, Vec3* point, float* time) override
    {
        if (point)
            *point = landing;
        if (time)
            *time = 0.5f;
        return true;
    }
    bool WillCrossNetLow() const override { return false; }
    void SetPendingHit(Player* a, const Vec3& t, int kind, float p1, float p2) override
    {
        hits.push_back({a, t, kind, p1, p2});
        pendingKind = kind;
    }
    int GetPendingHitKind() const override { return pendingKind; }
    Vec3 GetHitTarget() const override { return hits.empty() ? Vec3{} : hits.back().target; }
    void GetHitParams(float& p1, float& p2) const override
    {
        p1 = hits.empty() ? 0.0f : hits.back().param1;
        p2 = hits.empty() ? 0.0f : hits.back().param2;
    }

    Player* lastToucher = nullptr;
    bool attackerHold = false;
    int underNet = 0;
    bool bounced = true;
    const Player* reachedBy = nullptr;
    Vec3 position, velocity, landing;
    int pendingKind = 0;
    std::vector<Hit> hits;
};

class RecordingHooks : public RallyHooks {
public:
    RecordingHooks() { reseedFromClock = false; }
    bool StartScript(const char* name) override
    {
        scripts.push_back(name);
        return false;
    }
    void CountPoint(int team) override { pointsTo.push_back(team); }
    void StartRally() override { ++ralliesStarted; }

    std::vector<std::string> scripts;
    int ralliesStarted = 0;
    std::vector<int> pointsTo;
};

class RallyFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.0166f;

    void SetUp() override;
    void TearDown() override;

    // Builds both teams (team 0 on the left) with the devices given (-1 computer).
    void MakeTeams(int device0 = -1, int device1 = -1);
    // Puts a team's machine in a state with a previous state, with no switch pending.
    void SetState(Team& team, int current, int previous = -1);
    // The next state id a message gives a team in a state.
    int Next(Team& team, int state, int message, int previous = -1);
    // One step of the referee and both teams.
    void Step();
    void StepUntilReferee(int stateId, int maxSteps = 2000);
    // Loads the installed women's and referee's clips as the play bank (put back at TearDown).
    void LoadPlayBank();

    ScriptedBall ball;
    RecordingHooks hooks;
    Team* teams[2] = {};
    Referee* referee = nullptr;
    uint8_t savedOptions[3] = {};
    std::unique_ptr<AnimationBank> bank;
};
