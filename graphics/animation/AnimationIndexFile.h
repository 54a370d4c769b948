// Reader and writer of the two animation index files: the athletes' "LOADING.KBO"
// (211-byte records) and the referee's "LOADING.QNF" (13-byte records).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/animation/AnimationIndexRecord.h"

enum class AnimationIndexLayout {
    Athletes,  // "LOADING.KBO": at most 124 records
    Referee,   // "LOADING.QNF": at most 17 records
};

class AnimationIndexFile {
public:
    // The records of a file's bytes; false when the count exceeds the layout's slots or
    // the records are not all present.
    static bool Parse(const uint8_t* bytes, size_t size, AnimationIndexLayout layout,
                      std::vector<AnimationIndexRecord>& records);
    // Reads a file; false when it is missing or fails Parse.
    static bool Read(const char* path, AnimationIndexLayout layout, std::vector<AnimationIndexRecord>& records);
    static bool Write(const char* path, AnimationIndexLayout layout, const std::vector<AnimationIndexRecord>& records);

    static int MaxRecords(AnimationIndexLayout layout);
};
