// Headless athletes on the generated data set's clips: the installed animation bank,
// the installed level tuning, and four computer athletes, bodies built without
// textures, in an AthleteTestWorld.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "graphics/animation/AnimationBank.h"
#include "sim/athletes/Player.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"
#include "tests/support/AthleteTestWorld.h"

class AthleteCourt : public ::testing::Test {
protected:
    static constexpr float kStep = 0.0166f;

    void SetUp() override;
    void TearDown() override;

    // The athlete of a team (0 at the x < 0 end) and slot, standing at a point facing the net.
    Player& Athlete(int team, int slot) { return *athletes[team * 2 + slot]; }
    void PlaceAt(Player& athlete, float x, float z);
    // One simulation step of the ball and all four athletes.
    void Step();

    std::unique_ptr<AnimationBank> bank;
    LevelConfig tuning;
    PlayerInfo infos[4];
    std::unique_ptr<Player> athletes[4];
    AthleteTestWorld world;
    uint8_t savedDifficulty = 0;
};
