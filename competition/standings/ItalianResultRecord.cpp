/*
 * Adds league points to the shared record and keeps them in step with its counters. Each override
 * handles the points and leaves the rest to the base class. Loading checks the saved points
 * against the counters.
 */
#include "competition/standings/ItalianResultRecord.h"

#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

namespace {

constexpr int kPointsWinStraight = 3;
constexpr int kPointsWinDeciding = 2;
constexpr int kPointsLossDeciding = 1;

}  // namespace

void ItalianResultRecord::Init()
{
    points = 0;
    ResultRecord::Init();
}

void ItalianResultRecord::AddResult(bool won, uint8_t loserSets, int pointsFor, int pointsAgainst)
{
    if (won)
        points = static_cast<uint8_t>(points + (loserSets == 1 ? kPointsWinDeciding : kPointsWinStraight));
    else if (loserSets == 1)
        points = static_cast<uint8_t>(points + kPointsLossDeciding);
    ResultRecord::AddResult(won, loserSets, pointsFor, pointsAgainst);
}

void ItalianResultRecord::Save(ByteWriter& out) const
{
    out.U8(points);
    ResultRecord::Save(out);
}

bool ItalianResultRecord::Load(ByteReader& in)
{
    points = in.U8();
    // The base must load first, as CountedPoints reads the counters it fills.
    return ResultRecord::Load(in) && points == CountedPoints();
}

int ItalianResultRecord::CountedPoints() const
{
    // The mask matches the wrap of the one-byte points: a sum of 258 compares as 2.
    return (kPointsWinStraight * wins20 + kPointsWinDeciding * wins21 + kPointsLossDeciding * losses12) & 0xff;
}

int ItalianResultRecord::CompareKeys(const ResultRecord& other) const
{
    // The cast is unchecked, so both records must be of this kind.
    const auto& rival = static_cast<const ItalianResultRecord&>(other);
    if (points != rival.points) return points > rival.points ? -1 : 1;
    return CompareBase(other);
}

void ItalianResultRecord::CopyCounters(const ResultRecord& other)
{
    ResultRecord::CopyCounters(other);
    points = static_cast<const ItalianResultRecord&>(other).points;
}
