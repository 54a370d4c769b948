/*
 * Moves an athlete's stamina and morale with match events and derives the skills in play from
 * them. Steps, intervals and weights come from the record's LevelConfig, or from shared defaults
 * when none is set. ApplyEvent changes the stored values, and EffectiveSkill reads them afresh on
 * each call, so a change shows at the next query.
 */
#include "sim/teamfiles/PlayerInfo.h"

#include "shell/settings/GameOptions.h"
#include "platform/Clock.h"

namespace {

constexpr int kMaxValue = 100;
constexpr float kReferenceHeight = 190.0f;
constexpr uint32_t kMillisecondsPerSecond = 1000;

// Records without a tuning of their own (team lists, the editor) use the defaults.
const LevelConfig& TuningOf(const PlayerInfo& info)
{
    static const LevelConfig defaults;
    return info.tuning ? *info.tuning : defaults;
}

int8_t Clamped(int value)
{
    return static_cast<int8_t>(value < 0 ? 0 : value > kMaxValue ? kMaxValue : value);
}

}  // namespace

void PlayerInfo::ApplyEvent(PlayerEvent event, int direction)
{
    const LevelConfig& config = TuningOf(*this);
    bool gain = direction == 0;
    if (event == kPlayerEventElapsedTime) {
        uint32_t now = GetTickCount();
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps past its
        // 32-bit end.
        uint32_t elapsed = now - staminaTick;
        // The tick moves only together with stamina, so an interval runs from the last actual
        // change, whichever direction that had.
        if (gain && elapsed > config.increaseTime * kMillisecondsPerSecond && stamina < kMaxValue) {
            ++stamina;
            staminaTick = now;
        } else if (!gain && stamina != 0 && elapsed > config.decreaseTime * kMillisecondsPerSecond) {
            --stamina;
            staminaTick = now;
        }
        return;
    }
    // Keeps the index below inside eventSteps; events beyond the table change nothing.
    if (event >= kEventStepCount) return;
    int step = config.eventSteps[event];
    int8_t& value = event <= kPlayerEventUntouchedBall ? morale : stamina;
    // The sum is formed as int and limited before it is narrowed: 95 plus a step of 10 gives 100.
    value = Clamped(gain ? value + step : value - step);
}

float PlayerInfo::EffectiveSkill(int stat) const
{
    if (g_GameOptions.difficult == kTopDifficulty) return kMaxValue;
    if (stat < kStatPhysique || stat > kStatDefence) return 0.0f;
    const float* weights = TuningOf(*this).skillWeights[stat];
    int8_t value = stat == kStatPhysique ? physique : stat == kStatAttack ? attack : defence;
    // With stamina 90, morale 70 and weights of 0.5 each, the factor is 0.8, and a stored skill of
    // 50 plays as 40.
    return (stamina * weights[0] + morale * weights[1]) / 100.0f * value;
}

void PlayerInfo::GetEffectiveStats(uint8_t& defenceOut, uint8_t& attackOut) const
{
    defenceOut = static_cast<uint8_t>(EffectiveSkill(kStatDefence));
    attackOut = static_cast<uint8_t>(EffectiveSkill(kStatAttack));
}

float PlayerInfo::GetHeightFactor() const { return height / kReferenceHeight; }
