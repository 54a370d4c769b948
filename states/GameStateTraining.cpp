/*
 * Runs a training drill from loading to clean-up. Init builds the level settings, athletes, ball,
 * venue, net, sounds and message boxes, and hangs the state's hooks on the simulation; Exit takes
 * them down so that nothing is freed while something else still uses it. Update runs the play
 * steps, each going to the drill or to the running script, then the overlays, the skeletons and
 * shadows, the drill counters and the drawing. The drill counters sit in the wiring object, where
 * the drill host and the state share them. The two overlay slots and their fade time decide
 * whether play moves and who gets the menu input.
 */
#include "states/GameStateTraining.h"

#include <GL/gl.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "frontend/framework/MenuBase.h"
#include "frontend/loading/GameLoading.h"
#include "graphics/animation/AnimationBank.h"
#include "graphics/camera/MatchCameraDirector.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/text/GameFont.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/ini/LanguageIni.h"
#include "shell/input/Controllers.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/RallyHooks.h"
#include "sim/match/SimulationHookup.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamBallWorld.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"
#include "states/FixedStep.h"
#include "states/audio/MatchAudio.h"
#include "states/hooks/PlayInterfaceSource.h"
#include "states/hooks/PlayMatchHooks.h"
#include "states/hooks/ScriptHooks.h"
#include "states/hooks/TrainingDrillHost.h"
#include "states/scene/CameraPlayInput.h"
#include "states/scene/SceneDrawing.h"
#include "world/bodies/BodyLibrary.h"
#include "world/net/Net.h"
#include "world/sand/SandSpurts.h"
#include "world/venue/Arena.h"
#include "world/venue/BodyOccluder.h"

namespace {

constexpr uint8_t kDown = 0x80;
constexpr int kButtonBack = 1;
constexpr int kButtonPause = 8;
constexpr int kButtonStart = 9;
constexpr uint8_t kMessageAlphaStep = 2;
const Rgba kWhite{250, 250, 250, 255};

// Turns a controller entry of the match set-up into the device number a team takes. The two
// special values are tested first; a number outside the local range falls back to the computer.
int DeviceOf(uint8_t controller)
{
    if (controller == kComputerController) return kDeviceComputer;
    if (controller == kRemoteController) return kDeviceElsewhere;
    return controller < kLocalControllerCount ? controller : kDeviceComputer;
}

// Resets the whole text object, so a text set earlier is lost; callers set the text after this.
void PlaceLine(TextObject& t, float y, uint8_t alpha)
{
    t = TextObject();
    t.x = 320;
    t.y = y;
    t.size = 20;
    t.colour = kWhite;
    t.colour.a = alpha;
    t.align = kAlignCentre;
}

// Ignores case and whatever follows the prefix, so "showpitch2" begins with "ShowPitch".
bool NameBegins(const char* name, const char* prefix) { return strncasecmp(name, prefix, strlen(prefix)) == 0; }

}  // namespace

// Everything through which the drills, the simulation and the HUD reach the state.
class DrillWiring {
public:
    // The match hooks start without audio; Init hands it over before it installs them.
    explicit DrillWiring(GameStateTraining& state) : host(state), matchHooks(state, nullptr), interfaceSource(state) {}

    TrainingDrillHost host;
    RallyHooks rallyHooks;
    TeamBallWorld ballWorld{nullptr, nullptr};  // no referee, no statistics
    PlayMatchHooks matchHooks;
    PlayInterfaceSource interfaceSource;
    SimulationHookup hookup;
};

GameStateTraining::GameStateTraining() : wiring(new DrillWiring(*this)) {}
GameStateTraining::~GameStateTraining() { delete wiring; }

// The reference goes through the wiring pointer, so the counters can be changed even from this
// const method.
DrillCounters& GameStateTraining::Counters() const { return wiring->host.counters; }

