/*
 * Gives the pause screens one place to read and change the running play. Each method fetches the
 * play state anew and falls back to a neutral answer when there is none, so no pointer to it is
 * kept between calls. The methods are virtual, and an installed source replaces the default one
 * for callers of GetPauseSource.
 */
#include "states/overlays/PauseSource.h"

#include "frontend/framework/ScreenRegistry.h"
#include "graphics/camera/Camera.h"
#include "sim/teams/Team.h"
#include "states/GameStateInGame.h"
#include "states/GameStateParentGame.h"
#include "states/GameStateTraining.h"
#include "states/hooks/ReplayHooks.h"
#include "states/hooks/ScriptHooks.h"

namespace {

PauseSource g_PlayStateSource;
PauseSource* g_InstalledSource = nullptr;

GameStateInGame* Match()
{
    GameStateParentGame* play = GetPlayState();
    // The id shows that the object is a match, which is what makes the cast valid; a drill gives
    // null.
    return play && play->id == kStateInGame ? static_cast<GameStateInGame*>(play) : nullptr;
}

Team* TeamOf(int team)
{
    GameStateParentGame* play = GetPlayState();
    // Rejects a team number outside 0 and 1 before it can reach GetTeam.
    if (!play || team < 0 || team > 1) return nullptr;
    return play->GetTeam(team);
}

}  // namespace

bool PauseSource::IsRunning() const { return GetPlayState() != nullptr; }

bool PauseSource::IsTraining() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->IsTraining();
}

bool PauseSource::IsEnded() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->IsMatchEnded();
}

bool PauseSource::ScriptRunning() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->scripts && play->scripts->IsRunning();
}

bool PauseSource::ReplayAvailable() const
{
    GameStateInGame* match = Match();
    // The screen must be registered as well as the frames recorded, or the menu would offer a
    // replay that nothing can show.
    return match && match->replay && match->replay->HasFrames() && IsScreenRegistered(ScreenId::ReplayViewer);
}

bool PauseSource::HasTeam(int team) const { return TeamOf(team) != nullptr; }

int PauseSource::TeamSideSign(int team) const
{
    const Team* t = TeamOf(team);
    // Without a team the sides still differ: team 0 gets -1 and team 1 gets 1.
    return t ? t->GetSideSign() : (team == 0 ? -1 : 1);
}

int PauseSource::TeamPoints(int team) const
{
    const Team* t = TeamOf(team);
    return t ? static_cast<int>(t->GetPoints()) : 0;
}

int PauseSource::TeamSetsWon(int team) const
{
    const Team* t = TeamOf(team);
    return t ? static_cast<int>(t->GetSetsWon()) : 0;
}

const MatchStatistics* PauseSource::Statistics() const
{
    GameStateParentGame* play = GetPlayState();
    return play ? play->GetStatistics() : nullptr;
}

int32_t PauseSource::CameraMode() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->camera ? static_cast<int32_t>(play->camera->mode) : kCameraService1;
}

float PauseSource::CameraEyeZ() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->camera ? play->camera->view.eye.z : 0.0f;
}

int32_t PauseSource::SavedCameraMode() const
{
    GameStateParentGame* play = GetPlayState();
    return play && play->scripts ? play->scripts->SavedCameraMode() : kCameraService1;
}

void PauseSource::ChooseCameraMode(int32_t mode, float dt)
{
    GameStateParentGame* play = GetPlayState();
    // A mode outside the range from kCameraService1 to kCameraDynamic is ignored and leaves the
    // camera as it was.
    if (!play || !play->camera || mode < kCameraService1 || mode > kCameraDynamic) return;
    // The leading :: is needed because the member function CameraMode hides the type of that name.
    // The mode is set first so that the restart below frames the new one.
    play->camera->mode = static_cast<::CameraMode>(mode);
    play->RestartMatchCamera(dt);
}

MenuBase* PauseSource::NewHud()
{
    GameStateParentGame* play = GetPlayState();
    return play ? play->NewHud() : nullptr;
}

MenuBase* PauseSource::NewReplayViewer() { return CreateRegisteredScreen(ScreenId::ReplayViewer); }

void PauseSource::RestartDrill()
{
    GameStateParentGame* play = GetPlayState();
    if (!play || !play->IsTraining()) return;
    auto* training = static_cast<GameStateTraining*>(play);
    // A restart can be asked for after the drill has ended, so the ended flag is cleared along
    // with the request.
    training->ended = 0;
    training->Counters().RequestRestart();
}

void PauseSource::ApplySoundOptions()
{
    if (GameStateParentGame* play = GetPlayState()) play->UpdateMusic(1.0f, 1.0f, 1.0f);
}

PauseSource& GetPauseSource() { return g_InstalledSource ? *g_InstalledSource : g_PlayStateSource; }

// The pointer is kept but never deleted here, so the source must live for as long as it is
// installed.
void SetPauseSource(PauseSource* source) { g_InstalledSource = source; }
