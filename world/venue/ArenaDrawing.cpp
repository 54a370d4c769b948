// Drawing the venue: opaque, transparent and shadow passes, the baked chair shadow
// and the sun's lens flare.
#include "world/venue/Arena.h"

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/Texture.h"
#include "shell/GameState.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "world/venue/ArenaLights.h"
#include "world/venue/sky/Cloud.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

namespace {

// Raises the meshes and boards in the opaque pass and the shadow meshes in theirs; the collision
// set keeps the unraised positions.
constexpr float kMeshLift = 0.5f;
constexpr int kChairShadowSize = 256;

// One quad of the flare. The texture field indexes flareTextures, and t scales the sun's projected
// position: 1 lies on the sun, 0.5 halfway to the origin and -0.5 on the opposite side.
struct FlareSprite {
    int texture;
    float t, halfWidth;
    uint8_t r, g, b;
};

// Entries with the same texture stand together, so DrawLensFlare binds each of the four textures
// once.
const FlareSprite kFlare[] = {
    {0, 1.0f, 0.5f, 255, 255, 255},   {0, 0.02f, 0.01f, 255, 255, 255}, {0, -0.25f, 0.03f, 255, 255, 255},
    {0, -0.5f, 0.06f, 0, 0, 255},     {1, 1.0f, 0.15f, 64, 64, 64},     {1, -1.1f, 0.4f, 32, 32, 32},
    {2, 1.21f, 0.05f, 24, 48, 12},    {2, -0.2f, 0.13f, 32, 16, 0},     {2, -0.13f, 0.06f, 32, 16, 0},
    {2, -0.7f, 0.15f, 48, 24, 12},    {3, 0.5f, 0.07f, 0, 16, 24},      {3, 0.47f, 0.035f, 0, 16, 24},
    {3, 0.52f, 0.015f, 0, 16, 24},    {3, 0.25f, 0.07f, 50, 25, 0},     {3, -0.22f, 0.04f, 32, 16, 0},
    {3, -0.47f, 0.04f, 32, 16, 0},
};

// Without a current camera everything counts as visible.
bool InView(const Aabb& box) { return !g_CurrentCamera || g_CurrentCamera->BoxInView(box) > 0.0f; }

bool DrillRunning() { return g_GameState && g_GameState->id == kStateTraining; }

// While a buffer is bound, OpenGL reads array pointers as offsets into it, so code that draws from
// ordinary memory needs both targets at 0.
void UnbindBuffers()
{
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
}

}  // namespace

void Arena::DrawMeshes(int first, int end, bool shadows) const
{
    const bool skipCrowd = DrillRunning();
    for (int i = first; i < end && i < static_cast<int>(meshes.size()); ++i) {
        const ArenaMesh& mesh = meshes[i];
        // Each pass takes only its own kind of mesh, shadow or not, and skips those out of view.
        if ((mesh.isShadow != 0) != shadows || !InView(mesh.box)) continue;
        mesh.Draw(skipCrowd);
    }
}

void Arena::DrawOpaque()
{
    SetArenaLightPositions();
    // The pitch meshes carry their lighting in the vertex colours, so the GL lights stay off until
    // the end of this pass.
    DisableLighting();
    UnbindBuffers();
    if (cloud && g_CurrentCamera) cloud->Draw(g_CurrentCamera->view.eye, 255, 255, 255);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.0f, kMeshLift, 0.0f);
    DrawMeshes(0, firstAlphaMesh, false);
    if (sponsors) sponsors->Draw();
    glPopMatrix();
    EnableLighting();
}

// Draws every non-shadow mesh from the split onwards, including any without alpha that come after
// it.
void Arena::DrawTransparent() { DrawMeshes(firstAlphaMesh, meshCount, false); }

void Arena::DrawShadows()
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.0f, kMeshLift, 0.0f);
    DrawMeshes(0, meshCount, true);
    glPopMatrix();
    if (!chairShadow) return;
    UnbindBuffers();
    chairShadow->Bind();
    glEnable(GL_BLEND);
    // The ground is multiplied by one minus the source colour: a source of 0 leaves it unchanged,
    // and 0.25 keeps three quarters of it.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    DrawProjectedShadow(chairShadowCentre, chairShadowHalfSize, true);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws the chair as seen from the sun, inverts the picture and reads it back into a luminance
