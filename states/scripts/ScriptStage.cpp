/*
 * Turns the numbers and names written in scripts into athletes, side signs and animation slots.
 * The athlete and side lookups go through the virtual ResolveTeam, so the derived stage decides
 * what a team number means. Clip searches share one helper over separate slot ranges.
 */
#include "states/scripts/ScriptStage.h"

#include <strings.h>

#include "graphics/animation/AnimationBank.h"
#include "graphics/animation/AnimationClip.h"
#include "sim/teams/Team.h"

namespace {

// Searches from first up to but not including end, skipping empty slots; a missing bank, an empty
// name or no match gives -1.
int16_t FindClip(const AnimationBank* bank, const char* name, int first, int end)
{
    if (!bank || !name || !name[0]) return -1;
    for (int slot = first; slot < end; ++slot) {
        const AnimationClip* clip = bank->GetClip(slot);
        if (clip && strcasecmp(clip->clipName, name) == 0) return static_cast<int16_t>(slot);
    }
    return -1;
}

}  // namespace

Player* ScriptStage::AthleteByOrder(int athlete, int team)
{
    // Athlete 3 becomes order index 2; numbers outside 1 to 4 are refused before the team is
    // resolved.
    if (athlete < 1 || athlete > 4) return nullptr;
    Team* t = ResolveTeam(team);
    return t ? t->PlayerByOrder(athlete - 1) : nullptr;
}

Player* ScriptStage::AthleteByIndex(int athlete, int team)
{
    // Stops at 2, unlike the lookup by order, because an index names a built athlete and not a
    // place in the serve order.
    if (athlete < 1 || athlete > 2) return nullptr;
    Team* t = ResolveTeam(team);
    return t ? t->PlayerByIndex(athlete - 1) : nullptr;
}

int ScriptStage::TeamSide(int team)
{
    Team* t = ResolveTeam(team);
    return t ? t->GetSideSign() : 0;
}

int16_t FindPlayerAnimation(const AnimationBank* bank, const char* name)
{
    return FindClip(bank, name, 0, kAthleteSlotCount);
}

int16_t FindRefereeAnimation(const AnimationBank* bank, const char* name)
{
    // Starts at the referee's first slot, so an athlete clip of the same name is not returned.
    return FindClip(bank, name, kRefereeFirstSlot, kBankSlotCount);
}
