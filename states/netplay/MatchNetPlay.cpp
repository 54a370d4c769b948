#include "states/netplay/MatchNetPlay.h"

#include <cmath>

#include "net/NetClient.h"
#include "net/NetServer.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/ball/Ball.h"
#include "sim/hooks/ViewInput.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamControl.h"
#include "states/GameStateInGame.h"
#include "states/hooks/ScriptHooks.h"

namespace {

constexpr float kPadRepeatSeconds = 0.18f;
// The client's referee pauses after the last point as the host's does (3.5 s of
// cheering, then 2 s) before the match ends.
constexpr float kClientEndPauseSeconds = 5.5f;

bool IsHost() { return g_NetRole == kNetRoleHost; }
bool IsClient() { return g_NetRole == kNetRoleClient; }

void SendLockConfirm(uint8_t sequence) { g_NetClient.SendLockConfirm(sequence); }
void SendCollConfirm(uint8_t sequence) { g_NetClient.SendCollConfirm(sequence); }

bool SameInput(const ControllerState& a, const ControllerState& b)
{
    if (a.x != b.x || a.y != b.y) return false;
    for (int i = 0; i < kControllerButtonCount; ++i)
        if (a.button[i] != b.button[i]) return false;
    return true;
}

// The match hooks of a network match: the play state's, plus the ball's sends on the
// host and the staged ball on a client.
class NetMatchHooks : public PlayMatchHooks {
public:
    NetMatchHooks(GameStateParentGame& state, ReplayHooks* replay, MatchNetPlay& play)
        : PlayMatchHooks(state, replay), play_(play)
    {}

    void SendBallHit(const Ball& ball, const Player& hitter) override
    {
        if (play_.broadcast) play_.broadcast->SendBallHit(ball, hitter);
    }
    void SendBallBodyCollision(const Ball& ball) override
    {
        if (play_.broadcast) play_.broadcast->SendBallBodyCollision(ball);
    }
    void SendBallStatus(const Ball& ball) override
    {
        if (play_.broadcast) play_.broadcast->SendBallStatus(ball);
    }
    void UpdateConfirmTimers(float dt) override
    {
        if (play_.broadcast && g_Ball) play_.broadcast->UpdateConfirmTimers(dt, *g_Ball);
    }
    void SendAthleteCommand(const Player& athlete) override
    {
        if (play_.broadcast && g_Ball) play_.broadcast->SendAction(athlete, *g_Ball);
    }
    void SendWaitAnimation(const Player& athlete) override
    {
        if (play_.broadcast && g_Ball) play_.broadcast->SendWaitAnimation(athlete, *g_Ball);
    }
    bool ApplyBallHit(Ball& ball, Player& hitter) override { return play_.mirror.ApplyBallHit(ball, hitter); }
    bool ApplyBallCollision(Ball& ball) override { return play_.mirror.ApplyBallCollision(ball); }
    // One touch phase: the host's ball flags set it, the client's serve and ball advance it.
    int NetTouchPhase() const override
    {
        return play_.mirror.rallyPhase == kNoRallyPhase ? -1 : play_.mirror.rallyPhase;
    }
    void SetNetTouchPhase(int phase) override { play_.mirror.rallyPhase = phase < 0 ? kNoRallyPhase : phase; }
    bool NetPointEnded() const override { return play_.mirror.pointEnded; }
    void SetNetPointEnded(bool ended) override { play_.mirror.pointEnded = ended; }

private:
    MatchNetPlay& play_;
};

}  // namespace

