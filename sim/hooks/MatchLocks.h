// The locks that a network client's message thread and the game thread share: one
// around the ball and the game's replicated bytes, one around the HUD markers, and
// one per athlete. They are recursive, so a holder may take its own lock again;
// offline nobody else ever takes them.
#pragma once
#include <mutex>

class MatchLocks {
public:
    static std::recursive_mutex& Game();
    static std::recursive_mutex& Hud();
    // Team and athlete index 0 or 1; anything else takes the nearest.
    static std::recursive_mutex& Athlete(int team, int index);
};
