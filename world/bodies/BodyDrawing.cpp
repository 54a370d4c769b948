// Drawing a body: the per-frame skeleton (build and breast scaling, CPU skinning), the
// texture swap into the shared records, body and hair, and the sun shadow.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/Texture.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "world/bodies/BodyModel.h"

namespace {

// Bone scale rows for build 1 (row 0) and build 3 (row 1); build 2 scales nothing.
struct BoneScale {
    // The two bones share one scale; a bone without a partner is listed twice and scaled once.
    uint8_t bones[2];
    float rows[2];
};
constexpr BoneScale kBuildScales[] = {
    {{0, 1}, {1.0f, 1.1f}},   {{2, 5}, {0.9f, 1.05f}},  {{3, 6}, {0.9f, 1.05f}},
    {{4, 7}, {0.95f, 1.05f}}, {{8, 8}, {0.8f, 1.1f}},   {{10, 10}, {0.75f, 1.1f}},
    {{12, 15}, {0.9f, 1.1f}}, {{13, 16}, {0.9f, 1.1f}}, {{14, 17}, {0.95f, 1.02f}},
};

// Unforced calls skip 23 times and render on the 24th.
constexpr int kShadowRenderEvery = 24;
// How far a shadow shifts along both x and z for each unit of height.
constexpr float kSunSlope = 0.5933682f;  // 0.45452 / 0.766
constexpr float kFootShadowHeight = 0.5f;

// Copies only the GL texture name, so models bound to the shared record show this body's picture.
// If either pointer is null, the shared record keeps its previous name.
void SwapId(Texture* shared, const Texture* own)
{
    if (shared && own) shared->glId = own->glId;
}

}  // namespace

bool BodyModel::HardwareSkinning() const { return g_GameOptions.useHardware && g_UseVertexPrograms; }

// Must run before Draw and DrawHair each frame: it stores the viewDepth they test and, without
// hardware skinning, fills the meshes they draw.
void BodyModel::UpdateSkeleton()
{
    animator.EnsureLimbs();
    // Scaling changes the matrices in place, so the flag is cleared afterwards to keep one pose
    // from being scaled twice.
    if (skeletonDirty) {
        if (buildIndex != 1) {
            // Index 0 takes row 0 and index 2 takes row 1; index 1 never gets here.
            const int row = (buildIndex >> 1) & 1;
            for (const BoneScale& entry : kBuildScales) {
                animator.boneMatrices[entry.bones[0]].ScaleAxes(entry.rows[row]);
                if (entry.bones[1] != entry.bones[0]) animator.boneMatrices[entry.bones[1]].ScaleAxes(entry.rows[row]);
            }
        }
        breastBones[0].ScaleAxes(breastScale);
        breastBones[1].ScaleAxes(breastScale);
        skeletonDirty = 0;
    }
    // Without a camera the depth is -1, which counts as out of view, so nothing is skinned or
    // drawn.
    viewDepth = g_CurrentCamera ? g_CurrentCamera->BoxInView(box) : -1.0f;
    if (viewDepth <= 0.0f || HardwareSkinning() || !textured || !body || !cpuTarget) return;
    SanitiseHeadMatrix();
    // Only bodies with the full bone count take the two breast matrices as well.
    if (body->boneCount == kMaxSkinBones)
        body->SkinForAnimator(*cpuTarget, animator, std::span<const Matrix4, 2>(breastBones, 2));
    else
        body->SkinForAnimator(*cpuTarget, animator);
    if (hairRig && hairSkinnedModel && hairModel) {
        // The rig's first bone follows the head, so it is refreshed before every skinning.
        hairRig->bones[0] = HeadMatrix();
        hairSkinnedModel->SkinOnCpu(*hairModel, hairRig->bones, hairRig->boneCount);
    }
}

void BodyModel::SanitiseHeadMatrix()
{
    Matrix4& head = parts[kPartHead].matrix;
    // A usable affine matrix has 1 in its last element. Any other value resets the head to
    // identity, moved 1000 units along x.
    if (head.m[15] != 1.0f) {
        head.SetIdentity();
        head.m[12] = 1000.0f;
    }
}

void BodyModel::SwapTextures()
{
    SwapId(sharedMain, composedSkin);
    SwapId(sharedBody, bodyTexture);
    SwapId(sharedHair, hairTexture);
    SwapId(sharedFace, faceTexture);
}

