/*
 * Adds sums of points scored and conceded to the shared record. They are saved ahead of the base
 * form, and their quotient ranks teams only when matches and sets leave them level.
 */
#include "competition/standings/OlympicResultRecord.h"

#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

void OlympicResultRecord::Init()
{
    pointsFor = 0;
    pointsAgainst = 0;
    ResultRecord::Init();
}

void OlympicResultRecord::AddResult(bool won, uint8_t loserSets, int scored, int conceded)
{
    pointsFor += scored;
    pointsAgainst += conceded;
    ResultRecord::AddResult(won, loserSets, scored, conceded);
}

void OlympicResultRecord::Save(ByteWriter& out) const
{
    out.U32(static_cast<uint32_t>(pointsFor));
    out.U32(static_cast<uint32_t>(pointsAgainst));
    ResultRecord::Save(out);
}

bool OlympicResultRecord::Load(ByteReader& in)
{
    // Restores the sign that Save's unsigned form carries, so the test below can refuse negative
    // sums.
    pointsFor = static_cast<int32_t>(in.U32());
    pointsAgainst = static_cast<int32_t>(in.U32());
    return ResultRecord::Load(in) && pointsFor >= 0 && pointsAgainst >= 0;
}

int OlympicResultRecord::CompareKeys(const ResultRecord& other) const
{
    // Any difference in the shared criteria decides. Otherwise 150 points to 120, a quotient of
    // 1.25, ranks above 110 to 100, which is 1.1.
    if (int base = CompareBase(other)) return base;
    const auto& rival = static_cast<const OlympicResultRecord&>(other);
    return CompareQuotients(GetPointQuotient(), rival.GetPointQuotient());
}

void OlympicResultRecord::CopyCounters(const ResultRecord& other)
{
    ResultRecord::CopyCounters(other);
    const auto& source = static_cast<const OlympicResultRecord&>(other);
    pointsFor = source.pointsFor;
    pointsAgainst = source.pointsAgainst;
}
