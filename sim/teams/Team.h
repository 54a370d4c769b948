// One side of a match or drill: its team record, score and two athletes, the state
// machine that runs its rallies, the control block that binds controllers to its
// athletes, its formation, and the fields with which its computer play plans a rally.
// Exactly two exist, reached through GetTeam.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"
#include "sim/teamfiles/TeamInfo.h"
#include "sim/teams/Formation.h"
#include "sim/teams/TeamControl.h"
#include "sim/teams/TeamStateId.h"

class AnimationBank;
class BaseState;
class BodyLibrary;
class LevelConfig;
class Player;
class StateMachine;
struct PlayerCommand;
struct TeamStates;

class Team {
public:
    explicit Team(int index);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Set-up
    // Loads the team file, builds both athletes (bodies only with a body library),
    // binds the devices (-1 computer, -2 elsewhere) and enters the start state (14 to
    // 19, or 20 to keep the pre-match state). False for a start state or side sign
    // that does not exist; the team then keeps its pre-match state.
    bool Init(uint8_t teamNumber, int sideSign, int device0, int device1, BodyLibrary* bodies,
              LevelConfig* level, AnimationBank* animations, int startState);
    void ReleasePlayers();

    // Per step: HUD timers, state machine, then both athletes.
    void Update(float dt);

    // State machine
    int GetStateId() const;
    int PreviousStateId() const;
    void Post(int message);
    StateMachine& Machine() { return *machine; }
    BaseState* StateById(int id);   // the embedded state of an id, or null
    bool IsReady(int stateId) const;

    // Identity and sides
    int GetIndex() const { return index; }
    Team* GetOpponent() const;
    int GetSideSign() const { return sideSign; }
    void SetSideSign(int sign) { sideSign = sign < 0 ? -1 : 1; }
    void SwapSide();
    uint8_t GetVoiceOffset() const { return voiceOffset; }

    // Score
    int32_t GetPoints() const { return points; }
    void SetPoints(int32_t value) { points = value; }
    int32_t GetSetsWon() const { return setsWon; }
    void SetSetsWon(int32_t value) { setsWon = value; }
    void AddSetWon() { ++setsWon; }
    uint8_t IsServing() const { return serving; }
    void SetServing(uint8_t flag) { serving = flag ? 1 : 0; }
    int32_t GetTimeoutsLeft() const { return timeoutsLeft; }
    void SetTimeoutsLeft(int32_t value) { timeoutsLeft = value; }

    // Athletes
    Player* PlayerByIndex(int slot) const;   // 2, 3: serve-order entries
    Player* PlayerByOrder(int position) const;
    void SetServeOrder(int entry, Player* athlete);
    void SwapPlayerOrder();
    int OrderPosition(int slot) const { return (slot == 0 || slot == 1) ? orderPosition[slot] : kNoSlot; }
    int SlotAtOrder(int position) const { return (position == 0 || position == 1) ? playOrder[position] : kNoSlot; }
    Player* GetActivePlayer() const;
    Player* GetReceiver() const;
    Player* GetSetter() const;
    Player* GetAttacker() const;
    Player* GetHitter() const { return hitter; }
    void SetHitter(Player* athlete) { hitter = athlete; }
    void SetAttackerToReceiver() { formation.thirdTouchSlot = formation.firstTouchSlot; }
    int GetHumanSlot() const { return humanSlot; }
    int GetPartnerSlot() const { return (humanSlot + 1) % 2; }
    void StopPlayers();

    // Stats and mood
    static void ScaleSkill(int8_t& stat, float factor);
    void AdjustMood(uint8_t who, PlayerEvent event, uint8_t direction);
    void UpdateGaugeValues();
    // The computer's difficulty boost of both records (all-computer teams only).
    void ApplyComputerBoost(int difficulty);

    // Control, formation, HUD
    TeamControl& Control() { return control; }
    const TeamControl& Control() const { return control; }
    TeamHud& Hud() { return control.hud; }
    Formation& GetFormation() { return formation; }
    const Formation& GetFormation() const { return formation; }
    TeamInfo& Info() { return info; }
    Vec3& RoleTarget(int position) { return roleTargets[position & 1]; }
    void SetBlockDecided(uint8_t value) { blockDecided = value; }
    uint8_t IsBlockDecided() const { return blockDecided; }

