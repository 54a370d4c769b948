#include "net/NetServer.h"

#include "net/NetRole.h"

NetServer g_NetServer;

void NetServer::Close() { g_NetRole = kNetRoleNone; }
