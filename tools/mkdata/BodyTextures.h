// The generated pictures of the people: skins (the trunk's "main" texture, the limbs'
// "body" texture and the faces), the 41 suits (4 channels: clear where the skin shows),
// hair colours and the referee's clothes. Laid out in the texture coordinates of the
// meshes of BodyMeshBuilder and HairBuilder.
#pragma once
#include <cstdint>

#include "graphics/textures/TextureImage.h"

struct SkinTone {
    uint8_t r, g, b;
};

constexpr int kSkinCount = 5;
constexpr int kFacesPerSkin = 4;
constexpr int kHairColourCount = 4;
constexpr int kSuitCount = 41;
constexpr int kRefereeTones = 3;
constexpr int kRefereeFaces = 5;
constexpr int kRefereeHairColours = 4;
constexpr int kRefereeShirts = 6;

SkinTone AthleteSkinTone(int skin);   // 1 to kSkinCount
SkinTone RefereeSkinTone(int tone);   // 1 to 3

// The trunk's skin, with the face of the special athletes in its top strip.
TextureImage MainTexture(SkinTone tone, bool tattoo);
TextureImage BodyTexture(SkinTone tone);
// Faces differ in eyes, brows and lips; the layout follows the head's texture coordinates.
TextureImage FaceTexture(SkinTone tone, int face);
TextureImage SuitTexture(int suit);  // 1 to 41
TextureImage HairTexture(int colour);  // 1 to kHairColourCount
TextureImage RefereeShirtTexture(int shirt);  // 1 to 6
TextureImage RefereeShortsTexture();
TextureImage RefereeFeetTexture(SkinTone tone);
