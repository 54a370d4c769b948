// The precomputed spherical-interpolation terms between two neighbouring frames of
// one bone's rotation track, so that sampling costs two sines per bone.
#pragma once
#include <cstdint>

struct SlerpStep {
    float angle = 0.0f;       // arc cosine of the absolute dot product of the two frames
    float sinAngle = 0.0f;    // its sine
    float sign = 1.0f;        // -1 when the dot product was negative: take the short arc
    uint8_t nearlyEqual = 0;  // absolute dot product above 0.999: blend linearly
};
