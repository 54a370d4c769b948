/*
 * Reports that no cut-scene is running, whatever the state of play.
 */
#include "states/CutSceneState.h"

bool IsCutSceneRunning() { return false; }
