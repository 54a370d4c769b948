// Builds the generated ball: a sphere of radius 1 (a volleyball is about 2 units
// across) mapped with its texture "panels". Not "ball": textures are cached by name
// alone, and "ball" is the landing marker of the HUD.
#pragma once
#include "graphics/models/ModelSubmesh.h"

#include <vector>

class BallMeshBuilder {
public:
    std::vector<ModelSubmesh> Build() const;
};
