// Builds a venue's props into the meshes of its pitch: the walls in the wall texture,
// everything else in the untextured props mesh, and the shadows as decals on the sand.
#pragma once
#include <vector>

#include "tools/mkdata/venues/VenueMeshBuilder.h"
#include "tools/mkdata/venues/VenueProp.h"

struct SceneryMeshes {
    PitchMeshBuilder& walls;
    PitchMeshBuilder& props;
    PitchMeshBuilder& decals;
};

// In the order of the list, so that each mesh keeps the props' order.
void BuildScenery(const std::vector<VenueProp>& scenery, SceneryMeshes& meshes);

// A shadow decal on the sand, cast along the sun from a footprint of that height.
void ShadowDecal(PitchMeshBuilder& decals, float x0, float z0, float x1, float z1, float height);
