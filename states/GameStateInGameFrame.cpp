// The match state's frame: the play gate, the fixed steps of play or of a cut-scene,
// the camera, the overlays, the bodies' skeletons and shadows, and the drawing.
#include <GL/gl.h>
#include <strings.h>

#include "frontend/framework/MenuBase.h"
#include "graphics/camera/MatchCameraDirector.h"
#include "net/NetSetupLink.h"
#include "shell/GameState.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/tuning/LevelConfig.h"
#include "states/FixedStep.h"
#include "states/FrameTimings.h"
#include "states/GameStateInGame.h"
#include "states/hooks/ReplayHooks.h"
#include "states/hooks/ScriptHooks.h"
#include "states/netplay/MatchNetPlay.h"
#include "states/overlays/ReplayScript.h"
#include "states/scene/CameraPlayInput.h"
#include "world/sand/SandSpurts.h"
#include "world/venue/Arena.h"

namespace {

// Set in a button byte while that button is held, so the byte is masked with this bit and not
// compared with 1.
constexpr uint8_t kDown = 0x80;
constexpr int kButtonConfirm = 0;
constexpr int kButtonBack = 1;
constexpr int kButtonPause = 8;
constexpr int kButtonStart = 9;

// Compares the prefix's length only and ignores case, so "showpitch2" begins with "ShowPitch".
bool NameBegins(const char* name, const char* prefix) { return strncasecmp(name, prefix, strlen(prefix)) == 0; }

}  // namespace

// Runs one whole frame. The return value is true on every path; leaving the match goes through
// g_RequestedStateId instead. The session checks come first, so a match that has just ended is
// neither stepped nor drawn.
bool GameStateInGame::Update(float dt)
{
    if (netPlay && (sessionLost || netPlay->Pump())) {
        // The session ended under the match (the host left, or a player of it did):
        // everyone goes back to the menus.
        NetLeaveSession();
        g_RequestedStateId = kStateMenu;
        g_NetRole = kNetRoleLost;
        return true;
    }
    // A frame without elapsed time still pumps netPlay above, but steps and draws nothing.
    if (dt == 0.0f) return true;
    if (CheckNetSession()) return true;
    FrameTimer timer;

    // Play needs each overlay present to be live. Without a local human the overlays cannot hold
    // play. The body check comes last so that it closes the gate even then.
    bool gate = true;
    if (currentOverlay) gate = currentOverlay->live != 0;
    if (nextOverlay) gate = gate && nextOverlay->live != 0;
    if (noLocalHuman) gate = true;
    if (!BodiesSound()) gate = false;

    const bool script = scripts && scripts->IsRunning();
    const bool replayPlaying = replay && replay->IsPlaying();
    const bool viewPlaying = viewReplay && viewReplay->IsPlaying();
    const MatchFramePlan plan = PlanMatchFrame(gate, replayPlaying, viewPlaying, script);
    // The controllers are polled either here with the whole frame time or inside each fixed step
    // with the step time, as the plan decides.
    if (plan.pollWholeFrame) PollControllers(dt);
    if (plan.clearRemainder) stepRemainder = 0.0f;
    if (plan.runSteps) {
        ::RunFixedSteps(stepRemainder, dt, [this](float step) {
            PollControllers(step);
            if (netPlay) netPlay->BeforeStep(step);
            // Asked again in each step, because a script can start or end in an earlier step of
            // the same frame.
            if (scripts && scripts->IsRunning())
                StepScriptedSequence(step);
            else
                StepMatch(step);
            if (netPlay) netPlay->AfterStep(step);
        });
        UpdateVenueEffects(dt);
    }
    if (plan.directorBeforeView && gate) RunCameraDirector(dt);
    if (plan.updateSpurts && sandSpurts) sandSpurts->Update(dt);
    if (plan.updatePartBoxes) UpdatePartBoxesExceptReferee();
    timer.Mark(&FrameTimings::steps);

    UpdateOverlays(dt);
    timer.Mark(&FrameTimings::overlays);

    // The view replay puts its poses in before the camera, skeletons and shadows are worked out
    // from them. RestoreLive follows the drawing, so the next frame's steps go on from the live
    // match.
    const bool viewShown = noLocalHuman && viewReplay && viewReplay->IsPlaying();
    if (viewShown) {
        viewReplay->ApplyPlayback();
        RunCameraDirector(dt);
    }
    UpdateSkeletons();
    RefreshShadows();
    // While timings are measured, this waits for the queued GL work, so that its cost counts as
    // shadows and not as drawing.
    if (g_FrameTimings) glFinish();
    timer.Mark(&FrameTimings::shadows);
    RenderFrame(dt);
    if (viewReplay && viewReplay->IsPlaying()) viewReplay->RestoreLive();
    return true;
}

void GameStateInGame::RunCameraDirector(float dt, bool restart)
{
    if (!camera) return;
    MatchCameraInput play;
    // Filled in before the mode is looked at, since each of the three branches hands the same
    // input to the director.
    FillCameraInput(play, kStateInGame, 0, replay && replay->IsPlaying());
    if (camera->mode == kCameraScripted && scripts && scripts->IsRunning()) {
        MatchCameraDirector::UpdateMatchCamera(*camera, play, dt, restart);
        return;
    }
    // The script has stopped but the mode still says scripted: the director runs with the saved
    // mode for this one call, then the scripted mode is put back. StepMatch makes the lasting
    // change.
    if (camera->mode == kCameraScripted && scripts) {
        camera->mode = static_cast<CameraMode>(scripts->SavedCameraMode());
        MatchCameraDirector::UpdateMatchCamera(*camera, play, dt, restart);
        camera->mode = kCameraScripted;
        return;
    }
    MatchCameraDirector::UpdateMatchCamera(*camera, play, dt, restart);
}

