// One image of a texture file (".kqt"): its size, channel count and unscrambled pixels,
// with the reader and the writer of the format.
//
// File layout (little-endian, sizes in bytes):
//   0  1      header: bits 0-2 log2(width / 8), bits 3-5 log2(height / 8), bits 6-7 channels - 1
//   1  1      key selector 0-3: the scramble key of the text codec with that index
//   2  6      check field, scrambled from key position 0 (read, not compared)
//   8  w*h*c  pixels, rows from texture coordinate t = 0, channels interleaved, the key
//             stream running on from the check field; anything after them is ignored
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kTextureHeaderSize = 8;
constexpr int kMinTextureSize = 8;
constexpr int kMaxTextureSize = 1024;

struct TextureImage {
    // Reading; false (the image left empty) for a file that cannot be opened, a key
    // selector other than 0 to 3 (4 to 7, the paletted variant, is refused too) or
    // fewer pixel bytes than the header promises.
    bool Read(const char* path);
    bool Parse(const uint8_t* data, size_t size);

    // Writing; false when the size is not a power of two from 8 to 1024, the channel
    // count is not 1 to 4, the pixel count does not match or the key is not 0 to 3.
    bool Encode(int keyIndex, std::vector<uint8_t>& out) const;
    bool Write(const char* path, int keyIndex) const;  // beside the target, then renamed

    void Clear();

    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t channels = 0;
    std::vector<uint8_t> pixels;
};
