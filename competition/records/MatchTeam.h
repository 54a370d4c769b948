// One entry of a competition: its team in the gender's team list, who controls it,
// which athlete serves next, and a private copy of its team file whose athletes'
// stamina and morale the automatic results move.
#pragma once
#include <cstdint>
#include <memory>

#include "sim/teamfiles/TeamInfo.h"

class MatchTeam {
public:
    // Reads the team file of the gender's team (the index must be in the list).
    MatchTeam(uint8_t gender, uint8_t team, uint8_t controllers, LevelConfig* config);
    ~MatchTeam();
    MatchTeam(const MatchTeam&) = delete;
    MatchTeam& operator=(const MatchTeam&) = delete;

    // Team index and controllers 255, the team record gone.
    void Release();

    // Queries
    uint8_t GetGender() const { return gender; }
    uint8_t GetTeam() const { return team; }
    uint8_t GetControllers() const { return controllers; }
    void SetControllers(uint8_t value) { controllers = value; }
    bool IsHuman() const { return controllers != 255; }
    int GetSide() const { return side; }
    void SetSide(int value) { side = value; }
    LevelConfig* GetLevelConfig() const { return levelConfig; }
    // The entry's own team record (its name and title for the screens); null once released.
    const TeamInfo* GetInfo() const { return record.get(); }

    // Serving order: GetPlayer(0) is the athlete who serves next.
    void SwitchServer() { serverToggle = static_cast<uint8_t>((serverToggle + 1) % 2); }
    PlayerInfo* GetPlayer(uint8_t i);
    // The athletes as the team file holds them, whatever the serving order.
    PlayerInfo* GetRecordPlayer(uint8_t i);

private:
    uint8_t gender;
    uint8_t team;
    uint8_t controllers;
    uint8_t serverToggle = 0;
    int side = 0;
    LevelConfig* levelConfig;
    std::unique_ptr<TeamInfo> record;
};
