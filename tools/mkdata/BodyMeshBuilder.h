// Builds the generated athlete and referee bodies: a tube of rings for every bone of the
// skeleton, each ring following its bone and, near a joint, the neighbouring bones, so
// that vertices carry up to four influences.
#pragma once
#include "graphics/models/SkinnedModelFile.h"

class BodyMeshBuilder {
public:
    // boneCount 20 adds the two breast bones; 18 is the referee's fixed skeleton.
    explicit BodyMeshBuilder(int boneCount);

    // Submesh 0 is the body (texture "main"), submesh 1 the head (texture "face").
    SkinnedModelData Build() const;

private:
    int boneCount_;
};
