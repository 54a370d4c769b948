// Builds the meshes of the generated venues: pitch meshes whose vertex colours carry
// the light of the venue's sun, and model submeshes with normals for the lit models
// (chair, net, antennas, sponsor boards). Shapes are boxes, quads, cylinders, cones
// and prisms; no triangle is degenerate.
#pragma once
#include "graphics/models/ModelSubmesh.h"
#include "shell/maths/Maths.h"
#include "world/venue/ArenaMesh.h"

#include <cstdint>

struct VenueColour {
    uint8_t r, g, b;
};

class PitchMeshBuilder {
public:
    explicit PitchMeshBuilder(ArenaMesh& mesh) : mesh_(mesh) {}

    // A quad a-b-c-d (in order round its edge) with texture corners (u0, v0)-(u1, v1);
    // lit by its own normal unless lit is false (decals keep their colour).
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, VenueColour colour, float u0 = 0,
              float v0 = 0, float u1 = 1, float v1 = 1, uint8_t alpha = 255, bool lit = true);
    // A box with all six faces; texture repeats every uvScale units (0: whole face).
    void Box(const Vec3& min, const Vec3& max, VenueColour colour, float uvScale = 0, bool withBottom = false);
    // An upright cylinder (or a cone when topRadius is 0) with its top cap.
    void Cylinder(const Vec3& base, float radius, float topRadius, float height, int segments, VenueColour colour,
                  bool cap = true);
    // A ridge roof (triangular prism) over the rectangle along x or along z.
    void Prism(const Vec3& min, const Vec3& max, bool ridgeAlongX, VenueColour colour);
    // A flat quad on the ground (y given), textured by world position over uvScale units.
    void Ground(float x0, float z0, float x1, float z1, float y, VenueColour colour, float uvScale, uint8_t alpha = 255,
                bool lit = true);

    // Finishes the counts; false when the mesh outgrew its 16-bit indices.
    bool Finish();

private:
    uint16_t Vertex(const Vec3& p, float u, float v, VenueColour colour, uint8_t alpha, const Vec3& normal, bool lit);
    ArenaMesh& mesh_;
};

class ModelMeshBuilder {
public:
    explicit ModelMeshBuilder(ModelSubmesh& submesh) : submesh_(submesh) {}

    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float u0 = 0, float v0 = 0, float u1 = 1,
              float v1 = 1);
    void Box(const Vec3& min, const Vec3& max);
    // An upright cylinder with a ring of vertices at each of the heights (at least two).
    void Cylinder(const Vec3& base, float radius, const float* heights, int heightCount, int segments);
    void Finish(VenueColour colour, const char* texture = "");

private:
    ModelSubmesh& submesh_;
};

// The light a surface of that normal gets from the sun and the fill light, 0 to 1.
float VenueLight(const Vec3& normal);