void GameStateTraining::Init()
{
    id = kStateTraining;
    SetDrillHost(&wiring->host);
    SetInterfaceSource(&wiring->interfaceSource);
    Counters() = DrillCounters();

    BeginLoading();
    LoadingStep("begin");
    LoadArena();
    LoadingStep("arena");
    LoadAnimations();
    LoadingStep("animations");

    level = new LevelConfig;
    // Has to come before the ball and the teams, which are both handed the level.
    level->Load("levelOpt.ini", g_GameOptions.difficult);
    LoadSkillStuff();
    athleteBodies = new BodyLibrary;
    athleteBodies->Init(false, g_MatchSetup.category == 0);
    wiring->hookup.Install(animations, &wiring->rallyHooks, &wiring->ballWorld);
    wiring->matchHooks.audio = audio;
    SetMatchHooks(&wiring->matchHooks);
    LoadingStep("bodies");

    ball = new Ball;
    // The simulation learns of the ball before its Init; Exit takes it back before the ball is
    // deleted.
    wiring->hookup.InstallBall(ball);
    ball->Init(false, nullptr, level);
    LoadingStep("ball");

    const uint8_t* c = g_MatchSetup.controllers;
    const uint8_t drill = g_MatchSetup.drill;
    // The leading :: is needed: the member GetTeam would hide the free function and return team0,
    // which is not set yet.
    team0 = ::GetTeam(0);
    team0->Init(g_MatchSetup.teams[0], -1, DeviceOf(c[0]), DeviceOf(c[1]), athleteBodies, level, animations, drill);
    LoadingStep("team A");
    team1 = nullptr;
    // The state id comes from the first team's Init, which is given the drill, so the need for a
    // second team is known only now.
    if (team0->GetStateId() == kTmWallTraining) {
        team1 = ::GetTeam(1);
        team1->Init(g_MatchSetup.teams[1], 1, DeviceOf(c[2]), DeviceOf(c[3]), athleteBodies, level, animations,
                    kTmWallTraining);
    }
    // Counted even when there is no second team. Init makes twelve of these calls, and at 1/12
    // each the progress bar fills exactly.
    LoadingStep("team B");

    g_LanguageIni->GetString("TUTORIAL", "NUMTRIED", triedCaption, sizeof triedCaption, "ERROR");
    g_LanguageIni->GetString("TUTORIAL", "OKTRIED", successCaption, sizeof successCaption, "ERROR");
    InitRenderHelpers();
    LoadingStep("captions");
    arena->Load(VenueName());
    LoadingStep("venue");

    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "Palazzetti\\Textures\\");
    net = new Net;
    net->Init();
    ballDrawing.Load(*ball);
    for (TeamHudDrawing& drawing : hudDrawings) drawing.LoadArt();
    LoadingStep("net");
    CreateRenderTarget();
    LoadingStep("render target");
    LoadSounds();
    // Taken after LoadSounds, which fills the sound table it comes from.
    if (audio) arena->excitedSound = audio->ExcitedCrowdSound();
    LoadingStep("sounds");

    scripts->Load("training.pqs");
    SetUpOverlaySlots("ListOptionsFrame2");
    Enter3D();
    arena->BakeChairShadow();

    // Both message lines start fully transparent; UpdateOverlays raises their alpha while a script
    // runs.
    PlaceLine(messageLine1, 440, 0);
    PlaceLine(messageLine2, 420, 0);
    messageText1[0] = messageText2[0] = 0;
    messageFrame = new FrameBox;
    messageFrame->SetTexture("frame2");
    messageFrame->Layout(50, 15, 590, 65, 40);
    g_LanguageIni->GetString("TUTORIAL", "CONTINUE1", continueText1, sizeof continueText1, "ERROR");
    g_LanguageIni->GetString("TUTORIAL", "CONTINUE2", continueText2, sizeof continueText2, "ERROR");
    PlaceLine(continueLine1, 40, 255);
    PlaceLine(continueLine2, 20, 255);
    continueLine1.text = continueText1;
    continueLine2.text = continueText2;
    // Half the first line's width, measured after its text is set. The line is centred on 320, so
    // the box leaves 20 units on either side: a width of 200 gives w = 100, text from 220 to 420
    // and a box from 200 to 440. The second line is not measured.
    const float w = g_GameFont ? g_GameFont->TextObjectWidth(continueLine1) / 2 : 0.0f;
    continueFrame = new FrameBox;
    continueFrame->SetTexture("frame2");
    continueFrame->Layout(300 - w, 415, 340 + w, 465, 40);
    // While this is set, the athletes and the ball keep moving during a scripted sequence.
    acknowledged = 1;

    FinishLoading();
    Enter3D();
}

