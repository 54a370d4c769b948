// A dressed body's own images: the skin composed with its suit, and its portrait.
// Both are drawn into the back buffer and read back.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "graphics/animation/AnimationClip.h"
#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinnedModel.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "shell/display/DisplayMode.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "world/bodies/BodyModel.h"
#include "world/bodies/SkeletonPose.h"
#include "world/sand/SandSpurts.h"

namespace {

constexpr int kPortraitSize = 128;
constexpr int kPortraitClip = 36;
// In radians, just under an eighth of a turn: the facing built from it is about (0.707, -0.707).
constexpr float kPortraitHeading = 0.785375f;
constexpr float kSkinSpecular[3] = {0.5078125f, 0.34635416f, 0.28125f};

// The square is drawn in the back buffer, so its side follows the display height: 480 lines give
// 256, 768 give 512.
int ComposedSize()
{
    if (g_DisplayMode.height < 256) return 128;
    if (g_DisplayMode.height < 512) return 256;
    return 512;
}

void DrawLayer(Texture* layer)
{
    if (!layer) return;  // a missing layer is left out
    layer->Bind();
    DrawFullScreenQuad(255, true, false);
}

}  // namespace

int BodyModel::ComposedSkinSize() { return ComposedSize(); }

// Draws the skin and then the suit into a corner of the back buffer, reads the result back and
// uploads it as a texture. It needs a current OpenGL context and destroys what the back buffer
// held. The matrices and viewport are put back, but depth test, lighting, culling and blending
// stay off, and the texture manager keeps a single search folder.
void BodyModel::ComposeSkin(uint8_t skin, uint8_t suit)
{
    if (!textured) return;
    const int size = ComposedSize();
    glViewport(0, 0, size, size);
    delete composedSkin;
    composedSkin = nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 3);

    // This body takes one fixed skin image whatever the skin number; the suit is still chosen by
    // number.
    const bool tavro = looks.BodyIndex() == 1;
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, ".\\");
    char name[kTextureNameSize];
    if (tavro)
        snprintf(name, sizeof name, "Models\\textures\\Tmain");
    else
        snprintf(name, sizeof name, "Models\\%s\\Skin\\%03i\\main", GenderFolder(), skin);
    Texture* skinLayer = g_TextureManager.Get(name, nullptr, true);
    // Numbers are padded to three digits, so suit 7 of the men's folder is Models\Man\Suit\007.
    snprintf(name, sizeof name, "Models\\%s\\Suit\\%03i", GenderFolder(), suit);
    Texture* suitLayer = g_TextureManager.Get(name, nullptr, true);

    for (Model* model : {cpuTarget}) {
        if (!model) continue;
        for (ModelSubmesh& submesh : model->submeshes)
            for (int i = 0; i < 3; ++i) submesh.specular[i] = kSkinSpecular[i];
    }
    // These submeshes belong to the library's body, so the highlight colour also reaches other
    // bodies that share it.
    if (body)
        for (SkinnedSubmesh& submesh : body->submeshes)
            for (int i = 0; i < 3; ++i) submesh.specular[i] = kSkinSpecular[i];

    composedSkin = new Texture;
    composedSkin->width = composedSkin->height = static_cast<uint16_t>(size);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // A missing skin layer then leaves black under the suit instead of pixels from an earlier
    // frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    DrawLayer(skinLayer);
    glEnable(GL_BLEND);
    // With a suit alpha of 0.25, a suit value of 200 over a skin value of 100 gives 50 + 75 = 125.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // the suit's alpha lets the skin show
    DrawLayer(suitLayer);
    glDisable(GL_BLEND);
    glFlush();
    glFinish();

    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &composedSkin->glId);
    glBindTexture(GL_TEXTURE_2D, composedSkin->glId);
    // Rows are written without padding, matching the buffer's 3 x size bytes per row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    Texture::UploadMipmaps(g_UseTextureCompression ? GL_COMPRESSED_RGB_ARB : GL_RGB8, GL_RGB, 3, size, size,
                           pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();

    // The layers can go now: their pixels are already copied into the composed image.
    if (suitLayer) g_TextureManager.Release(suitLayer);
    if (skinLayer) g_TextureManager.Release(skinLayer);
    if (tavro) {
        // The special body names "Tmain": that record takes the composed image.
        g_TextureManager.folderCount = 1;
        g_TextureManager.SetFolder(0, "Models\\textures\\");
        // Swapping the OpenGL names leaves the cached record in place, so whoever holds it sees
        // the new image. If it held name 5 and the composed skin 9, it ends with 9, and deleting
        // the composed skin frees 5. If the record can't be had, the image stays in composedSkin.
        if (Texture* tmain = g_TextureManager.Get("Tmain", nullptr, true)) {
            std::swap(tmain->glId, composedSkin->glId);
            g_TextureManager.Release(tmain);
            sharedMain = nullptr;
            delete composedSkin;  // now holds the old "Tmain" image
            composedSkin = nullptr;
        }
    }
    glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
}

