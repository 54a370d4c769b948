// The joining side of a network session.
#pragma once

class NetClient {
public:
    // Leaves the session: the role returns to none.
    void Close();
};

extern NetClient g_NetClient;
