/*
 * Keeps one program-wide hooks pointer that is never null; installed hooks are not owned and must
 * outlive their use.
 */
#include "states/hooks/CompetitionHooks.h"

namespace {

CompetitionHooks g_NoCompetition;
CompetitionHooks* g_Competition = &g_NoCompetition;

}  // namespace

CompetitionHooks& GetCompetitionHooks() { return *g_Competition; }
void SetCompetitionHooks(CompetitionHooks* hooks) { g_Competition = hooks ? hooks : &g_NoCompetition; }
