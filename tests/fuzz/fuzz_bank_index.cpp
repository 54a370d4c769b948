// Feeds arbitrary bytes to the readers of both animation index files.
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/animation/AnimationIndexFile.h"

// Parses the same input once per layout and traps if an accepted record's name is longer than
// kIndexNameLength; rejected input is simply skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Outlives both passes, so the second Parse receives whatever the first left here.
    std::vector<AnimationIndexRecord> records;
    for (AnimationIndexLayout layout : {AnimationIndexLayout::Athletes, AnimationIndexLayout::Referee}) {
        if (AnimationIndexFile::Parse(data, size, layout, records)) {
            for (const AnimationIndexRecord& record : records)
                if (strlen(record.name) > kIndexNameLength) __builtin_trap();
        }
    }
    return 0;
}
