/*
 * Converts between the bytes of a scrambled texture file and plain pixels in memory. Read fetches
 * the header and the pixel bytes it promises, then hands them to Parse, while Write builds the
 * whole file through Encode before it opens the target. Both directions run the bytes through
 * ScrambleByte in file order, check field first, with one key carried along.
 */
#include "graphics/textures/TextureImage.h"

#include "platform/Files.h"
#include "shell/ini/ScrambledText.h"

#include <algorithm>

namespace {

// The format's check constant; the reader skips it.
const uint8_t kCheckField[6] = {'D', 'N', 'V', 'K', 'Q', 'T'};

// Gives the three-bit size code, such as 5 for 256 (8 << 5), or -1 for a size like 100 that no
// code expresses.
int SizeCode(int size)
{
    for (int code = 0; code < 8; ++code)
        if ((kMinTextureSize << code) == size) return code;
    return -1;
}

}  // namespace

void TextureImage::Clear()
{
    width = height = 0;
    channels = 0;
    pixels.clear();
}

bool TextureImage::Parse(const uint8_t* data, size_t size)
{
    Clear();
    if (!data || size < kTextureHeaderSize) return false;
    // A header byte of 0xAD has 5, 5 and 2 in its fields, which means 256 x 256 with 3 channels,
    // or 196608 pixel bytes.
    const int w = kMinTextureSize << (data[0] & 7);
    const int h = kMinTextureSize << ((data[0] >> 3) & 7);
    const int c = (data[0] >> 6) + 1;
    ScrambleKey key;
    if (!SelectScrambleKey(data[1], key)) return false;
    const size_t count = static_cast<size_t>(w) * h * c;
    // The header check above keeps this subtraction from wrapping below zero.
    if (size - kTextureHeaderSize < count) return false;
    // The results are dropped on purpose: the six calls bring the key to the position where the
    // pixels begin.
    for (int i = 0; i < 6; ++i) ScrambleByte(data[2 + i], key);
    pixels.resize(count);
    const uint8_t* source = data + kTextureHeaderSize;
    for (size_t i = 0; i < count; ++i) pixels[i] = ScrambleByte(source[i], key);
    width = static_cast<uint16_t>(w);
    height = static_cast<uint16_t>(h);
    channels = static_cast<uint8_t>(c);
    return true;
}

bool TextureImage::Read(const char* path)
{
    Clear();
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    uint8_t header[kTextureHeaderSize];
    bool ok = fread(header, 1, sizeof header, file) == sizeof header;
    std::vector<uint8_t> data;
    if (ok) {
        // Only as many bytes as the header promises; the rest of the file is ignored.
        const size_t count = static_cast<size_t>(kMinTextureSize << (header[0] & 7)) *
                             (kMinTextureSize << ((header[0] >> 3) & 7)) * ((header[0] >> 6) + 1);
        data.resize(kTextureHeaderSize + count);
        std::copy(header, header + kTextureHeaderSize, data.begin());
        const size_t got = fread(data.data() + kTextureHeaderSize, 1, count, file);
        // Trimming to the bytes really read lets Parse refuse a truncated file instead of taking
        // the zero filling as pixels.
        data.resize(kTextureHeaderSize + got);
    }
    fclose(file);
    return ok && Parse(data.data(), data.size());
}

bool TextureImage::Encode(int keyIndex, std::vector<uint8_t>& out) const
{
    const int widthCode = SizeCode(width);
    const int heightCode = SizeCode(height);
    ScrambleKey key;
    if (widthCode < 0 || widthCode > 7 || heightCode < 0 || heightCode > 7 || channels < 1 ||
        channels > 4 || pixels.size() != static_cast<size_t>(width) * height * channels ||
        !SelectScrambleKey(keyIndex, key))
        return false;
    out.clear();
    out.reserve(kTextureHeaderSize + pixels.size());
    // For 256 x 64 with 4 channels the codes are 5, 3 and 3, giving 5 | 24 | 192 = 221.
    out.push_back(static_cast<uint8_t>(widthCode | (heightCode << 3) | ((channels - 1) << 6)));
    out.push_back(static_cast<uint8_t>(keyIndex));
    for (uint8_t byte : kCheckField) out.push_back(ScrambleByte(byte, key));
    for (uint8_t byte : pixels) out.push_back(ScrambleByte(byte, key));
    return true;
}

bool TextureImage::Write(const char* path, int keyIndex) const
{
    std::vector<uint8_t> bytes;
    // Encoding first means an image that cannot be written leaves the target file alone.
    if (!Encode(keyIndex, bytes)) return false;
    AtomicFileWriter writer;
    return writer.Open(path) && writer.Write(bytes.data(), bytes.size()) && writer.Commit();
}
