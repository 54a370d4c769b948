#include "frontend/session/NetStageFollower.h"

#include "frontend/GameStateMenu.h"
#include "shell/settings/MatchSetup.h"

void NetStageFollower::ShowStage(uint8_t stage)
{
    // The match and no stage have no screen of their own: the menu stays.
    if (stage > kNetMenuLoading) return;
    if (GameStateMenu* menu = RunningMenuState()) menu->SetNextMenu(GameStateMenu::CreateFirstMenu());
}

NetStageFollower& GetNetStageFollower()
{
    static NetStageFollower follower;
    return follower;
}
