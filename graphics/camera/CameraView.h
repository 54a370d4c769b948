// A view as the camera applies it: eye, target and vertical field of view; the
// orbit variant turns the eye about the target.
#pragma once
#include "shell/maths/Maths.h"

struct CameraView {
    Vec3 eye;
    Vec3 target;
    float fov = 45.0f;  // vertical, degrees
};

struct CameraOrbitView {
    CameraView view;
    float spare = 0.0f;
    float orbit = 0.0f;  // degrees about the target
};
