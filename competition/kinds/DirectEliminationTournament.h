// The knockout: 4 or 8 entries, one day per round of single matches, the winners of
// neighbouring matches meeting in the next round until the final.
#pragma once
#include <vector>

#include "competition/records/Tournament.h"
#include "competition/saves/SaveHeader.h"

class DirectEliminationTournament : public Tournament {
public:
    DirectEliminationTournament();
    ~DirectEliminationTournament() override;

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

    int GetDayCount() const { return static_cast<int>(days.size()); }

    struct SaveImage {
        SaveHeader header;
        int32_t day = 0;
        std::vector<std::vector<SavedResult>> days;  // days 0 to day
    };
    static bool Parse(ByteReader& in, uint8_t gender, SaveImage& image);
    void Build(const SaveImage& image, LevelConfig* config);
    void WriteTo(ByteWriter& out) const;
};