void GameStateTraining::Exit()
{
    for (FrameBox** frame : {&continueFrame, &messageFrame}) {
        delete *frame;
        *frame = nullptr;
    }
    ReleaseShared();
    ReleaseRenderHelpers();
    if (net) {
        net->Release();
        delete net;
        net = nullptr;
    }
    // Done before the delete, so that the simulation does not keep a pointer to a dead ball.
    wiring->hookup.InstallBall(nullptr);
    if (ball) {
        ballDrawing.Unload();
        for (TeamHudDrawing& drawing : hudDrawings) drawing.Release();
        delete ball;
        ball = nullptr;
    }
    // The players are released here, but the team objects go in DeleteTeams, so the pointers are
    // only cleared.
    for (Team** t : {&team1, &team0}) {
        if (*t) (*t)->ReleasePlayers();
        *t = nullptr;
    }
    DeleteTeams();
    // The athletes' bodies share the library's meshes, so it goes after them.
    if (athleteBodies) {
        athleteBodies->Free(true);
        delete athleteBodies;
        athleteBodies = nullptr;
    }
    delete level;
    level = nullptr;
    if (animations) {
        animations->Release();
        delete animations;
        animations = nullptr;
    }
    ReleaseCamerasAndArena();
    g_TextureManager.Clear();
    wiring->hookup.Uninstall();
    // These globals point into the wiring object, which dies with the state, so they must not
    // outlast it.
    SetMatchHooks(nullptr);
    SetDrillHost(nullptr);
    SetInterfaceSource(nullptr);
    g_MatchSetup.drill = kNoDrill;
}

// ---------------------------------------------------------------- frame

int GameStateTraining::RunSteps(float dt)
{
    // The choice is made anew in each step. When a script ends partway through a frame, the
    // remaining steps already belong to the drill. Controllers are polled first, so each step sees
    // fresh buttons.
    return RunTrainingSteps(dt, [this](float step) {
        PollControllers(step);
        if (scripts && scripts->IsRunning())
            StepScriptedSequence(step);
        else
            StepDrill(step);
    });
}

bool GameStateTraining::Update(float dt)
{
    if (dt == 0.0f) return true;
    // Play moves only when every overlay present is live. One that is not, in either slot, holds
    // the steps, the camera and the sand, while overlays and drawing go on.
    const bool gate = (!currentOverlay || currentOverlay->live) && (!nextOverlay || nextOverlay->live);
    Counters().fadeTimer = sceneFadeTime;
    if (gate) {
        RunSteps(dt);
        UpdateVenueEffects(dt);
        if (camera) {
            MatchCameraInput play;
            FillCameraInput(play, kStateTraining, Counters().step);
            MatchCameraDirector::UpdateMatchCamera(*camera, play, dt, false);
        }
        if (sandSpurts) sandSpurts->Update(dt);
    } else {
        // RunSteps polls inside its steps; with play held, this poll keeps the menus answering.
        PollControllers(dt);
        UpdatePartBoxesExceptReferee();
    }
    UpdateOverlays(dt);
    UpdateSkeletons();
    RefreshShadows();
    // Ticks by the whole frame time, also while play is held. The HUD message is read afterwards,
    // so the frame drawn next shows the current one.
    Counters().Tick(dt);
    hudMessage = Counters().messageId;
    RenderFrame(dt);
    return true;
}

// Same call as in Update but with the restart flag set and outside the play gate.
void GameStateTraining::RestartMatchCamera(float dt)
{
    if (!camera) return;
    MatchCameraInput play;
    FillCameraInput(play, kStateTraining, Counters().step);
    MatchCameraDirector::UpdateMatchCamera(*camera, play, dt, true);
}

