/*
 * Builds successively halved copies of an image on the CPU, down to 1 x 1. BuildMipChain
 * repeatedly calls Next and keeps the levels that the quality setting does not drop. PaddedRows
 * then serves one level at a time, without changing it.
 */
#include "graphics/textures/MipChain.h"

#include <algorithm>
#include <cstddef>

// Must not be called on a 1 x 1 level, which has no second pixel to pair; BuildMipChain stops
// there. Odd sizes round down, so a width of 5 becomes 2 and the last column is ignored.
MipLevel MipLevel::Next() const
{
    MipLevel next;
    next.width = std::max(width / 2, 1);
    next.height = std::max(height / 2, 1);
    next.channels = channels;
    next.pixels.resize(static_cast<size_t>(next.width) * next.height * channels);
    auto at = [this](int x, int y, int c) {
        return static_cast<int>(pixels[(static_cast<size_t>(y) * width + x) * channels + c]);
    };
    auto out = [&next](int x, int y, int c) -> uint8_t& {
        return next.pixels[(static_cast<size_t>(y) * next.width + x) * next.channels + c];
    };
    if (width == 1 || height == 1) {
        // A one-pixel-wide (or high) level only averages pairs along its long side.
        for (int y = 0; y < next.height; ++y)
            for (int x = 0; x < next.width; ++x)
                for (int c = 0; c < channels; ++c) {
                    const int a = width == 1 ? at(0, 2 * y, c) : at(2 * x, 0, c);
                    const int b = width == 1 ? at(0, 2 * y + 1, c) : at(2 * x + 1, 0, c);
                    out(x, y, c) = static_cast<uint8_t>((a + b) >> 1);
                }
        return next;
    }
    // The averages go into their own buffer so that sharpening reads unsharpened neighbours,
    // whatever the loop order.
    std::vector<int> box(next.pixels.size());
    auto boxAt = [&box, &next](int x, int y, int c) -> int& {
        return box[(static_cast<size_t>(y) * next.width + x) * next.channels + c];
    };
    for (int y = 0; y < next.height; ++y)
        for (int x = 0; x < next.width; ++x)
            for (int c = 0; c < channels; ++c)
                boxAt(x, y, c) = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                  at(2 * x + 1, 2 * y + 1, c)) >> 2;
    for (int y = 0; y < next.height; ++y)
        for (int x = 0; x < next.width; ++x)
            for (int c = 0; c < channels; ++c) {
                int value = boxAt(x, y, c);
                // Border pixels lack a neighbour on some side and keep the plain average.
                if (x > 0 && y > 0 && x < next.width - 1 && y < next.height - 1) {
                    // The weights sum to 6, so flat areas do not change. A value of 120 among
                    // neighbours of 90 becomes (1200 - 360) / 6 = 140. A value of 250 among 200s
                    // would reach 283, hence the clamp.
                    value = (10 * value - boxAt(x - 1, y, c) - boxAt(x + 1, y, c) - boxAt(x, y - 1, c) -
                             boxAt(x, y + 1, c)) / 6;
                    value = std::clamp(value, 0, 255);
                }
                out(x, y, c) = static_cast<uint8_t>(value);
            }
    return next;
}

std::vector<uint8_t> MipLevel::PaddedRows() const
{
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    // Rounds up to a multiple of 4: 5 pixels of 3 channels take 15 bytes and are padded to 16.
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    if (stride == rowBytes) return pixels;
    std::vector<uint8_t> padded(stride * height, 0);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes), rowBytes,
                    padded.begin() + static_cast<std::ptrdiff_t>(y * stride));
    return padded;
}

std::vector<MipLevel> BuildMipChain(const uint8_t* pixels, int width, int height, int channels, int quality)
{
    std::vector<MipLevel> uploaded;
    MipLevel level;
    level.width = width;
    level.height = height;
    level.channels = channels;
    level.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * channels);
    // Levels with a negative number are computed but not kept. An 8 x 8 image at quality 2 drops 8
    // x 8 and 4 x 4 and starts at 2 x 2. An image with no more levels than the quality number
    // gives an empty list.
    for (int number = -quality;; ++number) {
        const bool last = level.width == 1 && level.height == 1;
        MipLevel next;
        // The next level is made before this one is moved into the list, because the move takes
        // its pixels.
        if (!last) next = level.Next();
        if (number >= 0) uploaded.push_back(std::move(level));
        if (last) break;
        level = std::move(next);
    }
    return uploaded;
}
