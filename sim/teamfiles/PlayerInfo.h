// One athlete as a team file holds it: names, body looks, skills, and the stamina
// and morale that move with the events of a match. The referee's person record is
// one too.
#pragma once
#include <cstdint>

#include "shell/GameNumbers.h"
#include "sim/tuning/LevelConfig.h"

constexpr int kPlayerNameSize = 20;

class PlayerInfo {
public:
    PlayerInfo() = default;

    // Match events
    // Direction 0 gains, 1 loses; events 0 to 2 move morale, the others stamina.
    void ApplyEvent(PlayerEvent event, int direction);

    // Skills as played
    // 100 at difficulty 4, else the stat scaled by stamina and morale.
    float EffectiveSkill(int stat) const;
    void GetEffectiveStats(uint8_t& defenceOut, uint8_t& attackOut) const;
    float GetHeightFactor() const;  // body scale: height / 190

    void SetLevelConfig(LevelConfig* config) { tuning = config; }
    void SetHeight(uint8_t centimetres) { height = centimetres; }

    // State, in the record's order.
    char firstName[kPlayerNameSize] = {};
    char secondName[kPlayerNameSize] = {};
    uint8_t height = 0;   // centimetres
    uint8_t build = 0;    // look rows, interpreted by the body builder
    uint8_t breast1 = 0;
    uint8_t breast2 = 0;
    uint8_t spare = 0;    // kept and stored, not used
    uint8_t hair1 = 0;
    uint8_t skin = 0;
    uint8_t suit = 0;
    uint8_t face = 0;
    uint8_t hair2 = 0;
    int8_t physique = 0;  // skills 0 to 100
    int8_t attack = 0;
    int8_t defence = 0;
    int8_t stamina = 0;   // 0 to 100, changes during a match
    int8_t morale = 0;
    uint32_t staminaTick = 0;  // tick count (ms) of the last timed stamina change
    uint8_t hand = 0;          // non-zero selects the mirrored clips
    LevelConfig* tuning = nullptr;  // not owned
};
