// The six generated venues: their names and what makes each look like itself, from the
// colours of the sand, the stands and the crowd to the props of its scenery.
#pragma once
#include <string>
#include <vector>

#include "shell/GameNumbers.h"
#include "tools/mkdata/venues/VenueMeshBuilder.h"
#include "tools/mkdata/venues/VenueProp.h"

struct VenueStyle {
    const char* name;  // its folder under the venue folder
    VenueColour sand;
    VenueColour ground;  // beyond the sand
    VenueColour posts;
    VenueColour stands;
    VenueColour shirts[4];
    VenueColour walls, windows;  // the wall texture of its buildings
    float shoreline;             // x of the shoreline; the sea lies beyond, toward +x
    float waterHeight;
    // Behind the long stand (toward -z) and toward -x, where a spectator of the court
    // sees it over the stands; the sea side stays open.
    std::vector<VenueProp> scenery;
};

extern const VenueStyle g_VenueStyles[kVenueCount];

// The folder of a venue's files, or of the files all venues share (a null venue).
std::string VenuePath(const char* venue, const char* within = "");
