// The athlete's skill rolls, aim error and timing value.
#include <cmath>

#include "platform/Random.h"
#include "shell/settings/GameOptions.h"
#include "sim/athletes/AthleteWorld.h"
#include "sim/athletes/Player.h"
#include "sim/athletes/ShotTarget.h"
#include "sim/athletes/SkillGaussian.h"
#include "sim/teamfiles/PlayerInfo.h"

namespace {

constexpr int kRollWindow = 10;
constexpr float kCourtDepth = 80.0f;
constexpr float kDeepLine = 71.11f;   // 8/9 of the depth
constexpr float kWideLine = 35.56f;   // 8/9 of the half width
constexpr float kShortHitLine = 18.0f;
constexpr float kShortHitDepth = 16.75f;

float SignOrMinus(float v) { return v > 0.0f ? 1.0f : -1.0f; }

bool RandomRoll(int skill)
{
    // Seven random bits give 0 to 127 and values from 100 up are redrawn, so no remainder favours
    // the low numbers. The comparison includes the skill itself: skill 30 passes on 0 to 30, 31 of
    // the 100 values.
    int r;
    do r = NextRandom() & 127;
    while (r >= 100);
    return r <= skill;
}

}  // namespace

int Player::EffectiveSkill(int stat) const
{
    if (!info) return 0;
    float value = info->EffectiveSkill(stat);
    // The negated test also turns NaN into 0. The cast below drops the fraction, so 74.9 counts as
    // 74.
    if (!(value > 0.0f)) return 0;
    return value >= 100.0f ? 100 : static_cast<int>(value);
}

void Player::ResetSkillStreaks()
{
    for (auto& streak : skillStreaks) streak[0] = streak[1] = 0;
}

// Deals successes out over windows of ten attempts per stat. With skill 75 the quota is 7.5, so
// success counts 0 to 7 still pass: the first window gives eight successes, then two failures.
bool Player::SkillRoll(int stat, bool rescue)
{
    if (stat < 0 || stat >= kSkillStatCount) return false;
    const int s = EffectiveSkill(stat);
    // Returns before the counters are touched, so these automatic successes don't use up the
    // window.
    if (g_GameOptions.difficult == kTopDifficulty && GetAthleteWorld().AllCpu(*this)) return true;

    uint8_t& attempts = skillStreaks[stat][0];
    uint8_t& successes = skillStreaks[stat][1];
    const int a = attempts;
    ++attempts;
    const float quota = s / 10.0f;  // successes due in a window of ten
    bool success;
    bool random = false;
    if (a < kRollWindow) {
        const int k = successes;
        if (k < quota)
            success = true;
        else if (k >= s / 10.0f)
            success = false;
        else if (a - k >= quota)
            success = true;
        else
            random = true;
    } else {
        // The eleventh attempt is already the first of the new window, hence 1 and not 0, and a
        // plain roll decides it.
        attempts = 1;
        successes = 0;
        random = true;
    }
    if (random) success = RandomRoll(s);
    if (success) {
        ++successes;
        return true;
    }
    // A rescue turns a failed random roll into a success in 2 of 10 cases, or 4 of 10 at the top
    // difficulty, without adding to the success count.
    if (random && rescue) {
        if (g_GameOptions.difficult == 3 && NextRandom() % 10 <= 1) return true;
        if (g_GameOptions.difficult == kTopDifficulty && NextRandom() % 10 <= 3) return true;
    }
    return false;
}

void Player::ApplyAimError(int aimKind, Vec3& point, int rows) const
{
    if (GetAthleteWorld().TrainingDrill()) return;
    if (aimKind < 0 || aimKind == 4 || aimKind == 6 || aimKind > kAimPass) return;
    const int skill = EffectiveSkill(aimKind <= kAimJumpServe ? kStatAttack : kStatDefence);
    if (rows <= 0) rows = 5;

    if (aimKind == kAimHit && std::fabs(point.x) < kShortHitLine) {
        point.x = kShortHitDepth * SignOrMinus(point.x);
        point.x += 2.5f * SkillGaussian(skill);
    } else {
        // SkillGaussian stays within -1 and 1, so each factor is the largest possible error: with
        // 5 rows, 80 / 10 = 8 units.
        point.x += SkillGaussian(skill) * kCourtDepth / (2.0f * rows);
        if (std::fabs(point.x) >= kDeepLine) point.x += 5.0f * SkillGaussian(skill);
    }
    // Must follow the depth error, which can carry the point up to the net or across it.
    const float netDistance = MinNetDistance(aimKind);
    if (std::fabs(point.x) < netDistance) point.x = netDistance * SignOrMinus(point.x);

    point.z += 13.333f * SkillGaussian(skill);
    if (std::fabs(point.z) > kWideLine) point.z += 3.5f * SkillGaussian(skill);
}

// Four parts of 100 each give 1. Without player info only the power counts, so full power gives
// 0.25.
float Player::TimingValue(float power) const
{
    if (!info) return power / 400.0f;
    return (info->attack + power + info->stamina + info->morale) / 400.0f;
}
