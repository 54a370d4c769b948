// What the simulation reads of the camera that shows the match: the view's mode and
// shot, where a blend of the view heads and which way it looks. Human sticks turn
// with it and the referee swaps the service views by it. The play state sets it each
// frame before the step; while no camera shows the match (headless play) it stays
// absent, and a stick's "up" is then +z.
#pragma once
#include <cstdint>

#include "graphics/camera/CameraMode.h"
#include "shell/maths/Maths.h"

struct ViewInput {
    bool present = false;
    CameraMode mode = kCameraSide;
    CameraShot shot = -1;
    Vec3 headingEye;  // the eye the view blends towards
    Vec3 forward;     // the view's direction
};

// The one record of the running match; the referee's side change swaps its service mode.
extern ViewInput g_ViewInput;
