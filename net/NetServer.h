// The hosting side of a network session: keeps the remote players, answers their
// set-up messages, relays chat and presence, runs the start-of-match barrier, watches
// the remote pads and the ball confirmations, and sends what the clients mirror.
// Messages arrive on the session's threads, are checked there and applied on the game
// thread by Pump.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "net/ChatFilter.h"
#include "net/ControllerSlots.h"
#include "net/NetInbox.h"
#include "net/NetPlayerNode.h"
#include "net/protocol/NetMessage.h"
#include "net/protocol/PadBits.h"
#include "platform/session/SessionHost.h"
#include "shell/input/ControllerState.h"

class Player;

constexpr int kNetControllerFirst = 8;
constexpr float kRemotePadQuietSeconds = 0.36f;
constexpr float kConfirmResendSeconds = 0.5f;
constexpr int kBarrierTimeoutMs = 10000;
// Messages of one player waiting for the game thread: a player who floods loses its
// own, and what the host relays or answers to everyone stays within what each
// client's inbox holds.
constexpr size_t kHostInboxPerSender = 128;

// One athlete slot driven from a client's pad.
struct RemotePad {
    void Reset();
    uint8_t controller = 255;  // g_Controllers index; 8 to 11 remote; 255 none
    float quietTime = 1000.0f;
    uint8_t active = 0;
    PadState pad;  // the last pad state received
};

class NetServer : public session::SessionHostHandler {
public:
    NetServer();
    ~NetServer() override;

    // Settings, kept across sessions
    void SetPlayerName(const std::string& name) { playerName_ = name.substr(0, 259); }
    void SetSessionName(const std::string& name) { sessionName_ = name.substr(0, 259); }
    void SetPort(uint16_t port) { port_ = port; }
    void SetBindAddress(const std::string& address) { bindAddress_ = address; }
    const std::string& PlayerName() const { return playerName_; }

    // Session (game thread). Host returns 0 on success.
    void Reset();
    int Host();
    void Close();
    // Applies every message that arrived since the last call, in arrival order.
    void Pump();
    // The start-of-match barrier: waits (pumping) until every remote player has
    // signalled; a player silent for kBarrierTimeoutMs is dropped. Then releases all.
    void WaitSync();
    bool AllSynced();

    // Players
    std::vector<NetPlayerNode> PlayersCopy();
    uint32_t HostId() const { return hostId_; }
    // Messages dropped because they failed their checks or overflowed the inbox.
    uint32_t DroppedCount() const { return dropped_; }

    // Sends to all players (id 0) or one; each advances the counter once.
    void SendCreatePlayer(const NetPlayerNode& node, uint32_t id);
    void SendDestroyPlayer(uint32_t playerId, uint32_t to);
    void SendSetIdAndRoster(uint32_t id);
    void SendQuit(uint32_t id);
    void SendServerInfo(uint32_t id);
    // With name: the host player's name and ": " first. Also shown on the host.
    void SendChat(const std::string& text, bool withName);
    void SendChoiceTeam(uint8_t side, uint8_t team);
    void SendChoiceBeach(uint8_t venue);
    void SendSetStateMenu(uint8_t stage);
    void SendSelController();
    void SendSyncSig(uint32_t id);
    void SendMenuInGameAv(bool allowed, bool on, bool chatList, uint32_t id = 0, const std::string* name = nullptr);
    void SendStopScript();
    // The ball messages: BALLHIT and BALLBODYCOLL start their confirmation timers.
    void SendBallStatus(uint32_t id, const Vec3& velocity, const Vec3& position, float value, uint8_t flags);
    void SendBallHit(const Vec3& velocity, const Vec3& position, float value, uint8_t flags, uint8_t hitter,
                     const Vec3& target);
    void SendBallBodyColl(const Vec3& velocity, const Vec3& position, float value, uint8_t flags);
    // Any other match message, built by the caller (the mirror's sends).
    void SendBuilt(NetMessageBuilder& builder, uint32_t id = 0);

