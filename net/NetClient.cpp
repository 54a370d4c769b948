#include "net/NetClient.h"

#include "shell/session/NetRole.h"

NetClient g_NetClient;

void NetClient::Close() { g_NetRole = kNetRoleNone; }
