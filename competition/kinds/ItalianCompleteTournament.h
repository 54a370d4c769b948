// The championship: twelve entries in a double round robin (the circle method, then
// the same days with home and away exchanged) ranked in a league table, and the best
// eight in an embedded play-off.
#pragma once
#include <vector>

#include "competition/kinds/PlayOff.h"
#include "competition/records/Tournament.h"
#include "competition/saves/SaveHeader.h"
#include "competition/standings/Standings.h"

class ItalianCompleteTournament : public Tournament {
public:
    ItalianCompleteTournament();
    ~ItalianCompleteTournament() override;

    void Setup(const uint8_t teams[], const uint8_t controllers[], uint8_t menFlag, uint8_t count,
               LevelConfig* config) override;
    void Clear() override;
    Day* GetCurrentDay() override;
    Day* GetDay(uint8_t index) override;
    bool IsFinished() const override;
    bool AdvanceDay() override;
    PlayNextResult PlayNext() override;
    bool Save() override;
    bool Load(LevelConfig* config) override;
    Match* GetCurrentMatch() override;
    bool AreSidesSwapped() const override;

    bool IsPlayOffPhase() const { return currentDay >= PlayOffDay(); }
    Standings* GetStandings();
    uint8_t GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const;
    PlayOff& GetPlayOff() { return playOff; }
    const std::vector<uint8_t>& GetDrawOrder() const { return drawOrder; }

    struct SaveImage {
        SaveHeader header;
        std::vector<SavedRecord> table;
        int32_t day = 0;
        std::vector<SavedResult> results;  // the day in use, before the play-off
        PlayOff::SaveImage playOff;        // in the play-off phase
    };
    // Reads the championship's own file; false when short or inconsistent.
    static bool Parse(ByteReader& in, uint8_t gender, SaveImage& image);
    void Build(const SaveImage& image, LevelConfig* config);
    void WriteTo(ByteWriter& out);

private:
    int PlayOffDay() const { return 2 * teamCount - 2; }
    int LegDays() const { return teamCount - 1; }
    Day* LeagueDay(int day);
    void RotateEntries();
    void FillLeagueDay(Day& day);
    void OpenPlayOff();

    PlayOff playOff{kCompetitionEmbeddedPlayOff};
    std::vector<uint8_t> drawOrder;
    Standings league;
};
