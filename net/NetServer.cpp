/*
 * Runs the host's side of a session across two kinds of thread. The session's threads enter
 * through OnPlayerCreated, OnPlayerDestroyed and OnReceive, which keep the player list current and
 * queue messages and notices in the inbox. The game thread empties that inbox in Pump, and Apply
 * changes slots, set-up and pads or relays the result to the clients. Sends can start on either
 * kind of thread and share one sequence counter under sendLock_. The player list has its own lock,
 * which is released before a send, because SendBallHit takes the two locks in the opposite order.
 */
#include "net/NetServer.h"

#include <chrono>
#include <thread>

#include "net/NetGameHooks.h"
#include "net/protocol/MatchOptionsWord.h"
#include "net/protocol/NetApplication.h"
#include "net/protocol/NetMsgCheck.h"
#include "net/protocol/NetMsgType.h"
#include "net/protocol/NetSequence.h"
#include "shell/input/Controllers.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"

NetServer g_NetServer;

namespace {

// Notices the session's threads hand to the game thread beside the messages.
constexpr uint32_t kNoticePlayerJoined = 0x10000;
// The leave kinds are handled in Apply before the sender is looked up, because the player is
// already off the list by then.
constexpr uint32_t kNoticePlayerLeft = 0x10001;
constexpr uint32_t kNoticePlayerLinkFailed = 0x10002;
// Field widths count the closing zero: SendChat cuts a line to kChatField - 1, that is 121
// characters.
constexpr size_t kChatField = 122;
constexpr size_t kPresenceNameField = 100;
constexpr int kBarrierPollMs = 10;

// Gives a notice the same layout as a received message, so both travel through one inbox. The name
// starts at byte 5, where Apply reads it back; it has to travel along because a leaving player can
// no longer be looked up.
NetMessage Notice(uint32_t kind, uint32_t id, const std::string& name)
{
    NetMessage notice;
    notice.sender = id;
    notice.bytes = NetMessageBuilder(kind).Text(name, kNetNameField).Finish(0);
    return notice;
}

}  // namespace

// Controller 255 lies outside the remote range 8 to 11, so Apply ignores pad messages for this
// slot until InitRemotePads assigns a record.
void RemotePad::Reset()
{
    controller = 255;
    quietTime = 1000.0f;
    active = 0;
    pad = PadState();
}

NetServer::NetServer() { Reset(); }

NetServer::~NetServer() { Close(); }

// Returns the session state to its start but keeps the settings (names, port, address) and the
// dropped count. A zero hostId_ matters most: it makes OnPlayerCreated take the next player it is
// told of as the host.
void NetServer::Reset()
{
    hostId_ = 0;
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        players_.clear();
    }
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 2; ++a) {
            slots_.owners[t][a] = 0;
            slots_.names[t][a].clear();
            remotePads_[t][a].Reset();
        }
    menusAllowed = true;
    matchStarted = false;
    scriptStop = false;
    sendSequence_ = 0;
    hitSequence_ = collisionSequence_ = 0;
    // A negative timer is switched off; zero or more means a confirmation is being waited for.
    hitConfirmTimer_ = collisionConfirmTimer_ = -1.0f;
    // Leftover messages would otherwise be applied in the next session, against a different set of
    // players.
    inbox_.Clear();
}

// The chat filter is loaded before the session opens, so the first chat line to arrive already
// meets a loaded filter. On failure the role stays as it was.
int NetServer::Host()
{
    filter_.Load();
    session::SessionHostSettings settings;
    settings.bindAddress = bindAddress_;
    settings.port = port_;
    settings.application = kNetApplicationId;
    settings.sessionName = sessionName_;
    if (!session_.Host(settings, this)) return -1;
    g_NetRole = kNetRoleHost;
    return 0;
}

// The role is given up only if it is the host's, so closing an idle server, as the destructor also
// does, leaves a client's role alone. The session closes before Reset because its callbacks write
// to the state that Reset clears.
void NetServer::Close()
{
    if (g_NetRole == kNetRoleHost) g_NetRole = kNetRoleNone;
    session_.Close();
    Reset();
}

// --- The session's threads ----------------------------------------------------------

