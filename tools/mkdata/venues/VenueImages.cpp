/*
 * Draws simple pictures into a pixel buffer that starts zeroed. Set replaces a pixel outright,
 * while Ellipse and Rect hand a point test to one shared fill that blends over what is already
 * there. Grain scales the colours present at that moment, so the order of calls shows: a shape
 * drawn after it stays smooth, and black pixels remain black.
 */
#include "tools/mkdata/venues/VenueImages.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

VenueImage::VenueImage(int width, int height, int channels)
{
    image.width = static_cast<uint16_t>(width);
    image.height = static_cast<uint16_t>(height);
    image.channels = static_cast<uint8_t>(channels);
    image.pixels.assign(static_cast<size_t>(width) * height * channels, 0);
}

void VenueImage::Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * image.channels];
    const uint8_t values[4] = {r, g, b, a};
    if (image.channels == 1) {
        p[0] = r;
        return;
    }
    for (int c = 0; c < image.channels; ++c) p[c] = values[c];
}

namespace {

// Tests four points in each pixel of the shape's box, which is widened by a pixel and clipped to
// the image. With two points inside and a at 255, k is 0.5, so a channel at 100 painted with 200
// becomes 150.
template <typename Inside>
void FillShape(VenueImage& target, float x0, float y0, float x1, float y1, Inside inside, uint8_t r, uint8_t g,
               uint8_t b, uint8_t a)
{
    const int w = target.image.width, h = target.image.height, ch = target.image.channels;
    for (int y = std::max(0, static_cast<int>(y0) - 1); y <= std::min(h - 1, static_cast<int>(y1) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(x0) - 1); x <= std::min(w - 1, static_cast<int>(x1) + 1); ++x) {
            int covered = 0;
            for (int s = 0; s < 4; ++s)
                if (inside(x + 0.25f + 0.5f * (s & 1), y + 0.25f + 0.5f * (s >> 1))) ++covered;
            if (!covered) continue;
            const float k = covered / 4.0f * (a / 255.0f);
            uint8_t* p = &target.image.pixels[(static_cast<size_t>(y) * w + x) * ch];
            const uint8_t src[3] = {r, g, b};
            for (int c = 0; c < std::min(ch, 3); ++c) p[c] = static_cast<uint8_t>(p[c] + (src[c] - p[c]) * k);
            // Alpha only moves toward 255, so painting never makes a pixel more transparent.
            if (ch == 4) p[3] = static_cast<uint8_t>(std::min(255.0f, p[3] + (255 - p[3]) * k));
        }
}

}  // namespace

void VenueImage::Ellipse(float cx, float cy, float rx, float ry, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    FillShape(
        *this, cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        r, g, b, a);
}

void VenueImage::Rect(float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // The far edges are excluded, so rectangles sharing an edge never both claim a sample.
    FillShape(
        *this, x0, y0, x1, y1, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, r, g, b, a);
}

void VenueImage::Grain(float amount, uint32_t seed)
{
    uint32_t state = seed * 2654435761u + 1;
    const int ch = image.channels;
    for (size_t i = 0; i < image.pixels.size(); i += ch) {
        state = state * 1103515245u + 12345u;
        // Ten bits of the state map to -1..1, so an amount of 0.2 gives factors from 0.8 to 1.2.
        // One factor serves all colour channels of a pixel.
        const float k = 1.0f + amount * (((state >> 16) & 1023) / 511.5f - 1.0f);
        for (int c = 0; c < std::min(ch, 3); ++c)
            image.pixels[i + c] = static_cast<uint8_t>(std::clamp(image.pixels[i + c] * k, 0.0f, 255.0f));
    }
}

bool VenueImage::Write(const char* path) const { return image.Write(path, NextRandom() % 4); }
