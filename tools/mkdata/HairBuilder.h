// The generated hair styles: static ones that follow the head ("model.qmd" in the head's
// frame) and skinned chains (ponytails and a braid, "model.qhr") whose first bone is the
// head and whose others hang from a root on it, segment after segment along their x.
#pragma once
#include "graphics/models/ModelSubmesh.h"
#include "graphics/models/SkinnedModelData.h"
#include "tools/mkdata/BodyShape.h"

#include <vector>

constexpr int kHairStyleCount = 6;

bool HairStyleIsSkinned(int style);  // styles 1 to 6
std::vector<ModelSubmesh> BuildStaticHair(const BodyShape& shape, int style);
SkinnedModelData BuildSkinnedHair(const BodyShape& shape, int style);
