// What the credits ask of the running competition (g_CompetitionManager) after its
// final: the winner of the decisive match, the trophy of a human win, and the end of
// the competition. Installed into the front end's competition link at start-up.
#pragma once
#include <cstdint>

// The winner of the current day's decisive match: match 3 in the Olympic kinds (the
// final of the final phase), match 0 in the others; false without a running
// competition or without that match and its teams.
bool CreditsDecisiveWinner(uint8_t* category, uint8_t* team);
// A human team won the competition.
bool CreditsTrophyWon();
// Ends the running competition, if any.
void CreditsEndCompetition();

// Sets the three hooks of the front end's competition link.
void InstallCreditsLink();
