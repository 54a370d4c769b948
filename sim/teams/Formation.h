// Where a team's two athletes stand while they do not play the ball: the serve and
// reception set-ups, cover and defence spots by where the ball goes, the block spot
// at the net, and which athlete takes the next touch. Points are in the team's own
// frame (x from the net towards its end line); callers mirror them by the side sign.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Team;

// Zone bits: where the ball is expected, in the team frame.
enum FormationZone : uint8_t {
    kZoneCentre = 1,
    kZoneShort = 2,
    kZoneNegativeSide = 4,
    kZoneLong = 8,
    kZonePositiveSide = 16,
};

// Phases of Formation::TargetPoint.
enum FormationPhase : int {
    kPhaseServe = 0,
    kPhaseReception = 1,
    kPhaseCover = 2,
    kPhaseApproach = 3,
    kPhaseDefence = 4,
};

struct FormationPoint {
    float x = 0.0f, z = 0.0f;
};

// One point per play-order position.
using FormationPair = FormationPoint[2];

// The shared court positions; the five zone tables in the order centre, short,
// negative side, long, positive side.
struct FormationTables {
    FormationPair coverBase;
    FormationPair reception[5];
    FormationPair defence[2][5];  // by variant
};

extern FormationTables g_FormationTables;

// Index of a single zone in the five-table blocks, or -1 for any other value.
int FormationZoneIndex(uint8_t zone);
// The two single zones of an accepted pair (6, 12, 18, 24); false for other values.
bool FormationZonePair(uint8_t zone, uint8_t& first, uint8_t& second);

class Formation {
public:
    // Set-up
    void InitFormationTables();  // role bytes none, the shared tables filled, variant 1
    void SetOwner(Team* team) { owner = team; }

    // Court points (team frame, y 0); a zone the phase does not accept leaves x, z.
    void TargetPoint(int8_t position, Vec3& out, int phase, uint8_t zone) const;
    static void BlendPoints(const FormationPoint& a, const FormationPoint& b, float t, Vec3& out);

    // Roles
    // Decides the active position (who 0/1, or 2 to choose by the opposing attack)
    // and the role bytes, then places the role targets.
    void AssignRoles(bool withActive, uint8_t who);
    void UpdateRolePositions();
    // Slot of the athlete who best reaches the landing point; 2 when none does.
    uint8_t NearestToLanding(float x, float z) const;
    void ShiftDefence();
    // Moves the active athlete along the net to block at z; the move's result.
    int BlockPosition(float z, int argument);

    // State
    uint8_t roles[2] = {kNoRoleByte, kNoRoleByte};  // play-order positions in a spot
    int32_t variant = 1;          // 0 one plays the ball, the other covers; 1 both in spots
    Team* owner = nullptr;
    uint8_t rolePair[2] = {kNoRoleByte, kNoRoleByte};  // the role bytes sorted ascending
    uint8_t thirdTouchSlot = kNoRoleByte;   // the attacker
    uint8_t firstTouchSlot = kNoRoleByte;   // the receiver

private:
    static constexpr uint8_t kNoRoleByte = 2;
};
