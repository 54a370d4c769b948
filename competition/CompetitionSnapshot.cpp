/*
 * Turns a tournament into text that can be compared, and works out its winner and its number of
 * games. The public functions find the concrete kind with dynamic_cast and hand it to helpers
 * shared between kinds: a play-off is described the same way alone or inside a championship, and
 * an Olympic final alone or inside the Olympic tournament. The text grows in one string, mostly
 * through Append. Describing has a side effect, since the tables are sorted in place before they
 * are written.
 */
#include "competition/CompetitionSnapshot.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "competition/kinds/DirectEliminationTournament.h"
#include "competition/kinds/ItalianCompleteTournament.h"
#include "competition/kinds/OlympicFinalTournament.h"
#include "competition/kinds/OlympicTournament.h"
#include "competition/kinds/PlayOff.h"
#include "competition/standings/ItalianResultRecord.h"
#include "competition/standings/OlympicResultRecord.h"

namespace {

// The attribute lets the compiler check the arguments against the format: the format is parameter
// 2 and the variable arguments start at 3.
void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& out, const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a piece at 255 characters plus the terminator, so long lines have to be built
    // from many small calls.
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

// An absent team reads -1, so a match still waiting for its teams can be printed too.
int TeamOf(const MatchTeam* team) { return team ? team->GetTeam() : -1; }

void DescribeMatch(std::string& out, const Match& match, bool withPlayed)
{
    // A played match of teams 5 and 9 that ended 2-1 starts as " 5-9 p1 s2:1 [", followed by the
    // score bytes separated by commas.
    Append(out, " %d-%d", TeamOf(match.GetFirstTeam()), TeamOf(match.GetSecondTeam()));
    if (withPlayed) Append(out, " p%d", match.IsPlayed() ? 1 : 0);
    Append(out, " s%d:%d [", match.GetSetsWonA(), match.GetSetsWonB());
    for (int i = 0; i < kScoreBytes; ++i) Append(out, "%s%d", i ? "," : "", match.SetScores()[i]);
    out += "]";
}

void DescribeDay(std::string& out, const char* label, int index, Day* day, bool withPlayed)
{
    // A null day adds nothing, not even its label.
    if (!day) return;
    Append(out, "%s %d:", label, index);
    for (uint8_t m = 0; m < day->GetMatchCount(); ++m) DescribeMatch(out, *day->GetMatch(m), withPlayed);
    out += "\n";
}

// The entries in the order of the array, or of the draw when one is given.
void DescribeEntries(std::string& out, const Tournament& tournament, const std::vector<uint8_t>* draw = nullptr)
{
    Append(out, "kind %d teams %d men %d day %d pending %d entries", tournament.GetKind(), tournament.GetTeamCount(),
           tournament.GetMenFlag(), tournament.GetDayNumber(), tournament.GetCurrentMatchIndex());
    for (int i = 0; i < tournament.GetTeamCount(); ++i) {
        // With a draw of 2, 0, 1 the output lists array entries 2, 0 and 1 in that order. A
        // position past the end of the draw falls back to the array order.
        const MatchTeam* entry = tournament.GetEntry(draw && i < static_cast<int>(draw->size()) ? (*draw)[i] : i);
        Append(out, " %d/%d", TeamOf(entry), entry ? entry->GetControllers() : -1);
    }
    out += "\n";
}

void DescribeDraw(std::string& out, const std::vector<uint8_t>& draw)
{
    out += "draw";
    for (uint8_t position : draw) Append(out, " %d", position);
    out += "\n";
}

void DescribeTable(std::string& out, const char* label, Standings& table)
{
    // Sorting first makes the output follow the ranking and not whatever order the table was left
    // in. The caller's table stays sorted afterwards.
    table.Sort();
    Append(out, "%s:", label);
    for (uint8_t rank = 0; rank < table.GetCount(); ++rank) {
        const ResultRecord* record = table.GetEntry(rank);
        // The quotient is printed as its raw bits, so that two values differing only in the last
        // place do not look equal after rounding; 1.0 prints as 3f800000. memcpy reads the bits
        // without breaking the aliasing rules.
        uint32_t bits;
        const float quotient = record->GetSetQuotient();
        memcpy(&bits, &quotient, sizeof bits);
        Append(out, " %d:%d/%d/%d/%d q%08x", TeamOf(record->team), record->GetWins(0), record->GetWins(1),
               record->GetLosses(0), record->GetLosses(1), bits);
        // The common figures are followed by those only one record type has, so a league line ends
        // in points and a pool line in points for and against.
        if (auto* italian = dynamic_cast<const ItalianResultRecord*>(record))
            Append(out, " pt%d", italian->GetPoints());
        if (auto* olympic = dynamic_cast<const OlympicResultRecord*>(record))
            Append(out, " pf%d pa%d", olympic->GetPointsFor(), olympic->GetPointsAgainst());
    }
    out += "\n";
}

void DescribePlayOff(std::string& out, PlayOff& playOff)
{
    DescribeEntries(out, playOff);
    Append(out, "counter %d\n", playOff.GetGameCounter());
    // Rounds after the current one are left out. The second test keeps the index in range should
    // the day number reach the round count.
    for (int r = 0; r <= playOff.GetDayNumber() && r < playOff.GetRoundCount(); ++r) {
        Day* round = playOff.GetDay(static_cast<uint8_t>(r));
        Append(out, "round %d:", r);
        for (uint8_t s = 0; s < round->GetMatchCount(); ++s) {
            // A series' record reads back as played whatever its games: its played flag is not kept.
            DescribeMatch(out, *round->GetMatch(s), false);
            Append(out, " w%d:%d", playOff.GetSeriesWins(static_cast<uint8_t>(r), s, 0),
                   playOff.GetSeriesWins(static_cast<uint8_t>(r), s, 1));
        }
        out += "\n";
    }
}

void DescribeFinal(std::string& out, OlympicFinalTournament& final)
{
    DescribeEntries(out, final);
    for (int k = 0; k <= final.GetDayNumber() && k < final.GetDayCount(); ++k)
        DescribeDay(out, "day", k, final.GetDay(static_cast<uint8_t>(k)), true);
}

int PlayedMatches(Day* day)
{
    int played = 0;
    // Testing day in the loop condition makes a null day count as 0 matches.
    for (uint8_t m = 0; day && m < day->GetMatchCount(); ++m) played += day->GetMatch(m)->IsPlayed() ? 1 : 0;
    return played;
}

int SeriesGames(PlayOff& playOff)
{
    int games = 0;
    for (int r = 0; r <= playOff.GetDayNumber() && r < playOff.GetRoundCount(); ++r) {
        Day* round = playOff.GetDay(static_cast<uint8_t>(r));
        // Each game adds one win to one side, so a series standing at 2:1 counts as 3 games.
        for (uint8_t s = 0; s < round->GetMatchCount(); ++s)
            games += playOff.GetSeriesWins(static_cast<uint8_t>(r), s, 0) +
                     playOff.GetSeriesWins(static_cast<uint8_t>(r), s, 1);
    }
    return games;
}

int TableGames(Standings& table)
{
    // Each match has one winner, so the wins summed over the table give the matches played without
    // needing the days themselves: records with 2, 1 and 0 wins make 3 matches.
    int won = 0;
    for (uint8_t rank = 0; rank < table.GetCount(); ++rank) won += table.GetEntry(rank)->GetMatchesWon();
    return won;
}

MatchTeam* SeriesWinner(PlayOff& playOff)
{
    // Until then the last round's series has no settled winner to read.
    if (!playOff.IsFinished()) return nullptr;
    Match* final = playOff.GetDay(static_cast<uint8_t>(playOff.GetRoundCount() - 1))->GetMatch(0);
    // The wins in the series decide, not the set score of the match record, which only supplies
    // the two teams.
    return playOff.GetSeriesWins(static_cast<uint8_t>(playOff.GetRoundCount() - 1), 0, 0) >
                   playOff.GetSeriesWins(static_cast<uint8_t>(playOff.GetRoundCount() - 1), 0, 1)
               ? final->GetFirstTeam()
               : final->GetSecondTeam();
}

MatchTeam* FinalWinner(OlympicFinalTournament& final)
{
    // Days and matches count from 0, so this is the fourth match of the third day.
    return final.IsFinished() ? final.GetDay(2)->GetMatch(3)->GetWinner() : nullptr;
}

}  // namespace

