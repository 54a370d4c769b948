/*
 * Keeps four counters of match results and derives the set quotient from them. AddResult and Load
 * both recompute the quotient through the same function, so it follows the counters. The
 * comparisons built on it give derived records their common ranking.
 */
#include "competition/standings/ResultRecord.h"

#include <cmath>
#include <cstring>

#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

float Quotient(int won, int lost)
{
    // Six sets won and two lost give 3; four won and none lost give -4.
    if (lost != 0) return static_cast<float>(won) / static_cast<float>(lost);
    // Nothing won either: the 0 of a new record, not a negative zero.
    return won != 0 ? -static_cast<float>(won) : 0.0f;
}

namespace {

uint8_t FirstByte(float value)
{
    uint8_t bytes[4];
    memcpy(bytes, &value, sizeof bytes);
    return bytes[0];
}

// Compares the stored bytes, which is stricter than ==: 0 and -0 differ here.
bool SameBits(float a, float b) { return memcmp(&a, &b, sizeof a) == 0; }

// A quotient's rank: a negative one (nothing lost) above any other, then by size.
int QuotientClass(float q) { return q < 0.0f ? 2 : q > 0.0f ? 1 : 0; }

}  // namespace

void ResultRecord::Init()
{
    // The entry order is left alone, and the team must be set after this call.
    team = nullptr;
    wins20 = wins21 = losses02 = losses12 = 0;
    setQuotient = 0.0f;
}

void ResultRecord::AddResult(bool won, uint8_t loserSets, int, int)
{
    if (won)
        ++(loserSets == 0 ? wins20 : wins21);
    else
        ++(loserSets == 0 ? losses02 : losses12);
    // One 2-1 win and one 0-2 loss make 2 sets won and 3 lost, about 0.67.
    setQuotient = Quotient(GetSetsWon(), GetSetsLost());
}

void ResultRecord::Save(ByteWriter& out) const
{
    out.U8(wins20);
    out.U8(wins21);
    out.U8(losses02);
    // Written twice on purpose of the format: Load reads both bytes and refuses a difference.
    out.U8(losses02);
    out.U8(losses12);
    out.U8(FirstByte(setQuotient));
    out.F32(setQuotient);
}

bool ResultRecord::Load(ByteReader& in)
{
    wins20 = in.U8();
    wins21 = in.U8();
    losses02 = in.U8();
    const uint8_t lossesAgain = in.U8();
    losses12 = in.U8();
    const uint8_t quotientByte = in.U8();
    const float stored = in.F32();
    // Tested before the values are compared, since a short input makes them meaningless.
    if (!in.Ok()) return false;
    setQuotient = Quotient(GetSetsWon(), GetSetsLost());
    return lossesAgain == losses02 && quotientByte == FirstByte(stored) && SameBits(stored, setQuotient);
}

// Team and order stay as they are, so the target keeps its place in its own table.
void ResultRecord::CopyCounters(const ResultRecord& other)
{
    wins20 = other.wins20;
    wins21 = other.wins21;
    losses02 = other.losses02;
    losses12 = other.losses12;
    setQuotient = other.setQuotient;
}

int ResultRecord::CompareQuotients(float a, float b)
{
    const int classA = QuotientClass(a), classB = QuotientClass(b);
    if (classA != classB) return classA > classB ? -1 : 1;
    // Within a class the larger size wins, so -6 ranks above -4, and both rank above 3.
    const float sizeA = std::fabs(a), sizeB = std::fabs(b);
    if (sizeA != sizeB) return sizeA > sizeB ? -1 : 1;
    return 0;
}

int ResultRecord::CompareBase(const ResultRecord& other) const
{
    if (GetMatchesWon() != other.GetMatchesWon()) return GetMatchesWon() > other.GetMatchesWon() ? -1 : 1;
    return CompareQuotients(setQuotient, other.setQuotient);
}

bool ResultRecord::IsBetter(const ResultRecord& other) const { return CompareBase(other) < 0; }

bool ResultRecord::IsEqual(const ResultRecord& other) const
{
    return GetMatchesWon() == other.GetMatchesWon() && setQuotient == other.setQuotient;
}
