// One entry's line in a league table: wins and losses by sets and the set quotient,
// with the shared first criteria of the ranking and the record's saved form.
#pragma once
#include <cstdint>

class ByteReader;
class ByteWriter;
class MatchTeam;

// sets won / sets lost, or minus sets won when none is lost (so a negative quotient
// means nothing lost yet).
float Quotient(int won, int lost);

class ResultRecord {
public:
    ResultRecord() = default;
    virtual ~ResultRecord() = default;

    // No team, every counter 0.
    virtual void Init();
    // Books one match: won, the loser's sets (0 or 1), the points scored and conceded.
    virtual void AddResult(bool won, uint8_t loserSets, int pointsFor, int pointsAgainst);
    // The saved form (10 bytes here; the derived records put theirs first).
    virtual void Save(ByteWriter& out) const;
    // Reads the saved form; false when it is short or does not agree with itself
    // (a quotient that is not the counters' own, a doubled byte that differs).
    virtual bool Load(ByteReader& in);
    // Ranking: negative when this record ranks above other, positive below, 0 tied by
    // the kind's keys (the table then orders human teams first, then entry order).
    virtual int CompareKeys(const ResultRecord& other) const = 0;
    // Copies the counters of a record of the same kind.
    virtual void CopyCounters(const ResultRecord& other);

    // The shared first criteria: more matches won, then the set quotients.
    bool IsBetter(const ResultRecord& other) const;
    // Same matches won and the same set quotient.
    bool IsEqual(const ResultRecord& other) const;

    // Queries for the screens
    int GetMatchesWon() const { return wins20 + wins21; }
    int GetMatchesLost() const { return losses02 + losses12; }
    int GetSetsWon() const { return 2 * GetMatchesWon() + losses12; }
    int GetSetsLost() const { return wins21 + 2 * GetMatchesLost(); }
    float GetSetQuotient() const { return setQuotient; }
    uint8_t GetWins(int kind) const { return kind == 0 ? wins20 : wins21; }
    uint8_t GetLosses(int kind) const { return kind == 0 ? losses02 : losses12; }

    MatchTeam* team = nullptr;
    int order = 0;  // the entry's place in the table's entries

protected:
    // The first criteria as a comparison (negative: this ranks above).
    int CompareBase(const ResultRecord& other) const;
    static int CompareQuotients(float a, float b);

    uint8_t wins20 = 0;
    uint8_t wins21 = 0;
    uint8_t losses02 = 0;
    uint8_t losses12 = 0;
    float setQuotient = 0.0f;
};
