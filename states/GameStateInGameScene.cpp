// What the match draws each frame and in which order: the 3D scene (venue, bodies,
// ball, HUD markers, shadows, net, sand), then in 2D the lens flare, the scene fade,
// the power meters and the overlays.
#include <GL/gl.h>

#include <vector>

#include "graphics/camera/Camera.h"
#include "graphics/models/Model.h"
#include "graphics/models/SkinPrograms.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "shell/display/GlExtensions.h"
#include "shell/display/RenderSwitches.h"
#include "shell/maths/Maths.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "states/FrameTimings.h"
#include "states/GameStateInGame.h"
#include "states/scene/SceneDrawing.h"
#include "world/net/Net.h"
#include "world/sand/SandSpurts.h"
#include "world/venue/Arena.h"
#include "world/venue/BodyOccluder.h"

void GameStateInGame::RenderScene(float) { SceneDrawing::Draw(*this, true); }

void GameStateInGame::DrawLensFlare(float dt)
{
    if (!arena) return;
    std::vector<BodyOccluder> occluders;
    for (Team* team : {team0, team1})
        for (int slot = 0; team && slot < 2; ++slot) occluders.emplace_back(team->PlayerByIndex(slot));
    if (referee && referee->GetBodyModel()) occluders.emplace_back(referee->GetBodyModel());
    std::vector<const SunOccluder*> bodies;
    for (const BodyOccluder& o : occluders) bodies.push_back(&o);
    const Vec3 ballPosition = ball ? ball->position : Vec3();
    arena->DrawLensFlare(dt, net, ball ? &ballPosition : nullptr, bodies);
}

void GameStateInGame::RenderFrame(float dt)
{
    if (!camera) return;
    FrameTimer timer;
    camera->BeginFrame();
    camera->Apply(camera->view);
    RenderScene(dt);
    if (g_FrameTimings) glFinish();  // measured: the renderer's work goes to the pass that asked for it
    timer.Mark(&FrameTimings::scene);
    SceneDrawing::Begin2D();
    DrawLensFlare(dt);
    DrawSceneFade(dt);
    if (team0) hudDrawings[0].DrawPowerMeter(team0->Hud());
    if (team1) hudDrawings[1].DrawPowerMeter(team1->Hud());
    DrawOverlays();
    DrawNetText();
    SceneDrawing::End2D();
    if (g_FrameTimings) glFinish();
    timer.Mark(&FrameTimings::twoD);
    camera->EndFrame();
    timer.Mark(&FrameTimings::present);
}
