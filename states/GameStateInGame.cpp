#include "states/GameStateInGame.h"

// The match comes with the play states; until then a match ends at once.
GameStateInGame::GameStateInGame() = default;
GameStateInGame::~GameStateInGame() = default;

void GameStateInGame::Init()
{
    id = kStateInGame;
    statistics.Reset();
}

bool GameStateInGame::Update(float)
{
    g_RequestedStateId = kStateMenu;
    return true;
}

void GameStateInGame::Exit() {}
void GameStateInGame::InitNextOverlay() {}
int GameStateInGame::CountSceneModels() const { return 0; }
BodyModel* GameStateInGame::GetSceneModel(int) const { return nullptr; }
Player* GameStateInGame::GetScenePlayer(int) const { return nullptr; }
bool GameStateInGame::IsRefereeModel(int) const { return false; }
void GameStateInGame::RenderScene(float) {}
