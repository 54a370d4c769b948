/*
 * Holds one global pointer to the current animation bank and resolves clip slots through it.
 */
#include "sim/athletes/PlayBank.h"

#include "graphics/animation/AnimationBank.h"

namespace {

AnimationBank* g_PlayBank = nullptr;

}  // namespace

AnimationBank* GetPlayBank() { return g_PlayBank; }
void SetPlayBank(AnimationBank* bank) { g_PlayBank = bank; }

AnimationClip* PlayBankClip(int slot) { return g_PlayBank ? g_PlayBank->GetClip(slot) : nullptr; }
