/*
 * Builds a match in Init, takes it down in Exit and tells the renderer which bodies are in the
 * scene. Init works in dependency order: wiring and network play first, then level, referee, ball
 * and teams, then the drawings, replays and hooks that refer to them. Exit detaches hooks before
 * deleting what they point to. The scene queries share one numbering: athletes from 0 to 3, then
 * the referee if shown, then a running script's extra models.
 */
#include "states/GameStateInGame.h"

#include <cstdio>
#include <memory>

#include "frontend/loading/GameLoading.h"
#include "graphics/animation/AnimationBank.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/textures/TextureManager.h"
#include "net/NetSetupLink.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/match/MatchResult.h"
#include "sim/match/SimulationHookup.h"
#include "sim/referee/Referee.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamBallWorld.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"
#include "states/audio/MatchAudio.h"
#include "states/hooks/CompetitionHooks.h"
#include "states/hooks/PlayInterfaceSource.h"
#include "states/hooks/PlayMatchHooks.h"
#include "states/hooks/PlayRallyHooks.h"
#include "states/hooks/ReplayHooks.h"
#include "states/hooks/ScriptHooks.h"
#include "states/netplay/MatchNetPlay.h"
#include "world/bodies/BodyLibrary.h"
#include "world/net/Net.h"
#include "world/venue/Arena.h"

namespace {

constexpr int kReplayFrames = 150;
constexpr int kRefereeIdleClip = 124;

// A set-up controller byte as a team's device: a local controller, the computer (-1) or
// a player elsewhere (-2).
int DeviceOf(uint8_t controller)
{
    // The two special bytes are handled before the range test; any other byte outside the
    // controller records falls back to the computer.
    if (controller == kComputerController) return kDeviceComputer;
    if (controller == kRemoteController) return kDeviceElsewhere;
    // 8 to 11: the host's network controllers of remote athletes.
    return controller < kControllerRecordCount ? controller : kDeviceComputer;
}

}  // namespace

// Everything through which the simulation and the HUD reach the match.
class MatchWiring {
public:
    // The ball world starts without a referee because none exists yet; Init fills it in before the
    // hookup is installed.
    explicit MatchWiring(GameStateInGame& state)
        : rallyHooks(state), ballWorld(nullptr, &state.statistics), interfaceSource(state)
    {}

    PlayRallyHooks rallyHooks;
    TeamBallWorld ballWorld;
    PlayInterfaceSource interfaceSource;
    // Stays null until Init has created the replay, which the hooks are built with.
    std::unique_ptr<PlayMatchHooks> matchHooks;
    SimulationHookup hookup;
};

GameStateInGame::GameStateInGame() = default;
GameStateInGame::~GameStateInGame()
{
    // Exit calls Leave but keeps the network object, so it is freed here or by the next Init.
    delete netPlay;
    delete wiring;
}

