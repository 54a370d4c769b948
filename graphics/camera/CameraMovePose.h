// One end of a scripted camera move: eye and target offsets, optionally carried by
// a frame and added to a followed point that live elsewhere (the ball, a body).
#pragma once
#include "shell/maths/Maths.h"

struct CameraMovePose {
    Vec3 eye;
    Vec3 target;
    float fov = 45.0f;
    float spare = 0.0f;  // blended like the others, never used by the view
    float orbit = 0.0f;  // degrees
    const Vec3* eyeFollow = nullptr;
    const Vec3* targetFollow = nullptr;
    const Matrix4* eyeFrame = nullptr;
    const Matrix4* targetFrame = nullptr;
};
