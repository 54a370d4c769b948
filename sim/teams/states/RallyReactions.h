// The reaction clips of the athletes at the end of a rally.
#pragma once
#include <cstdint>

class Team;

// Two different clips of the five for the athletes in order 0 and 1; commands cleared.
void PlayRallyReactions(Team& team, const int16_t (&clips)[5]);
