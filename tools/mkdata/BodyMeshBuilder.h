// Builds the generated athlete and referee bodies as skinned meshes from their shape:
// the athletes' one continuous skin (AthleteSkinBuilder) with the head and the breasts;
// the referee's the same skin of his own shape, cut into his clothes, with his head and hair.
#pragma once
#include "graphics/models/SkinnedModelFile.h"
#include "tools/mkdata/BodyGeometry.h"
#include "tools/mkdata/BodyShape.h"

class BodyMeshBuilder {
public:
    // boneCount 20: the ordinary athlete with the two breast bones; 18: the referee's
    // fixed skeleton.
    explicit BodyMeshBuilder(int boneCount);
    explicit BodyMeshBuilder(BodyVariant variant);

    // Athletes: submeshes "main" (the trunk and neck; "Tmain" for the first special
    // athlete), "face" (the head; the special athletes' heads take their face from the
    // trunk's texture) and "body" (the limbs). The referee: "Sref" shirt, "Bref" shorts,
    // "Skref" skin, "Pref" shoes, "Fref" face and "Href" hair.
    SkinnedModelData Build() const;

private:
    BodyVariant variant_;
};

// The hair cap over a head of this shape: a shell thickness above the skull, down to
// frontLimit of the way from the crown to the chin at the front and backLimit at the
// back (0 crown, 1 chin), following the head bone (11 of a body, 0 of a skinned hair).
void AddHairCap(GeoMesh& mesh, const BodyShape& shape, float thickness, float frontLimit, float backLimit,
                float sideLimit, int headBone = 11);
