// The rigid parts of the generated people: the twelve collision parts the ball bounces
// off and the sixteen white shadow parts drawn into the sun shadow, each a small prism
// in its bone's rest frame fitted to the limb or trunk it stands for.
#pragma once
#include <vector>

#include "graphics/models/ModelSubmesh.h"
#include "tools/mkdata/BodyShape.h"

// The bone each part is drawn with.
int CollisionPartBone(int part);  // parts 0 to 11 in the body's order
int ShadowPartBone(int index);    // 0 to 8: bones 0 to 8; 9 to 15: bones 11 to 17

std::vector<ModelSubmesh> BuildCollisionPart(const BodyShape& shape, int part);
std::vector<ModelSubmesh> BuildShadowPart(const BodyShape& shape, int index);
