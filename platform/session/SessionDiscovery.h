// The datagrams of the host search: a client's query and a host's answer, each
// starting with a magic and the program's 16-byte application id so that other
// programs' datagrams on the port are ignored.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace session {

using Guid = std::array<uint8_t, 16>;

constexpr size_t kQuerySize = 4 + 16;
constexpr size_t kSessionNameField = 100;
constexpr size_t kAnswerSize = 4 + 16 + 16 + 2 + 4 + kSessionNameField;

struct HostAnswer {
    Guid instance{};
    uint16_t port = 0;
    uint32_t players = 0;     // players in the session, the host's own included
    std::string sessionName;  // at most 99 characters
};

std::vector<uint8_t> EncodeQuery(const Guid& application);
bool IsQuery(const uint8_t* data, size_t size, const Guid& application);
std::vector<uint8_t> EncodeAnswer(const Guid& application, const HostAnswer& answer);
bool DecodeAnswer(const uint8_t* data, size_t size, const Guid& application, HostAnswer& answer);

}  // namespace session
