// Which simulated point a vertex of a net model follows, and its offset from it.
#pragma once
#include "shell/maths/Maths.h"

#include <cstdint>

struct NetVertexBinding {
    uint8_t row = 0;     // grid row 0-5 (6: unbound), or antenna 0-1 (2: unbound)
    uint8_t column = 0;  // grid column 0-42 (43: unbound), or antenna point 0-9 (10: unbound)
    Vec3 offset;         // vertex position minus the bound point at binding time
};
