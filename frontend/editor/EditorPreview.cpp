/*
 * Places, advances and draws the bodies that the editor screens show. RestartPreview puts one body
 * at the start of a clip, StepPreviews spends accumulated time in fixed updates, and DrawPreviews
 * renders the outcome with its own camera view. The last two skip null entries, so an array may
 * have gaps. The caller owns the accumulator and the bodies.
 */
#include "frontend/editor/EditorPreview.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "graphics/camera/Camera.h"
#include "graphics/models/SkinPrograms.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/settings/GameOptions.h"
#include "world/bodies/BodyModel.h"
#include "world/venue/ArenaLights.h"

namespace {

constexpr float kPreviewFov = 45.0f;
constexpr float kPreviewNear = 1.0f;
constexpr float kPreviewFar = 100.0f;

}  // namespace

void RestartPreview(BodyModel& body, const Vec3& position, const Facing& facing, AnimationClip* clip)
{
    Animator& animator = body.animator;
    animator.current.Reset();
    animator.queued.Reset();
    animator.target.Reset();
    animator.crossFadeLeft = -1.0f;
    // Only x and z are placed; y keeps its value.
    animator.position.x = position.x;
    animator.position.z = position.z;
    animator.facing = facing;
    animator.StartClip(clip, facing);
    animator.clipEnding = 0;
    animator.BuildWorldMatrix();
}

void StepPreviews(float& accumulator, BodyModel* const* bodies, const Vec3* lookTargets, int count)
{
    // An accumulated 0.04 makes two steps and leaves 0.0068 for the next call.
    while (accumulator > kEditorPreviewStep) {
        for (int i = 0; i < count; ++i)
            if (bodies[i]) bodies[i]->Update(kEditorPreviewStep, lookTargets[i]);
        accumulator -= kEditorPreviewStep;
    }
}

void DrawPreviews(BodyModel* const* bodies, int count, const Vec3& eye, const Vec3& target)
{
    // Returning before the pushes keeps the attribute stacks balanced.
    if (!g_CurrentCamera) return;
    // The bodies leave blending, texturing and arrays as a venue wants them; the menu's
    // text and widgets drawn after them need the menu's state back.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    g_CurrentCamera->Set(eye, target, kPreviewFov, kPreviewNear, kPreviewFar);
    SetArenaLightPositions();
    glEnable(GL_LIGHTING);
    for (int i = 0; i < count; ++i) {
        if (!bodies[i]) continue;
        bodies[i]->UpdatePartBoxes();
        bodies[i]->UpdateSkeleton();
    }
    // glClear obeys the depth mask, so writes must be on before the depth buffer is cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const bool hardware = g_GameOptions.useHardware != 0;
    if (hardware) EnableSkinProgramState();
    for (int i = 0; i < count; ++i)
        if (bodies[i]) bodies[i]->Draw();
    if (hardware) DisableSkinProgramState();
    // Hair waits until the skin programs are off again.
    for (int i = 0; i < count; ++i)
        if (bodies[i]) bodies[i]->DrawHair();
    if (g_UseVertexBuffers && glBindBufferARB) {
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
    glPopClientAttrib();
    glPopAttrib();
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    // glPopAttrib does not bring back matrix contents, so both are reset by hand.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
