/*
 * Holds the tuning of a difficulty level and moves it between ini files and memory. The
 * constructor fills in defaults, and Load then overwrites them from two files, derives the
 * dependent steps and pulls values into a playable range. Shared key tables drive the defaults,
 * the reading and the writing, so names and units agree in both directions. During play ActionTime
 * turns a stroke and a distance into a flight time by interpolating in the block of the current
 * level.
 */
#include "sim/tuning/LevelConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/settings/MatchSetup.h"
#include "shell/session/NetRole.h"
#include "shell/ini/IniFile.h"
#include "sim/hooks/MatchHooks.h"

namespace {

constexpr float kDefaultBallScale = 1.4f;
constexpr float kFileUnitsPerUnit = 10.0f;  // radii and reach are stored in metres
constexpr float kSpikeBandScale = 10.0f;    // the spike bands are stored a tenth
constexpr float kMenSetShortening = 0.25f;  // men's sets fly this much shorter
constexpr uint8_t kFixedEventStep = 5;
constexpr uint8_t kSetEndTimeOutFactor = 5;

using FloatField = float& (*)(LevelConfig&);

// One row describes a key for the constructor, Load and WriteLevelOptFile alike. The default is in
// file units: MAXRADIUSHIT has 2, which is held as 20 after scaling.
struct FloatKey {
    const char* name;
    FloatField field;
    float defaultValue;
    float scale;  // file value x scale = value held
};

// The rows of targetRadius do not follow the order of the keys here: RBW is row 1 and SRV row 2.
// In skillWeights column 0 is stamina and column 1 morale.
const FloatKey kFloatKeys[] = {
    {"BALLSCALEVAR4HIT", [](LevelConfig& c) -> float& { return c.ballScaleVarHit; }, 0.4f, 1},
    {"BALLSCALEVAR4SRV", [](LevelConfig& c) -> float& { return c.ballScaleVarSrv; }, 0.4f, 1},
    {"BALLSCALEVAR4RBW", [](LevelConfig& c) -> float& { return c.ballScaleVarRbw; }, 0.4f, 1},
    {"MINRADIUSHIT", [](LevelConfig& c) -> float& { return c.targetRadius[0][0]; }, 0, kFileUnitsPerUnit},
    {"MAXRADIUSHIT", [](LevelConfig& c) -> float& { return c.targetRadius[0][1]; }, 2, kFileUnitsPerUnit},
    {"MINRADIUSSRV", [](LevelConfig& c) -> float& { return c.targetRadius[2][0]; }, 0, kFileUnitsPerUnit},
    {"MAXRADIUSSRV", [](LevelConfig& c) -> float& { return c.targetRadius[2][1]; }, 2, kFileUnitsPerUnit},
    {"MINRADIUSRBW", [](LevelConfig& c) -> float& { return c.targetRadius[1][0]; }, 0, kFileUnitsPerUnit},
    {"MAXRADIUSRBW", [](LevelConfig& c) -> float& { return c.targetRadius[1][1]; }, 2, kFileUnitsPerUnit},
    {"TACTICRATIO", [](LevelConfig& c) -> float& { return c.tacticRatio; }, 0, 1},
    {"FARRATIO", [](LevelConfig& c) -> float& { return c.farRatio; }, 0, 1},
    {"SRVCTIME", [](LevelConfig& c) -> float& { return c.serveTime; }, 8, 1},
    {"MAXSLIT", [](LevelConfig& c) -> float& { return c.maxSlide; }, 1, kFileUnitsPerUnit},
    {"MORALEONPHYSICAL", [](LevelConfig& c) -> float& { return c.skillWeights[0][1]; }, 0.2f, 1},
    {"STAMINAONPHYSICAL", [](LevelConfig& c) -> float& { return c.skillWeights[0][0]; }, 0.8f, 1},
    {"MORALEONATTACK", [](LevelConfig& c) -> float& { return c.skillWeights[1][1]; }, 0.8f, 1},
    {"STAMINAONATTACK", [](LevelConfig& c) -> float& { return c.skillWeights[1][0]; }, 0.2f, 1},
    {"MORALEONDEFENSE", [](LevelConfig& c) -> float& { return c.skillWeights[2][1]; }, 0.8f, 1},
    {"STAMINAONDEFENSE", [](LevelConfig& c) -> float& { return c.skillWeights[2][0]; }, 0.2f, 1},
};

using ByteField = uint8_t& (*)(LevelConfig&);

// Byte keys have no scale and no default of their own; a missing one reads as 0.
struct ByteKey {
    const char* name;
    ByteField field;
};

// The fixed and set-end steps have no key because SetDerivedSteps works them out.
const ByteKey kByteKeys[] = {
    {"DECREASETIME", [](LevelConfig& c) -> uint8_t& { return c.decreaseTime; }},
    {"INCREASETIME", [](LevelConfig& c) -> uint8_t& { return c.increaseTime; }},
    {"MORALEPERPOINT", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventPoint]; }},
    {"MORALEPERBALLOUT", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventBallOut]; }},
    {"MORALEPERUNTCHDBALL", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventUntouchedBall]; }},
    {"STAMINAPERSRVC", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventServe]; }},
    {"STAMINAPERHIT", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventHit]; }},
    {"STAMINAPERRAINB", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventLob]; }},
    {"STAMINAPERBAGHER", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventBump]; }},
    {"STAMINAPERBLOCK", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventBlock]; }},
    {"STAMINAPERASSIST", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventAssist]; }},
    {"STAMINAPERTIMEOUT", [](LevelConfig& c) -> uint8_t& { return c.eventSteps[kPlayerEventTimeOut]; }},
};

