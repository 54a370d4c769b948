// Feeds arbitrary messages to the host's and the client's receive paths and applies
// them on the game thread as a step would: whatever arrives, nothing reads outside a
// message, indexes past a table or writes a choice out of its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/NetClient.h"
#include "net/NetGameHooks.h"
#include "net/NetServer.h"
#include "net/protocol/NetMsgType.h"
#include "shell/settings/MatchSetup.h"

namespace {

struct FuzzHooks : NetGameHooks {
    int state = kNetMenuState;
    int RunningState() override { return state; }
    void AddChatLine(const char* text) override { length += strlen(text); }
    void AddSpeaker(const char* text) override { length += strlen(text); }
    void NotifyConnect(const char* text) override { length += strlen(text); }
    int TeamCount() override { return 12; }
    int VenueCount() override { return 6; }
    void ApplyMatchMessage(const NetMessage& m) override
    {
        // The mirror reads every byte its type has.
        for (size_t i = 0; i < GetNetMsgInfo(m.Type())->size; ++i) length += m.U8(i);
    }
    size_t length = 0;
};

// Each record: a type selector (44 or more: raw bytes of any type and size), a
// sender byte, a length byte, then the bytes, padded with zeros to the type's size.
std::vector<uint8_t> NextMessage(const uint8_t*& data, size_t& size, uint8_t& senderByte)
{
    std::vector<uint8_t> message;
    if (size < 3) {
        size = 0;
        return message;
    }
    uint8_t selector = data[0];
    senderByte = data[1];
    size_t length = data[2];
    data += 3;
    size -= 3;
    if (length > size) length = size;
    if (selector % 48 < kNetMsgTypeCount) {
        uint32_t type = selector % 48;
        message.assign(GetNetMsgInfo(type)->size, 0);
        for (int i = 0; i < 4; ++i) message[i] = static_cast<uint8_t>(type >> (8 * i));
        for (size_t i = 0; i < length && 4 + i < message.size(); ++i) message[4 + i] = data[i];
    } else {
        message.assign(data, data + length);
    }
    data += length;
    size -= length;
    return message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    uint8_t mode = data[0];
    ++data;
    --size;
    FuzzHooks hooks;
    hooks.state = (mode & 2) ? kNetMatchState : kNetMenuState;
    SetNetGameHooks(&hooks);
    MatchSetup setupBefore = g_MatchSetup;
    if (mode & 1) {
        NetClient client;
        client.inMatch = (mode & 4) != 0;
        while (size > 0) {
            uint8_t sender = 0;
            std::vector<uint8_t> m = NextMessage(data, size, sender);
            client.OnReceive(m.data(), m.size());
            if (sender & 1) client.Pump();
        }
        client.Pump();
    } else {
        NetServer server;
        server.OnPlayerCreated(1);  // the host itself
        server.OnPlayerCreated(2);
        server.OnPlayerCreated(3);
        uint8_t controllers[4] = {kRemoteController, 0, kRemoteController, kComputerController};
        server.InitRemotePads(controllers);
        server.matchStarted = (mode & 4) != 0;
        while (size > 0) {
            uint8_t sender = 0;
            std::vector<uint8_t> m = NextMessage(data, size, sender);
            server.OnReceive(2 + (sender & 1), nullptr, m.data(), m.size());
            if (sender & 2) server.Pump();
            if (sender & 4) server.OnPlayerDestroyed(3, nullptr, session::PlayerGone::LinkFailed);
        }
        server.Pump();
        server.UpdateRemotePads(0.5f);
    }
    if (g_MatchSetup.teams[0] >= 12 || g_MatchSetup.teams[1] >= 12 || g_MatchSetup.arena >= 6) abort();
    g_MatchSetup = setupBefore;
    SetNetGameHooks(nullptr);
    return 0;
}
