/*
 * Draws a play state's 3D scene in a fixed order of passes, then sets up and closes the 2D pass.
 * The passes share OpenGL's global state: blending, lighting, depth writes and bound buffers carry
 * over from one to the next, so moving a pass means checking what it inherits and what it leaves.
 * Begin2D and End2D must be called as a pair, since one pushes the matrices that the other pops.
 */
#include "states/scene/SceneDrawing.h"

#include <GL/gl.h>

#include "graphics/models/Model.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "shell/display/GlExtensions.h"
#include "shell/maths/Maths.h"
#include "shell/settings/GameOptions.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "states/FrameTimings.h"
#include "states/GameStateParentGame.h"
#include "world/bodies/BodyModel.h"
#include "world/net/Net.h"
#include "world/sand/SandSpurts.h"
#include "world/venue/Arena.h"
#include "world/venue/sea/Sea.h"

namespace {

constexpr uint8_t kShadowSimple = 1;
constexpr uint8_t kShadowComplex = 2;

void UnbindBuffers()
{
    // The entry point is an extension pointer, null where vertex buffers are not available, and
    // then there is nothing to unbind.
    if (!glBindBufferARB) return;
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

}  // namespace

void SceneDrawing::Draw(GameStateParentGame& state, bool bothTeamsHud)
{
    // Without bothTeamsHud the second entry is null, so the marker loop passes over team 1.
    Team* const teams[2] = {state.team0, bothTeamsHud ? state.team1 : nullptr};
    Arena* arena = state.arena;
    Ball* ball = state.ball;
    const int count = state.CountSceneModels();
    const uint8_t shadow = g_GameOptions.shadow;

    FrameTimer timer;
    // Closes a timed pass. The wait for the renderer is paid only while timings are being
    // collected, because glFinish stalls the pipeline.
    auto mark = [&timer](double FrameTimings::*field) {
        if (!g_FrameTimings) return;
        glFinish();  // measured: the renderer's work goes to the pass that asked for it
        timer.Mark(field);
    };
    glMatrixMode(GL_MODELVIEW);
    if (arena && arena->sea) arena->sea->DrawDeepWater();
    if (arena) arena->DrawOpaque();
    mark(&FrameTimings::sceneVenue);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    EnableLighting();

    const bool hardware = g_GameOptions.useHardware != 0;
    // The skin program state spans the bodies alone; hair is drawn in a second loop after it has
    // been switched off again.
    if (hardware) EnableSkinProgramState();
    for (int i = 0; i < count; ++i)
        if (BodyModel* body = state.GetSceneModel(i)) body->Draw();
    if (hardware) DisableSkinProgramState();
    for (int i = 0; i < count; ++i)
        if (BodyModel* body = state.GetSceneModel(i)) body->DrawHair();

    EnableLighting();
    if (arena && arena->refereeChair) arena->refereeChair->Draw();
    if (ball) state.ballDrawing.Draw(*ball);
    mark(&FrameTimings::sceneBodies);

    DisableLighting();
    glEnable(GL_BLEND);
    if (bothTeamsHud)
        for (int t = 0; t < 2; ++t)
            if (teams[t]) state.hudDrawings[t].DrawOnHeadGauges(teams[t]->Hud());

    // While a buffer is bound, OpenGL reads array pointers as offsets into it, so drawing from
    // plain memory needs both bindings cleared.
    UnbindBuffers();
    glEnable(GL_BLEND);
    if (arena && arena->sea) arena->sea->DrawShore();

    // Depth writes stay off from the markers through the shadows, so these overlays cannot hide
    // what is drawn later. They come back on before the transparent venue.
    glDepthMask(GL_FALSE);
    for (int t = 0; t < 2; ++t)
        if (teams[t]) state.hudDrawings[t].DrawMarkers(teams[t]->Hud());
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);

    if (shadow == kShadowComplex) {
        // Multiplies the ground by one minus the shadow's colour: a source of 0.25 over 0.8 leaves
        // 0.6, and black leaves the ground unchanged.
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
        for (int i = 0; i < count; ++i) {
            BodyModel* body = state.GetSceneModel(i);
            if (body && body->shadowInView) body->DrawProjectedShadow();
        }
    }
    // The source is added at full strength and the ground is scaled by one minus its alpha, so
    // black at alpha 0.5 halves the ground.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (shadow == kShadowSimple && ball) {
        for (int i = 0; i < count; ++i) {
            // The referee gets no blob shadow; the projected shadows above make no such exception.
            if (i == kRefereeSceneIndex) continue;
            BodyModel* body = state.GetSceneModel(i);
            if (body && body->InView()) body->DrawBlobShadow(state.ballDrawing.shadowTexture);
        }
    }
    if ((shadow == kShadowSimple || shadow == kShadowComplex) && ball)
        state.ballDrawing.DrawShadow(*ball, shadow == kShadowComplex);
    // Ordinary alpha blending must return here, as the two shadow blends would otherwise carry
    // over to the arena's shadows and the transparent venue.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (shadow == kShadowComplex && arena) arena->DrawShadows();

    mark(&FrameTimings::sceneShadows);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    if (arena) arena->DrawTransparent();

    EnableLighting();
    if (state.net) state.net->Draw();
    DisableLighting();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (state.sandSpurts) state.sandSpurts->Draw();
    mark(&FrameTimings::sceneLate);
}

void SceneDrawing::Begin2D()
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Modelview is left current, so transforms made by the 2D drawers do not land on the
    // projection matrix.
    glMatrixMode(GL_MODELVIEW);
    DisableSkinProgramState();
    DisableLighting();
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    UnbindBuffers();
}

void SceneDrawing::End2D()
{
    // The queued text has to go out before the pops, while the 2D matrices and depth settings
    // still hold.
    if (g_GameFont) g_GameFont->DrawQueued();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Modelview is popped last, which leaves it the current matrix mode for the next 3D drawing.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    EnableLighting();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}