struct ActionSection {
    const char* format;
    const char* keys[kActionTimeCount];
};

// Rows are indexed by ActionTable and keys by band, so their order must match the enum, the
// default times and the band starts.
const ActionSection kActionSections[kActionTableCount] = {
    {"SCHIACCIATA_LEV%d", {"REF", "DA0A1", "DA1A2", "DA2A4", "DA4A6", "DA6A9"}},
    {"ALZATA_NORMALE_LEV%d", {"REF", "DA0A3", "DA3A6", "DA6A9", "DA9A18", "DA18A36"}},
    {"ALZATA_VELOCE_LEV%d", {"REF", "DA0A3", "DA3A6", "DA6A9", "DA9A18", "DA18A36"}},
    {"BAGHER_LEV%d", {"REF", "DA0A3", "DA3A6", "DA6A9", "DA9A18", "DA18A36"}},
    {"PALLONETTO_LEV%d", {"REF", "DA0A3", "DA3A6", "DA6A9", "DA9A18", "DA18A36"}},
    {"MURO_LEV%d", {"REF", "DA0A1", "DA1A2", "DA2A3", "DA3A5", "DA5A8"}},
    {"PALL_ATT_LEV%d", {"REF", "DA0A3", "DA3A6", "DA6A9", "DA9A18", "DA18A36"}},
};

// Band starts in units: the block table has short bands, every other table the long ones.
const float kBlockBandStarts[kActionTimeCount] = {0, 10, 20, 30, 50, 80};
// Starts must keep rising, since ActionTime divides by the gap between two neighbours.
const float kLongBandStarts[kActionTimeCount] = {0, 30, 60, 90, 180, 360};

// Flight times used when timeval.ini is missing: a short, rising curve per stroke.
const float kDefaultActionTimes[kActionTableCount][kActionTimeCount] = {
    {0.30f, 0.35f, 0.45f, 0.55f, 0.70f, 0.90f},  // spike
    {1.20f, 1.30f, 1.40f, 1.50f, 1.70f, 2.00f},  // normal set
    {0.60f, 0.70f, 0.80f, 0.90f, 1.10f, 1.30f},  // fast set
    {1.00f, 1.10f, 1.20f, 1.35f, 1.60f, 1.90f},  // bump
    {0.90f, 1.00f, 1.10f, 1.20f, 1.40f, 1.70f},  // lob
    {0.30f, 0.35f, 0.40f, 0.45f, 0.55f, 0.70f},  // block
    {0.80f, 0.90f, 1.00f, 1.10f, 1.30f, 1.60f},  // attacking lob
};

constexpr float kMinBallScale = 0.2f;
constexpr float kMaxBallScale = 5.0f;
constexpr float kMinActionTime = 0.05f;  // the launches divide by the flight time

// Only the spike bands after the first are scaled: a file value of 0.035 is held as 0.35, while
// its "REF" entry is taken as it stands. Load multiplies by this and WriteTimevalFile divides by
// it, so both must use the same rule.
float ActionBandScale(int table, int band) { return table == kActionSpike && band > 0 ? kSpikeBandScale : 1.0f; }

