/*
 * Reads the command line into a QuickStart and later turns that into a match set-up and a state
 * request. The two halves run apart: parsing checks the form of the numbers, while
 * ApplyQuickStart, called at the end of AppInit, fits them to the arenas and teams found by then.
 */
#include "app/QuickStart.h"

#include "app/NetCommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/GameState.h"
#include "shell/data/FolderLists.h"
#include "shell/settings/MatchSetup.h"

QuickStart g_QuickStart;

namespace {

constexpr uint8_t kWomen = 1;
constexpr int kFirstDrill = 14;
constexpr int kLastDrill = 18;

bool ReadNumber(const char* text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Up to 255, since ApplyQuickStart narrows these numbers to uint8_t.
    if (!end || *end || value < 0 || value > 255) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

bool ParseQuickStart(int argc, char** argv, QuickStart& out)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        bool ok = true;
        if (!std::strcmp(a, "--match")) {
            out.active = true;
        } else if (!std::strcmp(a, "--drill") && i + 1 < argc) {
            ok = ReadNumber(argv[++i], out.drill) && out.drill >= kFirstDrill && out.drill <= kLastDrill;
            out.active = true;
        } else if (!std::strcmp(a, "--venue") && i + 1 < argc) {
            ok = ReadNumber(argv[++i], out.venue);
        } else if (!std::strcmp(a, "--teams") && i + 2 < argc) {
            ok = ReadNumber(argv[i + 1], out.teamA) && ReadNumber(argv[i + 2], out.teamB);
            i += 2;
        } else if (!std::strcmp(a, "--cpu")) {
            out.allComputer = true;
        } else if (!ParseNetOption(argc, argv, i, ok)) {
            // An option short of its values fails its argc test above, is no network option
            // either, and so ends here with the usage line.
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "usage: dunaveer [--match | --drill 14-18] [--venue N] [--teams A B] [--cpu]"
                         " [--net-search ADDRESS] [--net-port N] [--net-bind ADDRESS]\n");
            return false;
        }
    }
    return true;
}

void ApplyQuickStart(const QuickStart& start)
{
    // Needs --match or --drill: --venue, --teams or --cpu alone leave active false and change
    // nothing.
    if (!start.active) return;
    g_MatchSetup.category = kWomen;
    const int teams = g_TeamCounts[kWomen];
    g_MatchSetup.arena = static_cast<uint8_t>(start.venue < g_ArenaCount ? start.venue : 0);
    g_MatchSetup.teams[0] = static_cast<uint8_t>(start.teamA < teams ? start.teamA : 0);
    // Team B must exist and differ from team A, or the next team in the list is taken, wrapping
    // round. With 4 teams, A 3 and B 3 give (3 + 1) % 4 = 0. The inner test avoids a division by
    // zero when the list is empty.
    g_MatchSetup.teams[1] = static_cast<uint8_t>(start.teamB < teams && start.teamB != g_MatchSetup.teams[0]
                                                     ? start.teamB
                                                     : (g_MatchSetup.teams[0] + 1) % (teams > 0 ? teams : 1));
    g_MatchSetup.drill = static_cast<uint8_t>(start.drill);
    for (uint8_t& c : g_MatchSetup.controllers) c = kComputerController;
    if (!start.allComputer) g_MatchSetup.controllers[0] = 0;  // keyboard 1
    g_RequestedStateId = start.drill != kNoDrill ? kStateTraining : kStateInGame;
}