void NetServer::OnPlayerCreated(uint32_t id)
{
    // The first player reported is the host itself. It is kept out of players_, so the barrier and
    // the confirmations never wait for it.
    if (hostId_ == 0) {
        hostId_ = id;
        return;
    }
    NetPlayerNode node;
    node.id = id;
    std::string name;
    session_.GetClientInfo(id, name);
    node.name = name.substr(0, kNetNameField - 1);
    // Everyone else learns of the new player; it learns of them from the roster.
    for (uint32_t other : session_.Players())
        if (other != id) SendCreatePlayer(node, other);
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        // The player must be listed before it is sent its id, since OnReceive discards messages
        // from an id that is not in the list.
        players_.push_back(node);
    }
    SendSetIdAndRoster(id);
    inbox_.Push(Notice(kNoticePlayerJoined, id, node.name));
}

// Reads the name before erasing the entry, because the notice needs it. An id that is not listed,
// such as the host's own or one already removed, ends here without a message to the clients.
void NetServer::OnPlayerDestroyed(uint32_t id, void*, session::PlayerGone why)
{
    std::string name;
    if (!FindName(id, name)) return;
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        std::erase_if(players_, [&](const NetPlayerNode& n) { return n.id == id; });
    }
    SendDestroyPlayer(id, 0);
    const bool failed = why == session::PlayerGone::LinkFailed;
    inbox_.Push(Notice(failed ? kNoticePlayerLinkFailed : kNoticePlayerLeft, id, name));
}

void NetServer::OnReceive(uint32_t id, void*, const uint8_t* data, size_t size)
{
    // The check comes first because the code below reads byte 4, the sequence number, straight
    // from the data.
    if (CheckNetMessage(data, size, kSentByClient) != NetMsgFault::None) {
        ++dropped_;
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        NetPlayerNode* node = nullptr;
        for (auto& n : players_)
            if (n.id == id) node = &n;
        if (!node) return;
        // A sender may start at any number: its first message sets the starting point, and later
        // ones must pass AcceptSequence against it. This happens before queueing, so a stale
        // message takes no room in the inbox.
        if (!node->sequenceSeen) {
            node->sequenceSeen = true;
            node->lastSequence = data[4];
        } else if (!AcceptSequence(data[4], node->lastSequence)) {
            ++dropped_;
            return;
        }
    }
    NetMessage message;
    message.sender = id;
    message.bytes.assign(data, data + size);
    if (!inbox_.Push(std::move(message))) ++dropped_;
}

// --- The game thread ------------------------------------------------------------------

void NetServer::Pump()
{
    for (const NetMessage& message : inbox_.TakeAll()) Apply(message);
}

bool NetServer::FindName(uint32_t id, std::string& name)
{
    std::lock_guard<std::recursive_mutex> hold(playersLock_);
    for (auto& n : players_)
        if (n.id == id) {
            name = n.name;
            return true;
        }
    return false;
}

// Hands out a copy so that callers can loop over the players and send to them without holding
// playersLock_. Changes to the copy do not reach the list.
std::vector<NetPlayerNode> NetServer::PlayersCopy()
{
    std::lock_guard<std::recursive_mutex> hold(playersLock_);
    return players_;
}

// Frees each slot the player owned and turns it over to the computer, then updates the screens if
// a menu or match is running. The order inside the loop matters: DropRemoteDevice needs the
// controller index that Reset sets to 255.
void NetServer::PlayerLeft(uint32_t id, const std::string& name, bool linkFailed)
{
    NetGameHooks& hooks = GetNetGameHooks();
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 2; ++a) {
            if (slots_.owners[t][a] != id) continue;
            hooks.DropRemoteDevice(t, remotePads_[t][a].controller);
            slots_.owners[t][a] = 0;
            g_MatchSetup.controllers[t * 2 + a] = kComputerController;
            remotePads_[t][a].Reset();
        }
    int state = hooks.RunningState();
    if (state == kNetMenuState || state == kNetMatchState) {
        hooks.NotifyDisconnect(name.c_str());
        hooks.RemoveSpeaker(name.c_str());
        if (state == kNetMatchState) hooks.RemoveMenuingPlayer(name.c_str());
        if (linkFailed) hooks.NotifyLinkFailed(name.c_str());
    }
}

