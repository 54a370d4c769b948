// What the front end asks of the running competition, answered from
// g_CompetitionManager: its kind and phase (which screen is its current one) and the
// two sides of the human match about to be played, whose controllers the controller
// assignment reads and writes back.
#pragma once
#include <cstdint>

class Match;
class MatchTeam;

// Installs the answers into the front end's competition link.
void InstallCompetitionFrontLink();

// The entry of the match that plays as side 0 (team A of the match set-up) or side 1:
// the entry whose team is team A is side 0 (the first one when both are), the other
// side 1. Null without a match.
MatchTeam* CompetitionMatchSide(Match* match, int side);
