// Parses arbitrary bytes as a venue's "sea.txt" and checks that a second parse of the
// same text gives the same three numbers (nothing read past the text's end).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "world/venue/sea/SeaText.h"

namespace {

bool Same(float a, float b) { return memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SeaText first, second;
    first.Parse(text.c_str());
    second.waterHeight = second.shorelineX = second.unused = 1.0f;
    second.Parse(text.c_str());
    if (!Same(first.waterHeight, second.waterHeight) || !Same(first.shorelineX, second.shorelineX) ||
        !Same(first.unused, second.unused))
        abort();
    return 0;
}
