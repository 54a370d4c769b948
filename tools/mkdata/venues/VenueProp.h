// One piece of a venue's scenery beyond the stands: what it is, where it stands, how
// big it is and its colour. A venue's look is the list of its props.
#pragma once
#include "shell/maths/Maths.h"
#include "tools/mkdata/venues/VenueMeshBuilder.h"

// What place and size mean for each kind.
enum class PropKind {
    Box,       // a plain box: place its lowest corner, size its extent
    Walls,     // a box in the venue's wall texture (the colour unused)
    Building,  // walls under a flat roof of the colour, with its shadow; as a box
    House,     // walls under a ridge roof of the colour along x, with its shadow; as a box
    Tent,      // a ridge tent or roof, the ridge along z; as a box
    Field,     // a patch of ground: place its corner at its height, size along x and z
    Drum,      // an upright cylinder and its top: place the centre of its base, size x the
               // radius, y the height, z the top radius (0: a cone)
    Band,      // the same without its top (a band of a tower)
    Tree,      // a round tree: place the centre of its base, size y its scale (1 stands 29
               // high), colour its leaves
    Palm,      // a palm: place the centre of its base, size y its height, x how far its trunk
               // leans toward +x (its n-th segment moves 0.35 n times that), colour its leaves
    Lamp,      // a street lamp: place the foot of its pole, size y the pole's height, colour its light
    Shadow,    // only a shadow on the sand: place its corner, size x and z its extent, y the
               // height of what casts it
};

struct VenueProp {
    PropKind kind;
    Vec3 place;
    Vec3 size;
    VenueColour colour;
    int sides = 0;        // drums and bands: the faces round them
    float shadow = 0.0f;  // boxes, walls and tents: the height that casts a shadow over them (0: none)
};