// Carries out one queued message on the game thread. Payload offsets start at 5, after the four
// type bytes and the sequence byte.
void NetServer::Apply(const NetMessage& m)
{
    NetGameHooks& hooks = GetNetGameHooks();
    std::string senderName;
    if (m.Type() == kNoticePlayerLeft || m.Type() == kNoticePlayerLinkFailed) {
        PlayerLeft(m.sender, m.Text(5, kNetNameField), m.Type() == kNoticePlayerLinkFailed);
        return;
    }
    // A player who left since the message came is no longer served.
    if (!FindName(m.sender, senderName)) return;
    switch (m.Type()) {
    case kNoticePlayerJoined: {
        int state = hooks.RunningState();
        if (state == kNetMenuState || state == kNetMatchState) hooks.NotifyConnect(senderName.c_str());
        break;
    }
    case SET_PW: break;  // no password is ever set, so every answer matches
    case CHAT: {
        std::string text = m.Text(5, kChatField);
        filter_.Mask(text);
        SendChat(text, false);
        break;
    }
    case REQ_SERVERINFO: {
        // Answered once a player: each answer goes to everyone, so a player who asks
        // again and again would flood the others.
        bool first = false;
        {
            std::lock_guard<std::recursive_mutex> hold(playersLock_);
            // infoSent is tested and set under one lock, and the lock is released before the
            // answers go out, as the sends need it free.
            for (auto& n : players_)
                if (n.id == m.sender && !n.infoSent) n.infoSent = first = true;
        }
        if (!first) {
            ++dropped_;
            break;
        }
        SendServerInfo(m.sender);
        // The Send calls store the value as well as sending it, so passing the current set-up back
        // in changes nothing on the host and brings the new player up to date.
        SendChoiceTeam(0, g_MatchSetup.teams[0]);
        SendChoiceTeam(1, g_MatchSetup.teams[1]);
        SendChoiceBeach(g_MatchSetup.arena);
        SendSetStateMenu(g_ResumeMenu);
        SendSelController();
        break;
    }
    case CHOICETEAM:
        // The set-up is frozen during a match, and an index past the host's own count is refused
        // before it can reach g_MatchSetup. Byte 9 is the side and byte 10 the team; the four
        // bytes before them hold an id, which the relayed message replaces with the host's.
        if (hooks.RunningState() == kNetMatchState || m.U8(10) >= hooks.TeamCount()) break;
        SendChoiceTeam(m.U8(9), m.U8(10));
        break;
    case CHOICEBEACH:
        if (hooks.RunningState() == kNetMatchState || m.U8(9) >= hooks.VenueCount()) break;
        SendChoiceBeach(m.U8(9));
        break;
    case SELCONTROLLER:
        if (hooks.RunningState() != kNetMatchState) ApplySelController(m);
        break;
    case SYNCSIG:
        // Before the match the signal is only noted, for WaitSync to find. Once the match has
        // started there is no barrier left to wait at, so the sender is released at once.
        if (matchStarted) {
            SendSyncSig(m.sender);
        } else {
            std::lock_guard<std::recursive_mutex> hold(playersLock_);
            for (auto& n : players_)
                if (n.id == m.sender) n.synced = 1;
        }
        break;
    case LOCKCONFIRM:
    case COLLCONFIRM: {
        bool hit = m.Type() == LOCKCONFIRM;
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        for (auto& n : players_) {
            if (n.id != m.sender) continue;
            // The message names the sequence number it confirms, so a late answer to an earlier
            // hit does not count: after hits 41 and 42, a confirmation of 41 is ignored.
            if (hit && m.U8(5) == hitSequence_) n.hitConfirmed = 1;
            if (!hit && m.U8(5) == collisionSequence_) n.collisionConfirmed = 1;
        }
        break;
    }
    case PADSTATUS: {
        PadState pad;
        DecodePadBits(m.U16(5), pad);
        RemotePad& remote = remotePads_[pad.team][pad.athlete];
        // A client may steer only a slot it owns, and only through one of the records 8 to 11.
        // That keeps it off the controllers of the players at the host's machine.
        if (slots_.owners[pad.team][pad.athlete] != m.sender || remote.controller < kNetControllerFirst ||
            remote.controller >= kNetControllerFirst + 4)
            break;
        remote.pad = pad;
        DecodePad(m.U16(5), g_Controllers[remote.controller], hooks.PadViewDirection());
        remote.quietTime = 0.0f;
        remote.active = 1;
        break;
    }
    case PADQUIET: {
        int team = m.U8(5), athlete = m.U8(6);
        RemotePad& remote = remotePads_[team][athlete];
        if (slots_.owners[team][athlete] != m.sender || remote.controller < kNetControllerFirst ||
            remote.controller >= kNetControllerFirst + 4)
            break;
        // An explicit quiet message releases the pad at once instead of after the time limit.
        // Clearing active also keeps UpdateRemotePads from releasing it a second time.
        remote.pad = PadState();
        ClearControllerState(g_Controllers[remote.controller]);
        remote.quietTime = 0.0f;
        remote.active = 0;
        break;
    }
    case MENUINGAMEAV: {
        // The notice is about its sender, whatever id and name it carries.
        uint8_t flags = m.U8(5);
        bool on = flags & 2, chatList = flags & 4;
        int state = hooks.RunningState();
        if (chatList && (state == kNetMenuState || state == kNetMatchState)) {
            if (on)
                hooks.AddSpeaker(senderName.c_str());
            else
                hooks.RemoveSpeaker(senderName.c_str());
        } else if (!chatList && state == kNetMatchState) {
            if (on)
                hooks.AddMenuingPlayer(senderName.c_str());
            else
                hooks.RemoveMenuingPlayer(senderName.c_str());
        }
        // A client can pass on the permission but not grant it: the flag counts only while the
        // host allows menus too.
        bool allowed = (flags & 1) && menusAllowed;
        bool keepAllowed = menusAllowed;
        SendMenuInGameAv(allowed, on, chatList, m.sender, &senderName);
        // SendMenuInGameAv stores the flag it sends. Without this restore, a client sending flags
        // 6 (on and chat list, no permission) would switch menus off for the whole session.
        menusAllowed = keepAllowed;
        break;
    }
    case STOPSCRIPT: scriptStop = true; break;
    default: break;
    }
}

