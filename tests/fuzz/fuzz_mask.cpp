// Reads arbitrary bytes as the launcher's shape file and draws the region it holds.
// With DNV_FUZZ_WRITE_SEED set it only writes the shape file the launcher makes
// there (the data set holds none) and ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/launcher/LauncherBitmaps.h"
#include "shell/launcher/LauncherShape.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seed = getenv("DNV_FUZZ_WRITE_SEED")) {
        remove(seed);
        LoadLauncherShape(seed);
        FILE* written = fopen(seed, "rb");
        if (!written) abort();
        fclose(written);
        exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    std::vector<RegionRect> rects;
    if (!DecodeMaskFile(bytes, rects)) return 0;
    std::vector<uint8_t> mask = RasteriseRegion(rects, 1.0f, 1.0f, kLauncherBitmapWidth, kLauncherBitmapHeight);
    std::vector<uint8_t> again = EncodeMaskFile(rects);
    return mask.empty() || again.empty() ? 0 : 0;
}
