/*
 * Builds two teams of two athletes on one animation bank and puts the global difficulty, random
 * seed and play bank into a known state before a test. Placing goes through the normal order path,
 * so SetUp already needs working clips and updates. TearDown releases the athletes before the
 * bank, because they keep plain pointers to it.
 */
#include "tests/sim/athletes/AthleteCourt.h"

#include <unistd.h>

#include <string>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/PlayBank.h"

void AthleteCourt::SetUp()
{
    savedDifficulty = g_GameOptions.difficult;
    g_GameOptions.difficult = 2;
    SeedRandom(77);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // The names loaded below are relative, so the data directory must be current until both loads
    // are done.
    ASSERT_EQ(chdir(DNV_TEST_DATA), 0);
    bank = std::make_unique<AnimationBank>();
    bank->Load("Models\\Woman\\Animation", "Models\\Referee\\Animation");
    tuning.Load("levelOpt.ini", 2);
    ASSERT_EQ(chdir(here), 0);
    SetPlayBank(bank.get());
    for (int i = 0; i < 4; ++i) {
        PlayerInfo& info = infos[i];
        info.tuning = &tuning;
        info.height = 190;
        info.physique = info.attack = info.defence = 70;
        info.stamina = info.morale = 90;
        info.hand = 0;
        info.build = info.breast1 = info.breast2 = 1;
        athletes[i] = std::make_unique<Player>(static_cast<uint8_t>(i % 2));
        athletes[i]->Build(false, &info, nullptr, bank.get());  // headless: no textures, no GL
        athletes[i]->animator.bank = bank.get();
        // Must match the indexing of Athlete(): i = 3 is team 1, slot 1.
        world.Add(*athletes[i], i / 2, i % 2);
    }
    PlaceAt(Athlete(0, 0), -40.0f, -15.0f);
    PlaceAt(Athlete(0, 1), -40.0f, 15.0f);
    PlaceAt(Athlete(1, 0), 40.0f, -15.0f);
    PlaceAt(Athlete(1, 1), 40.0f, 15.0f);
    world.ballPosition.Set(0.0f, -10.0f, 0.0f);  // at rest below the sand: no ball in play
}

void AthleteCourt::TearDown()
{
    for (auto& athlete : athletes) athlete.reset();
    SetPlayBank(nullptr);
    bank.reset();
    g_GameOptions.difficult = savedDifficulty;
}

void AthleteCourt::PlaceAt(Player& athlete, float x, float z)
{
    Vec3 point{x, 0.0f, z};
    CommandRequest request;
    request.point = &point;
    request.clip = 36;
    athlete.IssueCommand(CmdPlace, request);
    // One update carries the order out, so she stands there on return.
    athlete.Update(kStep);
}

void AthleteCourt::Step()
{
    // The ball moves first, so the athletes react to its new position.
    world.StepBall(kStep);
    for (auto& athlete : athletes) athlete->Update(kStep);
}
