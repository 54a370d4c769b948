// A championship line: the league points (3 for a 2-0 win, 2 for 2-1, 1 for a 1-2
// loss) ranked first, then the shared criteria.
#pragma once
#include "competition/standings/ResultRecord.h"

class ItalianResultRecord : public ResultRecord {
public:
    void Init() override;
    void AddResult(bool won, uint8_t loserSets, int pointsFor, int pointsAgainst) override;
    void Save(ByteWriter& out) const override;
    // Also refuses points that are not the counters' own.
    bool Load(ByteReader& in) override;
    int CompareKeys(const ResultRecord& other) const override;
    void CopyCounters(const ResultRecord& other) override;

    bool RanksAbove(const ItalianResultRecord& other) const { return CompareKeys(other) < 0; }
    bool IsTied(const ItalianResultRecord& other) const { return points == other.points && IsEqual(other); }
    uint8_t GetPoints() const { return points; }

private:
    int CountedPoints() const;

    uint8_t points = 0;
};