    // Team play (TeamAi.cpp)
    void ComputeFormation(int phase, int position);
    void SendPlayersToSpots(int position, int kind);
    bool AvoidBallPath(Vec3& spot, const Vec3& from, const Vec3& track, const Vec3& trackPoint,
                       const Player* athlete) const;
    void ClearAttackLane();
    void ResetToFormation();
    void CpuDecide();
    int ReadOpponentLayout() const;
    bool ShouldPlanShot();
    int RandomTargetPoint(int kind, Vec3& out) const;
    Player* DecideBlocker(const Vec3& target);
    void DecideBlock();
    int BlockReturn(Vec3& velocity);
    void OpponentIntercept(Vec3& target);
    bool CheckAttackZone(StickBits bits, bool testOnly);
    void HumanButtons();
    PlayerCommand* SetAttackerContactPoint();

    // State, in the record's order where the team's logic reads it.
    StateMachine* machine = nullptr;  // owned
    uint8_t voiceOffset = 0;
    TeamInfo info;
    int32_t points = 0;
    int32_t setsWon = 0;
    uint8_t serving = 0;
    uint8_t gaugeDefence[2] = {};
    uint8_t gaugeAttack[2] = {};
    Formation formation;
    int32_t index = 0;
    TeamStates* states = nullptr;     // the 17 embedded states, owned
    Player* players[2] = {};
    Player* serveOrder[2] = {};
    int32_t sideSign = -1;
    int8_t playOrder[2] = {0, 1};
    uint8_t orderPosition[2] = {0, 1};
    Vec3 roleTargets[2];
    int32_t timeoutsLeft = 2;
    int8_t secondTouchSlot = kNoSlot;
    uint8_t thirdTouchCleared = 0;      // cleared on entering the third touch
    uint8_t plainReceptionSlot = kNoSlot;  // third touch played as a reception; 2 none
    uint8_t quickSet = 0;
    uint8_t attackPlanned = 0;
    int8_t activePosition = kNoSlot;
    Player* hitter = nullptr;
    uint8_t blockDecided = 0;
    TeamControl control;
    int32_t humanSlot = 0;
    uint8_t serveRallyByte = 0;         // cleared at the serve, read by commands
    uint8_t antennaFlag = 0;
    uint32_t attacksLaunched = 0;       // attack tally: shots launched (a long match passes 255)
    uint8_t attacksPlanned = 0;         //               placed shots planned
    uint8_t intercepting = 0;
    int32_t planResult = 8;
    int32_t planKind = 4;
    uint8_t planMade = 0;
    Vec3 planTarget;
    LevelConfig* level = nullptr;       // not owned
    bool loadArt = false;               // HUD art and bodies (false when headless)
    AnimationBank* animations = nullptr;  // not owned

private:
    // The steps of SendPlayersToSpots (TeamAi.cpp).
    struct SpotBall {
        bool known = false;
        Vec3 crossing;  // where the ball passes the tape's height, or where it is
        Vec3 landing;
        Vec3 track;  // from the crossing to the landing
    };
    SpotBall ReadSpotBall() const;
    bool RunCrossesBall(int position, Player* athlete, Vec3& spot, const SpotBall& ball, bool receiving) const;
    void SendOneToSpot(int position, int kind, const SpotBall& ball, bool receiving);
    void SendBothToSpots(int kind, const SpotBall& ball, bool receiving, bool ownTouch);
    void SendToSpot(int position, Player* athlete, Vec3& spot, int kind, const SpotBall& ball, bool ownTouch);
};

// The two team singletons: created on first use; null for another index. Deleting a
// team clears its singleton.
Team* GetTeam(int index);
// The team of an index if it exists, without creating it.
Team* FindTeam(int index);
// Clears the singleton that holds the team (its destructor does).
void ForgetTeam(const Team* team);
// Deletes both teams (the play states' end of a match or drill).
void DeleteTeams();
