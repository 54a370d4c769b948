// An Olympic pool line: the shared criteria first, then the quotient of points
// scored to points conceded.
#pragma once
#include <cstdint>

#include "competition/standings/ResultRecord.h"

class OlympicResultRecord : public ResultRecord {
public:
    void Init() override;
    void AddResult(bool won, uint8_t loserSets, int pointsFor, int pointsAgainst) override;
    void Save(ByteWriter& out) const override;
    // Also refuses negative point sums.
    bool Load(ByteReader& in) override;
    int CompareKeys(const ResultRecord& other) const override;
    void CopyCounters(const ResultRecord& other) override;

    bool RanksAbove(const OlympicResultRecord& other) const { return CompareKeys(other) < 0; }
    bool IsTied(const OlympicResultRecord& other) const
    {
        return pointsFor == other.pointsFor && pointsAgainst == other.pointsAgainst && IsEqual(other);
    }
    int32_t GetPointsFor() const { return pointsFor; }
    int32_t GetPointsAgainst() const { return pointsAgainst; }
    // points for / points against, or minus points for when none is conceded.
    float GetPointQuotient() const { return Quotient(pointsFor, pointsAgainst); }

private:
    int32_t pointsFor = 0;
    int32_t pointsAgainst = 0;
};
