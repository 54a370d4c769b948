// Loads arbitrary bytes as the level tuning files (the first byte picks levelOpt.ini,
// timeval.ini or skillstuff.ini and the level) and checks that what was loaded plays:
// a finite ball scale within its range, positive reach and serve time, and positive
// flight times for every stroke.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "sim/tuning/LevelConfig.h"
#include "sim/tuning/SkillStuff.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

const char* const kFiles[] = {"levelOpt.ini", "timeval.ini", "skillstuff.ini"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    EnterFuzzScratch("fuzz_tuning");
    for (const char* name : kFiles) remove(name);
    const char* name = kFiles[data[0] % 3];
    FILE* file = OpenFile(name, "wb");
    if (!file) return 0;
    fwrite(data + 1, 1, size - 1, file);
    fclose(file);

    LevelConfig config;
    config.Load("levelOpt.ini", static_cast<uint8_t>(data[0] / 3));
    if (!std::isfinite(config.ballScale) || config.ballScale < 0.2f || config.ballScale > 5.0f) abort();
    if (!(config.maxSlide > 0.0f) || !(config.serveTime > 0.0f)) abort();
    for (int kind = 0; kind < kTargetKinds; ++kind)
        if (!(config.MinRadius(kind) >= 0.0f) || !(config.MaxRadius(kind) > 0.0f)) abort();
    for (int table = 0; table < kActionTableCount; ++table)
        for (float distance : {0.0f, 25.0f, 100.0f, 400.0f}) {
            float time = config.ActionTime(table, distance);
            if (!std::isfinite(time) || !(time > 0.0f)) abort();
        }
    LoadSkillStuff();
    if (g_BlockThresholdCount > 0 && !g_BlockThresholds) abort();
    FreeBlockThresholds();
    return 0;
}
