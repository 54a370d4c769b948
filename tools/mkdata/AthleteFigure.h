// An athlete for the gallery's photos: the generated athlete body standing in its bind
// pose, dressed in one skin, face, suit and hair, as textured meshes lit by the sun in
// their vertex colours, which the photo renderer draws beside the venue's meshes.
#pragma once
#include <vector>

#include "shell/maths/Maths.h"
#include "tools/mkdata/VenuePhotoRenderer.h"

struct AthleteLook {
    int skin = 1;        // 1 to kSkinCount
    int face = 1;        // 1 to kFacesPerSkin
    int suit = 1;        // 1 to kSuitCount
    int hair = 1;        // a static style, 1 to 3
    int hairColour = 1;  // 1 to kHairColourCount
};

// Standing with the soles at feet, facing along the heading (radians; 0 faces +z):
// the trunk in its suit, the head, the limbs and the hair, appended to parts.
void AddAthleteFigure(std::vector<TexturedMesh>& parts, const AthleteLook& look, const Vec3& feet, float heading);
