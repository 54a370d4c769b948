// The merged input that menus and overlays read each frame: the two axes as -1000,
// 0 or +1000 (+y is down), confirm and back held, and the message-box answer.
#pragma once
#include <cstdint>

struct MenuInput {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t confirm = 0;
    uint8_t back = 0;
    uint8_t answer = 0;  // 0 none, 1 the first button, 2 the second
};
