/*
 * Runs the joining side of a session across the session's threads and the game thread. The
 * session's callbacks check incoming messages and queue the accepted ones; Pump takes them out on
 * the game thread, where Apply turns them into changes to players, slots and set-up, or into hook
 * calls. Create puts the player's match options aside and takes the client role, and Close gives
 * both back. Outgoing messages are built by small senders that all end in Send.
 */
#include "net/NetClient.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/NetGameHooks.h"
#include "net/NetServer.h"
#include "net/protocol/MatchOptionsWord.h"
#include "net/protocol/NetApplication.h"
#include "net/protocol/NetMsgCheck.h"
#include "net/protocol/NetMsgType.h"
#include "net/protocol/NetSequence.h"
#include "platform/session/SessionSocket.h"
#include "shell/session/NetRole.h"
#include "shell/settings/MatchSetup.h"

NetClient g_NetClient;

namespace {
constexpr size_t kChatField = 122;
constexpr size_t kPresenceNameField = 100;
constexpr int kBarrierPollMs = 10;
// Longer than the host's own wait, after which the host releases the players it kept.
constexpr int kClientBarrierTimeoutMs = kBarrierTimeoutMs + 5000;
}  // namespace

NetClient::NetClient() { Reset(); }

NetClient::~NetClient() { Close(); }

// Keeps the player's name, the addresses and the port. The session-ended flag also stays as it is,
// because Create clears it.
void NetClient::Reset()
{
    ownId_ = 0;
    {
        std::lock_guard<std::mutex> hold(playersLock_);
        players_.clear();
    }
    {
        std::lock_guard<std::mutex> hold(hostListLock_);
        hostList_.clear();
    }
    hostName_.clear();
    connectState_ = -1;
    syncReceived_ = false;
    sendSequence_ = 0;
    lastSequence_ = 0;
    sequenceSeen_ = false;
    inMatch = false;
    hostMenusAllowed = true;
    playPreMatch_ = true;
    scriptStop = false;
    inbox_.Clear();
}

int NetClient::Create()
{
    sessionEnded_ = false;
    {
        std::lock_guard<std::mutex> hold(hostListLock_);
        hostList_.clear();
    }
    client_.SetHandler(this);
    // A later SERVERINFO writes the host's options over these, so the player's own are copied
    // first.
    GetMatchOptions(g_GameOptions, savedOptions_);
    optionsSaved_ = true;
    g_NetRole = kNetRoleClient;
    return 0;
}

int NetClient::Close()
{
    // Gives up only the client role, so a Close while this machine is the host leaves the host
    // role standing.
    if (g_NetRole == kNetRoleClient) g_NetRole = kNetRoleNone;
    client_.Close();
    // Nothing that came before the end is applied after it.
    inbox_.Clear();
    inMatch = false;
    // The flag makes a second Close, or one without a Create, leave the options alone instead of
    // writing an old or zeroed copy over them.
    if (optionsSaved_) {
        SetMatchOptions(g_GameOptions, savedOptions_);
        optionsSaved_ = false;
    }
    return 0;
}

int NetClient::ToggleEnumHosts()
{
    if (client_.Searching()) {
        client_.StopSearch();
        return 0;
    }
    // Raised before any answer, so the next TakeHostListChanged reports a change even if no host
    // is found.
    hostListChanged_ = true;
    client_.SetHandler(this);
    return client_.StartSearch(searchAddress_, port_, kNetApplicationId) ? 0 : -1;
}

std::vector<HostListEntry> NetClient::HostList()
{
    // The caller gets a copy, since OnHostFound may change the list from a session thread once the
    // lock is released.
    std::lock_guard<std::mutex> hold(hostListLock_);
    return hostList_;
}

int NetClient::Connect(const HostListEntry* entry)
{
    // No entry means nothing to do: the result is 0, not a failure, and ConnectState keeps its
    // last value.
    if (!entry) return 0;
    // Set back before the attempt starts, because OnConnectComplete may report from another thread
    // before Connect returns.
    connectState_ = -1;
    client_.SetHandler(this);
    return client_.Connect(entry->address, entry->port, playerName_) ? 0 : -1;
}

// --- The session's threads ----------------------------------------------------------

