// The net's models, their binding to the cloth, the shadow strip and the drawing.
#include "world/net/Net.h"

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Files.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"

#include <GL/gl.h>

#include <utility>

namespace {

// The caller owns the returned model. A missing file and a failed read both give null, which the
// rest of the code here takes as a model that is simply not drawn.
Model* LoadModel(const char* path, bool isStatic)
{
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    Model* model = new Model;
    const bool ok = model->Read(file, isStatic);
    fclose(file);
    if (!ok) {
        delete model;
        return nullptr;
    }
    return model;
}

// With no current camera every box counts as in view, so the models are still drawn.
bool InView(const Aabb& box) { return !g_CurrentCamera || g_CurrentCamera->BoxInView(box) > 0.0f; }

}  // namespace

// The order matters: BindModels stores offsets from the points as the first Reset leaves them, so
// it needs both the loaded models and that Reset, and the second Reset comes only once the offsets
// are taken.
void Net::Init()
{
    netModel = LoadModel("Palazzetti\\Net.qmd", false);
    feelerModel = LoadModel("Palazzetti\\feeler.qmd", false);
    lowModel = LoadModel("Palazzetti\\NetLow.qmd", true);
    if (lowModel) {
        // Its parts are stored in another order than they are drawn in.
        if (lowModel->submeshCount >= 4) std::swap(lowModel->submeshes[0], lowModel->submeshes[3]);
        // Draw shifts the model down by kNetDrop but tests this box as it stands, so the box is
        // lowered here to match.
        lowModel->box.min.y -= kNetDrop;
        lowModel->box.max.y -= kNetDrop;
    }
    InitSimulation();
    animating = 0;
    Reset(false);
    BindModels();
    Reset(true);
    // UpdateMeshes returns at once while this is 0, so it is raised just for the one call that
    // fills the vertices.
    animating = 1;
    UpdateMeshes();
    pushSide = 0.0f;
    animating = 0;
    BuildShadowStrip();
    if (g_UseVertexBuffers) {
        glGenBuffersARB(1, &shadowBuffer);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, shadowBuffer);
        glBufferDataARB(GL_ARRAY_BUFFER_ARB, sizeof shadowStrip, shadowStrip, GL_STATIC_DRAW_ARB);
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    }
    shadowTexture = g_TextureManager.Get("netShadow", nullptr, false);
}

void Net::BindModels()
{
    meshBindings.clear();
    if (netModel) {
        meshBindings.resize(netModel->submeshCount);
        for (int s = 0; s < netModel->submeshCount; ++s) {
            const ModelSubmesh& submesh = netModel->submeshes[s];
            for (const ModelVertex& v : submesh.vertices)
                meshBindings[s].push_back(BindGridVertex(Vec3{v.x, v.y, v.z}));
        }
    }
    feelerBindings.clear();
    if (feelerModel && feelerModel->submeshCount > 0)
        for (const ModelVertex& v : feelerModel->submeshes[0].vertices)
            feelerBindings.push_back(BindAntennaVertex(Vec3{v.x, v.y, v.z}));
}

// Six vertices in pairs along z, each stored as u, v, x, y, z: the even one is the net's top
// projected with the sun's direction, the odd one lies under the net at x = 0. Along the strip u
// goes 0, kNetShadowMiddleU, 0, so the second half mirrors the first.
void Net::BuildShadowStrip()
{
    static const float kUv[6][2] = {{0, 0}, {0, 1}, {kNetShadowMiddleU, 0}, {kNetShadowMiddleU, 1}, {0, 0}, {0, 1}};
    const float zs[3] = {-kNetShadowHalfLength, 0.0f, kNetShadowHalfLength};
    for (int i = 0; i < 3; ++i) {
        Vec3 top{0.0f, kNetShadowTop, zs[i]}, ground;
        ProjectShadowPoint(top, g_SunDirection, ground);
        float* t = shadowStrip[2 * i];
        float* b = shadowStrip[2 * i + 1];
        t[2] = ground.x;
        t[3] = kGroundShadowHeight;
        t[4] = ground.z;
        b[2] = 0.0f;
        b[3] = kGroundShadowHeight;
        b[4] = zs[i];
    }
    for (int i = 0; i < 6; ++i) {
        shadowStrip[i][0] = kUv[i][0];
        shadowStrip[i][1] = kUv[i][1];
    }
}

// Pointers and buffer name go back to null and 0, so a second call finds nothing to free.
void Net::Release()
{
    meshBindings.clear();
    feelerBindings.clear();
    delete lowModel;
    delete netModel;
    delete feelerModel;
    lowModel = netModel = feelerModel = nullptr;
    if (shadowTexture) g_TextureManager.Release(shadowTexture);
    shadowTexture = nullptr;
    if (shadowBuffer) glDeleteBuffersARB(1, &shadowBuffer);
    shadowBuffer = 0;
}

void Net::Draw()
{
    if (g_GameOptions.shadow == 2) {
        // Multiplies what is on screen by the picture: a texel of 1 leaves the sand as it is, one
        // of 0.6 keeps 60% of it.
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        BindTexture(shadowTexture);
        // The strip's ends sit at the picture's edge: a repeating picture would bring the
        // middle of the net in beside the posts.
        if (shadowTexture) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        DisableLighting();
        // At half strength the strip would darken the sand by half even between the cords.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        if (shadowBuffer) {
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, shadowBuffer);
            // 20 bytes is five floats, u, v, x, y, z; the null pointer means offset 0 in the bound
            // buffer.
            glInterleavedArrays(GL_T2F_V3F, 20, nullptr);
        } else {
            UseClientArrays();
            glInterleavedArrays(GL_T2F_V3F, 20, shadowStrip);
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
        // Left bound, the buffer would turn later client-array pointers into offsets.
        if (shadowBuffer) glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        EnableLighting();
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.0f, -kNetDrop, 0.0f);
    if (animating) {
        if (InView(box)) {
            if (feelerModel) feelerModel->Draw();
            if (netModel) netModel->Draw();
        }
    } else if (lowModel && InView(lowModel->box)) {
        lowModel->Draw();
    }
    glPopMatrix();
}
