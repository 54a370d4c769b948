/*
 * Copies the camera's mode, shot and directions into the simulation's input, and exchanges the two
 * service modes.
 */
#include "simdraw/CameraViewInput.h"

#include "graphics/camera/Camera.h"

ViewInput ViewInputFromCamera(const Camera& camera)
{
    ViewInput view;
    view.present = true;
    view.mode = camera.mode;
    view.shot = camera.shot;
    view.headingEye = camera.blendTo.eye;
    view.forward = camera.forward;
    return view;
}

void SwapServiceViews(Camera& camera)
{
    // The else keeps the second test from undoing the first swap.
    if (camera.mode == kCameraService1)
        camera.mode = kCameraService2;
    else if (camera.mode == kCameraService2)
        camera.mode = kCameraService1;
}
