/*
 * Builds a latitude-longitude sphere of radius 1 as one white submesh. The first loop lays down
 * the vertices from pole to pole, row by row; the second joins neighbouring rows into triangles by
 * index arithmetic, so it depends on that exact order.
 */
#include "tools/mkdata/BallMeshBuilder.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kStacks = 16;
constexpr int kSlices = 24;
constexpr float kPi = 3.14159265f;
}  // namespace

std::vector<ModelSubmesh> BallMeshBuilder::Build() const
{
    std::vector<ModelSubmesh> submeshes(1);
    ModelSubmesh& mesh = submeshes[0];
    mesh.colour[0] = mesh.colour[1] = mesh.colour[2] = mesh.colour[3] = 255;
    snprintf(mesh.textureName, sizeof mesh.textureName, "panels");
    for (int stack = 0; stack <= kStacks; ++stack) {
        const float polar = kPi * stack / kStacks;
        for (int slice = 0; slice <= kSlices; ++slice) {
            // The last slice returns to the place of slice 0 but has u = 1, so the texture runs to
            // its edge instead of back across the ball.
            const float azimuth = 2 * kPi * slice / kSlices;
            ModelVertex vertex;
            vertex.nx = std::sin(polar) * std::cos(azimuth);
            vertex.ny = std::cos(polar);
            vertex.nz = -std::sin(polar) * std::sin(azimuth);
            vertex.x = vertex.nx;
            vertex.y = vertex.ny;
            vertex.z = vertex.nz;
            vertex.u = static_cast<float>(slice) / kSlices;
            vertex.v = static_cast<float>(stack) / kStacks;
            mesh.vertices.push_back(vertex);
        }
    }
    for (int stack = 0; stack < kStacks; ++stack)
        for (int slice = 0; slice < kSlices; ++slice) {
            // A row holds kSlices + 1 = 25 vertices: stack 1, slice 2 gives a = 27 and b = 52,
            // hence triangles 27, 52, 28 and 28, 52, 53.
            const uint16_t a = static_cast<uint16_t>(stack * (kSlices + 1) + slice);
            const uint16_t b = static_cast<uint16_t>(a + kSlices + 1);
            const uint16_t triangles[6] = {a, b, static_cast<uint16_t>(a + 1),
                                           static_cast<uint16_t>(a + 1), b, static_cast<uint16_t>(b + 1)};
            mesh.indices.insert(mesh.indices.end(), triangles, triangles + 6);
        }
    mesh.vertexCount = static_cast<uint16_t>(mesh.vertices.size());
    mesh.indexCount = static_cast<uint16_t>(mesh.indices.size());
    return submeshes;
}