std::string DescribeCompetition(Tournament& tournament)
{
    std::string out;
    if (auto* knockout = dynamic_cast<DirectEliminationTournament*>(&tournament)) {
        DescribeEntries(out, tournament);
        for (int k = 0; k < knockout->GetDayCount(); ++k)
            DescribeDay(out, "day", k, knockout->GetDay(static_cast<uint8_t>(k)), true);
    } else if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(&tournament)) {
        // In the play-off the entries keep only their drawn order; in the league their
        // places too. Earlier league days live on in the table only.
        DescribeEntries(out, tournament, &championship->GetDrawOrder());
        DescribeTable(out, "league", *championship->GetStandings());
        if (championship->IsPlayOffPhase()) {
            DescribePlayOff(out, championship->GetPlayOff());
        } else {
            DescribeDraw(out, championship->GetDrawOrder());
            DescribeDay(out, "league day", championship->GetDayNumber(), championship->GetCurrentDay(), true);
        }
    } else if (auto* playOff = dynamic_cast<PlayOff*>(&tournament)) {
        DescribePlayOff(out, *playOff);
    } else if (auto* olympic = dynamic_cast<OlympicTournament*>(&tournament)) {
        DescribeEntries(out, tournament, &olympic->GetDrawOrder());
        DescribeTable(out, "pool A", *olympic->GetPoolAStandings());
        DescribeTable(out, "pool B", *olympic->GetPoolBStandings());
        if (olympic->IsFinalPhase()) {
            DescribeFinal(out, olympic->GetFinal());
        } else {
            DescribeDraw(out, olympic->GetDrawOrder());
            DescribeDay(out, "pool day", olympic->GetDayNumber(), olympic->GetCurrentDay(), true);
        }
    } else if (auto* final = dynamic_cast<OlympicFinalTournament*>(&tournament)) {
        DescribeFinal(out, *final);
    }
    return out;
}

