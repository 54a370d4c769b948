// The tuning of one difficulty level: ball time scale, computer shot radii, team AI
// ratios, serve clock, reach, the morale and stamina steps of match events, the
// weights of the effective skills and the flight-time tables of the strokes. Read
// from levelOpt.ini and timeval.ini; each play state keeps its own.
#pragma once
#include <cstdint>

// The events that move an athlete's morale (0 to 2) or stamina (the others).
enum PlayerEvent : uint8_t {
    kPlayerEventPoint = 0,
    kPlayerEventBallOut = 1,
    kPlayerEventUntouchedBall = 2,
    kPlayerEventServe = 3,
    kPlayerEventLob = 4,
    kPlayerEventHit = 5,
    kPlayerEventFixed = 6,        // a fixed step of 5
    kPlayerEventBump = 7,
    kPlayerEventBlock = 8,
    kPlayerEventAssist = 9,
    kPlayerEventTimeOut = 10,
    kPlayerEventSetEnd = 11,      // five times the time-out step
    kPlayerEventElapsedTime = 12, // timed stamina change, no step
};

// The seven stroke tables of timeval.ini.
enum ActionTable : uint8_t {
    kActionSpike = 0,
    kActionNormalSet = 1,
    kActionFastSet = 2,
    kActionBump = 3,
    kActionLob = 4,
    kActionBlock = 5,
    kActionAttackingLob = 6,
};

constexpr int kLevelCount = 5;
constexpr int kActionTableCount = 7;
constexpr int kActionTimeCount = 6;   // "REF" and five distance bands
constexpr int kEventStepCount = 12;
constexpr int kTargetKinds = 3;       // hit, lob, serve

class LevelConfig {
public:
    // Every field holds the value a missing file gives.
    LevelConfig();

    // Reads levelOpt.ini (fileName) and timeval.ini for the level; missing files
    // and keys keep their defaults. True when fileName was read.
    bool Load(const char* fileName, uint8_t level);

    // 1.0 while a cut-scene runs, else the ball scale in effect.
    float GetBallScale() const;
    // Every change of the ball scale goes through here: kept finite and within 0.2..5
    // (a non-number gives the default 1.4), so the ball always moves forward in time.
    void SetBallScale(float scale);
    static float ClampBallScale(float scale);
    // Brings read values into the playable range: the ball scale as above, radii not
    // negative (a maximum of 0 or less takes its default), serve time and slide reach
    // positive (else their defaults). Load calls it.
    void KeepPlayable();
    // Flight time in seconds of a stroke of the table over distance units; never below
    // 0.05 s. Entries a timeval.ini lacks, or gives as 0 or less, take the defaults.
    float ActionTime(int table, float distance) const;

    float MinRadius(int kind) const { return targetRadius[kind][0]; }
    float MaxRadius(int kind) const { return targetRadius[kind][1]; }

    // State, in the record's order.
    float ballScale;                     // in effect; the ball code varies it
    float ballScaleVarHit;               // "BALLSCALEVAR4HIT"
    float ballScaleVarSrv;               // "BALLSCALEVAR4SRV"
    float ballScaleVarRbw;               // "BALLSCALEVAR4RBW"
    float targetRadius[kTargetKinds][2]; // by shot kind (hit, lob, serve): min, max, units
    float tacticRatio;
    float farRatio;
    float serveTime;                     // seconds of the serve clock
    float maxSlide;                      // units
    uint8_t decreaseTime;                // seconds per timed stamina loss
    uint8_t increaseTime;                // seconds per timed stamina gain
    uint8_t eventSteps[kEventStepCount]; // by PlayerEvent
    float skillWeights[3][2];            // by stat (physique, attack, defence): stamina, morale
    uint8_t level;
    float actionTimes[kLevelCount][kActionTableCount][kActionTimeCount]; // seconds
    float ballScaleRead;                 // "BALLSCALE" as read
};

// The data files' writers: levels[i] gives the values of section "i" (and of the
// timeval.ini tables of level i, taken from its own level block).
bool WriteLevelOptFile(const char* path, float ballScale, float ballScaleNet,
                       const LevelConfig* levels, int levelCount);
bool WriteTimevalFile(const char* path, const LevelConfig* levels, int levelCount);
