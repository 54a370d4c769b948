/*
 * Paints shapes into a byte buffer by asking, at points inside each pixel, whether the shape
 * contains them. A fill turns the share of points inside into a coverage and hands it to Blend,
 * which composites the colour over what the pixel holds. The shape functions return closures over
 * their arguments, so they can be nested before a fill evaluates them. Colours are stored with
 * straight alpha, not multiplied into the channels.
 */
#include "tools/mkdata/Canvas.h"

#include <algorithm>
#include <cmath>

#include "graphics/textures/TextureImage.h"
#include "platform/Random.h"

Canvas::Canvas(int w, int h, CanvasColour background) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Set(x, y, background);
}

void Canvas::Set(int x, int y, CanvasColour colour)
{
    // Points off the canvas are dropped silently, so callers may draw across its edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Canvas::Blend(int x, int y, CanvasColour colour, float coverage)
{
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    // Coverage scales the source alpha, and the colours are then weighted by alpha and divided by
    // the resulting alpha. Opaque white at coverage 0.25 over opaque black gives outA 1 and 255 *
    // 0.25 = 63.75, stored as 64.
    const float srcA = colour.a / 255.0f * std::min(coverage, 1.0f);
    const float dstA = p[3] / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    // A transparent source over a transparent pixel would otherwise divide by zero below.
    if (outA <= 0.0f) return;
    const uint8_t src[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        const float value = (src[c] * srcA + p[c] * dstA * (1.0f - srcA)) / outA;
        p[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
    p[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

void Canvas::Fill(const Shape& shape, CanvasColour colour)
{
    Fill(shape, colour, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Canvas::Fill(const Shape& shape, CanvasColour colour, float x0, float y0, float x1, float y1, int samples)
{
    // samples must be at least 1, as the coverage divides by its square.
    const float step = 1.0f / samples;
    // Rounding outwards keeps partly covered border pixels: x0 = 2.3 and x1 = 5.1 visit pixels 2
    // to 5.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(width, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int inside = 0;
            // Points sit at the centres of the sub-cells, at 0.125, 0.375, 0.625 and 0.875 for 4
            // samples; 6 hits of 16 give coverage 0.375.
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    if (shape(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step)) ++inside;
            Blend(x, y, colour, static_cast<float>(inside) / static_cast<float>(samples * samples));
        }
    }
}

void Canvas::FillBox(float x0, float y0, float x1, float y1, CanvasColour colour)
{
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(width, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y) {
        // The height of the box inside this pixel row: y0 = 2.25 with y1 = 5 gives 0.75 for row 2
        // and 1 for row 3.
        const float rows = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
        for (int x = left; x < right; ++x) {
            const float coverage = rows * (std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x)));
            if (coverage >= 1.0f && colour.a == 255)
                Set(x, y, colour);  // what blending an opaque colour over the whole pixel gives
            else
                Blend(x, y, colour, coverage);
        }
    }
}

bool SaveTexture(const Canvas& canvas, const std::string& path)
{
    TextureImage image;
    // The image holds 16-bit sides, so neither may exceed 65535.
    image.width = static_cast<uint16_t>(canvas.width);
    image.height = static_cast<uint16_t>(canvas.height);
    image.channels = 4;
    image.pixels = canvas.pixels;
    return image.Write(path.c_str(), NextRandom() % 4);
}

Canvas::Shape RoundedRect(float x0, float y0, float x1, float y1, float radius)
{
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // The nearest point of the rectangle shrunk by radius; only near the corners do both axes
        // differ from the point. With a 10 x 10 box and radius 2, (0.2, 0.2) is measured from (2,
        // 2) and falls outside as 6.48 > 4. The radius must not exceed half the shorter side, or
        // the clamp bounds cross.
        const float cx = std::clamp(x, x0 + radius, x1 - radius);
        const float cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Canvas::Shape Circle(float cx, float cy, float radius)
{
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Canvas::Shape Ring(float cx, float cy, float outer, float inner)
{
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}

Canvas::Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy)
{
    return [=](float x, float y) {
        const float d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
        const float d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
        const float d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
        // Each d tells the side of one edge. Mixed signs mean outside, so either winding works,
        // and a zero, on an edge, counts as inside.
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
}

Canvas::Shape Capsule(float ax, float ay, float bx, float by, float radius)
{
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        // The position of the nearest point along the segment, clamped to its ends to make the
        // round caps. Equal ends leave t at 0, which makes a circle.
        float t = length2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / length2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = ax + t * dx - x, py = ay + t * dy - y;
        return px * px + py * py <= radius * radius;
    };
}

Canvas::Shape Outside(Canvas::Shape shape)
{
    // The closure holds its own copy of the shape, so the result can outlive the argument. It is
    // true everywhere else on the canvas, hence useful mainly inside Both or a bounded Fill.
    return [=](float x, float y) { return !shape(x, y); };
}

Canvas::Shape Both(Canvas::Shape a, Canvas::Shape b)
{
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}
