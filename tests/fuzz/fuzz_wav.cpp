// Feeds arbitrary bytes to the WAV header reader; whatever it accepts must lie
// within the file.
#include "shell/sound/WavFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    WavFileInfo info;
    if (ReadWavHeader(file, info)) {
        if (info.dataStart < 0 || static_cast<uint64_t>(info.dataStart) + info.dataBytes > size) abort();
        if (info.format.blockAlign == 0) abort();
    }
    fclose(file);
    return 0;
}
