// Reading and writing a competition's save files in the working directory: the
// whole file read at once, written beside and renamed into place, and a file that
// failed its checks moved aside as "<name>.bad".
#pragma once
#include <cstdint>
#include <vector>

class ByteWriter;

// False when the save of the kind and gender does not open.
bool ReadSaveFile(int kind, uint8_t gender, std::vector<uint8_t>& bytes);
bool WriteSaveFile(int kind, uint8_t gender, const ByteWriter& bytes);
bool SaveFileExists(int kind, uint8_t gender);
void RemoveSaveFile(int kind, uint8_t gender);
// Keeps a refused save as "<name>.bad" (replacing an older one) and says so on stderr.
void KeepBadSave(int kind, uint8_t gender);
