// Surfaces of the generated people, built in the body frame of the bind pose (x left,
// y up, z forward) with their bone weights and texture coordinates, then written as a
// skinned submesh (each influence in its bone's rest frame) or as a static one in one
// bone's frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/animation/AthleteSkeleton.h"
#include "graphics/models/ModelSubmesh.h"
#include "graphics/models/SkinnedSubmesh.h"

struct GeoWeight {
    int bone;
    float weight;
};

struct GeoVertex {
    Vec3 position;
    Vec3 outward;  // a rough outward direction: it fixes the winding, normals are smoothed after
    float u = 0.0f, v = 0.0f;
    std::vector<GeoWeight> weights;
};

// The frame a vertex is written in: a bone's rest frame, or any other frame given as
// its origin and axes in the body frame (the hair chain's bones).
struct GeoFrame {
    Vec3 origin;
    Vec3 x, y, z;

    static GeoFrame OfBone(int bone);
    Vec3 ToLocal(const Vec3& bodyPoint) const;
    Vec3 DirectionToLocal(const Vec3& bodyDirection) const;
};

class GeoMesh {
public:
    // A grid of rows x columns vertices, columns wrapping round when closed; point gives
    // each vertex. Triangles face the vertices' outward directions.
    void AddGrid(int rows, int columns, bool closed, const std::function<GeoVertex(int row, int column)>& point);
    // The same, leaving out the quads (named by their first row and column) that keep refuses:
    // an opening where another surface joins.
    void AddGrid(int rows, int columns, bool closed, const std::function<GeoVertex(int row, int column)>& point,
                 const std::function<bool(int row, int column)>& keep);
    // A fan from a centre vertex to a ring of vertices (already added, in order).
    void AddFan(const GeoVertex& centre, int firstRingVertex, int ringCount, bool closed);
    // Smooth normals: face normals summed per vertex and shared by vertices at one place.
    void ComputeNormals();
    // The same over meshes that meet: where their surfaces join they share their normals,
    // so the light shows no seam between them.
    static void ComputeNormals(const std::vector<GeoMesh*>& meshes);

    SkinnedSubmesh ToSkinned(const std::function<GeoFrame(int bone)>& frameOf) const;
    ModelSubmesh ToStatic(const GeoFrame& frame) const;

    std::vector<GeoVertex> vertices;
    std::vector<Vec3> normals;
    std::vector<uint16_t> indices;

private:
    void AddTriangle(int a, int b, int c);
};

// Names a submesh's texture and gives it a white colour.
template <class Submesh>
void NameSubmesh(Submesh& submesh, const char* texture)
{
    submesh.colour[0] = submesh.colour[1] = submesh.colour[2] = submesh.colour[3] = 255;
    snprintf(submesh.textureName, sizeof submesh.textureName, "%s", texture);
}
