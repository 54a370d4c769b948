// The match camera director: once per frame it decides which moment of the rally is
// on (the service or one of the three touches), frames that moment for the camera's
// mode (service views from either end, side view, dynamic view) and blends the view
// toward the framing over a time tied to the ball's remaining flight. It keeps its
// state in the camera's blend fields; in the free and scripted modes it only runs
// the scripted move.
#pragma once
#include <cstdint>

#include "graphics/camera/Camera.h"
#include "graphics/camera/MatchCameraInput.h"

enum CameraShotKind : int8_t {
    kShotNone = -1,
    kShotService = 0,
    kShotFirstTouch = 1,
    kShotSecondTouch = 2,
    kShotThirdTouch = 3,
};

// How PaceBlend changes the blend rate.
enum BlendPace : uint8_t {
    kPaceKeep = 0,
    kPaceSlowOffWindow = 1,  // slower while the ball is off the window
    kPaceFastOffWindow = 2,  // faster while the ball is off the window
};

constexpr float kDirectorFov = 54.432f;

class MatchCameraDirector {
public:
    // One director step. restart is true only right after the camera overlay chose a
    // new mode: the framing is rebuilt and the view jumps to it.
    static void UpdateMatchCamera(Camera& camera, const MatchCameraInput& play, float dt, bool restart);
    // Adjusts the blend rate by the ball's place on screen and advances the blend.
    static void PaceBlend(Camera& camera, const MatchCameraInput& play, float dt, uint8_t pace);

    // Parts of the step, exposed for the tests.
    // The shot and side factor the play calls for (steps 3 to 6 without the replay).
    static CameraShot ChooseShot(const Camera& camera, const MatchCameraInput& play, int& side);
    // True when the ball lies off the window in which it counts as followed.
    static bool BallOffWindow(const Camera& camera, const MatchCameraInput& play);
};
