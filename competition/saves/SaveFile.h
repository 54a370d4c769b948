// Reading and writing a competition's save files in the working directory: the
// whole file read at once, written beside and renamed into place, and a file that
// failed its checks moved aside as "<name>.bad".
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class ByteReader;
class ByteWriter;

// False when the save of the kind and gender does not open.
bool ReadSaveFile(int kind, uint8_t gender, std::vector<uint8_t>& bytes);
bool WriteSaveFile(int kind, uint8_t gender, const ByteWriter& bytes);
bool SaveFileExists(int kind, uint8_t gender);
void RemoveSaveFile(int kind, uint8_t gender);
// Keeps a refused save as "<name>.bad" (replacing an older one) and says so on stderr.
void KeepBadSave(int kind, uint8_t gender);
// Reads the save of kind and gender and hands it whole to parse; a save that parse
// refuses is kept as "<name>.bad". False when the file does not open or is refused.
bool ReadCheckedSave(int kind, uint8_t gender, const std::function<bool(ByteReader&)>& parse);
