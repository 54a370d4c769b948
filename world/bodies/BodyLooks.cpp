/*
 * Derives the body number and height scale from a person's looks.
 */
#include "world/bodies/BodyLooks.h"

#include <cstring>

int BodyLooks::BodyIndex() const
{
    if (strcmp(secondName, "TAVRO") == 0) return 1;
    if (strcmp(secondName, "VOSKARA") == 0) return 2;
    return 0;
}

float BodyLooks::HeightFactor() const
{
    // A height of 120 counts as 140 and gives about 0.74.
    const int centimetres = height < 140 ? 140 : (height > 220 ? 220 : height);
    return static_cast<float>(centimetres) / 190.0f;
}