void GameStateTraining::StepDrill(float step)
{
    // Keeps the last button state current during play, so a button already held when a script
    // starts does not count as a press and skip it.
    NoteSkipButtons();
    // No script runs at this point, so a camera still in scripted mode goes back to the mode the
    // scripts saved.
    if (camera && camera->mode == kCameraScripted && scripts)
        camera->mode = static_cast<CameraMode>(scripts->SavedCameraMode());
    const float scale = level ? level->GetBallScale() : 1.0f;
    // The ball runs on its own time: a step of 0.02 with a scale of 2 moves it by 0.01. A scale of
    // zero or less counts as 1, which avoids dividing by zero.
    const float ballStep = step / (scale > 0.0f ? scale : 1.0f);
    if (arena) arena->Update(step);
    if (scripts && scripts->IsRunning()) {
        StepScriptedSequence(step);
        return;
    }
    if (team0) team0->Update(step);
    if (team1) team1->Update(step);
    // Comes after the teams, so the ball meets athletes who have already moved in this step.
    if (ball) ball->Update(ballStep, net, arena ? &arena->collision : nullptr);
}

// Returns one bit per controller with back, pause or start held: controllers 0 and 1 together give
// 3. Controllers 0 and 1 are checked even if the set-up names neither; a controller listed twice
// just sets the same bit again.
uint8_t GameStateTraining::SkipButtonsDown() const
{
    uint8_t mask = 0;
    const uint8_t entries[6] = {g_MatchSetup.controllers[0],
                                g_MatchSetup.controllers[1],
                                g_MatchSetup.controllers[2],
                                g_MatchSetup.controllers[3],
                                0,
                                1};
    for (uint8_t c : entries) {
        if (c >= g_ControllerCount || c >= kLocalControllerCount) continue;
        for (int button : {kButtonBack, kButtonPause, kButtonStart})
            if (g_Controllers[c].button[button] & kDown) mask |= static_cast<uint8_t>(1u << c);
    }
    return mask;
}

void GameStateTraining::NoteSkipButtons() { skipWasDown = SkipButtonsDown(); }

void GameStateTraining::StepScriptedSequence(float step)
{
    const float scale = level ? level->GetBallScale() : 1.0f;
    const float ballStep = step / (scale > 0.0f ? scale : 1.0f);
    if (arena) arena->Update(step);
    // Until the message is acknowledged the athletes and the ball stand still, while the script
    // itself goes on. The athletes are stepped one by one, extras included, without running the
    // teams' update.
    if (acknowledged) {
        const int count = CountSceneModels();
        for (int i = 0; i < count; ++i)
            if (Player* athlete = GetScenePlayer(i)) athlete->Step(step);
        if (ball) ball->Update(ballStep, net, arena ? &arena->collision : nullptr);
    }
    if (scripts) scripts->Update(step);

    // Back, pause or start skips (confirm answers the tutorial's messages); a press only.
    const uint8_t down = SkipButtonsDown();
    // Only newly pressed buttons count: with 1 held before and 3 now, bit 2 is new, while a button
    // kept down gives nothing.
    const bool pressed = (down & ~skipWasDown) != 0;
    skipWasDown = down;
    if (pressed && sceneFadeTime == kNoFade && scripts && scripts->IsRunning()) {
        messageLine1.text = nullptr;
        scripts->End();
    }

    // The script has ended, by itself or by the skip above, so the HUD comes in as the next
    // overlay, unless play is over.
    if (!scripts || !scripts->IsRunning()) {
        if (!ended) {
            DeleteOverlay(nextOverlay);
            nextOverlay = NewHud();
            if (nextOverlay) nextOverlay->Init(g_GameFont, g_LanguageIni);
            overlayFadeTime = kOverlayFadeSeconds;
            g_SkipNextUpdate = true;
        }
    } else if (currentOverlay) {
        const char* name = scripts->GetCurrentName();
        // Other scripts play without an overlay: with the next slot emptied, the current one fades
        // out to nothing. This runs in every step, so the fade is started only when idle;
        // otherwise it would restart and never finish.
        if (!NameBegins(name, "ShowPitch") && !NameBegins(name, "ChangePitch")) {
            DeleteOverlay(nextOverlay);
            if (overlayFadeTime == kNoFade) overlayFadeTime = kOverlayFadeSeconds;
        }
    }
}

