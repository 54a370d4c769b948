// Small procedural pictures for the venues: a pixel buffer with filled ellipses,
// rectangles and noise, kept apart from the texture format it is written in.
#pragma once
#include "graphics/textures/TextureImage.h"

#include <cstdint>

struct VenueImage {
    VenueImage(int width, int height, int channels);

    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Filled shapes in pixel units, two by two samples a pixel at their edges.
    void Ellipse(float cx, float cy, float rx, float ry, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    void Rect(float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Every pixel's colour scaled by 1 +- amount of a repeatable noise.
    void Grain(float amount, uint32_t seed);
    bool Write(const char* path) const;

    TextureImage image;
};
