// The joining side of a network session: searches for hosts, connects to one, keeps
// the session's players, follows the host's set-up and hands the match messages to
// the mirror, and sends its pads, choices, chat, confirmations and barrier signal.
// Messages arrive on the session's threads, are checked there and applied on the game
// thread by Pump.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "net/ControllerSlots.h"
#include "net/NetInbox.h"
#include "net/NetPlayerNode.h"
#include "net/protocol/NetMessage.h"
#include "platform/session/SessionClient.h"
#include "shell/input/ControllerState.h"
#include "shell/settings/GameOptions.h"

// One session found by the search.
struct HostListEntry {
    session::Guid instance{};
    std::string sessionName;  // at most 99 characters
    std::string address;
    uint16_t port = 0;
    uint32_t players = 0;
    uint32_t latencyMs = 0;
    int64_t stampMs = 0;
};

class NetClient : public session::SessionClientHandler {
public:
    NetClient();
    ~NetClient() override;

    // Settings, kept across sessions
    void SetPlayerName(const std::string& name) { playerName_ = name.substr(0, 259); }
    void SetAddress(const std::string& typed) { typedServerName_ = typed.substr(0, 259); }
    // Where the search goes: the LAN broadcast address by default, loopback in tests.
    void SetSearchAddress(const std::string& address) { searchAddress_ = address; }
    void SetPort(uint16_t port) { port_ = port; }

    // Session (game thread)
    void Reset();
    // Keeps the player's own seven match options until Close restores them.
    int Create();
    int Close();
    int ToggleEnumHosts();
    bool Enumerating() const { return client_.Searching(); }
    std::vector<HostListEntry> HostList();
    bool TakeHostListChanged() { return hostListChanged_.exchange(false); }
    int Connect(const HostListEntry* entry);
    // The connection attempt's result: -1 waiting, 0 failed, 1 connected.
    int ConnectState() const { return connectState_; }
    // Applies every message that arrived since the last call, in arrival order.
    void Pump();
    // The client's barrier: signals the host, then waits (pumping) for its release;
    // false when the session ended or no release came within the barrier time-out.
    bool WaitSync();

    // Queries
    uint32_t OwnId() const { return ownId_; }
    uint32_t HostId() const { return hostId_; }
    const std::string& HostName() const { return hostName_; }
    bool SessionEnded() const { return sessionEnded_; }
    bool PlayPreMatch() const { return playPreMatch_; }
    std::vector<NetPlayerNode> PlayersCopy();
    uint32_t DroppedCount() const { return dropped_; }
    uint32_t SlotOwner(int team, int athlete) const { return slots_.owners[team][athlete]; }
    const std::string& SlotName(int team, int athlete) const { return slots_.names[team][athlete]; }
    void SetSlot(int team, int athlete, uint32_t owner, const std::string& name);
    // The local player takes the first free slot of a team or gives one back; announce
    // either with SendSelController (the host's answer makes it so).
    int TakeControllerSlot(int team) { return slots_.Take(team, ownId_, playerName_); }
    void ReleaseControllerSlot(int team, int athlete) { slots_.Release(team, athlete, ownId_, playerName_); }

    // The pad bits of a local controller: its stick turned by the client camera's view
    // direction into world directions, its buttons, and which athlete slot it drives.
    static uint16_t EncodePad(int team, bool drivesAthlete1, const ControllerState& controller, const Vec3& view);

    // Sends: 0, or -1 when the message could not be handed over.
    int SendChat(const std::string& text);
    int SendReqServerInfo();
    int SendSyncSig();
    int SendChoiceTeam(uint8_t side, uint8_t team);
    int SendChoiceBeach(uint8_t venue);
    int SendSelController();
    int SendPadStatus(uint16_t bits);
    int SendPadQuiet(uint8_t team, uint8_t athlete);
    int SendMenuInGameAv(bool on, bool chatList);
    int SendStopScript();
    int SendLockConfirm(uint8_t sequence);
    int SendCollConfirm(uint8_t sequence);

    std::atomic<bool> inMatch{false};
    bool hostMenusAllowed = true;
    bool scriptStop = false;

    // The session's notices (its threads): the receive path checks every message and
    // queues it for Pump.
    void OnHostFound(const session::FoundHost& found) override;
    void OnConnectComplete(bool connected, uint32_t ownId) override;
    void OnReceive(const uint8_t* data, size_t size) override;
    void OnSessionTerminated() override;
    uint64_t BytesReceived() { return client_.BytesReceived(); }

private:
    void Apply(const NetMessage& message);
    int Send(NetMessageBuilder& builder);

    session::SessionClient client_;
    NetInbox inbox_;
    std::string playerName_;
    std::string typedServerName_;
    std::string searchAddress_ = "255.255.255.255";
    uint16_t port_ = 6000;
    std::mutex hostListLock_;
    std::vector<HostListEntry> hostList_;
    std::atomic<bool> hostListChanged_{false};
    std::atomic<int> connectState_{-1};
    uint32_t ownId_ = 0;
    uint32_t hostId_ = 0;
    std::string hostName_;
    std::mutex playersLock_;
    std::vector<NetPlayerNode> players_;
    ControllerSlots slots_;
    std::mutex sendLock_;  // as the host's: numbers reach the wire in their order
    std::atomic<uint8_t> sendSequence_{0};
    uint8_t lastSequence_ = 0;
    bool sequenceSeen_ = false;  // the first message of a session sets lastSequence_
    std::atomic<bool> sessionEnded_{false};
    bool syncReceived_ = false;
    bool playPreMatch_ = true;
    bool optionsSaved_ = false;
    uint8_t savedOptions_[kMatchOptionCount] = {};
    std::atomic<uint32_t> dropped_{0};
};

extern NetClient g_NetClient;
