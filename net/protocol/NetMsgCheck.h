// The checks every received message passes before anything acts on it: its type is
// one of the 44 and meant for the receiver, its size is its type's exact size, and
// every field lies in its range. A message that fails is dropped and counted.
#pragma once
#include <cstddef>
#include <cstdint>

#include "net/protocol/NetMsgType.h"

enum class NetMsgFault : uint8_t {
    None,
    Short,        // fewer bytes than a header
    UnknownType,  // not one of the 44
    WrongSender,  // a type the other side never sends
    WrongSize,    // not the type's exact size
    OutOfRange,   // a field outside its range
};

// from: kSentByHost on a client, kSentByClient on the host.
NetMsgFault CheckNetMessage(const uint8_t* data, size_t size, NetSender from);
