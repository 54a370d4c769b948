// The scrambled text format of every text file of the game: a plain key-index byte
// (0 to 3), then each text byte XORed with a repeating key of period 3, 5, 7 or 11.
// The four key patterns are also used by the texture files.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int kScrambleKeyCount = 4;

struct ScrambleKey {
    uint8_t key[16] = {};
    uint8_t period = 0;    // 3, 5, 7 or 11
    uint8_t position = 0;  // key byte for the next text byte
};

// Fills key and period for a key index and sets the position to 0; false for an
// index outside 0 to 3 (the key is then left empty).
bool SelectScrambleKey(int keyIndex, ScrambleKey& key);

// Draws a fresh key index as NextRandom() % 4 and selects that key; returns the
// index, which is the first byte of the file being written.
uint8_t DrawScrambleKey(ScrambleKey& key);

// Decodes (or encodes: XOR is its own inverse) one byte and advances the position.
uint8_t ScrambleByte(uint8_t value, ScrambleKey& key);

// True when the file can be opened for binary reading (it is closed again at once).
bool FileExistsForReading(const char* path);

// Opens for binary reading and reads the key index; null when the file cannot be
// opened or its key index is not 0 to 3.
FILE* OpenScrambledRead(const char* path, ScrambleKey& key);

// Creates (or truncates) the file, draws the key index and writes it; null when
// the file cannot be created. Files that must survive a failed write go through
// AtomicFileWriter and DrawScrambleKey instead.
FILE* OpenScrambledWrite(const char* path, ScrambleKey& key);

// Reads one line: stops after '\n' (stored), a decoded 0, or size - 1 bytes; drops
// '\r'; always terminates. Callers check feof(file) and ferror(file) after each
// call and discard the line read in a call that met the end of the file or an error.
void ReadScrambledLine(char* buffer, int size, FILE* file, ScrambleKey& key);

// Scrambles length bytes into the file; false when a write failed.
bool WriteScrambled(const void* data, int length, FILE* file, ScrambleKey& key);
