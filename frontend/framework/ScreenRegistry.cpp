/*
 * Holds one screen factory per id and one set of competition hooks, both shared by the whole
 * program. Ids are checked before they index the table, and hooks are tested for null before a
 * call, so callers get a plain default when nothing is installed.
 */
#include "frontend/framework/ScreenRegistry.h"

namespace {

ScreenFactory g_Factories[static_cast<int>(ScreenId::Count)] = {};
CompetitionLink g_Link;

int Index(ScreenId id)
{
    const int index = static_cast<int>(id);
    // Count itself is rejected too: for a bad id, creation gives null and registration does
    // nothing.
    return index >= 0 && index < static_cast<int>(ScreenId::Count) ? index : -1;
}

}  // namespace

MenuBase* CreateRegisteredScreen(ScreenId id)
{
    const int index = Index(id);
    return index >= 0 && g_Factories[index] ? g_Factories[index]() : nullptr;
}

bool IsScreenRegistered(ScreenId id)
{
    const int index = Index(id);
    return index >= 0 && g_Factories[index] != nullptr;
}

void RegisterScreen(ScreenId id, ScreenFactory factory)
{
    const int index = Index(id);
    if (index >= 0) g_Factories[index] = factory;
}

const CompetitionLink& GetCompetitionLink() { return g_Link; }
// Replaces the hooks as a whole; a default-constructed link brings back the "none runs" answers.
void SetCompetitionLink(const CompetitionLink& link) { g_Link = link; }

int32_t RunningCompetitionKind() { return g_Link.kind ? g_Link.kind() : -1; }
bool CompetitionInFinalPhase() { return g_Link.isFinalPhase && g_Link.isFinalPhase(); }
bool CompetitionDayRunning() { return g_Link.hasCurrentDay && g_Link.hasCurrentDay(); }

bool CompetitionDecisiveWinner(uint8_t& category, uint8_t& team)
{
    // The hook writes to locals, so one that fills them and then returns false leaves the caller's
    // values alone.
    uint8_t c = 0, t = 0;
    if (!g_Link.decisiveWinner || !g_Link.decisiveWinner(&c, &t)) return false;
    category = c;
    team = t;
    return true;
}
bool CompetitionTrophyWon() { return g_Link.trophyWon && g_Link.trophyWon(); }
void EndRunningCompetition()
{
    if (g_Link.endCompetition) g_Link.endCompetition();
}
