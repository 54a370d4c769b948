// The 183-byte layout of "TeamInfo.qwl" and "backup.qwl", shared by the game's
// reader and the data-set builder's writer.
//
//   offset size  field               player block (56 bytes)
//   0      1     version (1)         0  20 first name     47 1 suit
//   1      20    team name           20 20 second name    48 1 face
//   21     50    team title          40 1 height          49 1 hair2
//   71     56    player slot 0       41 1 build           50 1 stamina
//   127    56    player slot 1       42 1 breast1         51 1 morale
//                                    43 1 breast2         52 1 physique
//                                    44 1 spare           53 1 attack
//                                    45 1 hair1           54 1 defence
//                                    46 1 skin            55 1 hand
#pragma once
#include <cstddef>
#include <cstdint>

#include "sim/teamfiles/TeamInfo.h"

constexpr size_t kTeamFileSize = 183;
constexpr uint8_t kTeamFileVersion = 1;

// Decides whether the bytes are a team file (long enough, version 1) and, when they
// are, fills the record from them: strings terminated, a breast1 of 3 read as 2,
// skills and looks kept to their ranges. The tuning pointers are left alone.
// The category folder under "Team": "Man" for category 0, "Woman" for 1.
const char* CategoryFolder(uint8_t category);

bool DecodeTeamFile(const uint8_t* data, size_t size, TeamInfo& team);
void EncodeTeamFile(const TeamInfo& team, uint8_t (&bytes)[kTeamFileSize]);
// Written beside the target and renamed over it; false leaves the old file.
bool WriteTeamFile(const char* path, const TeamInfo& team);
