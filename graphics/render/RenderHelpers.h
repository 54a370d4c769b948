// The small drawing jobs every module shares: tinted and full-screen quads, ground
// shadows cast along the sun, a batch of sprite quads (lens flare, sand spurts),
// and binding a texture that may be missing (the hit tests' segment test is in
// SegmentHitsBox.h). Textures, blending and matrices are the caller's.
#pragma once
#include <cstdint>

#include "graphics/render/GlVertex.h"
#include "graphics/render/SegmentHitsBox.h"
#include "shell/maths/Maths.h"

class Texture;

constexpr int kSpriteBatchVertices = 28;  // 7 quads per draw
constexpr float kGroundShadowHeight = 0.6f;

extern VertexT2fC4ubV3f g_SpriteBatch[kSpriteBatchVertices];
extern uint8_t g_SpriteVertexCount;
extern VertexT2fV3f g_GroundShadowQuad[4];

// The venue's sun basis: the direction sunlight travels and two unit vectors
// across it. They hold the standard sun from the start, set again by
// InitRenderHelpers; the pitch may overwrite them. The shadows only read them.
extern Vec3 g_SunDirection;
extern Vec3 g_SunRight;
extern Vec3 g_SunUp;

// Set-up of a play state
// The standard sun: direction normalise(0.45452, -0.766, 0.45452), right = direction
// x g_WorldUp, up = right x direction, all unit vectors.
void SetSunBasis();
void InitRenderHelpers();
void ReleaseRenderHelpers();

// Textures and arrays
// Binds the texture for the drawing that follows; no texture draws untextured.
void BindTexture(Texture* texture);
// Drawing from arrays in memory: no vertex buffer may stay bound.
void UseClientArrays();

// Quads
// Corners in normalised device coordinates, (x0, y0) bottom-left.
void DrawTintedQuad(float x0, float y0, float x1, float y1, uint8_t alpha, uint8_t r, uint8_t g,
                    uint8_t b, float s0, float t0, float s1, float t1);
// White at alpha over the whole view; pixelCoords gives texture coordinates in
// window pixels (rectangle textures of the window's size).
void DrawFullScreenQuad(uint8_t alpha, bool flipT, bool pixelCoords);

// Ground shadows
// Moves point along direction down to height 0 (x and z of out; out.y untouched).
void ProjectShadowPoint(const Vec3& point, const Vec3& direction, Vec3& out);
void DrawProjectedShadow(const Vec3& position, float halfSize, bool dark);
void DrawBoxShadow(Vec3 corner, Vec3 oppositeCorner);

// Sprite batch
// A square (on a 4:3 view) quad in device coordinates, drawn with identity matrices.
void QueueBillboardQuad(const Vec3& centre, float halfWidth, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a);
// A world-space quad facing g_CurrentCamera; nothing without a camera.
void QueueFacingQuad(const Vec3& centre, float halfSize, uint8_t alpha);
void FlushQuadBatch();

// Queries
bool ColoursEqual(const Rgba& first, const Rgba& second);
