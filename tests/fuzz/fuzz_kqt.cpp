// Reads arbitrary bytes as a texture file and writes back what it read.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/textures/TextureImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextureImage image;
    if (!image.Parse(data, size)) return 0;
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels) abort();
    std::vector<uint8_t> written;
    if (!image.Encode(data[1], written)) abort();
    TextureImage again;
    if (!again.Parse(written.data(), written.size()) || again.pixels != image.pixels) abort();
    return 0;
}
