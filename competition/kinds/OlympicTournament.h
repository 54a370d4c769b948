// The Olympic tournament: twelve entries in two pools of six, a single round robin in
// each over five days ranked in pool tables, and the best four of each pool,
// cross-seeded, in an embedded final phase that decides places 1 to 8.
#pragma once
#include <vector>

#include "competition/kinds/OlympicFinalTournament.h"
#include "competition/records/Tournament.h"
#include "competition/saves/SaveHeader.h"
#include "competition/standings/Standings.h"

class OlympicTournament : public Tournament {
public:
    OlympicTournament();
    ~OlympicTournament() override;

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

    bool IsFinalPhase() const { return currentDay >= PoolSize() - 1; }
    Standings* GetPoolAStandings();
    Standings* GetPoolBStandings();
    OlympicFinalTournament& GetFinal() { return final; }
    const std::vector<uint8_t>& GetDrawOrder() const { return drawOrder; }

    struct SaveImage {
        SaveHeader header;
        std::vector<SavedRecord> poolA;
        std::vector<SavedRecord> poolB;
        int32_t day = 0;
        std::vector<SavedResult> results;         // the pool day in use
        OlympicFinalTournament::SaveImage final;  // in the final phase
    };
    // Reads the tournament's own file; false when short or inconsistent.
    static bool Parse(ByteReader& in, uint8_t gender, SaveImage& image);
    void Build(const SaveImage& image, LevelConfig* config);
    void WriteTo(ByteWriter& out);

private:
    int PoolSize() const { return teamCount / 2; }
    void RotatePools();
    void PairPoolDay(Day& day);
    void OpenFinal();

    OlympicFinalTournament final{kCompetitionEmbeddedOlympicFinal};
    Standings poolA;
    Standings poolB;
    std::vector<uint8_t> drawOrder;
};
