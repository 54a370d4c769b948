// The simulation's view input as the camera that shows the match gives it, and the
// side change's swap of the camera's service views. The play states fill the input
// each frame before the step and swap the views from their rally hooks.
#pragma once
#include "sim/hooks/ViewInput.h"

class Camera;

ViewInput ViewInputFromCamera(const Camera& camera);
// Service view 1 becomes 2 and 2 becomes 1; other modes stay.
void SwapServiceViews(Camera& camera);
