// What the play states ask of the cut-scene scripts. The script manager installs
// itself through this interface once it exists; the base answers as if no script
// was ever loaded: nothing runs, nothing starts, and play goes on under the HUD.
#pragma once
#include <cstdint>

class BodyModel;
class Player;

class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;

    // Loading
    // Appends the scripts of a .pqs file; false when it is missing.
    virtual bool Load(const char* /*path*/) { return false; }

    // Running
    virtual bool IsRunning() const { return false; }
    // Starts a script by name; false when none of that name exists.
    virtual bool Start(const char* /*name*/) { return false; }
    virtual void Update(float /*step*/) {}
    virtual void End() {}
    // The running script's name; "" when none runs.
    virtual const char* GetCurrentName() const { return ""; }
    // The director mode to return to when a script gives the camera back.
    virtual int32_t SavedCameraMode() const { return savedCameraMode; }

    // The athletes a script shows beside the teams and the referee.
    virtual int CountExtraModels() const { return 0; }
    virtual Player* GetExtraModel(int /*index*/) const { return nullptr; }

    int32_t savedCameraMode = 0;
};

// Makes the script manager of a play state: the installed factory's, or the base.
using ScriptHooksFactory = ScriptHooks* (*)();
ScriptHooks* CreateScriptHooks();
void SetScriptHooksFactory(ScriptHooksFactory factory);
ScriptHooksFactory GetScriptHooksFactory();  // null when none is installed  // null restores the base
