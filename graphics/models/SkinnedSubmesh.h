// One part of a skinned model with a single material: vertices that carry, for each of
// four bone influences, a position and normal in that bone's space and a weight.
#pragma once
#include "graphics/models/ModelSubmesh.h"

#include <cstdint>
#include <vector>

class Texture;

struct SkinInfluence {
    float x, y, z;
    float bone;  // the bone number; after preparing, bone number x 4 (its first program row)
    float nx, ny, nz;
    float weight;
};

struct SkinnedVertex {
    SkinInfluence influences[4];
    float u, v;
};
static_assert(sizeof(SkinnedVertex) == 136, "the vertex programs read 136-byte vertices");

constexpr int kInfluenceDataSize = 5;  // four bone numbers, then the influence count

struct SkinnedSubmesh {
    uint16_t vertexCount = 0;
    uint16_t indexCount = 0;
    std::vector<SkinnedVertex> vertices;  // kept: the processor path reads them
    std::vector<uint16_t> indices;
    uint8_t colour[4] = {};
    float diffuse[4] = {};
    float specular[4] = {};
    char textureName[kModelNameSize] = {};
    char alphaTextureName[kModelNameSize] = {};
    uint32_t vertexBuffer = 0;  // GL buffer ids, 0 for none
    uint32_t indexBuffer = 0;
    Texture* texture = nullptr;
    // Per vertex: the bone numbers of its influences, heaviest first, and their count.
    std::vector<uint8_t> influenceData;
};
