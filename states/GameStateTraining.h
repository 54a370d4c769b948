// A training drill (state 4). Entered from the loading screen; loads the venue and
// the drill's team (both teams in the wall drill), runs the drill and its tutorial
// scripts with their message lines, and asks for the menus (state 2) when left.
#pragma once
#include <cstdint>

#include "sim/drills/DrillCounters.h"
#include "states/GameStateParentGame.h"

class DrillWiring;

constexpr int kTriedCaptionSize = 10;
constexpr int kSuccessCaptionSize = 12;
constexpr int kContinueLine1Size = 52;
constexpr int kContinueLine2Size = 50;
constexpr int kTrainingMessageSize = 100;

class GameStateTraining : public GameStateParentGame {
public:
    GameStateTraining();
    ~GameStateTraining() override;

    // GameState
    void Init() override;
    bool Update(float dt) override;
    void Exit() override;

    // Frame
    // The whole frame time in steps of at most 0.0166 s; a rest of 0.0001 s or less is
    // dropped. Returns the number of steps run.
    int RunSteps(float dt);
    void StepDrill(float step);
    void StepScriptedSequence(float step);
    void UpdateOverlays(float dt);
    void InitNextOverlay() override;
    // The drill's end: ended set and the next overlay closed (no suit countdown).
    void EndMatch() override;
    // Bits by controller of the six training controllers holding back, pause or start.
    uint8_t SkipButtonsDown() const;
    void NoteSkipButtons();

    // Tutorial messages
    // Shows a message in two lines (the InterfaceMessage instruction); alphas restart at 0.
    void SetMessage(const char* text);

    // The drill's counters: tries left, successes, the drill step, the message and its timer.
    DrillCounters& Counters() const;

    // Scene
    int CountSceneModels() const override;
    BodyModel* GetSceneModel(int index) const override;
    Player* GetScenePlayer(int index) const override;
    void RenderScene(float dt) override;
    void DrawLensFlare(float dt) override;
    void RenderFrame(float dt);
    void RestartMatchCamera(float dt) override;

    // State
    char triedCaption[kTriedCaptionSize] = {};
    char successCaption[kSuccessCaptionSize] = {};
    TextObject messageLine1;  // the drill's tutorial message
    TextObject messageLine2;
    char messageText1[kTrainingMessageSize] = {};
    char messageText2[kTrainingMessageSize] = {};
    FrameBox* continueFrame = nullptr;
    FrameBox* messageFrame = nullptr;
    TextObject continueLine1;
    char continueText1[kContinueLine1Size] = {};
    TextObject continueLine2;
    char continueText2[kContinueLine2Size] = {};
    uint8_t acknowledged = 1;       // cleared while a tutorial message waits for button 0
    DrillWiring* wiring = nullptr;  // the drills' host and the simulation's hooks
    uint8_t pauseWasDown = 0;       // button 8 of the six controllers last frame
    uint8_t skipWasDown = 0;
};