// texture that DrawShadows projects on the ground. It clears the frame buffer and replaces both
// matrices, so the camera has to be set again before anything else is drawn.
void Arena::BakeChairShadow()
{
    if (!refereeChair) return;
    glDisable(GL_BLEND);
    const Aabb& box = refereeChair->box;
    chairShadowCentre.Add(box.min, box.max);
    chairShadowCentre.Scale(0.5f);
    Vec3 diagonal;
    diagonal.Sub(box.max, box.min);
    // Half the box's diagonal is the radius of a sphere around the whole chair. For s = 10 the eye
    // stands 20 units from the centre, the chair lies between 10 and 30, and the planes at 5 and
    // 35 enclose it.
    const float s = diagonal.Length() * 0.5f;
    chairShadowHalfSize = s;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-s, s, -s, s, 0.5 * s, 3.5 * s);
    const Vec3& c = chairShadowCentre;
    // The same direction as the sun light in SetArenaLightPositions, so the shadow agrees with the
    // lighting.
    gluLookAt(c.x - 0.45452f * 2 * s, c.y + 0.766f * 2 * s, c.z - 0.45452f * 2 * s, c.x, c.y, c.z, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, kChairShadowSize, kChairShadowSize);
    glClearColor(1, 1, 1, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Frees the texture of an earlier bake.
    delete chairShadow;
    chairShadow = new Texture;
    glGenTextures(1, &chairShadow->glId);
    chairShadow->width = chairShadow->height = kChairShadowSize;
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    DisableLighting();
    refereeChair->DrawSilhouette();

    // Inverted: the chair white on black, so that it darkens the ground where white.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    UnbindBuffers();
    // With a white quad this blend gives one minus the colour already there, so the white
    // background becomes 0.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    DrawTintedQuad(-1, -1, 1, 1, 255, 255, 255, 255, 0, 0, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<uint8_t> rgba(kChairShadowSize * kChairShadowSize * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kChairShadowSize, kChairShadowSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> luminance(kChairShadowSize * kChairShadowSize);
    // The picture is grey, so the red byte of each four-byte pixel is enough.
    for (size_t i = 0; i < luminance.size(); ++i) luminance[i] = rgba[4 * i];
    glBindTexture(GL_TEXTURE_2D, chairShadow->glId);
    Texture::UploadMipmaps(g_UseTextureCompression ? GL_COMPRESSED_LUMINANCE_ARB : GL_LUMINANCE8, GL_LUMINANCE, 1,
                           kChairShadowSize, kChairShadowSize, luminance.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glDepthMask(GL_TRUE);
    // The bake narrowed the viewport to 256 by 256; drawing needs the full display size again.
    glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
}

void Arena::DrawLensFlare(float, const Net* net, const Vec3* ball, const std::vector<const SunOccluder*>& bodies)
{
    if (!g_CurrentCamera) return;
    const Camera& camera = *g_CurrentCamera;
    const Vec3& eye = camera.view.eye;
    Vec3 sun;
    // A fixed offset from the eye keeps the sun in the same direction wherever the camera moves.
    sun.Add(eye, Vec3{-45.0f, 45.0f, -45.0f});
    int brightness = 0;
    // The flare fades as the sun leaves the view: 255 with its centre in view, 96 within a margin
    // of 3, 16 within 10, otherwise 0.
    if (camera.SphereInView(sun, 10.0f)) {
        if (camera.SphereInView(sun, 0.0f))
            brightness = 255;
        else
            brightness = camera.SphereInView(sun, 3.0f) ? 96 : 16;
    }
    if (brightness == 255) {
        brightness = cloud ? cloud->ClearSkyAt(g_SunDirection) : 255;
        // A hidden centre counts 2 and each of four points 3 units around it counts 1. Every hit
        // halves the brightness, so from 255 a hidden centre alone leaves 63 and all five points
        // hidden leave 3.
        int hits = IsSunOccluded(sun, eye, net, ball, bodies) ? 2 : 0;
        const Vec3* axes[2] = {&camera.right, &camera.up};
        for (const Vec3* axis : axes)
            for (float side : {3.0f, -3.0f}) {
                Vec3 point;
                point.MulAdd(sun, *axis, side);
                if (IsSunOccluded(point, eye, net, ball, bodies)) ++hits;
            }
        brightness >>= hits;
    }
    if (brightness == 0) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    FlushQuadBatch();
    Vec3 screen;
    camera.ProjectToScreen(sun, screen);
    screen.z = 0.0f;
    int group = -1;
    for (const FlareSprite& sprite : kFlare) {
        if (sprite.texture != group) {
            // Queued quads must be drawn before the next texture is bound, or they would appear
            // with the wrong picture.
            FlushQuadBatch();
            group = sprite.texture;
            BindTexture(flareTextures[group]);
        }
        Vec3 centre;
        centre.SetScaled(screen, sprite.t);
        QueueBillboardQuad(centre, sprite.halfWidth, sprite.r, sprite.g, sprite.b, static_cast<uint8_t>(brightness));
    }
    // The last group has to go out while additive blending is still set.
    FlushQuadBatch();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
