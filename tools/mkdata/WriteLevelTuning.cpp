// The tuning files: levelOpt.ini (the general ball scales and one section per
// difficulty), timeval.ini (the stroke flight times of every level) and
// skillstuff.ini (the block thresholds).
#include "shell/GameNumbers.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"
#include "tools/mkdata/DataWriter.h"

namespace {

constexpr float kBallScale = 1.4f;
constexpr float kBallScaleNet = 1.5f;  // a calmer ball hides network latency

// Level i: the computer aims wider and the ball flies a little faster as the
// difficulty rises; the rest starts from the defaults of a record. The attack's
// widest aim grows slowly: much wider, and computer rallies end at the first attack.
LevelConfig MakeLevel(int level)
{
    LevelConfig config;
    // The better the level, the farther from the nearest defender an attack or a
    // serve is placed: a strong side puts the ball where the defence is not. An attack
    // that beats the dig more often than the serve beats the reception keeps the
    // receiving side ahead, so sets stay close; a beginner aims anywhere up to the lines.
    config.targetRadius[0][0] = level == 0                ? 11.0f
                                : level == kTopDifficulty ? 29.0f
                                : level == 1              ? 25.0f
                                                          : 18.0f + 4.0f * level;
    config.targetRadius[0][1] = level == 0 ? 45.0f : level == kTopDifficulty ? 34.0f : 40.0f;
    config.targetRadius[1][0] = 5;
    config.targetRadius[1][1] = 30;
    config.targetRadius[2][0] = 10.0f + 3.0f * level;
    config.targetRadius[2][1] = 40.0f + 5.0f * level;
    config.tacticRatio = 0.2f + 0.15f * level;
    config.farRatio = 0.5f;
    config.serveTime = 8;
    config.maxSlide = 10.0f + level;
    config.decreaseTime = static_cast<uint8_t>(20 - 2 * level);
    config.increaseTime = 10;
    // The attack (and with it the serve) leans on morale more than on the stamina a
    // long match wears down: a tired computer still keeps most serves in; from level 1
    // on only morale counts, else one serve in five goes into the net late in a match.
    config.skillWeights[kStatAttack][0] = level == 0 ? 0.1f : 0.0f;
    config.skillWeights[kStatAttack][1] = level == 0 ? 0.9f : 1.0f;
    // A point moves a beginner's morale by one step; from level 1 on the athletes keep
    // their heads, else the side ahead snowballs through the set.
    config.eventSteps[kPlayerEventPoint] = level == 0 ? 1 : 0;
    config.eventSteps[kPlayerEventBallOut] = 1;
    config.eventSteps[kPlayerEventUntouchedBall] = 2;
    config.eventSteps[kPlayerEventServe] = 1;
    config.eventSteps[kPlayerEventLob] = 1;
    config.eventSteps[kPlayerEventHit] = 2;
    config.eventSteps[kPlayerEventBump] = 1;
    config.eventSteps[kPlayerEventBlock] = 2;
    config.eventSteps[kPlayerEventAssist] = 1;
    config.eventSteps[kPlayerEventTimeOut] = 5;
    float speed = 1.0f - 0.04f * level;
    for (auto& table : config.actionTimes[level])
        for (float& time : table) time *= speed;
    return config;
}

bool WriteLevelTuning()
{
    LevelConfig levels[kLevelCount];
    for (int level = 0; level < kLevelCount; ++level) levels[level] = MakeLevel(level);
    return WriteLevelOptFile("levelOpt.ini", kBallScale, kBallScaleNet, levels, kLevelCount) &&
           WriteTimevalFile("timeval.ini", levels, kLevelCount);
}

bool WriteSkillStuff()
{
    const float thresholds[] = {0.25f, 0.5f, 0.75f};
    return WriteSkillStuffFile("skillstuff.ini", thresholds, sizeof thresholds / sizeof thresholds[0]);
}

}  // namespace

DNV_REGISTER_DATA_WRITER("level tuning", 10, WriteLevelTuning);
DNV_REGISTER_DATA_WRITER("skillstuff.ini", 10, WriteSkillStuff);
