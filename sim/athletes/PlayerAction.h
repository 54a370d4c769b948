// A command together with the athlete's position: the 84-byte payload of the
// network's action and athlete-status messages.
#pragma once
#include "sim/athletes/PlayerCommand.h"

constexpr size_t kPlayerActionSize = kPlayerCommandSize + 12;

class PlayerAction {
public:
    PlayerAction() = default;

    void CopyFrom(const PlayerAction& other);
    void Write(uint8_t* bytes) const;
    bool Read(const uint8_t* bytes);  // refuses what PlayerCommand::Read refuses

    // State
    PlayerCommand command;
    Vec3 position;
};
