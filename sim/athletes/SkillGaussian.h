// The athletes' skill-scaled randomness: a Gaussian draw whose spread shrinks as the
// skill grows, limited to [-1, 1].
#pragma once

constexpr int kSkillSigmaCount = 11;

// The spread for skills 0, 10, ..., 100.
extern const float g_SkillSigma[kSkillSigmaCount];

// The spread at a skill (limited to 0..100; 100 gives the last entry).
float SkillSpread(float skill);
// One draw of the shared generator's polar method, times the spread, in [-1, 1].
float SkillGaussian(float skill);