// Shows a message on up to two lines. The text is cut to the buffer, its first backslash becomes a
// space ("A\B" gives "A B"), and the rest is split. An empty or null text leaves the line pointers
// null, which also hides the frame. Alpha goes back to 0, so each message fades in.
void GameStateTraining::SetMessage(const char* text)
{
    std::snprintf(messageText1, sizeof messageText1, "%s", text ? text : "");
    if (char* slash = std::strchr(messageText1, '\\')) *slash = ' ';
    SplitInTwoLines(messageText1, messageText2, sizeof messageText2);
    messageLine1.text = messageText1[0] ? messageText1 : nullptr;
    messageLine2.text = messageText2[0] ? messageText2 : nullptr;
    messageLine1.colour.a = messageLine2.colour.a = 0;
    if (messageFrame) messageFrame->Layout(50, 15, 590, 65, 40);
}

// ---------------------------------------------------------------- overlays

void GameStateTraining::UpdateOverlays(float dt)
{
    const uint8_t entries[6] = {g_MatchSetup.controllers[0],
                                g_MatchSetup.controllers[1],
                                g_MatchSetup.controllers[2],
                                g_MatchSetup.controllers[3],
                                0,
                                1};
    uint8_t pauseDown = 0;
    for (uint8_t c : entries)
        if (c < g_ControllerCount && c < kLocalControllerCount && (g_Controllers[c].button[kButtonPause] & kDown))
            pauseDown |= static_cast<uint8_t>(1u << c);
    const bool pausePressed = (pauseDown & ~pauseWasDown) != 0;
    pauseWasDown = pauseDown;
    // Pausing waits until neither the overlays nor the scene are fading, and until the current
    // overlay, if there is one, is live.
    if (overlayFadeTime == kNoFade && pausePressed && sceneFadeTime == kNoFade &&
        (!currentOverlay || currentOverlay->live))
        ReplaceNextOverlay(NewPauseMenu());
    if (ended && !nextOverlay && !currentOverlay) ReplaceNextOverlay(NewPauseMenu());
    // Without a tutorial to hand over to it, the HUD comes on by itself.
    if (!ended && !currentOverlay && !nextOverlay && overlayFadeTime == kNoFade && !(scripts && scripts->IsRunning()))
        ReplaceNextOverlay(NewHud());

    if (currentOverlay) currentOverlay->Tick(dt);
    if (nextOverlay) nextOverlay->Tick(dt);
    // Rebuilt on each call from the local controllers, so the menu input of an earlier frame does
    // not linger.
    menuInput = MenuInput{};
    for (uint8_t c : entries)
        if (c < g_ControllerCount && c < kLocalControllerCount) MergeMenuInput(menuInput, g_Controllers[c]);
    currentTitle.text = nextTitle.text = nullptr;
    StartMusic();

    // During a cross-fade neither overlay gets input, so a press cannot act on a menu that is
    // leaving.
    if (overlayFadeTime == kNoFade) {
        if (currentOverlay) {
            currentTitle.text = currentOverlay->title;
            const MenuUpdateResult result = currentOverlay->Update(dt, menuInput, nullptr);
            if (result.IsLeave()) {
                g_RequestedStateId = kStateMenu;
            } else if (result.IsCloseOverlay()) {
                // Both slots are emptied without a fade. A later call then finds them empty and
                // brings in the HUD, or the pause menu if play is over.
                DeleteOverlay(nextOverlay);
                DeleteOverlay(currentOverlay);
                if (scripts) scripts->End();
            } else if (MenuBase* next = result.Next()) {
                DeleteOverlay(nextOverlay);
                nextOverlay = next;
                InitNextOverlay();
            }
        }
        if (scripts && scripts->IsRunning() && g_GameFont) {
            g_GameFont->Queue(&continueLine1);
            g_GameFont->Queue(&continueLine2);
            if (messageLine1.text) {
                // Adds 2 per call, whatever the frame time: from 0 it reaches 254 after 127 calls.
                // There 254 + 2 is no longer below 255, so the byte cannot wrap round to 0.
                for (TextObject* line : {&messageLine1, &messageLine2})
                    if (line->colour.a + kMessageAlphaStep < 255) line->colour.a += kMessageAlphaStep;
                g_GameFont->Queue(&messageLine1);
                if (messageLine2.text) g_GameFont->Queue(&messageLine2);
            }
        }
    }
    FinishOverlayFade(dt);
}

