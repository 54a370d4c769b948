// A rally of the real match seen from the end-line camera with the athletes' projected
// shadows on the sand, saved with the artefacts for a person to judge the bodies in play.
#include <GL/gl.h>

#include <vector>

#include "graphics/camera/CameraMode.h"

#include "graphics/camera/Camera.h"
#include "shell/settings/GameOptions.h"
#include "states/hooks/ScriptHooks.h"
#include "sim/ball/Ball.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "states/GameStateInGame.h"
#include "tests/states/play/PlayStateFixture.h"
#include "world/bodies/BodyModel.h"

namespace {

class RallyShadows : public PlayStateFixture {};

}  // namespace

TEST_F(RallyShadows, TheEndLineCameraShowsTheAthletesShadowsOnTheSand)
{
    ASSERT_EQ(g_GameOptions.shadow, 2);
    Start(kStateInGame);
    auto* match = dynamic_cast<GameStateInGame*>(g_GameState);
    ASSERT_NE(match, nullptr);
    Team* teams[2] = {match->team0, match->team1};
    // The human serves when the ball is given; some way into the rally, with the camera
    // behind an end line and no cut-scene running, the shot is taken.
    int steady = 0, frame = 0;
    bool ready = false;
    for (; frame < 60 * 120 && !ready; ++frame) {
        Press(0, frame % 90 < 3);
        Frame();
        const bool waiting = teams[0]->GetStateId() == kTmWaitServe || teams[1]->GetStateId() == kTmWaitServe;
        const bool endLine =
            match->camera && (match->camera->mode == kCameraService1 || match->camera->mode == kCameraService2);
        const bool scripted = match->scripts && match->scripts->IsRunning();
        steady = !waiting && endLine && !scripted ? steady + 1 : 0;  // past any fade from a cut-scene
        ready = steady >= 75 && match->ball && match->ball->position.y > 3.0f;
    }
    ASSERT_TRUE(ready) << "no rally from the end line after " << frame << " frames";
    Screenshot("rally_end_line_shadows");
    // Every athlete in view has rendered its silhouette for its shadow, which darkens the sand.
    int casting = 0;
    for (int i = 0; i < match->CountSceneModels(); ++i)
        if (BodyModel* body = match->GetSceneModel(i); body && body->shadowInView) ++casting;
    EXPECT_GE(casting, 4);
    for (int i = 0; i < match->CountSceneModels(); ++i) {
        BodyModel* body = match->GetSceneModel(i);
        if (!body || !body->shadowInView || !body->shadowCamera) continue;
        glBindTexture(GL_TEXTURE_2D, body->shadowCamera->targetTexture);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        int white = 0;
        for (size_t p = 0; p < pixels.size(); p += 3) white += pixels[p] > 200;
        EXPECT_GT(white, w * h / 100) << "body " << i << " casts no silhouette";
    }
}
