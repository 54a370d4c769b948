/*
 * Holds the match choices and resets them to a start-up state in which the two teams differ.
 */
#include "shell/settings/MatchSetup.h"

#include "platform/Random.h"
#include "shell/data/FolderLists.h"

MatchSetup g_MatchSetup;
NetMenuStage g_ResumeMenu = kNetMenuNone;

namespace {

constexpr uint8_t kWomen = 1;
constexpr uint8_t kDefaultTeamB = 3;

}  // namespace

void SetMatchSetupDefaults()
{
    g_MatchSetup.category = kWomen;
    g_MatchSetup.arena = 0;
    g_MatchSetup.drill = kNoDrill;
    uint8_t count = g_TeamCounts[kWomen];
    // An empty team list must not reach the modulo, so team A is then simply 0.
    uint8_t teamA = count != 0 ? static_cast<uint8_t>(NextRandom() % count) : 0;
    // A draw of 3 turns into 0, which makes team 0 twice as likely as the others: 2 in 8 with
    // eight teams.
    if (teamA == kDefaultTeamB) teamA = 0;
    g_MatchSetup.teams[0] = teamA;
    g_MatchSetup.teams[1] = kDefaultTeamB;
    for (uint8_t& controller : g_MatchSetup.controllers) controller = kComputerController;
}
