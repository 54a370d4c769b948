/*
 * Holds the process-wide role, which starts out as no session.
 */
#include "shell/session/NetRole.h"

uint8_t g_NetRole = kNetRoleNone;