void NetServer::ApplySelController(const NetMessage& m)
{
    // A client may take a free slot or give up its own; it never moves anyone else's.
    for (int slot = 0; slot < 4; ++slot) {
        int t = slot / 2, a = slot % 2;
        // The message holds four owner ids from byte 5, then four name fields of 20 bytes from
        // byte 21. For slot 3 the id is at byte 17 and the name at byte 81.
        uint32_t proposed = m.U32(5 + 4 * slot);
        uint32_t current = slots_.owners[t][a];
        if (proposed == current) continue;
        bool takesFree = current == 0 && proposed == m.sender;
        bool releasesOwn = current == m.sender && proposed == 0;
        if (!takesFree && !releasesOwn) continue;
        slots_.owners[t][a] = proposed;
        if (takesFree) slots_.names[t][a] = m.Text(21 + kNetNameField * slot, kNetNameField);
    }
    // The table goes out even when nothing was accepted, so a client whose proposal was refused
    // sees the real owners again.
    SendSelController();
}

// Changes the host's table only; the clients learn of it with the next SendSelController.
void NetServer::SetSlot(int team, int athlete, uint32_t owner, const std::string& name)
{
    slots_.owners[team][athlete] = owner;
    slots_.names[team][athlete] = name.substr(0, 99);
}

// With no remote players the answer is true, so a host playing alone passes the barrier at once.
bool NetServer::AllSynced()
{
    std::lock_guard<std::recursive_mutex> hold(playersLock_);
    for (auto& n : players_)
        if (!n.synced) return false;
    return true;
}

// Must run while matchStarted is false; otherwise Apply answers the signals instead of noting
// them, and the players would be dropped at the timeout. Pump has to be called inside the loop
// because the flags are set on this same thread.
void NetServer::WaitSync()
{
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        Pump();
        if (AllSynced()) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kBarrierTimeoutMs)) {
            // The players who never answered leave the session; their leaving
            // reaches everyone through the usual notices.
            for (auto& n : PlayersCopy())
                if (!n.synced) session_.DropPlayer(n.id);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kBarrierPollMs));
    }
    // Sending the release also clears the synced flags, which leaves the barrier ready for its
    // next use.
    SendSyncSig(0);
}

