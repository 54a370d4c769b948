// A client's local pads as the host reads them: once a step, each athlete slot that a
// local controller drives sends PADSTATUS when its input changed, or every 0.18 s while
// it has input, and one PADQUIET when it falls idle.
#pragma once
#include <cstdint>

#include "shell/input/ControllerState.h"
#include "shell/maths/Maths.h"

class NetClient;

class NetPadSync {
public:
    // controllers: the set-up's controller byte of each slot; view: the direction the
    // stick's "up" points to in the world on this screen.
    void Step(float step, NetClient& client, const uint8_t (&controllers)[4], const Vec3& view);

private:
    struct Slot {
        bool sent = false;
        bool quiet = true;
        float timer = 0.0f;
        ControllerState kept;
    };
    Slot slots_[4];
};
