// The sky of a venue: a low pyramid around the eye with a sky gradient, and over it
// a cloud layer, a 256 x 256 alpha image of six octaves of integer value noise. The
// layer drifts through the texture matrix; when the noise slice moves on (every few
// minutes) the image is built again. The noise and images need no OpenGL: Init and
// BuildTexture make GL objects only when asked to.
#pragma once
#include "graphics/render/GlVertex.h"
#include "shell/maths/Maths.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

constexpr int kCloudSize = 256;
constexpr int kSkySize = 64;

class Cloud {
public:
    Cloud() = default;
    ~Cloud();  // deletes the GL objects Init made
    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    // Set-up: tables from the shared random generator, the sky image, the geometry
    // and the first cloud image; with graphics, the textures and buffers too.
    void Init(bool graphics = true);

    // Per step: drift and slice; the image is rebuilt when the slice changes.
    void Update(float dt);
    // Rebuilds the cloud image for the current slice (nothing when it has not moved).
    void BuildTexture();

    // Drawing around the eye (depth test off, blending for the clouds).
    void Draw(const Vec3& eye, uint8_t r, uint8_t g, uint8_t b);

    // Queries
    // 255 where a direction from the eye meets clear sky, 0 under full cloud.
    uint8_t ClearSkyAt(const Vec3& direction) const;
    // 0..255 value noise on a lattice of 16 steps a cell, repeating every 16 cells.
    int Noise3(int x, int y, int z) const;
    int Noise1(int s) const;
    uint8_t Weight(int a, int b, int c) const { return weightTable[a * 289 + b * 17 + c]; }
    // The sky gradient, 64 x 64 RGB rows.
    static std::vector<uint8_t> SkyImage();

    // State
    uint8_t valueTable[256] = {};
    uint8_t weightTable[17 * 17 * 17] = {};
    int16_t slice = 0;
    int16_t previousSlice = 0;
    std::vector<uint8_t> imageBuffer;  // the last built alpha image
    uint8_t indices[12] = {};
    VertexT2fV3f cloudVertices[5];
    VertexT2fV3f skyVertices[5];
    float driftU = 0.0f;
    float driftV = 0.0f;
    float sliceValue = 0.0f;
    float windU = 50.0f;
    float windV = 50.0f;
    uint8_t densityOffset = 128;
    GLuint cloudVertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint cloudTexture = 0;
    GLuint skyVertexBuffer = 0;
    GLuint skyTexture = 0;
    bool withGraphics = false;

private:
    void FindStartSlice();
    void UploadImage();
};
