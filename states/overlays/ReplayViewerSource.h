// What the replay viewer reads and drives of the match: the replay it plays (the live
// one, or the viewing copy when no local human plays), the match camera and the ball.
// By default the running match state; tests put a fake in its place.
#pragma once
#include <cstdint>

#include "shell/maths/Maths.h"

class Camera;
class Replay;

class ReplayViewerSource {
public:
    virtual ~ReplayViewerSource() = default;

    virtual Replay* LiveReplay();
    virtual Replay* ViewReplay();  // null unless no local human plays
    virtual bool NoLocalHuman() const;
    virtual Camera* MatchCamera();
    virtual Vec3 BallPosition() const;
    // The mode the script manager gives back when a script ends.
    virtual int32_t ScriptSavedCameraMode() const;
    virtual void SetScriptSavedCameraMode(int32_t mode);
    // One step of the match camera's director.
    virtual void RunDirector(float dt);
};

ReplayViewerSource& GetReplayViewerSource();
void SetReplayViewerSource(ReplayViewerSource* source);  // null restores the match's
