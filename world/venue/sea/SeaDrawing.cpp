// The sea's textures and drawing: deep water, shore waves, foam and fish sprites.
#include "world/venue/sea/Sea.h"

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr float kSkirtOuter = 3500.0f;
constexpr float kSkirtInner = 1500.0f;
constexpr float kSkirtDepth = -100.0f;
constexpr float kFoamHalfLength = 1500.0f;

// Stride 0 means tightly packed vertices. This layout has no colours, so the strip takes the
// current colour.
void DrawStrip(const VertexT2fV3f* vertices, int count)
{
    glInterleavedArrays(GL_T2F_V3F, 0, vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
}

}  // namespace

void Sea::LoadTextures()
{
    foamTexture = g_TextureManager.Get("foam", nullptr, false);
    // Only the current mode's textures are fetched; Init has already released the rest, leaving
    // their pointers null.
    if (!menuMode) {
        deepWaterTexture = g_TextureManager.Get("DeepWater", nullptr, false);
        return;
    }
    char name[16];
    for (int i = 0; i < kWaveFrames; ++i) {
        // File numbers start at 1: mare_001 to mare_008, and below fish01 to fish11.
        snprintf(name, sizeof name, "mare_%03i", i + 1);
        waveFrames[i] = g_TextureManager.Get(name, nullptr, false);
    }
    for (int i = 0; i < kFishFrames; ++i) {
        snprintf(name, sizeof name, "fish%02i", i + 1);
        fishFrames[i] = g_TextureManager.Get(name, nullptr, false);
    }
}

