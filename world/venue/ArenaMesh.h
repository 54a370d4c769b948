// One mesh of a venue's pitch file: coloured, textured triangles (the lighting is
// baked into the vertex colours), with its texture from the cache and, once uploaded,
// its GL buffers.
#pragma once
#include "graphics/render/GlVertex.h"
#include "shell/io/ByteReader.h"
#include "shell/io/ByteWriter.h"
#include "shell/maths/Maths.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

class Texture;

constexpr int kArenaNameSize = 80;

class ArenaMesh {
public:
    ArenaMesh();
    ~ArenaMesh();  // deletes its buffers and releases its texture
    ArenaMesh(ArenaMesh&& other) noexcept;
    ArenaMesh& operator=(ArenaMesh&&) = delete;
    ArenaMesh(const ArenaMesh&) = delete;

    // File record (little-endian):
    //   2        vertex count V
    //   2        index count I (3 per triangle)
    //   V x 24   vertices: u, v (floats), r, g, b, a (bytes), x, y, z (floats)
    //   I x 2    indices, each below V
    //   80       texture name (NUL-padded, no extension)
    //   80       alpha texture name
    // False when the bytes run out, I is not a multiple of 3 or an index is not
    // below V. A texture name equal to the alpha name (any case) loses the alpha name.
    bool Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    // Graphics
    // The texture through the cache (when the mesh has indices and a texture name).
    void FindTexture();
    // Moves the arrays into static buffers when buffers are in use.
    void Upload();
    // Nothing without indices; with skipCrowd set a crowd mesh ("Pub2-00") is skipped.
    void Draw(bool skipCrowd) const;
    bool IsCrowd() const;

    Aabb box;
    uint8_t isShadow = 0;  // its texture name begins with "ombra" (any case)
    uint16_t vertexCount = 0;
    uint16_t indexCount = 0;
    std::vector<VertexT2fC4ubV3f> vertices;
    std::vector<uint16_t> indices;
    char textureName[kArenaNameSize] = {};
    char alphaTextureName[kArenaNameSize] = {};
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    Texture* texture = nullptr;
};
