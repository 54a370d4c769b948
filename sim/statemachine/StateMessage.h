// One queued message of a state machine: an id and up to twelve bytes copied from
// the poster's data.
#pragma once
#include <cstdint>

constexpr int kStateMessageDataSize = 12;
constexpr int32_t kFreeMessageId = -1;

struct StateMessage {
    // A cleared message: id -1, no data, every data byte 0.
    void Clear();

    int32_t id = kFreeMessageId;
    uint8_t hasData = 0;
    uint8_t data[kStateMessageDataSize] = {};
};
