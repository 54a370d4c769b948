// Binds a team's two athletes to input devices and drives the human ones: two
// control slots, each with a mode and the athlete it drives, the stick turned by the
// camera into direction bits, button presses as edges between fixed steps, and the
// per-step human control of serve, reception, set, attack and block. Its first part
// is the team's HUD.
#pragma once
#include <cstdint>

#include "shell/input/ControllerState.h"
#include "sim/teams/StickBits.h"
#include "sim/teams/TeamHud.h"

class Player;
class Team;

enum ControlMode : int32_t {
    kModeNone = -1,
    kModeFree = 0,
    kModeServe = 1,
    kModeReception = 2,
    kModeSet = 3,
    kModeAttack = 4,
    kModeBlock = 5,
    kModeServeWalk = 6,
    kModeSetWalk = 7,
    kModeBlockShuffle = 8,
};

// Device codes of TeamControl::BindControllers besides a controller index.
constexpr int kDeviceComputer = -1;
constexpr int kDeviceElsewhere = -2;  // a human playing on another machine

class TeamControl {
public:
    TeamControl();
    ~TeamControl();

    // Binding
    // The human slot: 1 when only slot 1 has a human, else 0. A device code outside
    // the controller records counts as no device here.
    int BindControllers(Team* team, int device0, int device1);
    void Reset();
    void DropDevice(int controllerIndex);

    // Input, read through one copy of each device taken at the step's start
    void TakeInputSnapshot();
    StickBits StickDirection(int slot) const;
    // 1 when the button went down since the kept copy; writes the stick bits to out
    // while it is down.
    int ButtonPressed(int slot, int button, StickBits* out) const;
    void KeepInputCopy(int slot);
    bool BothHuman() const;
    bool HasDevice(int slot) const { return slot >= 0 && slot < 2 && device[slot] != nullptr; }

    // Modes
    void StartAction(int slot, int mode, Player* athlete);
    void SetInputDelay(float seconds) { buttonHold = seconds; }
    void CancelAction(int slot);
    uint8_t IsStarted(int slot) const { return started[slot & 1]; }
    void ClearStarted(int slot) { started[slot & 1] = 0; }
    int GetMode(int slot) const { return mode[slot & 1]; }
    Player* GetPlayer(int slot) const { return player[slot & 1]; }
    bool IsAllCpu() const { return allCpu != 0; }

    // Per-step human control of one slot (TeamControlUpdate.cpp)
    void UpdatePlayer(int slot, float dt);

    // Blocks
    bool AtSideLimit(int slot, int zBit) const;
    void SteerBlockReturn(Vec3& velocity) const;

    // State
    TeamHud hud;
    Team* team = nullptr;
    ControllerState* device[2] = {};
    ControllerState input[2];       // the devices as they were at the step's start
    ControllerState keptInput[2];   // the input as it was when last kept
    uint8_t started[2] = {};
    uint8_t padSent[2] = {};
    int32_t mode[2] = {kModeNone, kModeNone};
    Player* player[2] = {};
    uint8_t latches[2] = {};
    uint8_t allCpu = 1;
    uint8_t padQuiet[2] = {1, 1};
    float padTimer[2] = {};
    StickBits lastStick[2] = {};
    StickBits blockSteer = 0;
    float buttonHold = -1.0f;

private:
    // The steps of UpdatePlayer (TeamControlUpdate.cpp). Movement: the stick walks the
    // slot's athlete, or in some modes both athletes.
    void UpdateMovement(int slot, StickBits& bits);
    void MoveFreely(int slot, StickBits bits);
    void MoveBothToZone(const Player* athlete, StickBits bits);
    void MoveSetter(int slot, StickBits bits);
    void MoveBlockers(int slot, StickBits& bits);
    void ShuffleBlocker(int slot, Player* blocker, StickBits bits);
    void GiveUpBlock(int slot, Player* blocker);
    void MoveBlockPartner(Player* athlete, Player* blocker, StickBits bits);
    // Buttons: the touch of the slot's mode.
    void UpdateButtons(int slot, StickBits bits, float dt);
    void ServeButtons(int slot, StickBits bits);
    void TossForServe(int slot, StickBits bits);
    void StrikeServe(int slot, StickBits bits);
    void ReceptionButtons(int slot, StickBits bits, float dt);
    void PlayThirdTouchOver(int slot, StickBits bits);
    void BumpToPartner(int slot, StickBits bits);
    void PassOverAtOnce(int slot, StickBits bits);
    void SetFromReception(int slot, StickBits bits);
    void SetButtons(int slot, StickBits bits, float dt);
    void SetAttacker(int slot, StickBits bits);
    void PassSecondTouchOver(int slot, StickBits bits);
    void AttackButtons(int slot, StickBits bits);
    void HitAttack(int slot, StickBits bits, bool automatic);
    void DinkAttack(int slot, StickBits bits);
    void BlockButton(int slot, StickBits bits);
};

// The control block outside the teams that the competitions' result simulation uses.
extern TeamControl g_SimTeamControl;
