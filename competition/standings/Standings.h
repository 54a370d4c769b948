// A league table: one result record per entry of a round robin, the matches added as
// they are played, ranked by the kind's keys with human teams before computer teams
// and then entry order on a tie, and its saved form.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "competition/standings/ResultRecord.h"

class ByteReader;
class ByteWriter;
class Match;
class MatchTeam;

enum StandingsType : int32_t {
    kStandingsItalian = 1,
    kStandingsOlympic = 4,
};

// One record as a save holds it, read and checked before any table is touched.
struct SavedRecord {
    uint8_t team = 0;
    std::unique_ptr<ResultRecord> record;
};

class Standings {
public:
    // Set-up
    void Init(uint8_t count, MatchTeam* const entries[], int32_t type);
    void Clear();

    // Results
    void AddMatch(const Match& match);
    void Sort();

    // Queries: the record at a rank (ranking order after Sort), null past the last.
    ResultRecord* GetEntry(uint8_t rank) const;
    uint8_t GetCount() const { return static_cast<uint8_t>(records.size()); }
    int32_t GetType() const { return type; }

    // Saves: sorted first, then per record its team index and its form.
    void Save(ByteWriter& out);
    // Reads count records of a type; false when short or inconsistent.
    static bool Parse(ByteReader& in, int32_t type, uint8_t count, std::vector<SavedRecord>& out);
    // Whether parsed records name exactly these teams, each once.
    static bool CoversTeams(const std::vector<SavedRecord>& saved, const uint8_t teams[], uint8_t count);
    // Installs parsed records (their team indices are those of this table's entries).
    void Apply(const std::vector<SavedRecord>& saved);

    static std::unique_ptr<ResultRecord> MakeRecord(int32_t type);

private:
    ResultRecord* FindTeam(uint8_t teamIndex) const;

    std::vector<std::unique_ptr<ResultRecord>> records;
    bool sorted = false;
    int32_t type = kStandingsItalian;
};
