/*
 * Checks and converts the bytes that competition saves share: the header, the day number and the
 * match scores. The readers take fields in exactly the order the writers put them and stop at the
 * first bad one, so a false result can leave the output partly filled. Day results have two
 * layouts, and the reader must be told which one it faces.
 */
#include "competition/saves/SaveHeader.h"

#include <cstring>

#include "competition/CompetitionKind.h"
#include "competition/records/Tournament.h"
#include "shell/data/FolderLists.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"

namespace {

constexpr uint8_t kMaxDifficulty = 4;
constexpr uint8_t kMaxLocalController = 7;
constexpr uint8_t kNoAthleteController = 15;

// The values 8 to 14 are refused: 0xF3 passes as local controller 3 plus none, while 0x83 fails on
// its high nibble.
bool ValidNibble(uint8_t nibble) { return nibble <= kMaxLocalController || nibble == kNoAthleteController; }

}  // namespace

// Both arrays need room for entries.size() values; slot i in each belongs to the same entry.
void SaveHeader::Teams(uint8_t* teams, uint8_t* controllers) const
{
    for (size_t i = 0; i < entries.size(); ++i) {
        teams[i] = entries[i].team;
        controllers[i] = entries[i].controllers;
    }
}

bool ValidOptionBlock(const uint8_t (&options)[kMatchOptionCount])
{
    const uint8_t difficult = options[0], startpoint = options[1], numset = options[2];
    if (difficult > kMaxDifficulty) return false;
    if (startpoint != 0 && startpoint != 5 && startpoint != 10 && startpoint != 15) return false;
    if (numset != 1 && numset != 3) return false;
    for (int i = 3; i < kMatchOptionCount; ++i)
        if (options[i] > 1) return false;
    return true;
}

bool ValidControllers(uint8_t controllers)
{
    return controllers == kNoController || (ValidNibble(controllers & 0x0f) && ValidNibble(controllers >> 4));
}

bool ReadSaveHeader(ByteReader& in, int kind, uint8_t gender, bool withOptions, SaveHeader& header)
{
    if (withOptions) {
        if (!in.Bytes(header.options, sizeof header.options) || !ValidOptionBlock(header.options)) return false;
    }
    header.count = in.U8();
    header.menFlag = in.U8();
    // The count is checked before it sizes entries and decides how many byte pairs are read.
    if (!in.Ok() || !IsTeamCountOf(kind, header.count)) return false;
    if (header.menFlag != (gender == kMenCategory ? 1 : 0)) return false;
    header.entries.resize(header.count);
    // One flag for each value a byte can hold, so a team index always falls inside the array.
    bool used[256] = {};
    for (SavedEntry& entry : header.entries) {
        entry.team = in.U8();
        entry.controllers = in.U8();
        if (!in.Ok() || entry.team >= g_TeamCounts[gender] || used[entry.team] || !ValidControllers(entry.controllers))
            return false;
        used[entry.team] = true;
    }
    return true;
}

// Ends at the men flag, while ReadSaveHeader goes on to a team byte and a controllers byte per
// entry; the caller has to write those pairs next.
void WriteSaveHeader(ByteWriter& out, const Tournament& tournament, bool withOptions)
{
    if (withOptions) {
        uint8_t options[kMatchOptionCount];
        GetMatchOptions(g_GameOptions, options);
        out.Bytes(options, sizeof options);
    }
    out.U8(tournament.GetTeamCount());
    out.U8(tournament.GetMenFlag());
}

bool ReadPlayedScores(ByteReader& in, SavedResult& result)
{
    // An unplayed match stores no scores, so they are zeroed here in case the result is being
    // reused.
    memset(result.scores, 0, sizeof result.scores);
    result.played = in.U8();
    if (!in.Ok() || result.played > 1) return false;
    return !result.played || in.Bytes(result.scores, sizeof result.scores);
}

// The size of results sets how many matches are read, so the caller sizes it first. Six matches
// take 60 bytes for a complete day; in a day in play with two of them played they take 2 * 11 + 4
// = 26.
bool ReadDayResults(ByteReader& in, std::vector<SavedResult>& results, bool dayComplete)
{
    for (SavedResult& result : results) {
        if (!dayComplete) {
            if (!ReadPlayedScores(in, result)) return false;
            continue;
        }
        result.played = 1;
        if (!in.Bytes(result.scores, sizeof result.scores)) return false;
    }
    return true;
}

bool ReadCurrentDay(ByteReader& in, int32_t lastDay, uint8_t matches, int32_t& day, std::vector<SavedResult>& results)
{
    day = static_cast<int32_t>(in.U32());
    // A stored 0xFFFFFFFF turns into -1 by the cast and is refused here.
    if (!in.Ok() || day < 0 || day > lastDay) return false;
    // No results follow in this case, and the vector is left as the caller passed it.
    if (day == lastDay) return true;
    results.resize(matches);
    return ReadDayResults(in, results, false);
}

void WritePlayedScores(ByteWriter& out, bool played, const uint8_t* scores)
{
    out.U8(played ? 1 : 0);
    if (played) out.Bytes(scores, kScoreBytes);
}

void WriteDayInPlay(ByteWriter& out, const Day& day, int currentMatch)
{
    for (uint8_t j = 0; j < day.GetMatchCount(); ++j) {
        // A negative currentMatch equals no index, so then each match is written by its own played
        // state.
        const Match& match = *day.GetMatch(j);
        WritePlayedScores(out, match.IsPlayed() && j != currentMatch, match.SetScores());
    }
}