void BodyModel::Draw()
{
    // The shared records may still hold another body's textures, so they are swapped before every
    // draw.
    SwapTextures();
    if (viewDepth <= 0.0f || !body) return;
    if (HardwareSkinning()) {
        EnableSkinProgramState();
        if (body->boneCount == kMaxSkinBones)
            body->DrawForAnimator(animator, std::span<const Matrix4, 2>(breastBones, 2));
        else
            body->DrawForAnimator(animator);
        if (hairRig && hairSkinnedModel) {
            hairRig->bones[0] = HeadMatrix();
            hairSkinnedModel->Draw(nullptr, hairRig->bones, hairRig->boneCount);
        }
        DisableSkinProgramState();
    } else if (cpuTarget) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        // The CPU-skinned body is in its own space and needs the world matrix here.
        glMultMatrixf(animator.world.m);
        cpuTarget->Draw();
        glPopMatrix();
    }
}

void BodyModel::DrawHair()
{
    SwapTextures();
    if (viewDepth <= 0.0f || !hairModel) return;
    const bool skinned = hairSkinnedModel != nullptr;
    if (skinned && HardwareSkinning()) return;  // drawn with the body
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (!skinned) glMultMatrixf(HeadMatrix().m);  // a CPU-skinned hair is already in world space
    hairModel->Draw();
    glPopMatrix();
}

// Tests the spot where the body's shadow falls, not the body itself: at height 10 the centre moves
// about 5.9 along x and z, then drops to the ground.
bool BodyModel::InView() const
{
    if (!g_CurrentCamera) return false;
    Vec3 p;
    animator.world.GetTranslation(p);
    p.x += kSunSlope * p.y;
    p.z += kSunSlope * p.y;
    p.y = 0.0f;
    return g_CurrentCamera->SphereInView(p, 0.5f * halfHeight);
}

void BodyModel::RenderShadow(bool force)
{
    // The counter goes up, not down, and returns to zero only after a completed render; a forced
    // call ignores it.
    if (!force && shadowCountdown < kShadowRenderEvery - 1) {
        ++shadowCountdown;
        return;
    }
    if (!shadowCamera || !shadowCamera->targetTexture) return;
    glDisable(GL_BLEND);
    if (g_UseVertexPrograms) glDisable(GL_VERTEX_PROGRAM_ARB);
    Vec3 p;
    animator.world.GetTranslation(p);
    const float h = halfHeight;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The eye sits 2h from the body's centre, since the sun direction has unit length, so the
    // depth range reaches 1.5h to either side of it.
    glOrtho(-h, h, -h, h, 0.5f * h, 3.5f * h);
    // The view goes into the projection matrix, which leaves the modelview free to hold just world
    // and bone matrices for each part.
    gluLookAt(p.x - 2.0f * h * 0.45452f, p.y + 2.0f * h * 0.766f, p.z - 2.0f * h * 0.45452f, p.x, p.y, p.z, 0.0, 1.0,
              0.0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    shadowCamera->BeginFrame();
    glDepthMask(GL_FALSE);
    // Every fragment passes and no depth is written, so the parts merge into one silhouette
    // whatever their order.
    glDepthFunc(GL_ALWAYS);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    for (int i = 0; i < kShadowPartCount; ++i) {
        // Parts 7 and 4 are left out while the lower leg on their side reaches below 0.5.
        if (i == 7 && parts[kPartRightLowerLeg].box.min.y < kFootShadowHeight) continue;
        if (i == 4 && parts[kPartLeftLowerLeg].box.min.y < kFootShadowHeight) continue;
        if (!shadowParts[i]) continue;
        // Shadow parts have no entry for bones 9 and 10: part 8 uses bone 8, part 9 uses bone 11.
        const int bone = i <= 8 ? i : i + 2;
        glLoadMatrixf(animator.world.m);
        glMultMatrixf(animator.boneMatrices[bone].m);
        shadowParts[i]->Draw();
    }
    // The extra model is drawn without the body's world matrix.
    glLoadIdentity();
    if (extraShadowModel) extraShadowModel->DrawSilhouette();
    // Waits until GL has finished the silhouette before the frame is closed.
    glFinish();
    shadowCamera->EndFrame();
    shadowCountdown = 0;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    // Both stacks pushed above are popped: the play state's projection comes back.
    glMatrixMode(GL_PROJECTION);
    // Each pop must follow its own glMatrixMode, as the two stacks are separate.
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void BodyModel::DrawProjectedShadow()
{
    // Uses the picture RenderShadow last made, which may be several frames old, but places it at
    // the body's current position.
    if (!shadowCamera || !shadowCamera->targetTexture) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, shadowCamera->targetTexture);
    Vec3 p;
    animator.world.GetTranslation(p);
    ::DrawProjectedShadow(p, halfHeight, true);
}

void BodyModel::DrawBlobShadow(Texture* texture)
{
    // With no texture given, whichever one is already bound stays in use.
    if (texture) texture->Bind();
    DrawBoxShadow(box.min, box.max);
}
