// The camera's modes and shot numbers, apart from the camera itself so that what only
// reads them (the simulation's view input) needs no OpenGL.
#pragma once
#include <cstdint>

enum CameraMode : int32_t {
    kCameraService1 = 0,  // service view from behind the x > 0 end
    kCameraService2 = 1,  // service view from behind the x < 0 end
    kCameraSide = 2,
    kCameraDynamic = 3,  // follows the ball
    kCameraFree = 4,     // the owner sets the view; the director does nothing
    kCameraScripted = 5,
};

using CameraShot = int8_t;
