// The opening of every competition save, read and checked: the option block (the
// stand-alone kinds only), the team count, the men flag and the entries.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/settings/GameOptions.h"

class ByteReader;
class ByteWriter;
class Day;
class Tournament;

struct SavedEntry {
    uint8_t team = 0;
    uint8_t controllers = 0;
};

// A match of the day in use as a save holds it.
struct SavedResult {
    uint8_t played = 0;
    uint8_t scores[10] = {};
};

struct SaveHeader {
    uint8_t options[kMatchOptionCount] = {};
    uint8_t count = 0;
    uint8_t menFlag = 0;
    std::vector<SavedEntry> entries;

    void Teams(uint8_t* teams, uint8_t* controllers) const;
};

// Options the rules can play: difficulty 0 to 4, start point 0, 5, 10 or 15, one or
// three sets, the four switches 0 or 1.
bool ValidOptionBlock(const uint8_t (&options)[kMatchOptionCount]);
// A controllers byte as the controller screens write it: 255, or two nibbles each a
// local controller (0 to 7) or none (15).
bool ValidControllers(uint8_t controllers);

// Reads and checks the header of a save of kind for gender: the options when
// withOptions, the team count the kind needs, the men flag of the gender, and team
// indices in the gender's list, each once.
bool ReadSaveHeader(ByteReader& in, int kind, uint8_t gender, bool withOptions, SaveHeader& header);
// Writes the options (when withOptions), the team count and the men flag.
void WriteSaveHeader(ByteWriter& out, const Tournament& tournament, bool withOptions);
// A played flag and, when set, the ten scores; false for a flag other than 0 or 1.
bool ReadPlayedScores(ByteReader& in, SavedResult& result);
// The results of one day: ten scores a match for a day played to its end, a played
// flag and scores for the day in play.
bool ReadDayResults(ByteReader& in, std::vector<SavedResult>& results, bool dayComplete);
// The day number of a league or pool save, 0 to lastDay, and before lastDay (the next
// phase, saved in a file of its own) the played flags and scores of the day in play,
// matches of them.
bool ReadCurrentDay(ByteReader& in, int32_t lastDay, uint8_t matches, int32_t& day, std::vector<SavedResult>& results);
// Writes a played flag and, when set, the ten scores.
void WritePlayedScores(ByteWriter& out, bool played, const uint8_t* scores);
// The day in play, a played flag and scores a match; the human match announced as
// match currentMatch but not yet played is saved as still to play.
void WriteDayInPlay(ByteWriter& out, const Day& day, int currentMatch);
