// The stances the clips of every theme start from and return to.
#pragma once
#include "tools/mkdata/clips/BodyPose.h"

// Standing upright, the arms hanging loose.
Stance Upright();
// The ready stance between strokes: knees bent, the weight forward, the arms in front.
Stance ReadyStance();
