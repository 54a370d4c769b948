// The cut-scene scripts of a play state: loaded from .pqs files, started by name (one
// of the numbered variants that share the name), stepped once per fixed step in place
// of the match step, and ended with the camera, the replay and the sounds put back.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/maths/Maths.h"
#include "states/hooks/ScriptHooks.h"
#include "states/scripts/Script.h"

class Player;
class ScriptLineSource;
class ScriptStage;

constexpr int kScriptExtraModels = 12;
constexpr int kScriptLoopSounds = 4;

class ScriptManager : public ScriptHooks {
public:
    // The stage the instructions act on; null: the running play state's.
    explicit ScriptManager(ScriptStage* stage = nullptr);
    ~ScriptManager() override;

    // Loading: appends every block of the file ("Begin NAME" ... "end.").
    bool Load(const char* path) override;
    void LoadText(const char* text);  // the same from a text in memory
    void LoadLines(ScriptLineSource& source);
    void Clear();

    // Running
    bool IsRunning() const override { return isRunning; }
    bool Start(const char* name) override { return Start(name, nullptr, true); }
    // False when no script's name begins with the name (the manager stays idle).
    bool Start(const char* name, const char* next, bool keepCamera);
    void Update(float dt) override;
    void End() override;
    const char* GetCurrentName() const override { return running ? running->Name() : ""; }

    // Scene extras (PlayerShow)
    int CountExtraModels() const override { return extraModelCount; }
    Player* GetExtraModel(int index) const override;
    // Adds an athlete to the extras unless it is there already or the list is full.
    void AddExtraModel(Player* athlete);

    // Looping sounds (PlaySound): false when four are already recorded.
    bool AddLoopSound(uint8_t number);

    ScriptStage& Stage() { return *stage_; }
    const std::vector<std::unique_ptr<Script>>& Scripts() const { return scripts; }

    // State
    std::vector<std::unique_ptr<Script>> scripts;
    Script* running = nullptr;
    Vec3 previousBallPosition;
    char nextName[kScriptNameSize] = {};
    int8_t lastVariant = -1;
    bool replayRun = false;
    bool isRunning = false;
    uint8_t extraModelCount = 0;
    Player* extraModels[kScriptExtraModels] = {};
    uint8_t loopSoundCount = 0;
    uint8_t loopSounds[kScriptLoopSounds] = {};

private:
    void UpdateBallFrame();
    std::unique_ptr<ScriptStage> ownStage_;
    ScriptStage* stage_;
};

// Makes the play states run ScriptManager unless another factory is installed.
void InstallScriptManager();
