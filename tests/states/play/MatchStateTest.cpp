// The match state under the virtual display: loading, play under the HUD, the end of
// a set and the way back to the menus.
#include <GL/gl.h>

#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "tests/states/play/PlayStateFixture.h"

namespace {

class MatchState : public PlayStateFixture {};

GameStateInGame* Match() { return dynamic_cast<GameStateInGame*>(g_GameState); }

}  // namespace

TEST_F(MatchState, ShowsPlay)
{
    Start(kStateInGame);
    ASSERT_NE(Match(), nullptr);
    for (int i = 0; i < 240; ++i) Frame();
    Screenshot("match_play");
}