// Levels past the last share its block of times: level 7 uses index 4.
int LevelIndex(uint8_t level) { return level < kLevelCount ? level : kLevelCount - 1; }

// Has to run again whenever the time-out step changes, because the set-end step is a product of
// it. The product fits a byte up to a time-out step of 51.
void SetDerivedSteps(LevelConfig& config)
{
    config.eventSteps[kPlayerEventFixed] = kFixedEventStep;
    config.eventSteps[kPlayerEventSetEnd] =
        static_cast<uint8_t>(config.eventSteps[kPlayerEventTimeOut] * kSetEndTimeOutFactor);
}

// Six decimals without trailing zeros, so that the tables keep their precision.
void AddValue(IniFile& file, const char* key, float value)
{
    char text[kIniValueSize];
    // The text 1.400000 is cut to 1.4, and 2.000000 first to "2." and then to 2 by the point test
    // below.
    int length = snprintf(text, sizeof text, "%.6f", value);
    while (length > 1 && text[length - 1] == '0') text[--length] = '\0';
    if (length > 1 && text[length - 1] == '.') text[--length] = '\0';
    file.AddKey(key, text);
}

void AddValue(IniFile& file, const char* key, int value)
{
    char text[kIniValueSize];
    snprintf(text, sizeof text, "%d", value);
    file.AddKey(key, text);
}

}  // namespace

LevelConfig::LevelConfig()
{
    ballScale = ballScaleRead = kDefaultBallScale;
    for (const FloatKey& key : kFloatKeys) key.field(*this) = key.defaultValue * key.scale;
    decreaseTime = increaseTime = 0;
    for (uint8_t& step : eventSteps) step = 0;
    // Runs after the loop that zeroes the steps, which would otherwise wipe the fixed step.
    SetDerivedSteps(*this);
    level = 0;
    for (auto& levelTables : actionTimes)
        for (int table = 0; table < kActionTableCount; ++table)
            for (int band = 0; band < kActionTimeCount; ++band)
                levelTables[table][band] = kDefaultActionTimes[table][band];
}

bool LevelConfig::Load(const char* fileName, uint8_t newLevel)
{
    level = newLevel;
    IniFile* options = new IniFile;
    // A failed read does not end the load: the lookups below still run with their defaults, and
    // only the return value tells the caller.
    bool read = options->SetFile(fileName) && options->Load();

    // Network play has a ball scale key of its own, so the same file can tune both kinds of match.
    const char* scaleKey = g_NetRole != kNetRoleNone ? "BALLSCALENET" : "BALLSCALE";
    options->GetFloat("GENERAL", scaleKey, ballScaleRead, kDefaultBallScale);
    ballScale = ballScaleRead;

    char section[kIniSectionNameSize];
    snprintf(section, sizeof section, "%d", level);
    for (const FloatKey& key : kFloatKeys) {
        float value = 0;
        options->GetFloat(section, key.name, value, key.defaultValue);
        // Scaling comes after the lookup, so a value from the file and a default are converted in
        // the same way.
        key.field(*this) = value * key.scale;
    }
    for (const ByteKey& key : kByteKeys) options->GetUInt8(section, key.name, key.field(*this), 0);
    SetDerivedSteps(*this);
    // Must follow the reading of the keys, as it corrects the values they left behind.
    KeepPlayable();

    IniFile* times = new IniFile;
    // If this file can't be read, the flight times already held stay in place.
    if (times->SetFile("timeval.ini") && times->Load()) {
        float (&tables)[kActionTableCount][kActionTimeCount] = actionTimes[LevelIndex(level)];
        for (int table = 0; table < kActionTableCount; ++table) {
            snprintf(section, sizeof section, kActionSections[table].format, level);
            for (int band = 0; band < kActionTimeCount; ++band) {
                float& value = tables[table][band];
                // The default of 0 marks a missing key, which the test below replaces with the
                // built-in time.
                times->GetFloat(section, kActionSections[table].keys[band], value, 0.0f);
                value *= ActionBandScale(table, band);
                // A missing entry, or one that would launch the ball in no time, plays the default.
                if (!(value > 0.0f) || !std::isfinite(value)) value = kDefaultActionTimes[table][band];
            }
        }
    }
    delete options;
    delete times;
    return read;
}

