// The hosting side of a network session.
#pragma once

class NetServer {
public:
    // Ends the session: the role returns to none and the host's state is reset.
    void Close();
};

extern NetServer g_NetServer;