// --- Remote pads and confirmations -------------------------------------------------

void NetServer::InitRemotePads(const uint8_t (&controllers)[4])
{
    uint8_t next = kNetControllerFirst;
    for (int slot = 0; slot < 4; ++slot) {
        RemotePad& pad = remotePads_[slot / 2][slot % 2];
        pad.controller = controllers[slot] == kRemoteController ? next++ : controllers[slot];
        pad.quietTime = 0.0f;
        pad.active = 0;
    }
}

// Releases pads that have fallen silent, then keeps the hold times of records 8 to 11. Without the
// release, a client whose messages stop coming would leave its athlete running in the last
// direction. At 60 steps a second the limit of 0.36 is passed on the 22nd silent step.
void NetServer::UpdateRemotePads(float dt)
{
    for (auto& side : remotePads_)
        for (RemotePad& pad : side) {
            if (!pad.active) continue;
            pad.quietTime += dt;
            if (pad.quietTime > kRemotePadQuietSeconds) {
                pad.pad = PadState();
                if (pad.controller < kControllerRecordCount) ClearControllerState(g_Controllers[pad.controller]);
                pad.quietTime = 0.0f;
                pad.active = 0;
            }
        }
    for (int i = 0; i < 4; ++i) {
        ControllerState& controller = g_Controllers[kNetControllerFirst + i];
        for (int b = 0; b < kPadButtonCount; ++b) {
            bool down = controller.button[b] >= 1;
            bool wasDown = previousButtons_[i][b] >= 1;
            // Time adds up while the button stays as it is, up or down, and restarts at zero on
            // the step it changes. With steps of 0.02, a press reads 0, then 0.02, then 0.04.
            controller.buttonHoldTime[b] = down == wasDown ? controller.buttonHoldTime[b] + dt : 0.0f;
            previousButtons_[i][b] = controller.button[b];
        }
    }
}

void NetServer::DecodePad(uint16_t bits, ControllerState& controller, const Vec3& view)
{
    // The stick is centred before decoding, so bits that cannot be decoded, or that hold no
    // direction, leave it at rest.
    controller.x = controller.y = 0;
    controller.xHoldTime = controller.yHoldTime = 0.0f;
    PadState pad;
    if (!DecodePadBits(bits, pad)) return;
    if (pad.dx || pad.dz) {
        constexpr float kDiagonal = 0.70710677f;
        constexpr int kFullAxis = 255;
        Vec3 f = view;
        f.x = -f.x;
        Vec3 move;
        move.Set(static_cast<float>(pad.dx), 0.0f, static_cast<float>(pad.dz));
        Vec3 r;
        // Only x and z of the view are used, so the camera's tilt does not affect the direction.
        move.RotateY(r, Facing().Set(f.x, f.z));
        r.z = -r.z;
        // Each axis is all or nothing: a part beyond 0.7071 either way becomes full deflection,
        // anything less becomes zero. With r at (0.9, 0, -0.4) the result is x 255 and y 0; with
        // (1, 0, 1) both axes are 255.
        controller.x = r.x > kDiagonal ? kFullAxis : r.x < -kDiagonal ? -kFullAxis : 0;
        controller.y = r.z > kDiagonal ? kFullAxis : r.z < -kDiagonal ? -kFullAxis : 0;
    }
    for (int i = 0; i < kPadButtonCount; ++i) controller.button[i] = pad.buttons[i] ? 1 : 0;
}

