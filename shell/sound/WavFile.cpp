/*
 * Finds the format and samples of a WAV file by walking its chunks, and writes such files with a
 * fixed 44-byte header. ReadWavHeader does not read the samples: it returns their position and
 * size, and leaves the file wherever the walk ended, so a caller must seek to dataStart first. The
 * Put helpers advance the caller's pointer, so the order of calls in WriteWavFile is the layout of
 * the header.
 */
#include "shell/sound/WavFile.h"

#include "platform/Files.h"

#include <cstring>

namespace {

constexpr uint32_t kFmtChunkReadSize = 18;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Read32(const uint8_t* p)
{
    // Each byte is widened before its shift; a top byte of 128 or more would not fit a signed int
    // when shifted by 24.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void Put16(uint8_t*& p, uint16_t value)
{
    *p++ = static_cast<uint8_t>(value);
    *p++ = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t*& p, uint32_t value)
{
    Put16(p, static_cast<uint16_t>(value));
    Put16(p, static_cast<uint16_t>(value >> 16));
}

void PutTag(uint8_t*& p, const char* tag)
{
    memcpy(p, tag, 4);
    p += 4;
}

bool FormatIsPlayable(const WaveFormat& format)
{
    // The block align must agree with the other fields: 2 channels of 16 bits need 2 * 16 / 8 = 4.
    return format.formatTag == kWaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 && format.samplesPerSecond != 0 &&
           format.bytesPerSecond != 0;
}

}  // namespace

bool ReadWavHeader(FILE* file, WavFileInfo& info)
{
    if (!file || fseek(file, 0, SEEK_END) != 0) return false;
    long length = ftell(file);
    if (length < 12 || fseek(file, 0, SEEK_SET) != 0) return false;
    uint8_t header[12];
    if (fread(header, 1, sizeof header, file) != sizeof header) return false;
    if (memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVE", 4) != 0) return false;
    // The RIFF size counts the "WAVE" tag already read, hence the 4. Being signed and 64 bits
    // wide, a size below 4 goes negative and skips the loop.
    int64_t left = static_cast<int64_t>(Read32(header + 4)) - 4;

    bool haveFormat = false;
    bool haveData = false;
    info = WavFileInfo();
    // Either chunk may come first; the walk ends once both are found.
    while (left > 0 && !(haveFormat && haveData)) {
        uint8_t chunk[8];
        if (fread(chunk, 1, sizeof chunk, file) != sizeof chunk) break;
        uint32_t size = Read32(chunk + 4);
        left -= 8;
        long start = ftell(file);
        int64_t inFile = static_cast<int64_t>(length) - start;
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (size > inFile) return false;
            // Zeroed so that a 16-byte chunk, which lacks the extra size, gives 0 for it.
            uint8_t fields[kFmtChunkReadSize] = {};
            uint32_t wanted = size < kFmtChunkReadSize ? size : kFmtChunkReadSize;
            if (fread(fields, 1, wanted, file) != wanted) return false;
            info.format.formatTag = Read16(fields);
            info.format.channels = Read16(fields + 2);
            info.format.samplesPerSecond = Read32(fields + 4);
            info.format.bytesPerSecond = Read32(fields + 8);
            info.format.blockAlign = Read16(fields + 12);
            info.format.bitsPerSample = Read16(fields + 14);
            info.format.extraSize = Read16(fields + 16);
            haveFormat = true;
        } else if (memcmp(chunk, "data", 4) == 0 && !haveData) {
            // A data chunk longer than the file keeps what the file holds.
            info.dataStart = start;
            info.dataBytes = size > inFile ? static_cast<uint32_t>(inFile) : size;
            haveData = true;
            // The clipped chunk reaches the end of the file, so nothing can follow; the file
            // passes only if the format came before.
            if (size > inFile) break;
        } else if (size > inFile) {
            break;
        }
        // Counted from the chunk's start, since the format branch may stop early: of a 40-byte
        // chunk it reads 18.
        if (fseek(file, start + static_cast<long>(size), SEEK_SET) != 0) break;
        left -= size;
    }
    return haveFormat && haveData && FormatIsPlayable(info.format);
}

bool WriteWavFile(const char* path, const WaveFormat& format, const void* samples, uint32_t bytes)
{
    uint8_t header[44];
    uint8_t* p = header;
    PutTag(p, "RIFF");
    // The header's 44 bytes less the 8 of the tag and this size; 1000 sample bytes give 1036.
    Put32(p, 36 + bytes);
    PutTag(p, "WAVE");
    PutTag(p, "fmt ");
    Put32(p, 16);
    Put16(p, format.formatTag);
    Put16(p, format.channels);
    Put32(p, format.samplesPerSecond);
    Put32(p, format.bytesPerSecond);
    Put16(p, format.blockAlign);
    Put16(p, format.bitsPerSample);
    PutTag(p, "data");
    Put32(p, bytes);

    AtomicFileWriter writer;
    if (!writer.Open(path)) return false;
    // With bytes 0 the samples pointer is not used, so it may be null.
    if (!writer.Write(header, sizeof header) || (bytes && !writer.Write(samples, bytes))) {
        writer.Abort();
        return false;
    }
    return writer.Commit();
}
