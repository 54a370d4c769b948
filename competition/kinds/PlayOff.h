// The play-off: eight seeded entries in series of games, best of three in the first
// round and best of five in the semi-finals and the final. Every series of a round
// plays its next game together; home and away change on every second game. Alone
// (kind 2) or the last phase of a championship (kind 3).
#pragma once
#include <vector>

#include "competition/records/Tournament.h"
#include "competition/saves/SaveHeader.h"

class PlayOff : public Tournament {
public:
    explicit PlayOff(int32_t kind = kCompetitionPlayOff);
    ~PlayOff() override;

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
    // The awaited game is played with the series' second team as team A.
    bool AreSidesSwapped() const override;

    // Takes the entries in seeding order (the championship's best eight).
    void StartEmbedded(std::vector<std::unique_ptr<MatchTeam>> seeded, uint8_t newMenFlag, LevelConfig* config);
    // Games won by a side (0 first team) of a series; 0 for a round not yet open.
    uint8_t GetSeriesWins(uint8_t round, uint8_t series, uint8_t side) const;
    int GetRoundCount() const { return static_cast<int>(days.size()); }
    uint8_t GetGameCounter() const { return gameCounter; }

    // A save, read and checked whole before anything is built from it.
    struct SaveImage {
        SaveHeader header;
        int32_t round = 0;
        uint8_t gameCounter = 0;
        struct Series {
            uint8_t scores[kScoreBytes] = {};
            uint8_t wins[2] = {};
        };
        std::vector<std::vector<Series>> rounds;  // rounds 0 to round
    };
    static bool Parse(ByteReader& in, int kind, uint8_t gender, SaveImage& image);
    void Build(const SaveImage& image, LevelConfig* config);
    void WriteTo(ByteWriter& out) const;

private:
    void BuildRounds();
    uint8_t GamesNeeded() const;
    int Games(uint8_t series) const;
    bool Decided(uint8_t series) const;
    bool AnyUndecidedWithGames(int games) const;

    std::vector<std::vector<uint8_t>> seriesWins;
    uint8_t gameCounter = 0;
};
