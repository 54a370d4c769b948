/*
 * Draws simple quads in three ways: directly vertex by vertex, as a ground shadow through one
 * shared four-vertex strip, and as sprites gathered in a shared batch. InitRenderHelpers must run
 * first, because it fills in the texture coordinates and the shadow height that the later
 * functions leave alone. Queueing a sprite adds four vertices; a full batch is drawn when the next
 * sprite arrives, and FlushQuadBatch draws whatever is left. The sun basis shared by the shadows
 * sets the plane of the shadow's square and the direction it is cast in.
 */
#include "graphics/render/RenderHelpers.h"

#include "graphics/camera/Camera.h"
#include "graphics/textures/Texture.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>

VertexT2fC4ubV3f g_SpriteBatch[kSpriteBatchVertices];
// Counts vertices, not quads: it moves in steps of 4 from 0 to 28.
uint8_t g_SpriteVertexCount = 0;
VertexT2fV3f g_GroundShadowQuad[4];

namespace {

struct SunBasis {
    Vec3 direction, right, up;
};

// Two cross products build the basis, so worldUp must not be parallel to the sun's direction. With
// up (0, 1, 0), right is about (-0.71, 0, 0.71) and up about (0.54, 0.64, 0.54).
SunBasis MakeSunBasis(const Vec3& worldUp)
{
    SunBasis basis;
    basis.direction.Set(0.45452f, -0.766f, 0.45452f);
    basis.direction.Normalize();
    basis.right.Cross(basis.direction, worldUp);
    basis.right.Normalize();
    basis.up.Cross(basis.right, basis.direction);
    basis.up.Normalize();
    return basis;
}

// g_WorldUp may not be set yet while globals are constructed.
const SunBasis kStartSun = MakeSunBasis(Vec3{0.0f, 1.0f, 0.0f});

}  // namespace

// These must stay below kStartSun, since globals in one source file are initialised in the order
// they are defined.
Vec3 g_SunDirection = kStartSun.direction;
Vec3 g_SunRight = kStartSun.right;
Vec3 g_SunUp = kStartSun.up;

