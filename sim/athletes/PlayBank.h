// The animation bank of the running play state, which the athletes' commands name
// their clips in; the play states set it while they run, null otherwise.
#pragma once

class AnimationBank;
class AnimationClip;

AnimationBank* GetPlayBank();
void SetPlayBank(AnimationBank* bank);
// The clip of a slot of the play bank; null with no bank, an empty slot or -1.
AnimationClip* PlayBankClip(int slot);
