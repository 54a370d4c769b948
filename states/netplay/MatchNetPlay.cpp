/*
 * Ties a match on screen to the network session according to this machine's role. The constructor
 * registers the object as the session's play hooks and gives the host a broadcaster. BeforeStep
 * brings the pads up to date and AfterStep sends the host's match, while on a client incoming
 * messages go to the mirror, whose rally phase also decides the pad direction. Requests to stop a
 * cut-scene wait in flags until they are read.
 */
#include "states/netplay/MatchNetPlay.h"

#include <cmath>

#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/match/NetMatchHooks.h"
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

bool IsHost() { return g_NetRole == kNetRoleHost; }
bool IsClient() { return g_NetRole == kNetRoleClient; }

void SendLockConfirm(uint8_t sequence) { g_NetClient.SendLockConfirm(sequence); }
void SendCollConfirm(uint8_t sequence) { g_NetClient.SendCollConfirm(sequence); }

// The match hooks of a network match on screen: the play state's, with the network's
// sends and staged ball over them.
class NetPlayMatchHooks : public NetMatchHooksOver<PlayMatchHooks> {
public:
    NetPlayMatchHooks(GameStateInGame& state, ReplayHooks* replay, MatchNetPlay& play)
        : NetMatchHooksOver<PlayMatchHooks>(play.broadcast.get(), play.mirror, state, replay), match_(state)
    {}

    bool NetLocalHumanPlays() const override { return !match_.noLocalHuman; }
    bool NetPreMatchFlag() const override { return g_NetClient.PlayPreMatch(); }

private:
    const GameStateInGame& match_;
};

}  // namespace

Vec3 PadViewDirection(int rallyPhase)
{
    const ViewInput& view = g_ViewInput;
    Vec3 f;
    // Without a view the side camera's direction is used. The two service cameras give opposite
    // directions along x, and the dynamic one uses x in rally phase 0 and z in the others, signed
    // by the side the eye is on.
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
        // A camera looking straight up or down has no horizontal part to normalise, so a fixed
        // direction stands in.
        if (f.Normalize() == 0.0f) f.Set(0.0f, 0.0f, 1.0f);
        f.z = -f.z;
        break;
    }
    return f;
}

MatchNetPlay::MatchNetPlay(GameStateInGame& state) : state_(state)
{
    // Off the host this stays null, and AfterStep takes that as the sign to send nothing.
    if (IsHost()) broadcast = std::make_unique<NetMatchBroadcast>(g_NetServer);
    mirror.sendLockConfirm = SendLockConfirm;
    mirror.sendCollConfirm = SendCollConfirm;
    SetNetPlayHooks(this);
}

// Repeats the call made in Leave, which covers a match destroyed without leaving first.
MatchNetPlay::~MatchNetPlay() { ClearNetPlayHooks(this); }

std::unique_ptr<PlayMatchHooks> MatchNetPlay::MakeMatchHooks(ReplayHooks* replay)
{
    return std::make_unique<NetPlayMatchHooks>(state_, replay, *this);
}

void MatchNetPlay::AssignControllers(uint8_t (&devices)[4])
{
    if (!IsHost()) return;
    g_NetServer.InitRemotePads(g_MatchSetup.controllers);
    // Slots run two to a side: slot 3 reads pad (3 / 2, 3 % 2) = (1, 1). InitRemotePads has to
    // come first, as it sets up the pads read here.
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
    // inMatch follows the result, so a client that was not released is not marked as being in the
    // match.
    const bool released = g_NetClient.WaitSync();
    g_NetClient.inMatch = released;
    return released;
}

void MatchNetPlay::BeforeStep(float step)
{
    if (IsHost()) g_NetServer.UpdateRemotePads(step);
    if (IsClient()) SyncPads(step);
}

// A client's referee ends its match and starts the host's scenes (RfNetPlayState).
void MatchNetPlay::AfterStep(float)
{
    ScriptHooks* scripts = state_.scripts;
    if (broadcast) broadcast->Step(scripts && scripts->IsRunning() ? scripts->GetCurrentName() : "");
}

void MatchNetPlay::ScriptSkipped()
{
    if (IsHost()) g_NetServer.SendStopScript();
    if (IsClient()) g_NetClient.SendStopScript();
}

bool MatchNetPlay::ScriptStopRequested()
{
    // Reading a request also clears it, so one skip is reported once. A client has two sources,
    // its connection and the mirror, and clears both together.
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

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument.
Vec3 MatchNetPlay::PadViewDirection() { return ::PadViewDirection(mirror.rallyPhase); }

void MatchNetPlay::DropRemoteDevice(int team, uint8_t controller)
{
    if (Team* t = FindTeam(team)) t->Control().DropDevice(controller);
}

void MatchNetPlay::SyncPads(float step)
{
    pads_.Step(step, g_NetClient, g_MatchSetup.controllers, ::PadViewDirection(mirror.rallyPhase));
}
