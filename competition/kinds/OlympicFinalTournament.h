// The Olympic final phase: eight entries decide places 1 to 8 over three days of four
// matches (quarter-finals; semi-finals for places 1-4 and 5-8; the matches for 7th,
// 5th and 3rd place and the final, played one at a time). Alone (kind 5) or the last
// phase of an Olympic tournament (kind 6).
#pragma once
#include <vector>

#include "competition/records/Tournament.h"
#include "competition/saves/SaveHeader.h"

class OlympicFinalTournament : public Tournament {
public:
    explicit OlympicFinalTournament(int32_t kind = kCompetitionOlympicFinal);
    ~OlympicFinalTournament() override;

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

    // Takes the entries in the order of the first day's pairs (the pools' cross-seeding).
    void StartEmbedded(std::vector<std::unique_ptr<MatchTeam>> seeded, uint8_t newMenFlag, LevelConfig* config);
    int GetDayCount() const { return static_cast<int>(days.size()); }

    struct SaveImage {
        SaveHeader header;
        int32_t day = 0;
        std::vector<std::vector<SavedResult>> days;  // days 0 to day
    };
    static bool Parse(ByteReader& in, int kind, uint8_t gender, SaveImage& image);
    void Build(const SaveImage& image, LevelConfig* config);
    void WriteTo(ByteWriter& out) const;

private:
    void BuildDays();
};
