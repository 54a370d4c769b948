// The kinds of competition, the answer of one competition step, and what each kind
// needs: its number of entries and its save file's name.
#pragma once
#include <cstdint>

enum CompetitionKind : int32_t {
    kCompetitionNone = -1,
    kCompetitionKnockout = 0,
    kCompetitionChampionship = 1,
    kCompetitionPlayOff = 2,
    kCompetitionEmbeddedPlayOff = 3,  // the play-off inside a championship
    kCompetitionOlympic = 4,
    kCompetitionOlympicFinal = 5,
    kCompetitionEmbeddedOlympicFinal = 6,  // the final phase inside an Olympic tournament
};
constexpr int kCompetitionKindCount = 7;

enum PlayNextResult : int32_t {
    kPlayNextNothing = 0,     // the day is not complete and nothing was done
    kPlayNextHumanMatch = 1,  // g_MatchSetup holds the human match to play
    kPlayNextStored = 2,      // results were stored or a day was opened
    kPlayNextOver = 3,        // the competition is over
};

// Genders of a competition: the match set-up category.
constexpr uint8_t kMenCategory = 0;
constexpr uint8_t kWomenCategory = 1;

constexpr uint8_t kNoController = 255;  // an entry played by the computer
constexpr int kScoreBytes = 10;         // five sets, first team's score first
constexpr int kSetSlots = 5;
constexpr int kSetsToWin = 2;

// True for the kinds a player chooses (0, 1, 2, 4, 5).
bool IsStandAloneKind(int kind);
// Whether a team count suits a stand-alone or embedded kind.
bool IsTeamCountOf(int kind, int count);
// "MdirectEl.sav" and the others: the save of a kind for a gender (0 men, 1 women).
const char* SaveFileName(int kind, uint8_t gender);
