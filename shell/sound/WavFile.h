// WAV files as the game's sounds use them: the reader that checks a file's header
// and finds its samples, and the writer the data-set builder makes them with.
//
// Layout, little-endian: "RIFF", uint32 size of what follows, "WAVE", then chunks
// of a 4-byte id, a uint32 size and that many bytes. The "fmt " chunk:
//   0 uint16 format tag (1 = PCM)   2 uint16 channels      4 uint32 samples per second
//   8 uint32 bytes per second      12 uint16 block align  14 uint16 bits per sample
//  16 uint16 extra size (optional)
// The "data" chunk holds the samples.
#pragma once
#include <cstdint>
#include <cstdio>

struct WaveFormat {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t samplesPerSecond = 22050;
    uint32_t bytesPerSecond = 44100;
    uint16_t blockAlign = 2;
    uint16_t bitsPerSample = 16;
    uint16_t extraSize = 0;
};

struct WavFileInfo {
    WaveFormat format;
    uint32_t dataBytes = 0;   // clipped to what the file holds
    long dataStart = 0;       // file position of the first sample
};

constexpr uint16_t kWaveFormatPcm = 1;

// Reads the header from the start of an open file. False unless it is a RIFF/WAVE
// file with PCM of 1 or 2 channels of 8 or 16 bits, a matching block align, a rate
// and byte rate other than 0, and a data chunk.
bool ReadWavHeader(FILE* file, WavFileInfo& info);

// Writes a PCM WAV file (through a temporary file renamed over the target).
bool WriteWavFile(const char* path, const WaveFormat& format, const void* samples, uint32_t bytes);
