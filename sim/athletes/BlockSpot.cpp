#include "sim/athletes/BlockSpot.h"

#include <algorithm>

#include "graphics/animation/AnimationClip.h"
#include "shell/GameNumbers.h"
#include "sim/athletes/PlayBank.h"

float BlockNetDistance(float scale)
{
    float reach = -1.0f;  // the contact's distance ahead of the athlete's place, in the clip's frame
    for (int slot : {kSlotBlock, kSlotBlockStepRight, kSlotBlockStepLeft}) {
        const AnimationClip* clip = PlayBankClip(slot);
        if (clip && !clip->eventPoints.empty()) reach = std::max(reach, clip->eventPoints.front().z);
    }
    if (reach < 0.0f) return kBlockNetDistance;
    return kBlockBallGap + scale * reach;
}
