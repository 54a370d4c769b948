// The texture's own mipmap chain: each level from the one before by a 2 x 2 box
// average and a sharpening pass, pairs only along a side that is 1 pixel long, and
// levels padded to GL's default 4-byte row alignment for uploading.
#pragma once
#include <cstdint>
#include <vector>

struct MipLevel {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels;  // unpadded rows

    // The next smaller level (width and height halved, at least 1).
    MipLevel Next() const;
    // The rows padded to a multiple of 4 bytes, as GL unpacks them by default.
    std::vector<uint8_t> PaddedRows() const;
};

// The levels a texture uploads at a quality setting (0 high to 3 very low): the
// quality largest levels are dropped and the next one becomes GL level 0.
std::vector<MipLevel> BuildMipChain(const uint8_t* pixels, int width, int height, int channels, int quality);
