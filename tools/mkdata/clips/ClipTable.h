// Every clip slot of the two animation banks, gathered from the lists of each theme. Strokes are authored for the right
// hand; the left-handed clip of a pair mirrors its partner.
#pragma once
#include <vector>

#include "tools/mkdata/clips/ClipEntry.h"

// The lists by theme, each in the file of its name.
std::vector<ClipEntry> AttackClips();      // spikes and blocks
std::vector<ClipEntry> ReceptionClips();   // receptions, passes, sets, dives, the cut-scene bumps
std::vector<ClipEntry> ServeClips();       // serves and the toss to a teammate
std::vector<ClipEntry> StandingClips();    // waits, ball holds, reactions, getting up
std::vector<ClipEntry> LocomotionClips();  // the gait cycles
std::vector<ClipEntry> RefereeClips();     // the referee on his stand

// The entries in slot order, each slot once; empty (with a message) when the lists
// leave a slot out, give one twice, name one too long or share a motion that is
// not there.
const std::vector<ClipEntry>& ClipTable();

// The motion a slot plays, following a shared slot, and whether it is mirrored; false
// when the table is incomplete or the slot is past it.
bool SlotMotion(int slot, ClipMotion& motion, bool& mirrored);
