// The network role of this machine: 255 no session, 0 host, 1 client, 2 lost.
#pragma once
#include <cstdint>

enum NetRole : uint8_t {
    kNetRoleHost = 0,
    kNetRoleClient = 1,
    kNetRoleLost = 2,
    kNetRoleNone = 255,
};

extern uint8_t g_NetRole;