void GameStateInGame::Init()
{
    g_ResumeMenu = kNetMenuMatch;
    stepRemainder = 0.0f;
    id = kStateInGame;
    speakingCount = 0;
    // Assumes no local human until one controller byte is neither the computer nor a remote
    // player. This decides later whether a viewing replay is made.
    noLocalHuman = 1;
    for (uint8_t c : g_MatchSetup.controllers)
        if (c != kComputerController && c != kRemoteController) noLocalHuman = 0;

    delete wiring;
    wiring = new MatchWiring(*this);
    SetInterfaceSource(&wiring->interfaceSource);
    delete netPlay;
    netPlay = NetSessionRuns() ? new MatchNetPlay(*this) : nullptr;

    BeginLoading();
    LoadingStep("begin");
    LoadArena();
    LoadingStep("arena");
    LoadAnimations();
    LoadingStep("animations");

    level = new LevelConfig;
    // Loaded ahead of the referee, ball and teams, since each of them is given the level in its
    // Init.
    level->Load("levelOpt.ini", g_GameOptions.difficult);
    referee = GetReferee();
    wiring->ballWorld.referee = referee;
    wiring->hookup.Install(animations, &wiring->rallyHooks, &wiring->ballWorld);
    refereeBodies = new BodyLibrary;
    refereeBodies->Init(true, true);
    referee->Init(refereeBodies, level, animations);
    LoadingStep("referee");

    LoadSkillStuff();
    athleteBodies = new BodyLibrary;
    athleteBodies->Init(false, g_MatchSetup.category == 0);
    ball = new Ball;
    // The ball is hooked up before its own Init and before the teams are set up, so g_Ball is
    // already there for them.
    wiring->hookup.InstallBall(ball);
    ball->Init(true, referee, level);

    char path[96];
    std::snprintf(path, sizeof path, "palazzetti\\%s\\show.pqs", VenueName());
    scripts->Load(path);
    scripts->Load("scripts.pqs");

    team0 = ::GetTeam(0);
    team1 = ::GetTeam(1);
    uint8_t c[4];
    // A copy, so a network session can assign controllers for this match while g_MatchSetup keeps
    // the player's choice.
    for (int slot = 0; slot < 4; ++slot) c[slot] = g_MatchSetup.controllers[slot];
    if (netPlay) netPlay->AssignControllers(c);
    // A client's teams mirror the host's from the start.
    const int startKind = g_NetRole == kNetRoleClient ? kTmNetPlay : kTmKeepFirstState;
    team0->Init(g_MatchSetup.teams[0], -1, DeviceOf(c[0]), DeviceOf(c[1]), athleteBodies, level, animations, startKind);
    LoadingStep("team A");
    team1->Init(g_MatchSetup.teams[1], 1, DeviceOf(c[2]), DeviceOf(c[3]), athleteBodies, level, animations, startKind);
    LoadingStep("team B");
    LoadingStep("teams ready");

    InitRenderHelpers();
    arena->Load(VenueName());
    LoadingStep("venue");

    // The venue's own folder comes first and the shared one second. Whatever needs both must load
    // before ballDrawing.Load, which sets the count back to 1 and replaces folder 0.
    g_TextureManager.folderCount = 2;
    std::snprintf(path, sizeof path, "Palazzetti\\%s\\Textures\\", VenueName());
    g_TextureManager.SetFolder(0, path);
    g_TextureManager.SetFolder(1, "Palazzetti\\Textures\\");
    net = new Net;
    net->Init();
    ballDrawing.Load(*ball);
    for (TeamHudDrawing& drawing : hudDrawings) drawing.LoadArt();
    // Needs both the referee's body and the loaded arena, which supplies the chair.
    if (BodyModel* body = referee->GetBodyModel()) body->extraShadowModel = arena->refereeChair;
    arena->BakeChairShadow();
    LoadingStep("net");

    replay = CreateReplayHooks();
    replay->SetSources(this);
    replay->Allocate(kReplayFrames);
    viewReplay = nullptr;
    if (noLocalHuman) {
        viewReplay = CreateReplayHooks();
        viewReplay->SetSources(this);
        viewReplay->Allocate(kReplayFrames);
    }
    // The wiring owns these hooks, and SetMatchHooks gets a bare pointer, so the hooks have to be
    // withdrawn before the wiring is deleted.
    wiring->matchHooks = netPlay ? netPlay->MakeMatchHooks(replay) : std::make_unique<PlayMatchHooks>(*this, replay);
    wiring->matchHooks->audio = audio;
    SetMatchHooks(wiring->matchHooks.get());
    LoadingStep("replay");

    CreateRenderTarget();
    LoadingStep("render target");
    LoadSounds();
    if (audio) arena->excitedSound = audio->ExcitedCrowdSound();
    LoadingStep("sounds");

    SetUpOverlaySlots("Frame2");
    FinishLoading();
    Enter3D();

    ResetMatchResult(g_MatchResult, g_GameOptions.numset);
    chatBox.Init();
    // A zero first character makes each list an empty string.
    speakingList[0] = menuingList[0] = 0;
    speakingCount = menuingCount = 0;
    peerLeft = false;
    statistics.Reset();
    if (netPlay) {
        // A client puts both teams in their slots and sets up the set before it waits at the
        // barrier.
        if (g_NetRole == kNetRoleClient) {
            referee->TeamInSlot(0);
            referee->TeamInSlot(1);
            referee->SetupSet();
        }
        // A host that never released this client has left it: back to the menus.
        if (!netPlay->PassBarrier()) sessionLost = true;
    }
    referee->StartAnimation(kRefereeIdleClip);
}