void GameStateInGame::StepMatch(float step)
{
    // Keeps skipWasDown current during play, so a button already held when a cut-scene starts does
    // not skip it.
    NoteSkipButtons();
    if (camera && camera->mode == kCameraScripted && scripts)
        camera->mode = static_cast<CameraMode>(scripts->SavedCameraMode());
    // The ball runs on its own time: with a scale of 2, a step of 0.01 s moves it by 0.005 s. A
    // scale of zero or less counts as 1, which avoids dividing by zero.
    const float scale = level ? level->GetBallScale() : 1.0f;
    const float ballStep = step / (scale > 0.0f ? scale : 1.0f);
    if (arena) arena->Update(step);
    if (referee) referee->Update(step);
    // Tested again after the referee's update: once a script runs, the rest of the step belongs to
    // it and the teams are not updated.
    if (scripts && scripts->IsRunning()) {
        StepScriptedSequence(step);
        return;
    }
    // The team whose side sign matches the sign of the ball's x is updated first. With the ball at
    // x = 3 and team0 on side 1, team0 leads; at x = 0, or without a ball, team1 does.
    Team* first = team1;
    if (ball && team0) {
        const float x = ball->position.x;
        if ((x > 0.0f && team0->GetSideSign() == 1) || (x < 0.0f && team0->GetSideSign() == -1)) first = team0;
    }
    Team* second = first == team0 ? team1 : team0;
    if (first) first->Update(step);
    // The first team's update may have started a script, and then the second team stays as it is.
    if (second && !(scripts && scripts->IsRunning())) second->Update(step);
    if (ball) ball->Update(ballStep, net, arena ? &arena->collision : nullptr);
    if (replay) replay->Record(step);
}

// Gives one bit for each controller, not for each button: controller 2 holding confirm gives 0x04,
// and pressing back as well leaves the mask unchanged.
uint8_t GameStateInGame::SkipButtonsDown() const
{
    uint8_t controllers[8];
    const int count = OverlayControllers(controllers);
    uint8_t mask = 0;
    for (int i = 0; i < count; ++i) {
        const ControllerState& c = g_Controllers[controllers[i]];
        for (int button : {kButtonConfirm, kButtonBack, kButtonPause, kButtonStart})
            if (c.button[button] & kDown) mask |= static_cast<uint8_t>(1u << controllers[i]);
    }
    return mask;
}

void GameStateInGame::NoteSkipButtons() { skipWasDown = SkipButtonsDown(); }

void GameStateInGame::StepScriptedSequence(float step)
{
    // Read before the script runs, so that a replay started by scripts->Update can be told from
    // one already playing. A playing replay also keeps the live bodies and ball from being
    // stepped.
    const bool replayWasPlaying = replay && replay->IsPlaying();
    if (!replayWasPlaying) {
        const float scale = level ? level->GetBallScale() : 1.0f;
        const float ballStep = step / (scale > 0.0f ? scale : 1.0f);
        if (arena) arena->Update(step);
        const int count = CountSceneModels();
        for (int i = 0; i < count; ++i) {
            if (IsRefereeModel(i)) {
                if (BodyModel* body = GetSceneModel(i)) body->Update(step, ball ? ball->position : Vec3());
            } else if (Player* athlete = GetScenePlayer(i)) {
                athlete->Step(step);
            }
        }
        if (ball) ball->Update(ballStep, net, arena ? &arena->collision : nullptr);
    }
    if (scripts) scripts->Update(step);

    // A skip is a new press of confirm, back, pause or start, outside a scene fade.
    const uint8_t down = SkipButtonsDown();
    // Only bits that were clear before count: from 0x01 to 0x03, controller 1 is the new press.
    // The old mask is replaced even during a scene fade, so a press made then is used up.
    const bool pressed = (down & ~skipWasDown) != 0;
    skipWasDown = down;
    const bool peerStop = netPlay && netPlay->ScriptStopRequested();
    if ((pressed || peerStop) && sceneFadeTime == kNoFade && scripts && scripts->IsRunning()) {
        scripts->End();
        // The host ends it for everyone; a client tells the host of its own skip.
        if (netPlay && (pressed || g_NetRole == kNetRoleHost)) netPlay->ScriptSkipped();
    }

    // The script may have ended by itself or by the skip above. The HUD then comes on, except
    // after the end of the match.
    if (!scripts || !scripts->IsRunning()) {
        if (!ended) ReplaceNextOverlay(NewHud());
        return;
    }
    // A replay that started in this step, or with its scene (whose first instructions run
    // inside the start), brings the replay marker on.
    auto isMarker = [](MenuBase* overlay) {
        auto* script = dynamic_cast<ReplayScript*>(overlay);
        return script && script->mode == kReplayScriptMarker;
    };
    if (replay && replay->IsPlaying() && (!replayWasPlaying || !(isMarker(currentOverlay) || isMarker(nextOverlay)))) {
        if (!isMarker(nextOverlay)) ReplaceNextOverlay(NewScriptOverlay(kReplayScriptMarker));
        return;
    }
    // The replay marker stays while its replay plays.
    if (currentOverlay && !(replay && replay->IsPlaying())) {
        const char* name = scripts->GetCurrentName();
        if (!NameBegins(name, "ShowPitch") && !NameBegins(name, "ChangePitch")) {
            DeleteOverlay(nextOverlay);
            if (overlayFadeTime == kNoFade) overlayFadeTime = kOverlayFadeSeconds;
        }
        // These scenes drop the current overlay at once, without waiting for the fade.
        if (NameBegins(name, "PreMatch")) DeleteOverlay(currentOverlay);
    }
}
