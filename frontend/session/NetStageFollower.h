// A network client's menus follow the host through the set-up stages: when the host
// moves to the team, venue, controller or loading stage, the running menu state
// shows that stage's screen next. Installed by the menu state while it runs.
#pragma once
#include "net/NetPlayHooks.h"

class NetStageFollower : public NetPlayHooks {
public:
    void ShowStage(uint8_t stage) override;
};

// The one follower the menu state installs.
NetStageFollower& GetNetStageFollower();