float LevelConfig::ClampBallScale(float scale)
{
    // Clamping alone would let a NaN through. Infinity also gives 1.4 here rather than the upper
    // limit, while a finite 7 becomes 5.
    if (!std::isfinite(scale)) return kDefaultBallScale;
    return std::clamp(scale, kMinBallScale, kMaxBallScale);
}

void LevelConfig::SetBallScale(float scale) { ballScale = ClampBallScale(scale); }

void LevelConfig::KeepPlayable()
{
    ballScaleRead = ClampBallScale(ballScaleRead);
    ballScale = ClampBallScale(ballScale);
    for (int kind = 0; kind < kTargetKinds; ++kind) {
        float& low = targetRadius[kind][0];
        float& high = targetRadius[kind][1];
        // The negated comparisons also catch NaN, which a plain "less than" test would let pass. A
        // minimum of 0 is allowed, but a maximum of 0 becomes 20 units.
        if (!(low >= 0.0f)) low = 0.0f;
        if (!(high > 0.0f)) high = 2.0f * kFileUnitsPerUnit;
    }
    if (!(serveTime > 0.0f)) serveTime = 8.0f;
    if (!(maxSlide > 0.0f)) maxSlide = kFileUnitsPerUnit;
}

// The stored scale is left alone during a cut-scene, so it applies again as soon as the scene
// ends.
float LevelConfig::GetBallScale() const { return GetMatchHooks().CutSceneRunning() ? 1.0f : ballScale; }

// Finds the band that holds the distance and interpolates between its two ends. With the default
// bump times, 45 units lies between 30 and 60, giving 1.10 + 0.10 / 30 * 15 = 1.15. Past the last
// start the slope of the last band simply goes on: 540 units gives 2.20. An unknown table gives 0.
float LevelConfig::ActionTime(int table, float distance) const
{
    if (table < 0 || table >= kActionTableCount) return 0.0f;
    const float* b = actionTimes[LevelIndex(level)][table];
    const float* starts = table == kActionBlock ? kBlockBandStarts : kLongBandStarts;
    int band = 1;
    while (band < kActionTimeCount - 1 && distance > starts[band]) ++band;
    float width = starts[band] - starts[band - 1];
    float time = b[band - 1] + (b[band] - b[band - 1]) / width * (distance - starts[band - 1]);
    // Taken off before the lower limit is applied, so a shortened set still keeps the minimum
    // time. A default fast set at distance 0 goes from 0.60 to 0.35.
    if ((table == kActionNormalSet || table == kActionFastSet) && g_MatchSetup.category == 0)
        time -= kMenSetShortening;
    return time > kMinActionTime ? time : kMinActionTime;
}

bool WriteLevelOptFile(const char* path, float ballScale, float ballScaleNet,
                       const LevelConfig* levels, int levelCount)
{
    IniFile file;
    file.AddSection("GENERAL");
    AddValue(file, "BALLSCALE", ballScale);
    AddValue(file, "BALLSCALENET", ballScaleNet);
    for (int i = 0; i < levelCount; ++i) {
        // The field accessors need a config they may change, so they work on a copy of the
        // caller's const one.
        LevelConfig config = levels[i];
        char section[kIniSectionNameSize];
        snprintf(section, sizeof section, "%d", i);
        file.AddSection(section);
        // Dividing undoes the scaling of Load: a radius held as 20 is written as 2.
        for (const FloatKey& key : kFloatKeys) AddValue(file, key.name, key.field(config) / key.scale);
        for (const ByteKey& key : kByteKeys) AddValue(file, key.name, static_cast<int>(key.field(config)));
    }
    return file.Save(path);
}

// The index i picks both the config and the level block inside it, so the loop also stops at
// kLevelCount, even if the caller passes more levels.
bool WriteTimevalFile(const char* path, const LevelConfig* levels, int levelCount)
{
    IniFile file;
    for (int i = 0; i < levelCount && i < kLevelCount; ++i) {
        for (int table = 0; table < kActionTableCount; ++table) {
            char section[kIniSectionNameSize];
            snprintf(section, sizeof section, kActionSections[table].format, i);
            file.AddSection(section);
            for (int band = 0; band < kActionTimeCount; ++band)
                AddValue(file, kActionSections[table].keys[band],
                         levels[i].actionTimes[i][table][band] / ActionBandScale(table, band));
        }
    }
    return file.Save(path);
}