// Watches for players who have not confirmed the last hit or body collision. After half a second
// they get the ball's current state, passed in by the caller, rather than the old message again.
// This happens once, then the timer is switched off.
bool NetServer::UpdateConfirmTimers(float dt, const Vec3& velocity, const Vec3& position, float value, uint8_t flags)
{
    if (hitConfirmTimer_ < 0.0f && collisionConfirmTimer_ < 0.0f) return false;
    // One timer advances per step, the hit's first; the collision's stands still while a hit is
    // being waited for.
    if (hitConfirmTimer_ >= 0.0f)
        hitConfirmTimer_ += dt;
    else
        collisionConfirmTimer_ += dt;
    bool hitLate = hitConfirmTimer_ > kConfirmResendSeconds;
    bool collisionLate = collisionConfirmTimer_ > kConfirmResendSeconds;
    if (hitLate || collisionLate) {
        for (auto& n : PlayersCopy())
            if ((hitLate && !n.hitConfirmed) || (collisionLate && !n.collisionConfirmed))
                SendBallStatus(n.id, velocity, position, value, flags);
        if (hitLate)
            hitConfirmTimer_ = -1.0f;
        else
            collisionConfirmTimer_ = -1.0f;
        return true;
    }
    // Once all players have confirmed, the timer stops early. An empty list counts as confirmed,
    // so nothing is waited for when no remote player is left.
    bool allHit = true, allCollision = true;
    for (auto& n : PlayersCopy()) {
        allHit &= n.hitConfirmed != 0;
        allCollision &= n.collisionConfirmed != 0;
    }
    if (allHit) hitConfirmTimer_ = -1.0f;
    if (allCollision) collisionConfirmTimer_ = -1.0f;
    return false;
}

// --- Sending ----------------------------------------------------------------------------

void NetServer::Send(uint32_t id, NetMessageBuilder& builder)
{
    std::lock_guard<std::mutex> hold(sendLock_);
    std::vector<uint8_t> bytes = builder.Finish(NextSequence(sendSequence_));
    session_.SendTo(id, bytes.data(), bytes.size());
}

void NetServer::SendBuilt(NetMessageBuilder& builder, uint32_t id) { Send(id, builder); }

void NetServer::SendCreatePlayer(const NetPlayerNode& node, uint32_t id)
{
    NetMessageBuilder b(CREATE_PLAYER);
    b.U32(node.id).Text(node.name, kNetNameField);
    Send(id, b);
}

void NetServer::SendDestroyPlayer(uint32_t playerId, uint32_t to)
{
    NetMessageBuilder b(DESTROY_PLAYER);
    b.U32(playerId);
    Send(to, b);
}

// The player gets its own id first, then one CREATE_PLAYER for each other remote player. The host
// is not in that list; its id and name travel in SERVERINFO.
void NetServer::SendSetIdAndRoster(uint32_t id)
{
    NetMessageBuilder b(SET_ID);
    b.U32(id);
    Send(id, b);
    for (auto& n : PlayersCopy())
        if (n.id != id) SendCreatePlayer(n, id);
}

void NetServer::SendQuit(uint32_t id)
{
    NetMessageBuilder b(QUIT);
    b.U32(id);
    Send(id, b);
}

void NetServer::SendServerInfo(uint32_t id)
{
    NetMessageBuilder b(SERVERINFO);
    b.U32(hostId_).Text(playerName_, 260).U8(matchStarted ? 1 : 0).U16(PackMatchOptions(g_GameOptions));
    Send(id, b);
}

void NetServer::SendChat(const std::string& text, bool withName)
{
    // The host's name is cut to 19 characters; with the two of the separator that leaves at least
    // 100 of the 121 for the text.
    std::string line = withName ? playerName_.substr(0, kNetNameField - 1) + ": " + text : text;
    line = line.substr(0, kChatField - 1);
    NetMessageBuilder b(CHAT);
    b.Text(line, kChatField);
    Send(0, b);
    GetNetGameHooks().AddChatLine(line.c_str());
}

void NetServer::SendChoiceTeam(uint8_t side, uint8_t team)
{
    // The side indexes a table of two teams, so a larger value is dropped before the write.
    if (side > 1) return;
    g_MatchSetup.teams[side] = team;
    NetMessageBuilder b(CHOICETEAM);
    b.U32(hostId_).U8(side).U8(team);
    Send(0, b);
}

void NetServer::SendChoiceBeach(uint8_t venue)
{
    g_MatchSetup.arena = venue;
    NetMessageBuilder b(CHOICEBEACH);
    b.U32(hostId_).U8(venue);
    Send(0, b);
}

void NetServer::SendSetStateMenu(uint8_t stage)
{
    // The stage is remembered so that a player who joins later can be sent to the same screen.
    g_ResumeMenu = static_cast<NetMenuStage>(stage);
    NetMessageBuilder b(SETSTATEMENU);
    b.U8(stage);
    Send(0, b);
}

