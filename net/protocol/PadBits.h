// The pad bits of PADSTATUS: four world directions, six buttons, and which athlete
// slot the pad drives.
#pragma once
#include <cstdint>

enum PadBit : uint16_t {
    kPadPlusZ = 0x0001,
    kPadMinusZ = 0x0002,
    kPadMinusX = 0x0004,
    kPadPlusX = 0x0008,
    kPadAthlete1 = 0x0400,
    kPadTeam0 = 0x0800,
};
constexpr int kPadButtonCount = 6;
// Button i's bit; buttons 4 and 5 sit in the opposite order on the wire.
constexpr uint16_t kPadButtonBits[kPadButtonCount] = {0x0010, 0x0020, 0x0040, 0x0080, 0x0200, 0x0100};
constexpr uint16_t kPadUnusedBits = 0xF000;

struct PadState {
    int dx = 0;  // -1, 0, +1 in world x
    int dz = 0;  // -1, 0, +1 in world z
    bool buttons[kPadButtonCount] = {};
    int team = 0;
    int athlete = 0;
};

uint16_t EncodePadBits(const PadState& pad);
// False for bits with an unused bit set.
bool DecodePadBits(uint16_t bits, PadState& pad);
