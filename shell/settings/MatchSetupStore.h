// The player's last set-up (category, venue, the two teams, the controllers of the
// four athletes) kept in computer.ini's "MATCH SETUP" section, so that the set-up
// screens open on it at the next start. The drill is not kept: a start always sets
// up a match.
#pragma once

constexpr const char* kMatchSetupSection = "MATCH SETUP";

// Adds the section with its keys, every value 255 ("nothing kept").
void AddMatchSetupDefaults(class IniFile& file);
// Copies the kept set-up into g_MatchSetup, value by value where it is valid for the
// installed venues, teams and controllers; what is not valid keeps its default.
void RestoreMatchSetup();
// Writes g_MatchSetup into g_ComputerIni (saved with it at shutdown).
void KeepMatchSetup();
