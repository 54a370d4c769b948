// One sponsor board: the four vertices of the sponsor model's first submesh that
// make it, the first one a top corner.
#pragma once
#include <cstdint>

struct SponsorQuad {
    uint16_t indices[4] = {};
};