// Poses the body with its own animation code, draws it into a corner of the back buffer and reads
// that back into the portrait texture. Without textures or a bank it does nothing, and an earlier
// portrait stays. Everything the posing moves is saved first and restored after the read.
void BodyModel::RenderPortrait()
{
    if (!textured || !animator.bank) return;
    const uint8_t hardware = g_GameOptions.useHardware;
    // Off until the last line, so the portrait is drawn the same way whatever the option says.
    g_GameOptions.useHardware = 0;
    glViewport(0, 0, kPortraitSize, kPortraitSize);
    delete portrait;
    portrait = new Texture;
    portrait->width = portrait->height = kPortraitSize;
    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &portrait->glId);
    glBindTexture(GL_TEXTURE_2D, portrait->glId);
    glClearColor(99.0f / 255.0f, 169.0f / 255.0f, 46.0f / 255.0f, 1.0f);
    // The loading screen between the steps that build bodies leaves depth writes off,
    // which would keep the clear from reaching the depth buffer and hide the body.
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The portrait poses the body; afterwards it is put back as it was, so that a body
    // built with textures plays on exactly like one built without.
    const BodyState saved = SaveState();
    SandSpurts* spurts = sandSpurts;
    // Update skips the sand while this is none; otherwise a foot moved by the portrait pose could
    // throw sand in the venue. SaveState doesn't cover the pointer, so it is kept by hand.
    sandSpurts = nullptr;
    animator.current.Reset();
    animator.queued.Reset();
    animator.target.Reset();
    animator.crossFadeLeft = -1.0f;
    animator.StartClipByIndex(kPortraitClip);
    animator.facing.Set(std::sin(kPortraitHeading), -std::cos(kPortraitHeading));
    Update(1.0f, g_WorldOrigin);
    // With partsOnDemand, Update has moved only the head's part; this brings the others to the
    // portrait pose before the drawing reads them.
    UpdatePartBoxes();
    Vec3 z = AxisOf(animator.world, 2), head;
    HeadMatrix().GetTranslation(head);
    Vec3 eye;
    eye.MulAdd(head, z, 10.0f);
    if (AnimationClip* clip = animator.current.clip) {
        // Pose starts a head turn only on a clip carrying this bit, so it is set just for the
        // call.
        clip->clipFlags |= kClipFlagHeadLook;
        // A full second adds 3 to the look blend, which passes 1 and is clamped, so the head turns
        // all the way in this one call if the eye is within the look cone.
        Pose(eye, 1.0f);
        clip->clipFlags &= static_cast<uint8_t>(~kClipFlagHeadLook);
    }
    // Done after Pose, so the gaze is aimed at the unraised eye. The point looked at rises twice
    // as far as the eye, which tilts the view slightly upward.
    head.y += animator.scale;
    eye.y += animator.scale * 0.5f;

    Camera local;
    // The local camera serves when none is current. It dies with this function, so the global
    // pointer must be put back before returning.
    Camera* camera = g_CurrentCamera ? g_CurrentCamera : &local;
    Camera* previous = g_CurrentCamera;
    g_CurrentCamera = camera;
    camera->Set(eye, head, 20.0f, 1.0f, 5000.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The same angle, aspect and depth range as the camera above; the two must be changed
    // together.
    gluPerspective(20.0, 1.0, 1.0, 5000.0);
    glMatrixMode(GL_MODELVIEW);
    // Must follow the posing and the camera setup, since it skins the mesh from the present bones
    // and measures the view depth.
    UpdateSkeleton();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Draw();
    DrawHair();
    glFlush();
    glFinish();

    std::vector<uint8_t> pixels(kPortraitSize * kPortraitSize * 4);
    glEnable(GL_TEXTURE_2D);
    // Drawing the body may have bound other textures, so the portrait is bound again before the
    // upload.
    glBindTexture(GL_TEXTURE_2D, portrait->glId);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kPortraitSize, kPortraitSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Texture::UploadMipmaps(GL_RGBA8, GL_RGBA, 4, kPortraitSize, kPortraitSize, pixels.data());

    glDepthMask(depthWrites);
    RestoreState(saved);
    sandSpurts = spurts;
    // The camera is left on a fixed view, not the one it had, and both matrices end as identity:
    // whoever draws next must set them.
    camera->Set(Vec3{101.0f, 101.0f, 101.0f}, Vec3{100.0f, 100.0f, 100.0f}, 45.0f, 1.0f, 5000.0f);
    g_CurrentCamera = previous;
    glDepthFunc(GL_ALWAYS);
    glViewport(0, 0, g_DisplayMode.width, g_DisplayMode.height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    g_GameOptions.useHardware = hardware;
}

// Holds the moving state only: meshes, textures and collision triangles are left out. A field that
// Update or Pose newly changes must be added here and in RestoreState.
BodyModel::BodyState BodyModel::SaveState() const
{
    BodyState state;
    state.animator = animator;
    state.breastBones[0] = breastBones[0];
    state.breastBones[1] = breastBones[1];
    state.hairNodes = hairNodes;
    state.hairPrevNodes = hairPrevNodes;
    state.hairLag = hairLag;
    state.hairTime = hairTime;
    // The rig is copied by value, so the body keeps its own; without a chain the saved rig stays
    // at its defaults and is never read.
    if (hairRig) state.hairRig = *hairRig;
    for (int side = 0; side < 2; ++side) {
        state.jiggleAnchors[side] = jiggleAnchors[side];
        state.jiggleMasses[side] = jiggleMasses[side];
        state.jiggleVelocities[side] = jiggleVelocities[side];
    }
    state.skeletonDirty = skeletonDirty;
    for (int i = 0; i < kCollisionPartCount; ++i) {
        state.partBoxes[i] = parts[i].box;
        state.partMatrices[i] = parts[i].matrix;
        state.previousBottoms[i] = parts[i].previousBottom;
    }
    state.neckMatrix = neckMatrix;
    state.chestInverse = chestInverse;
    state.neckInverse = neckInverse;
    state.box = box;
    // The flag and its world matrix go together: a part update still pending before the portrait
    // is then carried out afterwards for the right place.
    state.partsStale = partsStale;
    state.partsWorld = partsWorld;
    state.headLook = headLook;
    state.lookBlend = lookBlend;
    return state;
}

void BodyModel::RestoreState(const BodyState& state)
{
    animator = state.animator;
    breastBones[0] = state.breastBones[0];
    breastBones[1] = state.breastBones[1];
    hairNodes = state.hairNodes;
    hairPrevNodes = state.hairPrevNodes;
    hairLag = state.hairLag;
    hairTime = state.hairTime;
    // Written into the existing rig, so pointers to it stay valid.
    if (hairRig) *hairRig = state.hairRig;
    for (int side = 0; side < 2; ++side) {
        jiggleAnchors[side] = state.jiggleAnchors[side];
        jiggleMasses[side] = state.jiggleMasses[side];
        jiggleVelocities[side] = state.jiggleVelocities[side];
    }
    skeletonDirty = state.skeletonDirty;
    for (int i = 0; i < kCollisionPartCount; ++i) {
        parts[i].box = state.partBoxes[i];
        parts[i].matrix = state.partMatrices[i];
        parts[i].previousBottom = state.previousBottoms[i];
        // The triangles may have been built from other matrices than those just restored, so
        // CollideSphere has to build them afresh.
        parts[i].trianglesCurrent = 0;
    }
    neckMatrix = state.neckMatrix;
    chestInverse = state.chestInverse;
    neckInverse = state.neckInverse;
    box = state.box;
    partsStale = state.partsStale;
    partsWorld = state.partsWorld;
    headLook = state.headLook;
    lookBlend = state.lookBlend;
}
