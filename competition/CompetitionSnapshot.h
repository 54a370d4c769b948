// A competition's state as text, for comparing a competition with its reloaded save:
// everything a save keeps (entries, days or rounds with their results, tables, series)
// and nothing it draws again (venues) or leaves out (the athletes' fitness). Also the
// figures of a finished competition: its winner and its number of games.
#pragma once
#include <string>

class MatchTeam;
class Tournament;

std::string DescribeCompetition(Tournament& tournament);
// The winner of the last match; null until the competition is finished.
MatchTeam* CompetitionWinner(Tournament& tournament);
// The games played so far (each game of a series counts).
int CountGamesPlayed(Tournament& tournament);
