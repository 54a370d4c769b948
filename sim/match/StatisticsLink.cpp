/*
 * Forwards plain calls to the statistics object; whoever creates one must give it back to
 * DeleteMatchStatistics, which accepts null, while the other calls need a live object.
 */
#include "sim/match/StatisticsLink.h"

#include "sim/statistics/MatchStatistics.h"

MatchStatistics* NewMatchStatistics() { return new MatchStatistics(); }
void DeleteMatchStatistics(MatchStatistics* statistics) { delete statistics; }
void StatisticsCountPoint(MatchStatistics* statistics, int winner) { statistics->CountPoint(winner); }
void StatisticsResetRuns(MatchStatistics* statistics) { statistics->ResetRuns(); }
void StatisticsStartRally(MatchStatistics* statistics) { statistics->StartRally(); }
void StatisticsStartSet(MatchStatistics* statistics, int setIndex) { statistics->SetSetIndex(setIndex); }
