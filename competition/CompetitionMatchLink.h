// What the match state asks of the running competition (g_CompetitionManager): the
// three calls its competition hooks forward to, so that the play states, above this
// layer, install them without knowing the tournaments.
#pragma once

// A competition runs (its human match is being played).
bool CompetitionMatchRunning();
// The match was left from the pause menu before a side had two sets: g_MatchResult
// books it as lost by the human side.
void CompetitionMatchForfeit();
// The match state is left: the tournament stores g_MatchResult into the awaited match.
void CompetitionMatchEnded();
