// The four controller slots of a session, (team, athlete), as host and clients keep
// them: the id of the player who drives each athlete (0 free) and the name shown for
// it, the player's own name on the first slot they hold and the name with the count
// after it (2, 3, ...) on every further one.
#pragma once
#include <cstdint>
#include <string>

struct ControllerSlots {
    // Takes athlete 0 of the team when free, else athlete 1; -1 when both are taken.
    int Take(int team, uint32_t owner, const std::string& player);
    // Frees the slot (its name stays as it was) and numbers the owner's other slots
    // again from the plain name.
    void Release(int team, int athlete, uint32_t owner, const std::string& player);
    int CountOwned(uint32_t owner) const;
    void Clear();

    uint32_t owners[2][2] = {};
    std::string names[2][2];
};
