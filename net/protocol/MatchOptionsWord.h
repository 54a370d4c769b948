// The host's seven match options packed in 16 bits for the clients.
#pragma once
#include <cstdint>

struct GameOptions;

uint16_t PackMatchOptions(const GameOptions& options);
// False (options unchanged) for a word whose difficulty is beyond 4 or whose unused
// bits are set.
bool UnpackMatchOptions(uint16_t word, GameOptions& options);
bool MatchOptionsWordValid(uint16_t word);
