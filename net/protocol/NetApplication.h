// The program's own application id, shared by the host's answers and the client's
// search, which tells its sessions apart from any other program's on the port.
#pragma once
#include "platform/session/SessionDiscovery.h"

inline constexpr session::Guid kNetApplicationId = {0x5d, 0x1e, 0x7a, 0x43, 0x9c, 0x02, 0x4b, 0x8f,
                                                    0xa6, 0x31, 0xd4, 0x0e, 0x77, 0xb9, 0x25, 0xc8};