namespace {

// Gives either opaque mid grey or white at about half alpha; how that darkens the ground depends
// on the blending the caller has set.
void SetShadowColour(bool dark)
{
    if (dark)
        glColor4ub(128, 128, 128, 255);
    else
        glColor4ub(255, 255, 255, 128);
}

void DrawGroundShadowQuad()
{
    // With a vertex buffer still bound, GL would take the array's address as an offset into that
    // buffer.
    UseClientArrays();
    glInterleavedArrays(GL_T2F_V3F, 0, g_GroundShadowQuad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

void SetSunBasis()
{
    const SunBasis basis = MakeSunBasis(g_WorldUp);
    g_SunDirection = basis.direction;
    g_SunRight = basis.right;
    g_SunUp = basis.up;
}

void InitRenderHelpers()
{
    SetSunBasis();
    // Corners run bottom-left, bottom-right, top-right, top-left, with t = 1 at the bottom. Both
    // queueing functions place their positions in this order, so the three must agree.
    static const float kCornerS[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static const float kCornerT[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    g_SpriteVertexCount = 0;
    for (int i = 0; i < kSpriteBatchVertices; ++i) {
        VertexT2fC4ubV3f& v = g_SpriteBatch[i];
        v.s = kCornerS[i % 4];
        v.t = kCornerT[i % 4];
        v.r = v.g = v.b = 255;
    }
    // These match the corner signs in DrawProjectedShadow: s is 1 on the sun's right side and t is
    // 1 on its up side.
    static const float kShadowS[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    static const float kShadowT[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        g_GroundShadowQuad[i].s = kShadowS[i];
        g_GroundShadowQuad[i].t = kShadowT[i];
        g_GroundShadowQuad[i].y = kGroundShadowHeight;
    }
}

void ReleaseRenderHelpers() {}

void BindTexture(Texture* texture)
{
    if (texture) {
        texture->Bind();
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
}

void UseClientArrays()
{
    // The function pointer is tested as well, because calling it when the extension was not loaded
    // would crash.
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    }
}

// t0 goes with the top edge y1 and t1 with the bottom edge y0, so (s0, t0) is the texture point at
// the top left.
void DrawTintedQuad(float x0, float y0, float x1, float y1, uint8_t alpha, uint8_t r, uint8_t g,
                    uint8_t b, float s0, float t0, float s1, float t1)
{
    glColor4ub(r, g, b, alpha);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(s0, t0);
    glVertex2f(x0, y1);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, y0);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, y1);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, y0);
    glEnd();
}

void DrawFullScreenQuad(uint8_t alpha, bool flipT, bool pixelCoords)
{
    // Rectangle textures are addressed in pixels, so in a 640 x 480 window the far corner is (640,
    // 480) instead of (1, 1).
    const float sFar = pixelCoords ? static_cast<float>(g_DisplayMode.width) : 1.0f;
    const float tFar = pixelCoords ? static_cast<float>(g_DisplayMode.height) : 1.0f;
    const float tTop = flipT ? tFar : 0.0f;
    const float tBottom = flipT ? 0.0f : tFar;
    glColor4ub(255, 255, 255, alpha);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, tTop);
    glVertex2f(-1.0f, 1.0f);
    glTexCoord2f(0.0f, tBottom);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(sFar, tTop);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(sFar, tBottom);
    glVertex2f(1.0f, -1.0f);
    glEnd();
}

// Solves point.y - t * direction.y = 0, so direction.y must not be zero. From height 2 along (0.5,
// -1, 0.5), t is -2 and x and z each move on by 1.
void ProjectShadowPoint(const Vec3& point, const Vec3& direction, Vec3& out)
{
    const float t = point.y / direction.y;
    out.x = point.x - t * direction.x;
    out.z = point.z - t * direction.z;
}

// Builds a square of side 2 * halfSize around position, facing the sun, and slides each corner
// down the sunlight, so the shadow stretches as the light slants.
void DrawProjectedShadow(const Vec3& position, float halfSize, bool dark)
{
    const float sideSigns[4] = {1.0f, 1.0f, -1.0f, -1.0f};
    const float upSigns[4] = {-1.0f, 1.0f, -1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        Vec3 corner;
        corner.WeightedSum(g_SunRight, sideSigns[i] * halfSize, g_SunUp, upSigns[i] * halfSize);
        corner.AddAssign(position);
        Vec3 ground;
        ProjectShadowPoint(corner, g_SunDirection, ground);
        // Only x and z are taken: ground.y is never set, and the quad keeps the height given by
        // InitRenderHelpers, just above the plane projected onto.
        g_GroundShadowQuad[i].x = ground.x;
        g_GroundShadowQuad[i].z = ground.z;
    }
    SetShadowColour(dark);
    DrawGroundShadowQuad();
}

// The shadow is the box's footprint straight below it; the corners' heights and the sun play no
// part.
void DrawBoxShadow(Vec3 corner, Vec3 oppositeCorner)
{
    const float xs[4] = {corner.x, corner.x, oppositeCorner.x, oppositeCorner.x};
    const float zs[4] = {corner.z, oppositeCorner.z, corner.z, oppositeCorner.z};
    for (int i = 0; i < 4; ++i) {
        g_GroundShadowQuad[i].x = xs[i];
        g_GroundShadowQuad[i].z = zs[i];
    }
    SetShadowColour(false);
    DrawGroundShadowQuad();
}

void QueueBillboardQuad(const Vec3& centre, float halfWidth, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a)
{
    // This flush draws with the GL state of the moment, so the sprites' texture and blending must
    // be in place while queueing, not just before the final flush.
    if (g_SpriteVertexCount >= kSpriteBatchVertices) FlushQuadBatch();
    // The 4:3 factor evens out the wider view: a half width of 0.06 gives a half height of 0.08,
    // and both are 19.2 pixels at 640 x 480.
    const float halfHeight = halfWidth * 4.0f / 3.0f;
    const float xs[4] = {centre.x - halfWidth, centre.x + halfWidth, centre.x + halfWidth,
                         centre.x - halfWidth};
    const float ys[4] = {centre.y - halfHeight, centre.y - halfHeight, centre.y + halfHeight,
                         centre.y + halfHeight};
    for (int i = 0; i < 4; ++i) {
        VertexT2fC4ubV3f& v = g_SpriteBatch[g_SpriteVertexCount + i];
        v.r = r;
        v.g = g;
        v.b = b;
        v.a = a;
        v.x = xs[i];
        v.y = ys[i];
        v.z = centre.z;
    }
    g_SpriteVertexCount += 4;
}

void QueueFacingQuad(const Vec3& centre, float halfSize, uint8_t alpha)
{
    if (!g_CurrentCamera) return;
    if (g_SpriteVertexCount >= kSpriteBatchVertices) FlushQuadBatch();
    Vec3 right;
    right.SetScaled(g_CurrentCamera->right, halfSize);
    Vec3 up;
    up.SetScaled(g_CurrentCamera->up, halfSize);
    const float rightSigns[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    const float upSigns[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    // Each corner is the centre plus or minus the camera's scaled right and up vectors, which
    // keeps the quad parallel to the view plane.
    for (int i = 0; i < 4; ++i) {
        VertexT2fC4ubV3f& v = g_SpriteBatch[g_SpriteVertexCount + i];
        v.r = v.g = v.b = 255;
        v.a = alpha;
        v.x = centre.x + rightSigns[i] * right.x + upSigns[i] * up.x;
        v.y = centre.y + rightSigns[i] * right.y + upSigns[i] * up.y;
        v.z = centre.z + rightSigns[i] * right.z + upSigns[i] * up.z;
    }
    g_SpriteVertexCount += 4;
}

void FlushQuadBatch()
{
    if (g_SpriteVertexCount == 0) return;
    UseClientArrays();
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, g_SpriteBatch);
    glDrawArrays(GL_QUADS, 0, g_SpriteVertexCount);
    // Only the count is reset; the texture coordinates in the batch must survive for the next
    // sprites.
    g_SpriteVertexCount = 0;
}

bool ColoursEqual(const Rgba& first, const Rgba& second)
{
    return first.r == second.r && first.g == second.g && first.b == second.b && first.a == second.a;
}
