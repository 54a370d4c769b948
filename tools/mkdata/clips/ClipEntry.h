// One clip slot of the animation banks as the builder makes it: the row its index
// file gives it (the file name, the kind byte, the flags, the requirement), the event
// its motion must carry, and the motion itself or the slot whose motion it shares.
#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "shell/GameNumbers.h"
#include "tools/mkdata/clips/ClipMotion.h"

// What a clip plays: a motion of its own, or the motion of another slot, mirrored for
// the left-handed clip of a pair (hand non-zero : hand zero).
struct ClipSource {
    ClipSource() = default;
    template <class Make>
    requires std::is_invocable_r_v<ClipMotion, Make> ClipSource(Make motion) : make(std::move(motion)) {}

    std::function<ClipMotion()> make;  // empty when the motion is shared
    int sharedSlot = kNoClip;
    bool mirrored = false;
};

ClipSource SameAs(ClipSlot slot);
ClipSource MirrorOf(ClipSlot slot);

struct ClipEntry {
    ClipSlot slot;
    const char* name;  // at most 6 characters
    uint8_t kind;      // one of the clip kinds
    uint8_t flags;
    int16_t requirement;
    uint32_t eventKind;
    ClipSource motion;
};

// Flags of the index row: strokes none; standing clips cut in at once and look at the
// ball; cycles also loop until replaced; reactions cut in at once.
constexpr uint8_t kFlagsStroke = 0, kFlagsStanding = 6, kFlagsCycle = 3, kFlagsReaction = 2;
constexpr uint32_t kEventNone = kClipEventNone, kEventPoint = kClipEventPoint, kEventTrack = kClipEventTrack;