void NetClient::OnHostFound(const session::FoundHost& found)
{
    std::lock_guard<std::mutex> hold(hostListLock_);
    HostListEntry* entry = nullptr;
    // Hosts are told apart by instance, so a repeated answer refreshes its entry instead of adding
    // another.
    for (auto& e : hostList_)
        if (e.instance == found.answer.instance) entry = &e;
    if (!entry) {
        hostList_.insert(hostList_.begin(), HostListEntry());
        // Taken after the insert, which may move the entries and leave an earlier pointer
        // dangling.
        entry = &hostList_.front();
    }
    entry->instance = found.answer.instance;
    entry->sessionName = found.answer.sessionName;
    entry->address = found.address;
    entry->port = found.answer.port;
    entry->players = found.answer.players;
    entry->latencyMs = found.latencyMs;
    entry->stampMs = session::NowMs();
    hostListChanged_ = true;
}

// The id in the notice is not used; ownId_ is set when Pump applies SET_ID.
void NetClient::OnConnectComplete(bool connected, uint32_t)
{
    connectState_ = connected ? 1 : 0;
    if (connected) SendReqServerInfo();
}

void NetClient::OnReceive(const uint8_t* data, size_t size)
{
    // Comes before the sequence byte is read. A refused message is counted and never reaches the
    // inbox.
    if (CheckNetMessage(data, size, kSentByHost) != NetMsgFault::None) {
        ++dropped_;
        return;
    }
    if (!sequenceSeen_) {
        sequenceSeen_ = true;
        lastSequence_ = data[4];
    } else if (!AcceptSequence(data[4], lastSequence_)) {
        ++dropped_;
        return;
    }
    NetMessage message;
    message.bytes.assign(data, data + size);
    // Presence notices are shown in the menus too; the other match messages only count
    // inside a match.
    if (message.Type() >= kFirstMatchMsgType && message.Type() != MENUINGAMEAV && !inMatch) return;
    // A message the inbox refuses counts as dropped, like a faulty one; a match message turned
    // away outside a match is not counted.
    if (!inbox_.Push(std::move(message))) ++dropped_;
}

void NetClient::OnSessionTerminated() { sessionEnded_ = true; }

// --- The game thread ------------------------------------------------------------------

void NetClient::Pump()
{
    for (const NetMessage& message : inbox_.TakeAll()) {
        // An earlier message of the batch, such as a QUIT for this player, can end the session;
        // the rest of the batch is then discarded.
        if (sessionEnded_) return;
        Apply(message);
    }
}

std::vector<NetPlayerNode> NetClient::PlayersCopy()
{
    std::lock_guard<std::mutex> hold(playersLock_);
    return players_;
}

void NetClient::SetSlot(int team, int athlete, uint32_t owner, const std::string& name)
{
    slots_.owners[team][athlete] = owner;
    slots_.names[team][athlete] = name.substr(0, 99);
}

