// The match statistics as the headless match drives them, in a file of its own: the
// statistics' stat names clash with the person record's, so the two never meet in one
// translation unit.
#pragma once

class MatchStatistics;

MatchStatistics* NewMatchStatistics();
void DeleteMatchStatistics(MatchStatistics* statistics);
void StatisticsCountPoint(MatchStatistics* statistics, int winner);
void StatisticsResetRuns(MatchStatistics* statistics);
void StatisticsStartRally(MatchStatistics* statistics);
void StatisticsStartSet(MatchStatistics* statistics, int setIndex);
