/*
 * Builds a complete PNG in memory and hands it to the disk in one write. WritePng lays the pixels
 * out as rows, Stored wraps these in a zlib stream, and PutChunk frames each part with its length
 * and checksum. The order is fixed by the format: signature, IHDR, IDAT, IEND. The only state kept
 * between calls is the checksum table.
 */
#include "tools/mkdata/sheets/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

uint32_t Crc32(const uint8_t* data, size_t size)
{
    // Built on the first call and kept for later ones.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so these two are joined first.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBig32(out, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored deflate blocks of at most 65535 bytes each.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw)
{
    // The header's two bytes, read as one number, must divide by 31: 0x7801 is 31 times 991.
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (size_t at = 0; at < raw.size();) {
        // The sums stay below 2^32 for 5552 bytes between the reductions.
        const size_t end = std::min(raw.size(), at + 5552);
        for (; at < end; ++at) {
            a += raw[at];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    size_t offset = 0;
    // Runs at least once, so that empty input still gets its final block.
    do {
        const size_t length = raw.size() - offset < 65535 ? raw.size() - offset : 65535;
        // The first byte is 1 on the last block only. 70000 bytes make a block of 65535 with 0,
        // then one of 4465 with 1. The length and its complement go low byte first, unlike PNG's
        // own numbers.
        z.push_back(offset + length >= raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(length));
        z.push_back(static_cast<uint8_t>(length >> 8));
        z.push_back(static_cast<uint8_t>(~length));
        z.push_back(static_cast<uint8_t>(~length >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(offset), raw.begin() + static_cast<long>(offset + length));
        offset += length;
    } while (offset < raw.size());
    // The Adler-32 sum of the raw bytes, high byte first.
    PutBig32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& canvas)
{
    // Each row: the filter byte (none), then the pixels without their alpha.
    const size_t rowBytes = static_cast<size_t>(canvas.width) * 3 + 1;
    // The zero fill also sets each row's filter byte, which the loop below skips.
    std::vector<uint8_t> raw(rowBytes * canvas.height, 0);
    const uint8_t* from = canvas.pixels.data();
    for (int y = 0; y < canvas.height; ++y) {
        uint8_t* to = &raw[y * rowBytes + 1];
        for (int x = 0; x < canvas.width; ++x, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(canvas.width));
    PutBig32(header, static_cast<uint32_t>(canvas.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", {});
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing comes first in the test so that the file is closed even after a short write.
    return fclose(file) == 0 && written;
}
