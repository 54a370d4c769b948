// The six generated venues: their names and what makes each look like itself.
#pragma once
#include "tools/mkdata/VenueMeshBuilder.h"

enum class VenueKind { Camping, City, Countryside, LightHouse, Mansion, Tropical };

struct VenueStyle {
    const char* name;
    VenueKind kind;
    VenueColour sand;
    VenueColour ground;  // beyond the sand
    VenueColour posts;
    VenueColour stands;
    VenueColour shirts[4];
    float shoreline;    // x of the shoreline; the sea lies beyond, toward +x
    float waterHeight;
};

extern const VenueStyle g_VenueStyles[6];
