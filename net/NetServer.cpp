#include "net/NetServer.h"

#include "shell/session/NetRole.h"

NetServer g_NetServer;

void NetServer::Close() { g_NetRole = kNetRoleNone; }
