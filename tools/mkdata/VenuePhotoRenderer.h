// A small software renderer for the venue photos of the venue choice: it draws a
// venue's own pitch meshes (their baked vertex colours) with a depth buffer, clipped
// at the near plane, under a sky and over the venue's sea, from a point of view.
#pragma once
#include "shell/maths/Maths.h"
#include "graphics/textures/TextureImage.h"
#include "tools/mkdata/Canvas.h"
#include "world/venue/ArenaMesh.h"

#include <vector>

struct PhotoView {
    Vec3 eye;
    Vec3 target;
    float fovDegrees = 50.0f;
};

// A mesh drawn with a texture, its vertex colours the light on it (the gallery's athletes).
struct TexturedMesh {
    ArenaMesh mesh;
    TextureImage texture;
};

struct PhotoScene {
    const std::vector<ArenaMesh>* meshes = nullptr;
    const std::vector<TexturedMesh>* figures = nullptr;  // drawn after the venue's solid meshes
    float shorelineX = 0.0f;                             // the sea lies beyond it, toward +x
    float waterHeight = 0.0f;
    CanvasColour skyTop = {80, 150, 230, 255};
    CanvasColour skyHorizon = {200, 228, 248, 255};
    CanvasColour sea = {40, 120, 185, 255};
};

// Renders a size x size picture, supersampled, and returns it.
Canvas RenderVenuePhoto(const PhotoScene& scene, const PhotoView& view, int size);
// The same for a view of the given aspect (width / height, fovDegrees vertical) held in
// a width x height picture, whose pixels are then not square when the two differ.
Canvas RenderVenuePhoto(const PhotoScene& scene, const PhotoView& view, int width, int height, float aspect);
