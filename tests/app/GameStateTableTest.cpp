#include "app/GameStateTable.h"

#include "shell/GameState.h"

#include <gtest/gtest.h>

TEST(GameStates, EachIdBuildsItsOwnStateClass)
{
    for (uint8_t id = kStateLoghi; id <= kStateTraining; ++id) {
        GameState* state = MakeGameState(id);
        ASSERT_NE(state, nullptr);
        state->Init();
        EXPECT_EQ(state->id, id);
        state->Exit();
        delete state;
    }
    EXPECT_EQ(MakeGameState(0), nullptr);
    EXPECT_EQ(MakeGameState(5), nullptr);
}
