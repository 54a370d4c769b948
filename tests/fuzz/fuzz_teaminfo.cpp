// The team file reader ends the process on a file it refuses, so the fuzzer drives
// the decision and decoding behind it, then writes the record back and decodes it.
#include <initializer_list>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "sim/teamfiles/TeamFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TeamInfo team;
    if (!DecodeTeamFile(data, size, team)) return 0;
    for (const PlayerInfo& player : team.players) {
        if (strlen(player.firstName) >= kPlayerNameSize || strlen(player.secondName) >= kPlayerNameSize) abort();
        for (int8_t value : {player.physique, player.attack, player.defence, player.stamina, player.morale})
            if (value < 0 || value > 100) abort();
        if (player.build < 1 || player.build > 3 || player.breast1 < 1 || player.breast1 > 2) abort();
    }
    uint8_t bytes[kTeamFileSize];
    EncodeTeamFile(team, bytes);
    TeamInfo again;
    if (!DecodeTeamFile(bytes, sizeof bytes, again)) abort();
    uint8_t bytesAgain[kTeamFileSize];
    EncodeTeamFile(again, bytesAgain);
    if (memcmp(bytes, bytesAgain, sizeof bytes) != 0) abort();
    return 0;
}
