#include "states/GameStateTraining.h"

#include "shell/settings/MatchSetup.h"

// The drills come with the play states; until then a drill ends at once.
GameStateTraining::GameStateTraining() = default;
GameStateTraining::~GameStateTraining() = default;

void GameStateTraining::Init() { id = kStateTraining; }

bool GameStateTraining::Update(float)
{
    g_RequestedStateId = kStateMenu;
    return true;
}

void GameStateTraining::Exit() { g_MatchSetup.drill = 255; }
void GameStateTraining::InitNextOverlay() {}
void GameStateTraining::EndMatch() { ended = 1; }
int GameStateTraining::CountSceneModels() const { return 0; }
BodyModel* GameStateTraining::GetSceneModel(int) const { return nullptr; }
Player* GameStateTraining::GetScenePlayer(int) const { return nullptr; }
void GameStateTraining::RenderScene(float) {}
