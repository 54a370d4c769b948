// The two directional lights of every venue: the sun and a weaker fill light from
// below the opposite side, with their light model.
#pragma once

// Colours, light model and material ambient; both lights on.
void SetupArenaLights();
// The light directions, given while the camera's view matrix is current (so they are
// world directions), and the sun's specular colour by the "specular" option.
void SetArenaLightPositions();