// Offsets count from the start of the message: byte 4 is the sequence number and the fields begin
// at byte 5.
void NetClient::Apply(const NetMessage& m)
{
    NetGameHooks& hooks = GetNetGameHooks();
    int state = hooks.RunningState();
    bool stateRuns = state == kNetMenuState || state == kNetMatchState;
    switch (m.Type()) {
    case CREATE_PLAYER: {
        NetPlayerNode node;
        node.id = m.U32(5);
        node.name = m.Text(9, kNetNameField);
        {
            // The inner block releases the lock before the hook runs. A player already listed
            // returns early, with no second connect notice.
            std::lock_guard<std::mutex> hold(playersLock_);
            for (auto& n : players_)
                if (n.id == node.id) return;
            players_.push_back(node);
        }
        if (stateRuns) hooks.NotifyConnect(node.name.c_str());
        break;
    }
    case DESTROY_PLAYER: {
        uint32_t id = m.U32(5);
        std::string name;
        {
            std::lock_guard<std::mutex> hold(playersLock_);
            auto it = std::find_if(players_.begin(), players_.end(), [&](auto& n) { return n.id == id; });
            if (it == players_.end()) return;
            // Copied before the erase, because the hooks below still need the name.
            name = it->name;
            players_.erase(it);
        }
        // The flat slot number is team times 2 plus athlete, so slot 3 is athlete 1 of team 1.
        // Every slot the leaving player held goes to the computer.
        for (int slot = 0; slot < 4; ++slot)
            if (slots_.owners[slot / 2][slot % 2] == id) {
                slots_.owners[slot / 2][slot % 2] = 0;
                g_MatchSetup.controllers[slot] = kComputerController;
            }
        if (stateRuns) {
            hooks.NotifyDisconnect(name.c_str());
            hooks.RemoveSpeaker(name.c_str());
            if (state == kNetMatchState) hooks.RemoveMenuingPlayer(name.c_str());
        }
        break;
    }
    case SET_ID: ownId_ = m.U32(5); break;
    case REQ_PW: break;  // no session sets a password
    case QUIT:
        // A QUIT for another player changes nothing here; the player list shrinks through
        // DESTROY_PLAYER.
        if (m.U32(5) == ownId_) sessionEnded_ = true;
        break;
    case CHAT:
        if (stateRuns) hooks.AddChatLine(m.Text(5, kChatField).c_str());
        break;
    case SERVERINFO:
        hostId_ = m.U32(5);
        hostName_ = m.Text(9, 260);
        // The name starts at 9 and fills 260 bytes, so this byte is at 269. The flag is only
        // turned off here; Reset turns it on again.
        if (m.U8(269)) playPreMatch_ = false;
        UnpackMatchOptions(m.U16(270), g_GameOptions);
        break;
    case CHOICETEAM:
        // The default hooks report no teams, so every choice is ignored until a state installs its
        // own.
        if (m.U8(10) < hooks.TeamCount()) g_MatchSetup.teams[m.U8(9)] = m.U8(10);
        break;
    case CHOICEBEACH:
        if (m.U8(9) < hooks.VenueCount()) g_MatchSetup.arena = m.U8(9);
        break;
    case SETSTATEMENU:
        // Remembered whatever state runs, but shown at once only in the menus.
        g_ResumeMenu = static_cast<NetMenuStage>(m.U8(5));
        if (state == kNetMenuState) hooks.ShowStage(m.U8(5));
        break;
    case SELCONTROLLER:
        // The host's table replaces the local one whole: four ids at 5, 9, 13 and 17, then the
        // names from 21. A slot this player owns keeps its controller entry, so the local device
        // choice survives.
        for (int slot = 0; slot < 4; ++slot) {
            int t = slot / 2, a = slot % 2;
            slots_.owners[t][a] = m.U32(5 + 4 * slot);
            slots_.names[t][a] = m.Text(21 + kNetNameField * slot, kNetNameField);
            if (slots_.owners[t][a] == 0)
                g_MatchSetup.controllers[slot] = kComputerController;
            else if (slots_.owners[t][a] != ownId_)
                g_MatchSetup.controllers[slot] = kRemoteController;
        }
        break;
    case SYNCSIG: syncReceived_ = true; break;
    case MENUINGAMEAV: {
        // Bit 0 counts even in a notice about this player; the rest is skipped then, so the
        // player's own name is not listed. Bit 1 says on or off, and bit 2 picks the speaker list
        // over the menu list.
        hostMenusAllowed = m.U8(5) & 1;
        if (m.U32(6) == ownId_ || !stateRuns) break;
        std::string name = m.Text(10, kNetNameField);
        bool on = m.U8(5) & 2, chatList = m.U8(5) & 4;
        if (chatList) {
            if (on)
                hooks.AddSpeaker(name.c_str());
            else
                hooks.RemoveSpeaker(name.c_str());
        } else if (state == kNetMatchState) {
            if (on)
                hooks.AddMenuingPlayer(name.c_str());
            else
                hooks.RemoveMenuingPlayer(name.c_str());
        }
        break;
    }
    case STOPSCRIPT: scriptStop = true; break;
    default:
        // Tested again because the match may have ended while the message waited in the inbox.
        if (m.Type() >= kFirstMatchMsgType && inMatch) hooks.ApplyMatchMessage(m);
        break;
    }
}

bool NetClient::WaitSync()
{
    // Cleared first, so a release left from an earlier barrier cannot let this one through.
    syncReceived_ = false;
    SendSyncSig();
    auto start = std::chrono::steady_clock::now();
    while (!syncReceived_ && !sessionEnded_) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kClientBarrierTimeoutMs)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kBarrierPollMs));
        // The release is set by Apply on this same thread, so without pumping the wait could end
        // only by time-out or session end. Other messages are applied meanwhile too.
        Pump();
    }
    bool released = syncReceived_;
    syncReceived_ = false;
    return released && !sessionEnded_;
}

