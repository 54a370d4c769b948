// The single running competition of the program: its kind and tournament, the
// level tuning its automatic results use, the option block a resumed save brings
// (and the player's own, given back at the end), the trophy of a human win, and the
// save files of each kind. The match state reaches it through the three calls at the
// end of this header's interface: IsRunning, Forfeit and PlayNext.
#pragma once
#include <cstdint>
#include <memory>

#include "competition/CompetitionKind.h"
#include "shell/settings/GameOptions.h"
#include "sim/tuning/LevelConfig.h"

class Day;
class Match;
class Standings;
class Tournament;

// What the last Load did.
enum class SaveLoadOutcome {
    kBuilt,    // the competition runs from its save
    kMissing,  // no save of the kind and gender opened
    kRefused,  // the save failed its checks; it is kept as "*.bad" and the player is told
};

class CompetitionManager {
public:
    CompetitionManager();
    ~CompetitionManager();
    CompetitionManager(const CompetitionManager&) = delete;
    CompetitionManager& operator=(const CompetitionManager&) = delete;

    // Start-up: reads "levelOpt.ini" for the current difficulty and keeps the options.
    void LoadLevelConfig();

    // Starting and ending
    void SetKind(int newKind) { kind = newKind; }
    // A new competition of the current kind (0, 1, 2, 4 or 5) with count entries;
    // false (nothing made) for another kind or a count the kind cannot take.
    bool Create(const uint8_t teams[], const uint8_t controllers[], uint8_t menFlag, uint8_t count);
    // Resumes the current kind's save of g_MatchSetup's category. False when nothing
    // was built: the manager has ended, and GetLoadOutcome says whether a save was
    // missing or refused.
    bool Load();
    SaveLoadOutcome GetLoadOutcome() const { return loadOutcome; }
    // Ends the competition held; gives back the player's options after a resumed one.
    void End();
    void RestoreOptions();
    // Installs a resumed save's option block and its difficulty's tuning.
    void InstallSavedOptions(const uint8_t (&options)[kMatchOptionCount]);

    // Saves
    bool Save();
    // Bit 0: the men's save of the current kind exists; bit 1: the women's.
    uint8_t SaveExists() const;
    // The category to resume with these save bits: the women's when both exist.
    static uint8_t CategoryToResume(uint8_t saveBits);
    // Removes the current category's save of the kind and of its embedded phase.
    void DeleteSave();

    // Playing
    PlayNextResult PlayNext();
    bool IsFinished() const;
    // The championship's play-off or the Olympic final phase is running.
    bool IsFinalPhase() const;
    // The venue count rises by one when a human team reaches a final phase.
    void UnlockVenue();

    // Queries for the screens (null or 0 when no competition runs)
    Day* GetCurrentDay();
    Match* GetCurrentMatch();
    Day* GetDay(uint8_t index);
    int GetDayNumber() const;
    uint8_t GetTeamCount() const;
    uint8_t GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const;
    Standings* GetStandings(uint8_t pool);
    Tournament* GetTournament() const { return tournament.get(); }

    // What the match state calls: whether a competition runs, the forfeit of a
    // match left unfinished (g_MatchResult gives it to the other side), and, when
    // the match state is left, PlayNext, which stores g_MatchResult.
    bool IsRunning() const { return kind != kCompetitionNone && tournament != nullptr; }
    void Forfeit();

    // State
    LevelConfig levelConfig;
    int32_t kind = kCompetitionNone;
    std::unique_ptr<Tournament> tournament;
    bool saveLoaded = false;
    uint8_t keptOptions[kMatchOptionCount] = {};
    bool trophy = false;

private:
    std::unique_ptr<Tournament> MakeTournament(int tournamentKind) const;

    SaveLoadOutcome loadOutcome = SaveLoadOutcome::kMissing;
};

extern CompetitionManager* g_CompetitionManager;
