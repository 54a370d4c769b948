/*
 * Reads and writes text that is XORed with one of four short repeating keys. Opening a file deals
 * with its first byte, the key index, and leaves the key at its start. Each later byte moves the
 * same ScrambleKey on by one, so a key object belongs to one stream and must see its bytes in
 * order, without gaps.
 */
#include "shell/ini/ScrambledText.h"

#include <cstring>

#include "platform/Files.h"
#include "platform/Random.h"

namespace {

// Key 0 is assembled at run time from three constants; the others are stored.
constexpr uint8_t kKey0Bytes[3] = {0x5A, 0xC3, 0x27};
constexpr uint8_t kKey1Text[10] = {0x3D, 0x91, 0x6E, 0xA7, 0x14, 0x3D, 0x91, 0x6E, 0xA7, 0x14};
constexpr uint8_t kKey2Text[14] = {0x72, 0x0B, 0xD9, 0x45, 0xE6, 0x28, 0xB3,
                                   0x72, 0x0B, 0xD9, 0x45, 0xE6, 0x28, 0xB3};
// Only the first 11 bytes are the pattern; the tail is never used.
constexpr uint8_t kKey3Text[16] = {0x1F, 0x84, 0x5C, 0xEB, 0x36, 0xA1, 0x68, 0xF5,
                                   0x0D, 0x97, 0x4B, 0x2E, 0x63, 0xD0, 0x19, 0x8A};

constexpr int kWriteChunk = 256;

}  // namespace

bool SelectScrambleKey(int keyIndex, ScrambleKey& key)
{
    // Resetting first means that a refused index leaves period 0, with which ScrambleByte returns
    // bytes unchanged.
    key = ScrambleKey{};
    switch (keyIndex) {
    case 0:
        for (int repeat = 0; repeat < 3; ++repeat)
            for (int i = 0; i < 3; ++i) key.key[repeat * 3 + i] = kKey0Bytes[i];
        key.period = 3;
        return true;
    case 1:
        memcpy(key.key, kKey1Text, sizeof kKey1Text);
        key.period = 5;
        return true;
    case 2:
        memcpy(key.key, kKey2Text, sizeof kKey2Text);
        key.period = 7;
        return true;
    case 3:
        memcpy(key.key, kKey3Text, sizeof kKey3Text);
        key.period = 11;
        return true;
    default:
        return false;
    }
}

uint8_t DrawScrambleKey(ScrambleKey& key)
{
    const uint8_t index = static_cast<uint8_t>(NextRandom() % kScrambleKeyCount);
    SelectScrambleKey(index, key);
    return index;
}

uint8_t ScrambleByte(uint8_t value, ScrambleKey& key)
{
    // An unselected or damaged key must never index past its pattern.
    if (key.period == 0 || key.period > sizeof key.key) return value;
    // The position is wrapped before the lookup as well as after it, because callers can reach the
    // field. With period 3 it runs 0, 1, 2, 0.
    if (key.position >= key.period) key.position = 0;
    const uint8_t result = value ^ key.key[key.position];
    if (++key.position >= key.period) key.position = 0;
    return result;
}

bool FileExistsForReading(const char* path)
{
    if (!path || DirectoryExists(path)) return false;
    FILE* file = OpenFile(path, "rb");
    if (!file) return false;
    fclose(file);
    return true;
}

FILE* OpenScrambledRead(const char* path, ScrambleKey& key)
{
    key = ScrambleKey{};
    if (!path) return nullptr;
    FILE* file = OpenFile(path, "rb");
    if (!file) return nullptr;
    // An empty file gives EOF here, which is negative, so the key selection refuses it like any
    // other bad index.
    const int index = fgetc(file);
    if (!SelectScrambleKey(index, key)) {
        fclose(file);
        return nullptr;
    }
    return file;
}

FILE* OpenScrambledWrite(const char* path, ScrambleKey& key)
{
    key = ScrambleKey{};
    if (!path) return nullptr;
    FILE* file = OpenFile(path, "wb");
    if (!file) return nullptr;
    const uint8_t index = DrawScrambleKey(key);
    if (fputc(index, file) == EOF) {
        fclose(file);
        return nullptr;
    }
    return file;
}

void ReadScrambledLine(char* buffer, int size, FILE* file, ScrambleKey& key)
{
    if (!buffer || size <= 0) return;
    int stored = 0;
    while (file && stored < size - 1) {
        const int raw = fgetc(file);
        if (raw == EOF) break;
        const char decoded = static_cast<char>(ScrambleByte(static_cast<uint8_t>(raw), key));
        buffer[stored++] = decoded;
        if (decoded == 0 || decoded == '\n') break;
        // The '\r' has already used up its key byte, as it must to keep the key in step with the
        // file; only its place in the buffer is given back, so it does not count towards size.
        if (decoded == '\r') --stored;
    }
    buffer[stored] = 0;
}

bool WriteScrambled(const void* data, int length, FILE* file, ScrambleKey& key)
{
    if (!file || length < 0 || (length > 0 && !data)) return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // Scrambling into a local chunk leaves the caller's data untouched. A length of 600 goes out
    // as 256, 256 and 88 bytes. When a write fails, the key has already moved past that chunk, so
    // the stream cannot simply be continued.
    uint8_t chunk[kWriteChunk];
    while (length > 0) {
        const int count = length < kWriteChunk ? length : kWriteChunk;
        for (int i = 0; i < count; ++i) chunk[i] = ScrambleByte(bytes[i], key);
        if (fwrite(chunk, 1, count, file) != static_cast<size_t>(count)) return false;
        bytes += count;
        length -= count;
    }
    return true;
}