uint16_t NetClient::EncodePad(int team, bool drivesAthlete1, const ControllerState& controller, const Vec3& view)
{
    constexpr int kStickThreshold = 128;
    constexpr float kDiagonal = 0.70710677f;
    PadState pad;
    // Exactly 128 or -128 still counts as centred; beyond that the axis counts as fully pushed.
    int x = controller.x > kStickThreshold ? 1 : controller.x < -kStickThreshold ? -1 : 0;
    int y = controller.y > kStickThreshold ? 1 : controller.y < -kStickThreshold ? -1 : 0;
    if (x || y) {
        Vec3 stick;
        stick.Set(static_cast<float>(x), 0.0f, static_cast<float>(-y));
        Vec3 r;
        stick.RotateY(r, Facing().Set(view.x, view.z));
        // Snaps each turned axis to -1, 0 or 1. A straight push turned by 30 degrees gives about
        // 0.87 and 0.5, so only the first axis is set.
        pad.dx = r.x >= kDiagonal ? 1 : r.x <= -kDiagonal ? -1 : 0;
        pad.dz = r.z >= kDiagonal ? 1 : r.z <= -kDiagonal ? -1 : 0;
    }
    for (int i = 0; i < kPadButtonCount; ++i) pad.buttons[i] = controller.button[i] > 0;
    pad.team = team;
    pad.athlete = drivesAthlete1 ? 1 : 0;
    return EncodePadBits(pad);
}

// --- Sending ----------------------------------------------------------------------------

int NetClient::Send(NetMessageBuilder& builder)
{
    // OnConnectComplete sends from a session thread while the game thread may be sending too;
    // without one lock over both steps, number 8 could leave before number 7.
    std::lock_guard<std::mutex> hold(sendLock_);
    std::vector<uint8_t> bytes = builder.Finish(NextSequence(sendSequence_));
    return client_.Send(bytes.data(), bytes.size()) ? 0 : -1;
}

int NetClient::SendChat(const std::string& text)
{
    // The name is cut first, then the whole line to 121 characters, one less than the field.
    std::string line = (playerName_.substr(0, kNetNameField - 1) + ": " + text).substr(0, kChatField - 1);
    NetMessageBuilder b(CHAT);
    b.Text(line, kChatField);
    return Send(b);
}

int NetClient::SendReqServerInfo()
{
    NetMessageBuilder b(REQ_SERVERINFO);
    b.U32(ownId_);
    return Send(b);
}

int NetClient::SendSyncSig()
{
    NetMessageBuilder b(SYNCSIG);
    b.U32(ownId_);
    return Send(b);
}

int NetClient::SendChoiceTeam(uint8_t side, uint8_t team)
{
    NetMessageBuilder b(CHOICETEAM);
    b.U32(ownId_).U8(side).U8(team);
    return Send(b);
}

int NetClient::SendChoiceBeach(uint8_t venue)
{
    NetMessageBuilder b(CHOICEBEACH);
    b.U32(ownId_).U8(venue);
    return Send(b);
}

int NetClient::SendSelController()
{
    NetMessageBuilder b(SELCONTROLLER);
    // Sends the whole table in the layout Apply reads: all four owners, then all four names.
    for (int slot = 0; slot < 4; ++slot) b.U32(slots_.owners[slot / 2][slot % 2]);
    for (int slot = 0; slot < 4; ++slot) b.Text(slots_.names[slot / 2][slot % 2], kNetNameField);
    return Send(b);
}

int NetClient::SendPadStatus(uint16_t bits)
{
    NetMessageBuilder b(PADSTATUS);
    b.U16(bits);
    return Send(b);
}

int NetClient::SendPadQuiet(uint8_t team, uint8_t athlete)
{
    NetMessageBuilder b(PADQUIET);
    b.U8(team).U8(athlete);
    return Send(b);
}

int NetClient::SendMenuInGameAv(bool on, bool chatList)
{
    NetMessageBuilder b(MENUINGAMEAV);
    // A client always sets bit 0. Opening the chat line sends 1 + 2 + 4 = 7, closing it sends 5.
    b.U8(static_cast<uint8_t>(1 | (on ? 2 : 0) | (chatList ? 4 : 0)))
        .U32(ownId_)
        .Text(playerName_.substr(0, kNetNameField - 1), kPresenceNameField);
    return Send(b);
}

int NetClient::SendStopScript()
{
    NetMessageBuilder b(STOPSCRIPT);
    return Send(b);
}

int NetClient::SendLockConfirm(uint8_t sequence)
{
    // The given sequence travels as a field of the message, which still gets a number of its own
    // in Send.
    NetMessageBuilder b(LOCKCONFIRM);
    b.U8(sequence);
    return Send(b);
}

int NetClient::SendCollConfirm(uint8_t sequence)
{
    NetMessageBuilder b(COLLCONFIRM);
    b.U8(sequence);
    return Send(b);
}
