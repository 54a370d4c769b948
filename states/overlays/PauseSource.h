// What the pause menu, the in-play options, the camera choice and the statistics
// screen read and change of the running play state. By default it is the play state
// itself (GetPlayState); tests put a fake in its place.
#pragma once
#include <cstdint>

class MatchStatistics;
class MenuBase;

class PauseSource {
public:
    virtual ~PauseSource() = default;

    // The play
    virtual bool IsRunning() const;  // a play state runs
    virtual bool IsTraining() const;
    virtual bool IsEnded() const;  // play has ended: the menu opens on the statistics
    virtual bool ScriptRunning() const;
    // The match's live replay holds a frame and a viewer can show it.
    virtual bool ReplayAvailable() const;

    // The teams, 0 team A and 1 team B
    virtual bool HasTeam(int team) const;
    virtual int TeamSideSign(int team) const;  // -1 at the x < 0 end
    virtual int TeamPoints(int team) const;    // the running set's points
    virtual int TeamSetsWon(int team) const;   // one each from the start of a one-set match
    virtual const MatchStatistics* Statistics() const;

    // The camera
    virtual int32_t CameraMode() const;
    virtual float CameraEyeZ() const;
    virtual int32_t SavedCameraMode() const;  // the mode a running script will give back
    // Sets the match camera's mode and reframes at once.
    virtual void ChooseCameraMode(int32_t mode, float dt);

    // Actions
    virtual MenuBase* NewHud();
    virtual MenuBase* NewReplayViewer();
    virtual void RestartDrill();
    // Music and effects at the sound options' volumes now.
    virtual void ApplySoundOptions();
};

// The installed source; never null.
PauseSource& GetPauseSource();
// Null restores the play state's own.
void SetPauseSource(PauseSource* source);
