// Reads arbitrary bytes as the launcher's shape file and draws the region it holds.
#include <cstdint>
#include <vector>

#include "shell/launcher/LauncherBitmaps.h"
#include "shell/launcher/LauncherShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    std::vector<RegionRect> rects;
    if (!DecodeMaskFile(bytes, rects)) return 0;
    std::vector<uint8_t> mask = RasteriseRegion(rects, 1.0f, 1.0f, kLauncherBitmapWidth, kLauncherBitmapHeight);
    std::vector<uint8_t> again = EncodeMaskFile(rects);
    return mask.empty() || again.empty() ? 0 : 0;
}
