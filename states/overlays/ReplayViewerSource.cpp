/*
 * Answers the replay viewer from the running match state. Every method looks the match up afresh
 * through Match() and keeps no pointer to it, so a match that ends between calls is noticed.
 * Without a match the getters give null, false, a zero position or the first service mode, and the
 * calls that act do nothing.
 */
#include "states/overlays/ReplayViewerSource.h"

#include "sim/ball/Ball.h"
#include "states/GameStateInGame.h"
#include "states/hooks/ScriptHooks.h"
#include "states/replay/ReplayRecorder.h"

namespace {

ReplayViewerSource g_MatchSource;
ReplayViewerSource* g_Source = nullptr;

// The downcast relies on a play state that is not training being a GameStateInGame, so training
// has to be ruled out before it.
GameStateInGame* Match()
{
    GameStateParentGame* play = GetPlayState();
    return play && !play->IsTraining() ? static_cast<GameStateInGame*>(play) : nullptr;
}

}  // namespace

Replay* ReplayViewerSource::LiveReplay()
{
    GameStateInGame* match = Match();
    return match ? ReplayOf(match->replay) : nullptr;
}

Replay* ReplayViewerSource::ViewReplay()
{
    GameStateInGame* match = Match();
    return match ? ReplayOf(match->viewReplay) : nullptr;
}

bool ReplayViewerSource::NoLocalHuman() const
{
    GameStateInGame* match = Match();
    return match && match->noLocalHuman;
}

Camera* ReplayViewerSource::MatchCamera()
{
    GameStateInGame* match = Match();
    return match ? match->camera : nullptr;
}

Vec3 ReplayViewerSource::BallPosition() const
{
    GameStateInGame* match = Match();
    return match && match->ball ? match->ball->position : Vec3{};
}

int32_t ReplayViewerSource::ScriptSavedCameraMode() const
{
    GameStateInGame* match = Match();
    return match && match->scripts ? match->scripts->SavedCameraMode() : kCameraService1;
}

void ReplayViewerSource::SetScriptSavedCameraMode(int32_t mode)
{
    GameStateInGame* match = Match();
    if (match && match->scripts) match->scripts->savedCameraMode = mode;
}

void ReplayViewerSource::RunDirector(float dt)
{
    if (GameStateInGame* match = Match()) match->RunCameraDirector(dt, false);
}

ReplayViewerSource& GetReplayViewerSource() { return g_Source ? *g_Source : g_MatchSource; }
// Only the pointer is kept, so the object must outlive its registration.
void SetReplayViewerSource(ReplayViewerSource* source) { g_Source = source; }