void NetServer::SendSelController()
{
    NetMessageBuilder b(SELCONTROLLER);
    for (int slot = 0; slot < 4; ++slot) b.U32(slots_.owners[slot / 2][slot % 2]);
    for (int slot = 0; slot < 4; ++slot) b.Text(slots_.names[slot / 2][slot % 2], kNetNameField);
    for (int slot = 0; slot < 4; ++slot) {
        int t = slot / 2, a = slot % 2;
        // The match set-up follows the owners: a slot held by a client is marked remote, which
        // InitRemotePads later turns into a record, and a free one goes to the computer.
        uint8_t& byte = g_MatchSetup.controllers[slot];
        uint32_t owner = slots_.owners[t][a];
        if (owner != 0 && owner != hostId_)
            byte = kRemoteController;
        else if (owner == 0)
            byte = kComputerController;
        else if (byte == kRemoteController) {
            byte = kComputerController;
            slots_.owners[t][a] = 0;
        }
    }
    Send(0, b);
}

void NetServer::SendSyncSig(uint32_t id)
{
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        // The flags of all players are cleared, even when the signal goes to one.
        for (auto& n : players_) n.synced = 0;
    }
    NetMessageBuilder b(SYNCSIG);
    b.U32(0);
    Send(id, b);
}

// Without an id and a name the notice is about the host player; Apply passes both when relaying
// for a client. With all three flags set the byte is 1 + 2 + 4 = 7.
void NetServer::SendMenuInGameAv(bool allowed, bool on, bool chatList, uint32_t id, const std::string* name)
{
    menusAllowed = allowed;
    uint8_t flags = static_cast<uint8_t>((allowed ? 1 : 0) | (on ? 2 : 0) | (chatList ? 4 : 0));
    NetMessageBuilder b(MENUINGAMEAV);
    b.U8(flags)
        .U32(id ? id : hostId_)
        .Text(name ? *name : playerName_.substr(0, kNetNameField - 1), kPresenceNameField);
    Send(0, b);
}

void NetServer::SendStopScript()
{
    NetMessageBuilder b(STOPSCRIPT);
    Send(0, b);
}

void NetServer::SendBallStatus(uint32_t id, const Vec3& velocity, const Vec3& position, float value, uint8_t flags)
{
    NetMessageBuilder b(BALLSTATUS);
    b.V3(velocity).V3(position).F32(value).U8(flags);
    Send(id, b);
}

void NetServer::SendBallHit(const Vec3& velocity, const Vec3& position, float value, uint8_t flags, uint8_t hitter,
                            const Vec3& target)
{
    NetMessageBuilder b(BALLHIT);
    b.V3(velocity).V3(position).F32(value).U8(flags).U8(hitter).V3(target);
    // Does the work of Send itself, because the number given to this message is needed for
    // matching the confirmations. The number is stored and the old flags are cleared before the
    // message leaves, so an answer cannot be measured against the previous hit.
    std::lock_guard<std::mutex> hold(sendLock_);
    uint8_t sequence = NextSequence(sendSequence_);
    std::vector<uint8_t> bytes = b.Finish(sequence);
    hitSequence_ = sequence;
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        for (auto& n : players_) n.hitConfirmed = 0;
    }
    hitConfirmTimer_ = 0.0f;
    session_.SendTo(0, bytes.data(), bytes.size());
}

void NetServer::SendBallBodyColl(const Vec3& velocity, const Vec3& position, float value, uint8_t flags)
{
    NetMessageBuilder b(BALLBODYCOLL);
    b.V3(velocity).V3(position).F32(value).U8(flags);
    std::lock_guard<std::mutex> hold(sendLock_);
    uint8_t sequence = NextSequence(sendSequence_);
    std::vector<uint8_t> bytes = b.Finish(sequence);
    // Collisions keep their own number, flags and timer, so confirming a hit does not settle a
    // collision that is still open.
    collisionSequence_ = sequence;
    {
        std::lock_guard<std::recursive_mutex> hold(playersLock_);
        for (auto& n : players_) n.collisionConfirmed = 0;
    }
    collisionConfirmTimer_ = 0.0f;
    session_.SendTo(0, bytes.data(), bytes.size());
}
