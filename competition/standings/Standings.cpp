/*
 * Keeps one record per team, books matches into them and ranks them on demand. Changes clear the
 * sorted flag, and Sort does its work only while that flag is clear. Loading has two stages: Parse
 * builds separate records, CoversTeams can check their teams, and Apply copies their counters into
 * the table.
 */
#include "competition/standings/Standings.h"

#include <algorithm>

#include "competition/records/Match.h"
#include "competition/records/MatchTeam.h"
#include "competition/standings/ItalianResultRecord.h"
#include "competition/standings/OlympicResultRecord.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

std::unique_ptr<ResultRecord> Standings::MakeRecord(int32_t type)
{
    // Any type other than the Olympic one gives a championship record.
    if (type == kStandingsOlympic) return std::make_unique<OlympicResultRecord>();
    return std::make_unique<ItalianResultRecord>();
}

void Standings::Init(uint8_t count, MatchTeam* const entries[], int32_t recordType)
{
    records.clear();
    type = recordType;
    for (uint8_t i = 0; i < count; ++i) {
        auto record = MakeRecord(type);
        // Must precede the next line, because Init resets the team to null.
        record->Init();
        record->team = entries[i];
        record->order = i;
        records.push_back(std::move(record));
    }
    sorted = false;
}

void Standings::Clear()
{
    records.clear();
    sorted = false;
}

ResultRecord* Standings::FindTeam(uint8_t teamIndex) const
{
    for (const auto& record : records)
        if (record->team && record->team->GetTeam() == teamIndex) return record.get();
    return nullptr;
}

// The match needs its winner set: with a null winner both teams would be booked a loss.
void Standings::AddMatch(const Match& match)
{
    sorted = false;
    const uint8_t loserSets = match.GetLoserSets();
    // Whole sums: five long sets can pass 255 points.
    int scoredA = 0, scoredB = 0;
    for (int set = 0; set < kSetSlots; ++set) {
        // Scores lie in pairs, the first team's at even places and the second's at odd ones.
        scoredA += match.SetScores()[2 * set];
        scoredB += match.SetScores()[2 * set + 1];
    }
    MatchTeam* first = match.GetFirstTeam();
    MatchTeam* second = match.GetSecondTeam();
    MatchTeam* winner = match.GetWinner();
    // A team outside this table is skipped. Both sides receive the same loser's sets, and the
    // second gets the point sums swapped.
    if (ResultRecord* record = first ? FindTeam(first->GetTeam()) : nullptr)
        record->AddResult(winner == first, loserSets, scoredA, scoredB);
    if (ResultRecord* record = second ? FindTeam(second->GetTeam()) : nullptr)
        record->AddResult(winner == second, loserSets, scoredB, scoredA);
}

void Standings::Sort()
{
    if (sorted) return;
    // A strict order: the kind's keys, then human teams first, then entry order.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        if (int keys = a->CompareKeys(*b)) return keys < 0;
        const bool humanA = a->team && a->team->IsHuman(), humanB = b->team && b->team->IsHuman();
        if (humanA != humanB) return humanA;
        // Orders are distinct within a table, so no two records compare as equal.
        return a->order < b->order;
    });
    sorted = true;
}

// Does not sort by itself. Sorting moves only the owning pointers, so a returned record lives
// until Init or Clear.
ResultRecord* Standings::GetEntry(uint8_t rank) const { return rank < records.size() ? records[rank].get() : nullptr; }

void Standings::Save(ByteWriter& out)
{
    Sort();
    for (const auto& record : records) {
        // 255 stands for a record without a team.
        out.U8(record->team ? record->team->GetTeam() : 255);
        record->Save(out);
    }
}

// Touches no table. On failure, out still holds the records read before the bad one.
bool Standings::Parse(ByteReader& in, int32_t recordType, uint8_t count, std::vector<SavedRecord>& out)
{
    out.clear();
    for (uint8_t i = 0; i < count; ++i) {
        SavedRecord saved;
        saved.team = in.U8();
        saved.record = MakeRecord(recordType);
        saved.record->Init();
        if (!saved.record->Load(in)) return false;
        out.push_back(std::move(saved));
    }
    return in.Ok();
}

void Standings::Apply(const std::vector<SavedRecord>& saved)
{
    // Matched by team index, not position, so the saved order does not matter.
    for (const SavedRecord& entry : saved)
        if (ResultRecord* record = FindTeam(entry.team)) record->CopyCounters(*entry.record);
    // Without this, Sort could return at once and leave the old ranking.
    sorted = false;
    Sort();
}

bool Standings::CoversTeams(const std::vector<SavedRecord>& saved, const uint8_t teams[], uint8_t count)
{
    if (saved.size() != count) return false;
    bool seen[256] = {};
    for (const SavedRecord& entry : saved) {
        bool listed = false;
        for (uint8_t i = 0; i < count; ++i) listed = listed || teams[i] == entry.team;
        // With equal sizes, refusing strangers and repeats is enough: for teams 3, 5, 7 a save of
        // 3, 3, 5 fails at the second 3.
        if (!listed || seen[entry.team]) return false;
        seen[entry.team] = true;
    }
    return true;
}