Vec3 PadViewDirection(int rallyPhase)
{
    const ViewInput& view = g_ViewInput;
    Vec3 f;
    switch (view.present ? view.mode : kCameraSide) {
    case kCameraSide: f.Set(0.0f, 0.0f, 1.0f); break;
    case kCameraDynamic:
        if (rallyPhase == 0)
            f.Set(view.headingEye.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
        else
            f.Set(0.0f, 0.0f, view.headingEye.z > 0.0f ? 1.0f : -1.0f);
        break;
    case kCameraService1: f.Set(-1.0f, 0.0f, 0.0f); break;
    case kCameraService2: f.Set(1.0f, 0.0f, 0.0f); break;
    default:
        f.Set(view.forward.x, 0.0f, view.forward.z);
        if (f.Normalize() == 0.0f) f.Set(0.0f, 0.0f, 1.0f);
        f.z = -f.z;
        break;
    }
    return f;
}

MatchNetPlay::MatchNetPlay(GameStateInGame& state) : state_(state)
{
    if (IsHost()) broadcast = std::make_unique<NetMatchBroadcast>(g_NetServer);
    mirror.sendLockConfirm = SendLockConfirm;
    mirror.sendCollConfirm = SendCollConfirm;
    SetNetPlayHooks(this);
}

MatchNetPlay::~MatchNetPlay() { ClearNetPlayHooks(this); }

std::unique_ptr<PlayMatchHooks> MatchNetPlay::MakeMatchHooks(ReplayHooks* replay)
{
    return std::make_unique<NetMatchHooks>(state_, replay, *this);
}

void MatchNetPlay::AssignControllers(uint8_t (&devices)[4])
{
    if (!IsHost()) return;
    g_NetServer.InitRemotePads(g_MatchSetup.controllers);
    for (int slot = 0; slot < 4; ++slot) devices[slot] = g_NetServer.GetRemotePad(slot / 2, slot % 2).controller;
}

bool MatchNetPlay::PassBarrier()
{
    if (IsHost()) {
        g_NetServer.WaitSync();
        g_NetServer.matchStarted = true;
        return true;
    }
    if (!IsClient()) return true;
    const bool released = g_NetClient.WaitSync();
    g_NetClient.inMatch = released;
    return released;
}

void MatchNetPlay::BeforeStep(float step)
{
    if (IsHost()) g_NetServer.UpdateRemotePads(step);
    if (IsClient()) SyncPads(step);
}

void MatchNetPlay::AfterStep(float step)
{
    ScriptHooks* scripts = state_.scripts;
    if (broadcast) {
        broadcast->Step(scripts && scripts->IsRunning() ? scripts->GetCurrentName() : "");
        return;
    }
    if (!IsClient()) return;
    const std::string scene = mirror.TakePendingScript();
    if (!scene.empty() && scripts) scripts->Start(scene.c_str());
    if (mirror.matchOver && endTimer_ < 0.0f) endTimer_ = kClientEndPauseSeconds;
    if (endTimer_ >= 0.0f && !state_.ended) {
        endTimer_ -= step;
        if (endTimer_ < 0.0f) state_.EndMatch();
    }
}

void MatchNetPlay::ScriptSkipped()
{
    if (IsHost()) g_NetServer.SendStopScript();
    if (IsClient()) g_NetClient.SendStopScript();
}

bool MatchNetPlay::ScriptStopRequested()
{
    bool stop = false;
    if (IsHost()) {
        stop = g_NetServer.scriptStop;
        g_NetServer.scriptStop = false;
    } else if (IsClient()) {
        stop = g_NetClient.scriptStop || mirror.scriptStop;
        g_NetClient.scriptStop = mirror.scriptStop = false;
    }
    return stop;
}

void MatchNetPlay::Leave()
{
    if (IsClient()) g_NetClient.inMatch = false;
    ClearNetPlayHooks(this);
}

void MatchNetPlay::ApplyMatchMessage(const NetMessage& message) { mirror.Apply(message); }

Vec3 MatchNetPlay::PadViewDirection() { return ::PadViewDirection(mirror.rallyPhase); }

void MatchNetPlay::DropRemoteDevice(int team, uint8_t controller)
{
    if (Team* t = FindTeam(team)) t->Control().DropDevice(controller);
}

void MatchNetPlay::SyncPads(float step)
{
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t c = g_MatchSetup.controllers[slot];
        if (c >= kLocalControllerCount) continue;
        const ControllerState& device = g_Controllers[c];
        PadSync& sync = pads_[slot];
        const int team = slot / 2;
        if (ControllerHasInput(device)) {
            sync.timer += step;
            if (!sync.sent || !SameInput(device, sync.kept) || sync.timer >= kPadRepeatSeconds) {
                g_NetClient.SendPadStatus(
                    NetClient::EncodePad(team, slot % 2 == 1, device, ::PadViewDirection(mirror.rallyPhase)));
                sync.timer = 0.0f;
                sync.quiet = false;
            }
            sync.sent = true;
            sync.kept = device;
        } else {
            if (!sync.quiet) {
                g_NetClient.SendPadQuiet(static_cast<uint8_t>(team), static_cast<uint8_t>(slot % 2));
                sync.quiet = true;
            }
            sync.sent = false;
        }
    }
}