void GameStateInGame::Exit()
{
    // The session is left first, while the match's objects still exist.
    if (netPlay) netPlay->Leave();
    ReleaseShared();
    ReleaseRenderHelpers();
    if (net) {
        net->Release();
        delete net;
        net = nullptr;
    }
    // Withdrawn before the replay and the wiring go, because the hooks were built with the one and
    // belong to the other.
    SetMatchHooks(nullptr);
    if (referee) {
        referee->Release();
        referee = nullptr;
        // The referee came from GetReferee, so it is destroyed through its counterpart and not
        // with delete.
        DeleteReferee();
    }
    // The teams were given the body library, level and animations, so they go before those are
    // freed.
    for (Team** t : {&team0, &team1}) {
        if (*t) (*t)->ReleasePlayers();
        *t = nullptr;
    }
    DeleteTeams();
    for (BodyLibrary** library : {&athleteBodies, &refereeBodies}) {
        if (!*library) continue;
        (*library)->Free(true);
        delete *library;
        *library = nullptr;
    }
    delete level;
    level = nullptr;
    if (wiring) wiring->hookup.InstallBall(nullptr);  // g_Ball is null from here
    if (ball) {
        // The drawings give their textures back here, ahead of the texture manager's Clear further
        // down.
        ballDrawing.Unload();
        for (TeamHudDrawing& drawing : hudDrawings) drawing.Release();
        delete ball;
        ball = nullptr;
    }
    if (animations) {
        animations->Release();
        delete animations;
        animations = nullptr;
    }
    ReleaseCamerasAndArena();  // g_CurrentCamera is null from here
    delete replay;
    replay = nullptr;
    delete viewReplay;
    viewReplay = nullptr;
    g_TextureManager.Clear();
    if (wiring) {
        // The hookup and the interface source both refer to objects inside the wiring, so they are
        // detached before it is deleted.
        wiring->hookup.Uninstall();
        SetInterfaceSource(nullptr);
    }
    delete wiring;
    wiring = nullptr;
    // Comes last, so the next match of a competition is asked for only after this one has been
    // taken down.
    if (GetCompetitionHooks().Running()) GetCompetitionHooks().PlayNext();
}

// ---------------------------------------------------------------- scene models

int GameStateInGame::CountSceneModels() const
{
    // With the referee shown and a script adding 2 models the count is 4 + 1 + 2 = 7.
    int count = 4 + (g_GameOptions.referee ? 1 : 0);
    if (scripts && scripts->IsRunning()) count += scripts->CountExtraModels();
    return count;
}

Player* GameStateInGame::GetScenePlayer(int index) const
{
    const int fixed = 4 + (g_GameOptions.referee ? 1 : 0);
    // Extra models are numbered from the first free index: with the referee shown, index 6 is
    // extra model 1; without him, index 4 is extra model 0.
    if (scripts && scripts->IsRunning() && index >= fixed) return scripts->GetExtraModel(index - fixed);
    if (index < 0 || index >= 4) return nullptr;
    // Indices 0 and 1 are team 0 and 2 and 3 are team 1; index 3 gives team 1's athlete at order
    // 1. The place follows the team's current order, not a fixed athlete.
    const Team* team = index < 2 ? team0 : team1;
    return team ? team->PlayerByOrder(index % 2) : nullptr;
}

BodyModel* GameStateInGame::GetSceneModel(int index) const
{
    const int fixed = 4 + (g_GameOptions.referee ? 1 : 0);
    if (scripts && scripts->IsRunning() && index >= fixed) return scripts->GetExtraModel(index - fixed);
    // A playing replay stands in for the live bodies at 0 to 4, and the viewing replay wins over
    // the live one. A running script's extra models were already handled above.
    if (index >= 0 && index <= 4) {
        if (viewReplay && viewReplay->IsPlaying()) return viewReplay->GetBody(index);
        if (replay && replay->IsPlaying()) return replay->GetBody(index);
    }
    if (index == kRefereeSceneIndex) return referee ? referee->GetBodyModel() : nullptr;
    return GetScenePlayer(index);
}

bool GameStateInGame::IsRefereeModel(int index) const
{
    return index == kRefereeSceneIndex && g_GameOptions.referee != 0;
}
