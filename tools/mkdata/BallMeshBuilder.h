// Builds the generated ball: a sphere of radius 1 (a volleyball is about 2 units
// across) mapped with the panels of its texture "ball".
#pragma once
#include "graphics/models/ModelSubmesh.h"

#include <vector>

class BallMeshBuilder {
public:
    std::vector<ModelSubmesh> Build() const;
};