void Sea::ReleaseTextures()
{
    Texture** all[] = {&foamTexture, &deepWaterTexture};
    for (Texture** texture : all) {
        // Textures of the other mode are null and skipped. Clearing each pointer afterwards lets
        // Release run again, as it does when Init and later the destructor call it.
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
    for (Texture*& texture : waveFrames) {
        if (texture) g_TextureManager.Release(texture);
        texture = nullptr;
    }
    for (Texture*& texture : fishFrames) {
        if (texture) g_TextureManager.Release(texture);
        texture = nullptr;
    }
}

void Sea::DrawDeepWater()
{
    // The menu's mesh holds fish quads instead of the ring, so it must not reach the fixed
    // 30-index draw below.
    if (menuMode || meshVertices.size() < 8 || !g_CurrentCamera) return;
    glDisable(GL_BLEND);
    UseClientArrays();
    DisableLighting();
    // With depth writes off, the skirt cannot hide anything drawn after it.
    glDepthMask(GL_FALSE);
    glColor4f(1, 1, 1, 1);
    BindTexture(deepWaterTexture);
    const Vec3& e = g_CurrentCamera->view.eye;
    const float xs[4] = {-1, 1, 1, -1}, zs[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        // The ring is centred on the eye again at each draw, so the camera never nears its rim.
        // The outer corners sit at eye height, which puts the rim on the horizon, while the inner
        // ones lie at a fixed depth.
        meshVertices[i].x = e.x + xs[i] * kSkirtOuter;
        meshVertices[i].y = e.y;
        meshVertices[i].z = e.z + zs[i] * kSkirtOuter;
        meshVertices[i + 4].x = e.x + xs[i] * kSkirtInner;
        meshVertices[i + 4].y = kSkirtDepth;
        meshVertices[i + 4].z = e.z + zs[i] * kSkirtInner;
    }
    for (VertexT2fV3f& v : meshVertices) {
        // Taken from world positions, one repeat per 200 units, so the pattern stays still while
        // the mesh follows the camera.
        v.s = v.x / 200.0f;
        v.t = v.z / 200.0f;
    }
    glInterleavedArrays(GL_T2F_V3F, 0, meshVertices.data());
    // The range call promises that the indices stay within 0 to 7; the plain call draws the same
    // triangles when the extension is off or absent.
    if (g_UseDrawRangeElements && glDrawRangeElementsEXT)
        glDrawRangeElementsEXT(GL_TRIANGLES, 0, 7, 30, GL_UNSIGNED_BYTE, meshIndices.data());
    else
        glDrawElements(GL_TRIANGLES, 30, GL_UNSIGNED_BYTE, meshIndices.data());
    glDepthMask(GL_TRUE);
}

void Sea::DrawShore()
{
    const FoamState foam = Foam();
    const float p = foam.progress;
    // Eased progress, quick at first and slow at the end: p = 0.5 gives 0.75.
    const float e = 1.0f - (1.0f - p) * (1.0f - p);
    const float w = foam.incomingX;
    const float h = waterHeight;
    UseClientArrays();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    if (menuMode) {
        // Each frame lasts 0.38 s. At 4 s the division gives 10, which wraps to frame 2.
        BindTexture(waveFrames[static_cast<int>(seaTime / 0.38f) % kWaveFrames]);
        const float s = shorelineX;
        const float xs[6] = {s, s, s + 50, s + 50, s + 150, s + 150};
        const float zs[6] = {-100, 100, -100, 100, -100, 100};
        const float ss[6] = {0, 0, 2, 2, 6, 6};
        const float ts[6] = {0, 8, 0, 8, 0, 8};
        for (int i = 0; i < 6; ++i) {
            // The two vertices on the shoreline are fully transparent, so the waves fade in over
            // the first 50 units.
            waveBand[i] = {ss[i], ts[i], 255, 255, 255, static_cast<uint8_t>(i < 2 ? 0 : 80), xs[i], h, zs[i]};
        }
        glInterleavedArrays(GL_T2F_C4UB_V3F, 0, waveBand);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    }

    // Drawing with a colour array leaves the current colour undefined, so it has to be set again
    // before the foam.
    BindTexture(foamTexture);
    // The incoming line.
    glColor4f(1, 1, 1, foam.incomingAlpha);
    const float xs[4] = {w, w + 100, w, w + 100};
    const float zs[4] = {kFoamHalfLength, kFoamHalfLength, -kFoamHalfLength, -kFoamHalfLength};
    const float ts[4] = {0, 0.9f, 0, 0.9f};
    for (int i = 0; i < 4; ++i) foamQuad[i] = {0, ts[i], xs[i], h, zs[i]};
    // Slides the foam along the shore by two texture repeats per cycle, a whole number, so the
    // wrap does not show.
    const float s0 = 2 * p;
    const float first[4] = {s0, s0, s0 + 30, s0 + 30};
    // The second pass covers the same quad with the texture reversed and stretched, 20 repeats
    // instead of 30.
    const float second[4] = {s0 + 30, s0 + 30, s0 + 10, s0 + 10};
    for (int i = 0; i < 4; ++i) foamQuad[i].s = first[i];
    DrawStrip(foamQuad, 4);
    for (int i = 0; i < 4; ++i) foamQuad[i].s = second[i];
    DrawStrip(foamQuad, 4);

    // The retreating layer, a little higher.
    glColor4f(1, 1, 1, foam.retreatingAlpha);
    const float near = foam.retreatingNearX;
    for (int i = 0; i < 4; ++i) foamQuad[i].y = h + 0.1f;
    // Its near edge follows W2; its far edge stops at W + 10 without stretching the foam.
    foamQuad[0].x = foamQuad[2].x = near;
    foamQuad[0].t = foamQuad[2].t = 0.0f;
    // With the shoreline at 0 and p = 0.5, near is 2.5 and w 43.75, so the far edge stops at 53.75
    // with t about 0.46. The factor 0.009 is 0.9 over 100 units, the full layer's texture density.
    // Near never passes w + 10, so the width shrinks to nothing but does not turn negative.
    if (near + 100 < w + 10) {
        foamQuad[1].x = foamQuad[3].x = near + 100;
        foamQuad[1].t = foamQuad[3].t = 0.9f;
    } else {
        foamQuad[1].x = foamQuad[3].x = w + 10;
        foamQuad[1].t = foamQuad[3].t = (w + 10 - near) * 0.009f;
    }
    // Starts at 2, where the incoming layer's s0 ended, so the texture does not jump at the
    // handover.
    const float q = 2 * (1 + e / 2);
    const float third[4] = {q, q, q + 30, q + 30};
    const float fourth[4] = {q + 30, q + 30, q + 10, q + 10};
    for (int i = 0; i < 4; ++i) foamQuad[i].s = third[i];
    DrawStrip(foamQuad, 4);
    for (int i = 0; i < 4; ++i) foamQuad[i].s = fourth[i];
    DrawStrip(foamQuad, 4);
    // Depth writes and white are restored for later drawing; blending stays on.
    glDepthMask(GL_TRUE);
    glColor4f(1, 1, 1, 1);
}

void Sea::DrawFish()
{
    // All fish share the first four vertices, whose texture coordinates Init filled in; only
    // positions change here.
    if (!menuMode || meshVertices.size() < 4) return;
    UseClientArrays();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glColor4f(1, 1, 1, 1);
    for (const Fish* fish = fishList; fish; fish = fish->next) {
        // Ten frames a second: a phase of 0.75 shows frame 7. The clamp keeps rounding at the ends
        // from indexing outside the array.
        int frame = static_cast<int>(fish->animPhase * 10.0f);
        frame = frame < 0 ? 0 : (frame >= kFishFrames ? kFishFrames - 1 : frame);
        BindTexture(fishFrames[frame]);
        const float k = 5.0f * fish->spriteScale;
        // Half the sprite's length along the heading; the next pair is the same length at right
        // angles. A scale of 1 gives a square of 10 units.
        const float fx = k * fish->direction[0], fz = k * fish->direction[1];
        const float nx = -k * fish->direction[1], nz = k * fish->direction[0];
        const float px = fish->position[0], pz = fish->position[1];
        // The head (t = 0) leads.
        const float corners[4][2] = {{px + fx + nx, pz + fz + nz},
                                     {px + fx - nx, pz + fz - nz},
                                     {px - fx + nx, pz - fz + nz},
                                     {px - fx - nx, pz - fz - nz}};
        for (int i = 0; i < 4; ++i) {
            meshVertices[i].x = corners[i][0];
            meshVertices[i].y = 0.0f;
            meshVertices[i].z = corners[i][1];
        }
        // Drawn at once, because the next fish overwrites these vertices.
        DrawStrip(meshVertices.data(), 4);
    }
    glDepthMask(GL_TRUE);
}
