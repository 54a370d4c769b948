// The drills' host in the training state: their tutorial scripts go to the script
// manager, a new attempt cross-fades from a capture of the scene, and the end of a run
// ends play and opens the pause menu.
#pragma once
#include "sim/drills/DrillHost.h"

class GameStateTraining;

class TrainingDrillHost : public DrillHost {
public:
    explicit TrainingDrillHost(GameStateTraining& state) : state_(state) {}

    void StartScript(const char* name) override;
    void StartFade() override;
    void EndRun() override;

private:
    GameStateTraining& state_;
};