MatchTeam* CompetitionWinner(Tournament& tournament)
{
    // Tested before the kinds are told apart, because the knockout branch below reads the last
    // day's winner directly.
    if (!tournament.IsFinished()) return nullptr;
    if (auto* knockout = dynamic_cast<DirectEliminationTournament*>(&tournament))
        return knockout->GetDay(static_cast<uint8_t>(knockout->GetDayCount() - 1))->GetMatch(0)->GetWinner();
    if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(&tournament))
        return SeriesWinner(championship->GetPlayOff());
    if (auto* playOff = dynamic_cast<PlayOff*>(&tournament)) return SeriesWinner(*playOff);
    if (auto* olympic = dynamic_cast<OlympicTournament*>(&tournament)) return FinalWinner(olympic->GetFinal());
    if (auto* final = dynamic_cast<OlympicFinalTournament*>(&tournament)) return FinalWinner(*final);
    return nullptr;
}

int CountGamesPlayed(Tournament& tournament)
{
    if (auto* knockout = dynamic_cast<DirectEliminationTournament*>(&tournament)) {
        int games = 0;
        // All days are visited, since unplayed matches add 0. A finished knockout of eight gives 4
        // + 2 + 1 = 7.
        for (int k = 0; k < knockout->GetDayCount(); ++k)
            games += PlayedMatches(knockout->GetDay(static_cast<uint8_t>(k)));
        return games;
    }
    if (auto* championship = dynamic_cast<ItalianCompleteTournament*>(&tournament)) {
        // League games come from the table in both phases, and the play-off's series are added
        // once it runs.
        int games = TableGames(*championship->GetStandings());
        if (championship->IsPlayOffPhase()) games += SeriesGames(championship->GetPlayOff());
        return games;
    }
    if (auto* playOff = dynamic_cast<PlayOff*>(&tournament)) return SeriesGames(*playOff);
    // Shared by the stand-alone final and the one inside the Olympic tournament, so both count the
    // same way. Days after the current one are not asked for.
    auto finalGames = [](OlympicFinalTournament& final) {
        int games = 0;
        for (int k = 0; k <= final.GetDayNumber() && k < final.GetDayCount(); ++k)
            games += PlayedMatches(final.GetDay(static_cast<uint8_t>(k)));
        return games;
    };
    if (auto* olympic = dynamic_cast<OlympicTournament*>(&tournament)) {
        // The pool tables hold only pool matches, so the final phase's games are added separately.
        int games = TableGames(*olympic->GetPoolAStandings()) + TableGames(*olympic->GetPoolBStandings());
        if (olympic->IsFinalPhase()) games += finalGames(olympic->GetFinal());
        return games;
    }
    if (auto* final = dynamic_cast<OlympicFinalTournament*>(&tournament)) return finalGames(*final);
    return 0;
}
