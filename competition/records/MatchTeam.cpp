/*
 * Keeps an entry's own loaded team record and looks up its athletes either in serving order or in
 * file order.
 */
#include "competition/records/MatchTeam.h"

MatchTeam::MatchTeam(uint8_t gender, uint8_t team, uint8_t controllers, LevelConfig* config)
    : gender(gender), team(team), controllers(controllers), levelConfig(config), record(std::make_unique<TeamInfo>())
{
    record->Load(gender, team, config);
}

MatchTeam::~MatchTeam() { Release(); }

void MatchTeam::Release()
{
    team = 255;
    controllers = 255;
    serverToggle = 0;
    record.reset();
}

// With serverToggle at 1, index 0 gives players[1] and index 1 wraps to players[0].
PlayerInfo* MatchTeam::GetPlayer(uint8_t i) { return record ? &record->players[(i + serverToggle) % 2] : nullptr; }

PlayerInfo* MatchTeam::GetRecordPlayer(uint8_t i) { return record ? &record->players[i % 2] : nullptr; }
