/*
 * Turns a skill into a random error by interpolating a table of spreads and scaling a normal draw
 * with the result.
 */
#include "sim/athletes/SkillGaussian.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

const float g_SkillSigma[kSkillSigmaCount] = {0.95f,  0.75f, 0.556f, 0.444f, 0.3683f, 0.31f,
                                              0.207f, 0.151f, 0.116f, 0.0905f, 0.069f};

float SkillSpread(float skill)
{
    // NaN counts as no skill; 100 is reached from the last band (f = 10).
    if (!(skill > 0.0f)) skill = 0.0f;
    if (skill > 100.0f) skill = 100.0f;
    int i = std::min(static_cast<int>(skill) / 10, kSkillSigmaCount - 2);
    // Skill 37 lies 7 into band 3: 0.444 - 7 * 0.0757 / 10 is about 0.391.
    float f = skill - 10.0f * i;
    return g_SkillSigma[i] - f * (g_SkillSigma[i] - g_SkillSigma[i + 1]) / 10.0f;
}

float SkillGaussian(float skill)
{
    float spread = SkillSpread(skill);
    float u, v, s;
    // Pairs outside the unit circle are redrawn, as are tiny sums that would upset log(s) / s. One
    // call therefore takes at least two numbers from the generator.
    do {
        u = 2.0f * NextRandom() / kRandomMax - 1.0f;
        v = 2.0f * NextRandom() / kRandomMax - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s < 1e-30f);
    float g = u * std::sqrt(-2.0f * std::log(s) / s) * spread;
    return std::clamp(g, -1.0f, 1.0f);
}
