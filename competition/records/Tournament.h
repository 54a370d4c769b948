// The base of the five kinds of competition: the entries, the days with their
// matches, the current day and the human match being awaited, and the step every
// kind made of single-match days shares. The competition manager owns the running one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/CompetitionKind.h"
#include "competition/records/Day.h"
#include "competition/records/MatchTeam.h"

class ByteReader;
class ByteWriter;
class CompetitionManager;
class LevelConfig;
struct SaveHeader;
struct SavedRecord;
struct SavedResult;

class Tournament {
public:
    explicit Tournament(int32_t kind);
    virtual ~Tournament();
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    // Set-up: makes the entries (shuffled unless rebuilt from a save) and the first day.
    virtual void Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t menFlag, uint8_t count,
                       LevelConfig* config) = 0;
    // Releases the days and entries; the tournament is empty afterwards.
    virtual void Clear() = 0;

    // Days: the day being played; any day by index (null past the last).
    virtual Day* GetCurrentDay() = 0;
    virtual Day* GetDay(uint8_t index);
    // True exactly when the last match of the competition has its result.
    virtual bool IsFinished() const = 0;
    // Opens the next day; false when there is none.
    virtual bool AdvanceDay() = 0;

    // One step of the competition (see PlayNextResult).
    virtual PlayNextResult PlayNext() = 0;

    // Saves: the file(s) of this kind for its gender, written whole and renamed into
    // place; false when nothing could be written.
    virtual bool Save() = 0;
    // Rebuilds from the save of this kind for the current gender, validated whole
    // first; false leaves the tournament empty (a damaged file is kept as "*.bad").
    virtual bool Load(LevelConfig* config) = 0;

    // The human match whose result is awaited: the current day's match at the current
    // match index (null when none).
    virtual Match* GetCurrentMatch();
    // True when the awaited match is played with its second team as team A.
    virtual bool AreSidesSwapped() const { return false; }

    // Queries
    int32_t GetKind() const { return kind; }
    uint8_t GetTeamCount() const { return teamCount; }
    int32_t GetDayNumber() const { return currentDay; }
    int32_t GetCurrentMatchIndex() const { return currentMatch; }
    uint8_t GetMenFlag() const { return menFlag; }
    uint8_t GetGender() const { return menFlag ? kMenCategory : kWomenCategory; }
    MatchTeam* GetEntry(int index) const;
    bool IsEmpty() const { return entries.empty(); }

    // The manager whose trophy flag and options this tournament uses.
    void SetOwner(CompetitionManager* manager) { owner = manager; }
    CompetitionManager* GetOwner() const { return owner; }

protected:
    // What the standard day step did.
    struct DayStep {
        PlayNextResult result = kPlayNextNothing;
        bool simulated = false;  // computer matches were decided in this call
        bool complete = false;   // every match of the day is played: the end-of-day rule applies
    };
    // Called for each match whose result was stored (the human match) or simulated.
    using ResultAddition = std::function<void(Match& match, uint8_t index, bool human)>;

    void CreateEntries(const uint8_t teams[], const uint8_t controllers[], uint8_t count);
    void ShuffleEntries();
    // Steps 1 to 3 of the standard day step over the matches first..last of day.
    DayStep StandardDayStep(Day& day, const ResultAddition& addition, uint8_t first = 0, uint8_t last = 255);
    // The standard day step on the current day of a league or of pools: once a step
    // finds the day complete with nothing left to simulate, the next day opens.
    PlayNextResult RoundRobinDayStep(const ResultAddition& addition);
    // The ten score bytes of g_MatchResult, team A's first.
    static void ResultScores(uint8_t out[kScoreBytes]);
    // Announces match index of day as the next human match (g_MatchSetup).
    void AnnounceHumanMatch(Match& match, int index);
    void SetTrophy();
    void ClearBase();

    // Saves: writes this kind's file with write, after the file of the embedded phase
    // when one is given, so that a file naming that phase always finds it beside it;
    // false for a tournament without days or when either file could not be written.
    bool SaveWithPhase(Tournament* embedded, const std::function<void(ByteWriter&)>& write);
    // Reads the records of a table of type for the header's entries first to
    // first + count - 1; false when short, inconsistent or not naming those teams each once.
    static bool ReadStandings(ByteReader& in, int32_t type, const SaveHeader& header, uint8_t first, uint8_t count,
                              std::vector<SavedRecord>& out);
    // Reads the file of the later phase (phaseKind) with parse, which fills phaseHeader;
    // when it is refused or holds other than phaseTeams entries this kind's file is kept
    // aside as well and false returned.
    bool ReadPhaseSave(int phaseKind, uint8_t gender, const std::function<bool(ByteReader&)>& parse,
                       const SaveHeader& phaseHeader, uint8_t phaseTeams);
    // Empties the tournament and sets it up again with a save's entries.
    void SetupFromSave(const SaveHeader& header, LevelConfig* config);
    // The entries' team and controllers in the order given.
    void WriteEntries(ByteWriter& out, const std::vector<uint8_t>& order) const;
    // Stores the saved results of the matches played on day.
    static void ApplyResults(Day& day, const std::vector<SavedResult>& results);

    int32_t kind;
    uint8_t teamCount = 0;
    std::vector<Day> days;
    int32_t currentDay = 0;
    int32_t currentMatch = -1;
    std::vector<std::unique_ptr<MatchTeam>> entries;
    uint8_t menFlag = 1;
    uint8_t loaded = 0;
    LevelConfig* levelConfig = nullptr;
    CompetitionManager* owner = nullptr;
};
