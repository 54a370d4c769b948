// One part of a static model with a single material: its vertices (GL's interleaved
// T2F_N3F_V3F layout), its triangle list, its colour and texture names, and what
// finishing the model made of them (material, GL buffers, texture).
#pragma once
#include <cstdint>
#include <vector>

class Texture;

constexpr int kModelNameSize = 80;

struct ModelVertex {
    float u, v;
    float nx, ny, nz;
    float x, y, z;
};
static_assert(sizeof(ModelVertex) == 32, "GL reads the vertices as 32-byte T2F_N3F_V3F records");

struct ModelSubmesh {
    uint16_t vertexCount = 0;
    uint16_t indexCount = 0;  // 3 per triangle
    std::vector<ModelVertex> vertices;  // emptied once a static model is uploaded
    std::vector<uint16_t> indices;
    uint8_t colour[4] = {};
    float diffuse[4] = {};   // colour / 255
    float specular[4] = {};  // (0.5, 0.5, 0.5, 1)
    char textureName[kModelNameSize] = {};       // empty: untextured
    char alphaTextureName[kModelNameSize] = {};  // empty: none
    uint32_t vertexBuffer = 0;                   // GL buffer ids, 0 for none
    uint32_t indexBuffer = 0;
    Texture* texture = nullptr;  // held through the texture cache
};
