/*
 * Packs and unpacks the search datagrams, which have fixed sizes and store numbers low byte first.
 * EncodeAnswer and DecodeAnswer must keep the same layout: magic at 0, application at 4, instance
 * at 20, port at 36, players at 38 and name at 42, 142 bytes in all.
 */
#include "platform/session/SessionDiscovery.h"

#include <cstring>

namespace session {

namespace {
constexpr char kQueryMagic[4] = {'D', 'N', 'V', 'Q'};
constexpr char kAnswerMagic[4] = {'D', 'N', 'V', 'A'};
}  // namespace

std::vector<uint8_t> EncodeQuery(const Guid& application)
{
    std::vector<uint8_t> out(kQueryMagic, kQueryMagic + 4);
    out.insert(out.end(), application.begin(), application.end());
    return out;
}

bool IsQuery(const uint8_t* data, size_t size, const Guid& application)
{
    // The size is compared first, so the memory compares never read past a short datagram.
    return size == kQuerySize && std::memcmp(data, kQueryMagic, 4) == 0 &&
           std::memcmp(data + 4, application.data(), 16) == 0;
}

std::vector<uint8_t> EncodeAnswer(const Guid& application, const HostAnswer& answer)
{
    std::vector<uint8_t> out(kAnswerMagic, kAnswerMagic + 4);
    out.insert(out.end(), application.begin(), application.end());
    out.insert(out.end(), answer.instance.begin(), answer.instance.end());
    // Low byte first: port 0x1234 goes out as 34 12.
    out.push_back(static_cast<uint8_t>(answer.port));
    out.push_back(static_cast<uint8_t>(answer.port >> 8));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(answer.players >> (8 * i)));
    // The zeroed buffer and the limit of 99 keep a terminator in the field and fill the rest with
    // zeros.
    char name[kSessionNameField] = {};
    std::strncpy(name, answer.sessionName.c_str(), kSessionNameField - 1);
    out.insert(out.end(), name, name + kSessionNameField);
    return out;
}

bool DecodeAnswer(const uint8_t* data, size_t size, const Guid& application, HostAnswer& answer)
{
    if (size != kAnswerSize || std::memcmp(data, kAnswerMagic, 4) != 0 ||
        std::memcmp(data + 4, application.data(), 16) != 0)
        return false;
    const uint8_t* at = data + 20;
    std::memcpy(answer.instance.data(), at, 16);
    at += 16;
    answer.port = static_cast<uint16_t>(at[0] | (at[1] << 8));
    at += 2;
    answer.players = 0;
    for (int i = 0; i < 4; ++i) answer.players |= static_cast<uint32_t>(at[i]) << (8 * i);
    at += 4;
    // Stops at 99 characters, so a name field without a zero is not read beyond its end.
    size_t length = 0;
    while (length < kSessionNameField - 1 && at[length]) ++length;
    answer.sessionName.assign(reinterpret_cast<const char*>(at), length);
    return true;
}

}  // namespace session
