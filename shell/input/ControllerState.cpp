// The controller records themselves, apart from the devices that fill them, so that
// what only reads them (the simulation, headless play) needs no input back end.
#include "shell/input/Controllers.h"

ControllerState g_Controllers[kControllerRecordCount];

void ClearControllerState(ControllerState& state) { state = ControllerState(); }