    // A team HUD's changes, to all (athletes by their index in their own team).
    void SendStartBar(uint8_t team, float period);
    void SendStopBar(uint8_t team, uint8_t slot);
    void SendBallDestOn(uint8_t team, float x, float z);
    void SendBallDestOff(uint8_t team);
    void SendBallTimer(uint8_t team, float duration);
    void SendPlMarker(uint8_t team, uint8_t athlete, uint8_t slot, uint8_t kind);
    void SendHideMarker(uint8_t team, uint8_t slot);  // slot 2: both
    void SendShowHitter(uint8_t team, uint8_t otherTeamAthlete);
    void SendHideHitter(uint8_t team);
    // The referee's start of a point and a granted time-out request.
    void SendRefereeAnim(int16_t bankSlot);
    void SendPlayFx(uint32_t effect, bool loop);
    void SendTimeoutCaller(uint8_t team, uint8_t timeoutsLeftAfter);
    // An athlete's current command, position and playing clip; nothing in the game
    // sends it yet. Nothing is sent for an athlete of no team.
    void SendPlStatus(const Player& athlete);

    // Per step (game thread)
    void InitRemotePads(const uint8_t (&controllers)[4]);
    void UpdateRemotePads(float dt);
    // Returns true when resends went out.
    bool UpdateConfirmTimers(float dt, const Vec3& velocity, const Vec3& position, float value, uint8_t flags);
    const RemotePad& GetRemotePad(int team, int athlete) const { return remotePads_[team][athlete]; }
    // A remote pad's world directions and buttons as a controller record, turned by
    // the host camera's view direction so that the stick moves the athlete the way it
    // did on the client's screen.
    static void DecodePad(uint16_t bits, ControllerState& controller, const Vec3& view);

    // Controller slots: the host player takes the first free one of a team or gives
    // one back (announce either with SendSelController).
    uint32_t SlotOwner(int team, int athlete) const { return slots_.owners[team][athlete]; }
    const std::string& SlotName(int team, int athlete) const { return slots_.names[team][athlete]; }
    void SetSlot(int team, int athlete, uint32_t owner, const std::string& name);
    int TakeControllerSlot(int team) { return slots_.Take(team, hostId_, playerName_); }
    void ReleaseControllerSlot(int team, int athlete) { slots_.Release(team, athlete, hostId_, playerName_); }

    bool matchStarted = false;
    bool menusAllowed = true;
    bool scriptStop = false;

    // The session's notices (its threads): the receive path checks every message and
    // queues it for Pump.
    void OnPlayerCreated(uint32_t id) override;
    void OnPlayerDestroyed(uint32_t id, void* context, session::PlayerGone why) override;
    void OnReceive(uint32_t id, void* context, const uint8_t* data, size_t size) override;
    ChatFilter& Filter() { return filter_; }

private:
    void Apply(const NetMessage& message);
    void ApplySelController(const NetMessage& message);
    void PlayerLeft(uint32_t id, const std::string& name, bool linkFailed);
    bool FindName(uint32_t id, std::string& name);
    void Send(uint32_t id, NetMessageBuilder& builder);

    session::SessionHost session_;
    NetInbox inbox_{kHostInboxPerSender};
    ChatFilter filter_;
    std::string playerName_;
    std::string sessionName_;
    std::string bindAddress_;
    uint16_t port_ = 6000;
    uint32_t hostId_ = 0;
    std::recursive_mutex playersLock_;
    std::vector<NetPlayerNode> players_;
    ControllerSlots slots_;
    RemotePad remotePads_[2][2];
    // Held from taking a sequence number to handing the message over, so that two
    // threads sending at once can never put a later number on the wire first.
    std::mutex sendLock_;
    std::atomic<uint8_t> sendSequence_{0};
    uint8_t hitSequence_ = 0;
    uint8_t collisionSequence_ = 0;
    float hitConfirmTimer_ = -1.0f;
    float collisionConfirmTimer_ = -1.0f;
    uint8_t previousButtons_[4][kPadButtonCount] = {};
    std::atomic<uint32_t> dropped_{0};
};

extern NetServer g_NetServer;
