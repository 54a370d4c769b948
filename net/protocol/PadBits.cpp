/*
 * Packs a pad state into the 16-bit wire form and back.
 */
#include "net/protocol/PadBits.h"

uint16_t EncodePadBits(const PadState& pad)
{
    unsigned bits = 0;
    if (pad.dx > 0)
        bits |= kPadPlusX;
    else if (pad.dx < 0)
        bits |= kPadMinusX;
    if (pad.dz > 0)
        bits |= kPadPlusZ;
    else if (pad.dz < 0)
        bits |= kPadMinusZ;
    for (int i = 0; i < kPadButtonCount; ++i)
        if (pad.buttons[i]) bits |= kPadButtonBits[i];
    // Athlete 1 and team 0 set their bits; other values come back as athlete 0 and team 1.
    if (pad.athlete == 1) bits |= kPadAthlete1;
    if (pad.team == 0) bits |= kPadTeam0;
    return static_cast<uint16_t>(bits);
}

bool DecodePadBits(uint16_t bits, PadState& pad)
{
    // Refused before anything is written, so the caller's pad keeps its old state.
    if (bits & kPadUnusedBits) return false;
    PadState out;
    // If both bits of an axis arrive, plus x and minus z win.
    out.dx = (bits & kPadPlusX) ? 1 : (bits & kPadMinusX) ? -1 : 0;
    out.dz = (bits & kPadMinusZ) ? -1 : (bits & kPadPlusZ) ? 1 : 0;
    for (int i = 0; i < kPadButtonCount; ++i) out.buttons[i] = (bits & kPadButtonBits[i]) != 0;
    out.athlete = (bits & kPadAthlete1) ? 1 : 0;
    out.team = (bits & kPadTeam0) ? 0 : 1;
    pad = out;
    return true;
}
