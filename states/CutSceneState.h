// Whether a cut-scene script is running: the ball runs at normal speed during
// cut-scenes. The play states' script manager answers this once it exists.
#pragma once

bool IsCutSceneRunning();
