#include "net/NetClient.h"

#include "net/NetRole.h"

NetClient g_NetClient;

void NetClient::Close() { g_NetRole = kNetRoleNone; }
