/*
 * Recognises the network options one at a time for ParseQuickStart and passes their values
 * straight to the global client and server.
 */
#include "app/NetCommandLine.h"

#include <cstdlib>
#include <cstring>

#include "net/NetClient.h"
#include "net/NetServer.h"

bool ParseNetOption(int argc, char** argv, int& i, bool& ok)
{
    const char* a = argv[i];
    const bool known =
        !std::strcmp(a, "--net-search") || !std::strcmp(a, "--net-port") || !std::strcmp(a, "--net-bind");
    if (!known) return false;
    if (i + 1 >= argc) {
        ok = false;
        // True although the value is missing: the option was recognised, and ok carries the error.
        return true;
    }
    const char* value = argv[++i];
    ok = value[0] != 0;
    if (!std::strcmp(a, "--net-search")) {
        g_NetClient.SetSearchAddress(value);
    } else if (!std::strcmp(a, "--net-bind")) {
        g_NetServer.SetBindAddress(value);
    } else {
        char* end = nullptr;
        const long port = std::strtol(value, &end, 10);
        // The whole text must be a number, so "6000x" is refused, as are 0 and 65536.
        ok = end && !*end && port > 0 && port <= 65535;
        if (ok) {
            g_NetClient.SetPort(static_cast<uint16_t>(port));
            g_NetServer.SetPort(static_cast<uint16_t>(port));
        }
    }
    return true;
}
