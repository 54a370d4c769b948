/*
 * Builds game states from their ids and checks what comes back. The ids from kStateLoghi to
 * kStateMenu go through Init and Exit and must keep their id, then four named ids are matched to
 * their classes by dynamic_cast.
 */
#include "app/GameStateTable.h"

#include "frontend/GameStateMenu.h"
#include "shell/GameState.h"
#include "states/GameStateInGame.h"
#include "states/GameStateLoghi.h"
#include "states/GameStateTraining.h"

#include <gtest/gtest.h>

// The play states load a whole venue in Init; their own tests run them with a window.
TEST(GameStates, EachIdBuildsItsOwnStateClass)
{
    for (uint8_t id = kStateLoghi; id <= kStateMenu; ++id) {
        GameState* state = MakeGameState(id);
        ASSERT_NE(state, nullptr);
        state->Init();
        EXPECT_EQ(state->id, id);
        state->Exit();
        delete state;
    }
    // These four are built and deleted without Init, which is enough to tell their class.
    GameState* logos = MakeGameState(kStateLoghi);
    GameState* menu = MakeGameState(kStateMenu);
    GameState* match = MakeGameState(kStateInGame);
    GameState* drill = MakeGameState(kStateTraining);
    EXPECT_NE(dynamic_cast<GameStateLoghi*>(logos), nullptr);
    EXPECT_NE(dynamic_cast<GameStateMenu*>(menu), nullptr);
    EXPECT_NE(dynamic_cast<GameStateInGame*>(match), nullptr);
    EXPECT_NE(dynamic_cast<GameStateTraining*>(drill), nullptr);
    for (GameState* state : {logos, menu, match, drill}) delete state;
    // An id with no state gives a null pointer, not some default state.
    EXPECT_EQ(MakeGameState(0), nullptr);
    EXPECT_EQ(MakeGameState(5), nullptr);
}