// Does nothing on an empty slot, so no fade starts when no overlay could be made.
void GameStateTraining::InitNextOverlay()
{
    if (!nextOverlay) return;
    nextOverlay->Init(g_GameFont, g_LanguageIni);
    overlayFadeTime = kOverlayFadeSeconds;
    g_SkipNextUpdate = true;
    nextTitle.text = nextOverlay->title;
}

// Leaves the current overlay in place and drops the incoming one. The fade is stopped with it;
// otherwise it would end by putting the empty slot in the current one's place. UpdateOverlays
// opens the pause menu once both slots are empty.
void GameStateTraining::EndMatch()
{
    ended = 1;
    if (nextOverlay) {
        DeleteOverlay(nextOverlay);
        overlayFadeTime = kNoFade;
    }
}

// ---------------------------------------------------------------- scene

int GameStateTraining::CountSceneModels() const
{
    // Two athletes per team, plus the script's extras while it runs: a wall drill with one extra
    // gives 5.
    int count = team1 ? 4 : 2;
    if (scripts && scripts->IsRunning()) count += scripts->CountExtraModels();
    return count;
}

Player* GameStateTraining::GetScenePlayer(int index) const
{
    const int fixed = team1 ? 4 : 2;
    // Extras follow directly after the team athletes, so this test comes first: with one team,
    // index 2 is extra 0; with two teams, extra 0 is index 4.
    if (scripts && scripts->IsRunning() && index >= fixed) return scripts->GetExtraModel(index - fixed);
    if (index >= 0 && index < 2) return team0 ? team0->PlayerByOrder(index) : nullptr;
    if (index >= 2 && index < 4) return team1 ? team1->PlayerByOrder(index - 2) : nullptr;
    return nullptr;
}

// Every body in a training scene is an athlete, so both lookups share one index.
BodyModel* GameStateTraining::GetSceneModel(int index) const { return GetScenePlayer(index); }

void GameStateTraining::RenderScene(float) { SceneDrawing::Draw(*this, false); }

void GameStateTraining::DrawLensFlare(float dt)
{
    if (!arena) return;
    std::vector<BodyOccluder> occluders;
    for (Team* team : {team0, team1})
        for (int slot = 0; team && slot < 2; ++slot) occluders.emplace_back(team->PlayerByIndex(slot));
    // The pointers are collected in a second pass because adding to the vector of occluders may
    // move its elements and leave earlier pointers dangling.
    std::vector<const SunOccluder*> bodies;
    for (const BodyOccluder& o : occluders) bodies.push_back(&o);
    const Vec3 ballPosition = ball ? ball->position : Vec3();
    arena->DrawLensFlare(dt, net, ball ? &ballPosition : nullptr, bodies);
}

void GameStateTraining::RenderFrame(float dt)
{
    if (!camera) return;
    camera->BeginFrame();
    camera->Apply(camera->view);
    // The order decides what covers what: the scene, then flare and scene fade, then power meters,
    // overlays and message boxes, which the fade therefore does not dim.
    RenderScene(dt);
    SceneDrawing::Begin2D();
    DrawLensFlare(dt);
    DrawSceneFade(dt);
    if (team0) hudDrawings[0].DrawPowerMeter(team0->Hud());
    if (team1 && team0 && team0->GetStateId() == kTmWallTraining) hudDrawings[1].DrawPowerMeter(team1->Hud());
    DrawOverlays();
    if (scripts && scripts->IsRunning()) {
        // The overlay fade runs from 1 down to 0, so the boxes come in as it falls: at 0.25 left
        // they are drawn with a fraction of 0.75.
        const uint8_t alpha = overlayFadeTime == kNoFade ? 255 : FadeAlpha(1.0f - overlayFadeTime);
        if (messageFrame && messageLine1.text) messageFrame->Draw(alpha);
        if (continueFrame) continueFrame->Draw(alpha);
    }
    SceneDrawing::End2D();
    camera->EndFrame();
}
