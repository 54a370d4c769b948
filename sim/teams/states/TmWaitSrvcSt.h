// Waiting for the serve: entered at the whistle; the server serves (human control or the computer serve); the first touch moves both teams on.
#pragma once

#include "sim/teams/states/TeamRallyState.h"

class TmWaitSrvcSt : public TeamRallyState {
public:
    explicit TmWaitSrvcSt(Team* owner) : TeamRallyState(kTmWaitServe, owner) {}
    void Enter() override;
    int OnTeamMessage(int message) override;
    void Execute(float dt) override;

    float serveDelay = 0.0f;
    int16_t serveClip = 27;

private:
    void CpuServe(float dt);
};
