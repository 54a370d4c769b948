// Feeds arbitrary bytes to the animation clip reader and samples what it accepts.
#include <cstdint>
#include <cstdio>

#include "graphics/animation/AnimationClip.h"
#include "graphics/animation/ClipState.h"

// The first byte serves twice: it is part of the clip the reader parses, and its low three bits
// then replace the clip's kind with 0 to 7.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    AnimationClip clip;
    const bool read = clip.Read(file);
    fclose(file);
    if (!read) return 0;
    clip.kind = data[0] & 7;
    ClipState state;
    state.Start(&clip, 0.0f, Facing{});
    // Eight steps of 0.3 add up to 2.4 durations, carrying the state past the clip's end.
    for (int i = 0; i < 8; ++i) state.Advance(clip.duration * 0.3f, i & 1);
    Vec3 root;
    ClipPose pose;
    clip.Sample(clip.EventTime(), root, pose);
    return 0;
}
